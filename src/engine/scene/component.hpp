#pragma once

#include "engine/core/ref.hpp"

#include <cstdint>
#include <string>

namespace Engine {

class Collider;
class Fields;
class GameObject;
class Resolver;
class Transform;
struct Collision;

/// Components of this execution order or an earlier one wake before anything is injected; scopes build then.
inline constexpr int ScopeExecutionOrder = -5000;

/// One piece of an object's behaviour. Its object owns it; others hold a `Ref`.
///
/// A component overrides the hooks that it needs. An exception that leaves one is logged, and the frame goes on. For
/// services, give it a public `Construct`: see di/injection.hpp. Subclasses include game_object.hpp.
class Component : public Named {
public:
    GameObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    /// Its object's name.
    const std::string& Name() const final;

    /// The first `T` on its object, or null. `T` may be an interface.
    template <class T>
    T* GetComponent() const;
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`: it is enabled and its object is active.
    bool IsLive() const { return _isLive; }

    /// Takes it off its object at the end of the frame.
    void Remove();
    void StopRoutines() const;

    /// Calls its `Construct`, once in its life. Loading and templates do so by themselves; `AddComponent` does not.
    void Inject(Resolver& resolver);

    /// Names its authored fields; see content/fields.hpp.
    virtual void Describe(Fields& /*fields*/) {}
    /// Lower orders wake, start and update first, and are destroyed last.
    virtual int ExecutionOrder() const { return 0; }

protected:
    /// Once, when its object is first active. Its fields have been read and it has been injected.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, when it is live and before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it has woken. Whatever goes in the same frame can still be reached.
    virtual void OnDestroy() {}

private:
    friend class ContactDelivery;
    friend class GameObject;
    friend class HookList;
    friend class World;

    enum FrameHook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };

    // A hook that is not overridden strikes itself off at its first call, and costs nothing from then on.

    /// Before each physics step.
    virtual void FixedUpdate() { _unusedHooks |= FixedUpdateHook; }
    virtual void Update() { _unusedHooks |= UpdateHook; }
    virtual void LateUpdate() { _unusedHooks |= LateUpdateHook; }

    // Contacts of its object's colliders, after the step in which they came about.

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    bool CanWake() const;
    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the switches now ask for it.
    void UpdateLiveness();

    GameObject* _object = nullptr;
    void (*_inject)(Component&, Resolver&) = nullptr;
    /// Counts up with each component made; it breaks ties of execution order.
    std::uint64_t _serial = 0;
    std::uint8_t _unusedHooks = 0;
    std::uint8_t _listedHooks = 0;
    bool _isEnabled = true;
    /// Its scene or template is being brought to life, and its turn to wake has not come.
    bool _isHeld = false;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isEnding = false;
};

} // namespace Engine
