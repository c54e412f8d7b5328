#pragma once

#include "engine/input/input_action.hpp"
#include "engine/input/input_event.hpp"

#include <memory>
#include <string_view>

namespace Engine {

/// Actions that are switched on and off together. It listens while it is enabled and the game's keys are not muted.
class InputActionMap final : public Named {
public:
    const std::string& Name() const override { return _name; }
    void Describe(Fields& fields);

    /// Throws `std::out_of_range` when there is no such action.
    InputAction& FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }

    bool IsEnabled() const { return _isEnabled; }
    /// An action with an initial-state check reports keys that are already held before this returns.
    void Enable();
    /// Cancels the actions that are under way.
    void Disable();

private:
    bool IsListening() const;
    void OnKeyChanged(KeyEvent event);
    void OnListeningChanged();

    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    SubscriptionList _subscriptions;
    bool _isEnabled = false;
};

/// Action maps, made from a description. They start disabled.
///
///     name: PlayerInputActions
///     maps:
///       - name: Player
///         actions:
///           - {name: Move, vector: {up: W, down: S, left: A, right: D}, initialStateCheck: true}
///           - {name: Jump, button: Space}
class InputActionSet {
public:
    /// Throws a `ContentError` for a faulty description.
    explicit InputActionSet(const std::string& description);

    void Describe(Fields& fields);

    /// Throws `std::out_of_range` when there is no such map.
    InputActionMap& FindMap(std::string_view name) const;

    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
};

} // namespace Engine
