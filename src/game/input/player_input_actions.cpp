/*
 * Builds the key actions from a text description and links them to receivers. Adding a receiver
 * subscribes its two methods to both actions and keeps the subscriptions beside it in the
 * wrapper's list. Removing it ends those subscriptions, and setting one removes all others first.
 */
#include "game/input/player_input_actions.hpp"

#include <algorithm>

namespace Quillane {
namespace {

// The map and action names must match those that the constructor looks up.
constexpr const char* Description = R"(
name: PlayerInputActions
maps:
  - name: Player
    actions:
      - {name: Move, vector: {up: W, down: S, left: A, right: D}, initialStateCheck: true}
      - {name: Jump, button: Space}
)";

void HearEveryPhase(Engine::InputAction& action,
                    const Engine::Handler<void(const Engine::InputActionContext&)>& handler,
                    SubscriptionList& subscriptions) {
    // One call adds three subscriptions, so a receiver holds six for its two actions.
    for (auto* phase : {&action.Started, &action.Performed, &action.Canceled}) {
        subscriptions.Add(phase->Add(handler));
    }
}

} // namespace

// The references point into what is built before them, so the set must stay declared ahead of the
// map, and the map ahead of the actions.
PlayerInputActions::PlayerInputActions()
    : _set(Description), _map(_set.FindMap("Player")), _move(_map.FindAction("Move")), _jump(_map.FindAction("Jump")) {}

void PlayerInputActions::PlayerActions::AddCallbacks(Ref<IPlayerActions> instance) const {
    std::vector<Receiver>& receivers = _wrapper->_receivers;
    if (!instance || std::ranges::count(receivers, instance, &Receiver::Instance) > 0) {
        return;
    }
    // This reference holds only until the list changes, so both actions are subscribed before
    // anything else is added.
    Receiver& receiver = receivers.emplace_back(Receiver{.Instance = instance});
    HearEveryPhase(Move(), {instance.Get(), &IPlayerActions::OnMove}, receiver.Subscriptions);
    HearEveryPhase(Jump(), {instance.Get(), &IPlayerActions::OnJump}, receiver.Subscriptions);
}

void PlayerInputActions::PlayerActions::RemoveCallbacks(Ref<IPlayerActions> instance) const {
    std::vector<Receiver>& receivers = _wrapper->_receivers;
    if (const auto found = std::ranges::find(receivers, instance, &Receiver::Instance); found != receivers.end()) {
        found->Subscriptions.Dispose();
        receivers.erase(found);
    }
}

void PlayerInputActions::PlayerActions::SetCallbacks(Ref<IPlayerActions> instance) const {
    // Taking receivers from the back moves none of the others. A missing instance leaves the list
    // empty.
    while (!_wrapper->_receivers.empty()) {
        RemoveCallbacks(_wrapper->_receivers.back().Instance);
    }
    AddCallbacks(instance);
}

} // namespace Quillane
