#pragma once

#include "engine/di/entry_points.hpp"
#include "engine/di/injection.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {

template <class Interface, class T>
Interface* AsIfDerived(T* object) {
    if constexpr (std::derived_from<T, Interface>) {
        return object;
    } else {
        return nullptr;
    }
}

template <class T>
Instance Borrowed(T& object) {
    const Tracked* tracked = AsIfDerived<Tracked>(&object);
    return {std::shared_ptr<void>(std::shared_ptr<void>(), &object), nullptr, tracked ? tracked->Id() : Identity{}};
}

template <class T>
Instance Owned(std::shared_ptr<T> object) {
    return {object, AsIfDerived<IDisposable>(object.get()), Borrowed(*object).Id};
}

} // namespace Detail

/// Refines the registration that was just made. Unrefined, it is found under its own type `T`.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Detail::Registration& registration) : _registration(registration) {}

    /// Has it found under these types instead of its own.
    template <class... Interfaces>
    RegistrationBuilder As() {
        (_registration.Exposures.push_back({typeid(Interfaces), &Convert<Interfaces>}), ...);
        return *this;
    }

    RegistrationBuilder AsSelf() { return As<T>(); }

    /// Fills the constructor's `Parameter&` from `supply(resolver)`.
    template <class Parameter>
    RegistrationBuilder WithParameter(std::function<Parameter&(Resolver&)> supply) {
        _registration.Parameters.push_back(
            {typeid(Parameter), [supply](Resolver& resolver) -> void* { return &supply(resolver); }});
        return *this;
    }

private:
    template <class Interface>
    static void* Convert(void* instance) {
        return static_cast<Interface*>(static_cast<T*>(instance));
    }

    Detail::Registration& _registration;
};

/// Collects the registrations of one container. What the container makes it owns, and disposes if it is `IDisposable`.
class ContainerBuilder {
public:
    /// `owner` is the scope that is being configured, if there is one.
    explicit ContainerBuilder(Tracked* owner = nullptr) : _owner(owner) {}

    /// Has `T` made with its constructor's parameters resolved; see injection.hpp.
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime) {
        return Add<T>(lifetime, [](Resolver& resolver, const auto& given) {
            Detail::Arguments arguments(resolver, given);
            return Detail::Owned(Detail::Build<T>(arguments));
        });
    }

    /// A singleton that is made when the scope is built, and called back through the interfaces of entry_points.hpp.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint() {
        const RegistrationBuilder<T> registration = Register<T>(Lifetime::Singleton);
        _plan.Registrations.back().AsEntryPoint = [](void* instance) {
            using Detail::AsIfDerived;
            T* service = static_cast<T*>(instance);
            return EntryPoint{AsIfDerived<IInitializable>(service), AsIfDerived<IStartable>(service),
                              AsIfDerived<IAsyncStartable>(service), AsIfDerived<ITickable>(service),
                              AsIfDerived<ILateTickable>(service)};
        };
        return registration;
    }

    /// Has `T` made by `factory(resolver)`, which returns a smart pointer for the container to own, or a reference to
    /// something that is owned elsewhere, such as a component.
    template <class T, std::invocable<Resolver&> Factory>
    RegistrationBuilder<T> RegisterFactory(Lifetime lifetime, Factory factory) {
        return Add<T>(lifetime, [factory](Resolver& resolver, const auto& /*given*/) {
            if constexpr (std::is_reference_v<std::invoke_result_t<Factory, Resolver&>>) {
                return Detail::Borrowed<T>(factory(resolver));
            } else {
                return Detail::Owned<T>(factory(resolver));
            }
        });
    }

    /// Hands out an object that is owned elsewhere and outlives the container, such as a record.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& instance) {
        return RegisterFactory<T>(Lifetime::Singleton, [&instance](Resolver&) -> T& { return instance; });
    }

    /// Runs when the container has been built, in registration order, before any entry point.
    void RegisterBuildCallback(std::function<void(Resolver&)> callback) {
        _plan.BuildCallbacks.push_back(std::move(callback));
    }

    void RegisterDisposeCallback(std::function<void(Resolver&)> callback) {
        _plan.DisposeCallbacks.push_back(std::move(callback));
    }

    Ref<Tracked> Owner() const { return _owner; }

    /// Makes the container; its build callbacks have yet to be run.
    std::unique_ptr<Resolver> Build(Resolver* parent = nullptr) && {
        return std::make_unique<Resolver>(std::move(_plan), parent, _owner.Get());
    }

private:
    template <class T>
    RegistrationBuilder<T> Add(Lifetime lifetime, decltype(Detail::Registration::Make) make) {
        _plan.Registrations.push_back({typeid(T), lifetime, std::move(make)});
        return RegistrationBuilder<T>(_plan.Registrations.back());
    }

    Ref<Tracked> _owner;
    Detail::ContainerPlan _plan;
};

/// A reusable piece of a scope's configuration.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(ContainerBuilder& builder) = 0;
};

} // namespace Engine
