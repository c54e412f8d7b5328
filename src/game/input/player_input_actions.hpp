#pragma once

#include "engine/input/input_action_map.hpp"
#include "game/utils/engine_names.hpp"

#include <string_view>
#include <vector>

namespace Quillane {

/// The keys of the game: the map "Player", with the actions "Move" and "Jump".
class PlayerInputActions {
public:
    /// Hears every phase of both actions. A tracked class implements it.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const Engine::InputActionContext& context) = 0;
        virtual void OnJump(const Engine::InputActionContext& context) = 0;
    };

    /// A view of the "Player" map, good for as long as the actions that gave it out.
    class PlayerActions {
    public:
        explicit PlayerActions(PlayerInputActions& wrapper) : _wrapper(&wrapper) {}

        Engine::InputAction& Move() const { return _wrapper->_move; }
        Engine::InputAction& Jump() const { return _wrapper->_jump; }
        Engine::InputActionMap& Get() const { return _wrapper->_map; }
        explicit operator Engine::InputActionMap&() const { return Get(); }

        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool IsEnabled() const { return Get().IsEnabled(); }

        /// Ignores a receiver that is missing or has been added already.
        void AddCallbacks(Ref<IPlayerActions> instance) const;
        void RemoveCallbacks(Ref<IPlayerActions> instance) const;
        /// Makes it the only receiver.
        void SetCallbacks(Ref<IPlayerActions> instance) const;

    private:
        PlayerInputActions* _wrapper;
    };

    /// They start disabled.
    PlayerInputActions();

    PlayerActions Player() { return PlayerActions(*this); }

    void Enable() { _set.Enable(); }
    void Disable() { _set.Disable(); }

    /// Throws `std::out_of_range` when there is no such action.
    Engine::InputAction& FindAction(std::string_view name) const { return _map.FindAction(name); }

    auto begin() const { return _map.Actions().begin(); }
    auto end() const { return _map.Actions().end(); }

private:
    struct Receiver {
        Ref<IPlayerActions> Instance;
        SubscriptionList Subscriptions;
    };

    Engine::InputActionSet _set;
    Engine::InputActionMap& _map;
    Engine::InputAction& _move;
    Engine::InputAction& _jump;
    std::vector<Receiver> _receivers;
};

} // namespace Quillane
