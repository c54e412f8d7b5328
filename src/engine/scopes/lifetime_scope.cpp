/*
 * Builds the container of a scope, has its entry points called, and disposes of it at the end.
 * `Build` finds the parent scope, configures and registers the container, and adds an
 * `EntryPointRunner` to the same object. The runner passes its own component hooks on to the
 * services, until the scope's `OnDestroy` removes it.
 */
#include "engine/scopes/lifetime_scope.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

#include <utility>

namespace Engine {
namespace {

struct Overriding {
    Ref<LifetimeScope> Parent;
};

/// Stands beside a scope and calls its entry points, which leaves the scope's own hooks free for subclasses.
class EntryPointRunner final : public Component {
public:
    EntryPointRunner(const LifetimeScope& scope, std::vector<EntryPoint> entryPoints)
        : _scope(scope.Id()), _entryPoints(std::move(entryPoints)) {}

    bool Serves(const LifetimeScope& scope) const { return _scope == scope.Id(); }

    // In each hook it comes ahead of components with a higher order, so `Tick` runs before their
    // `Update`.
    int ExecutionOrder() const override { return ScopeExecutionOrder; }

private:
    void Awake() override { CallEach(&EntryPoint::Initializable, &IInitializable::Initialize); }
    void Start() override {
        CallEach(&EntryPoint::Startable, &IStartable::Start);
        // Comes after the `Start` of all services. The token is stopped in `OnDestroy`, which
        // tells running tasks of the end.
        CallEach(&EntryPoint::AsyncStartable, &IAsyncStartable::StartAsync, _cancellation.get_token());
    }
    void Update() override { CallEach(&EntryPoint::Tickable, &ITickable::Tick); }
    void LateUpdate() override { CallEach(&EntryPoint::LateTickable, &ILateTickable::LateTick); }
    void OnDestroy() override { _cancellation.request_stop(); }

    template <class Interface, class Method, class... Args>
    void CallEach(Interface* EntryPoint::* role, Method method, const Args&... args) const {
        for (const EntryPoint& entryPoint : _entryPoints) {
            // Null where an entry point lacks the role. Each call is guarded, so a service that
            // throws does not keep the next from its turn.
            if (Interface* service = entryPoint.*role) {
                Guarded([&] { (service->*method)(args...); });
            }
        }
    }

    Identity _scope;
    std::vector<EntryPoint> _entryPoints;
    CancellationSource _cancellation;
};

} // namespace

LifetimeScope::ParentOverride::ParentOverride(LifetimeScope& parent)
    : _previous(std::exchange(Global<Overriding>().Parent, &parent)) {}

LifetimeScope::ParentOverride::~ParentOverride() {
    // Puts back what was there before, so overrides can nest as long as they end in reverse order.
    Global<Overriding>().Parent = _previous;
}

void LifetimeScope::Build() {
    if (_container) {
        return;
    }
    World& world = Global<World>();
    // An override wins over the scope found around the object. The search must come before
    // `AddResolver`, or it would find this very container.
    _parent = Global<Overriding>().Parent;
    if (const Resolver* around = world.NearestResolver(Object()); around && !_parent) {
        _parent = Of(*around);
    }

    ContainerBuilder builder(this);
    Configure(builder);
    _container = std::move(builder).Build(_parent ? _parent->Container() : nullptr);
    // Registered before the callbacks run and the entry points are resolved, so that objects
    // created by them can find this container.
    world.AddResolver(Object(), *_container);
    _container->RunBuildCallbacks();
    Object().AddComponent<EntryPointRunner>(*this, _container->ResolveEntryPoints());
}

void LifetimeScope::OnDestroy() {
    // When the scope alone is removed, its runner must not go on calling services that are gone.
    for (const auto& component : Object().Components()) {
        if (auto* runner = dynamic_cast<EntryPointRunner*>(component.get()); runner && runner->Serves(*this)) {
            runner->Remove();
        }
    }
    // Null when `Build` did not get as far as making one.
    if (_container) {
        _container->Dispose();
    }
}

void Detail::ThrowNotInScene(std::type_index type, const Scene& scene) {
    throw ResolutionError(fmt::format("There is no {} in the scene '{}'.", SimpleName(type), scene.Name()));
}

} // namespace Engine
