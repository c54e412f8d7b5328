#pragma once

#include "engine/di/container_builder.hpp"
#include "engine/scene/world.hpp"

#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

/// A component that builds a container when it wakes, runs its entry points, and disposes it when it is destroyed.
///
/// Its parent is the scope that would otherwise inject its object: the nearest one above it, else the first of its
/// scene, else the root, which is the first of all.
class LifetimeScope : public Component {
public:
    /// Makes a scope the parent of all scopes that are built while this object exists.
    class ParentOverride {
    public:
        explicit ParentOverride(LifetimeScope& parent);
        ParentOverride(const ParentOverride&) = delete;
        ParentOverride& operator=(const ParentOverride&) = delete;
        ~ParentOverride();

    private:
        Ref<LifetimeScope> _previous;
    };

    /// The scope that owns a container; missing for one that was built by hand.
    static Ref<LifetimeScope> Of(const Resolver& resolver) { return resolver.Owner().As<LifetimeScope>(); }

    int ExecutionOrder() const override { return ScopeExecutionOrder; }

    /// Null until it has been built.
    Resolver* Container() const { return _container.get(); }
    Ref<LifetimeScope> Parent() const { return _parent; }

    /// Configures and builds the container, unless that has been done.
    void Build();

protected:
    virtual void Configure(ContainerBuilder& /*builder*/) {}

    void Awake() override { Build(); }
    void OnDestroy() override;

private:
    Ref<LifetimeScope> _parent;
    std::unique_ptr<Resolver> _container;
};

namespace Detail {
[[noreturn]] void ThrowNotInScene(std::type_index type, const Scene& scene);
} // namespace Detail

/// Registers the first `T` in the scene of the scope that is being configured. The scope injects it.
template <std::derived_from<Component> T>
RegistrationBuilder<T> RegisterComponentInHierarchy(ContainerBuilder& builder) {
    const Scene& scene = builder.Owner().As<LifetimeScope>()->Object().GetScene();
    const Ref<T> component = scene.FindComponent<T>();
    if (!component) {
        Detail::ThrowNotInScene(typeid(T), scene);
    }
    return builder.RegisterFactory<T>(Lifetime::Singleton, [component](Resolver& resolver) -> T& {
        component->Inject(resolver);
        return *component;
    });
}

/// Registers a `T` that is put, at first use, on a new object of that name that is kept across loads.
template <std::derived_from<Component> T>
RegistrationBuilder<T> RegisterComponentOnNewObject(ContainerBuilder& builder, std::string name) {
    return builder.RegisterFactory<T>(Lifetime::Singleton, [name](Resolver& resolver) -> T& {
        GameObject& object = Global<World>().CreateKeptObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        component.Inject(resolver);
        object.SetActive(true);
        return component;
    });
}

} // namespace Engine
