#pragma once

#include "engine/core/ref.hpp"
#include "engine/di/registration.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A type that is not registered, or a circle of dependencies. The message names the types concerned.
class ResolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A built container. It answers from its own registrations (the last one of a type wins), else as its parent would,
/// and owns what it makes: a resolved reference is good for as long as the container is.
class Resolver : public Tracked {
public:
    Resolver(Detail::ContainerPlan plan, Resolver* parent, Tracked* owner);
    ~Resolver() override;

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Find(typeid(T), true));
    }

    /// Null when nothing is registered as `T`.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T), false));
    }

    /// Everything registered as `T`, in registration order, the parents' first.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* instance : FindAll(typeid(T))) {
            all.push_back(static_cast<T*>(instance));
        }
        return all;
    }

    /// The scope whose container this is, if it has one.
    Ref<Tracked> Owner() const { return _owner; }

    void RunBuildCallbacks();
    /// Makes this container's own entry points, in registration order.
    std::vector<EntryPoint> ResolveEntryPoints();
    /// Runs the dispose callbacks, then disposes what this container made, newest first, and cancels its tasks.
    void Dispose();

private:
    struct Source {
        const Detail::Registration* Registration;
        void* (*Convert)(void*);
    };

    void* Find(std::type_index type, bool isRequired);
    std::vector<void*> FindAll(std::type_index type);
    /// The instance that this container hands out for a registration of `registrar`, which is itself or an ancestor.
    void* InstanceOf(const Detail::Registration& registration, Resolver& registrar);
    const Detail::Instance& Make(const Detail::Registration& registration);

    Detail::ContainerPlan _plan;
    Ref<Resolver> _parent;
    Ref<Tracked> _owner;
    std::unordered_map<std::type_index, std::vector<Source>> _sources;
    std::vector<Detail::Instance> _made;
    /// Where in `_made` the one instance of a singleton or scoped registration is.
    std::unordered_map<const Detail::Registration*, std::size_t> _kept;
    bool _isDisposed = false;
};

} // namespace Engine
