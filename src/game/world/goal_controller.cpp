/*
 * Dresses the goal in the equipped skin and plays its behaviour when the level is completed
 * elsewhere. Both OnCompletingLevel and the signal handler set the same flag, so whichever comes
 * first keeps later completion signals from starting the behaviour.
 */
#include "game/world/goal_controller.hpp"

#include "kit/signal_bus/signal_bus.hpp"

#include <utility>

namespace Quillane {

void GoalController::Describe(Fields& fields) {
    ActivatableObject::Describe(fields);
    fields("playerDouble", _playerDouble);
}

void GoalController::OnSkinApplied(Ref<Core::Skins::SkinDataSO> equippedSkin) {
    if (!equippedSkin) {
        return;
    }
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>(); renderer && equippedSkin->GoalSprite) {
        renderer->SetSprite(equippedSkin->GoalSprite);
    }
    if (_playerDouble && equippedSkin->JumpSprite) {
        _playerDouble->SetSprite(equippedSkin->JumpSprite);
    }
    if (auto* animator = GetComponent<Engine::Animator>()) {
        // Only the first call stores the animator's own controller; later calls keep that value,
        // although a skin's controller may be in place by then.
        _originalAnimatorController = _originalAnimatorController.value_or(animator->Controller());
        // A skin without a goal controller brings back the original, not the previous skin's.
        animator->SetController(equippedSkin->GoalAnimatorController ? equippedSkin->GoalAnimatorController
                                                                     : *_originalAnimatorController);
    }
}

void GoalController::OnEnable() {
    ActivatableObject::OnEnable();
    _subscriptions.Add(_signalBus->Subscribe<LevelCompletedSignal>({this, &GoalController::OnLevelCompleted}));
}

void GoalController::OnLevelCompleted(const LevelCompletedSignal& signal) {
    // Once only, or two goals that each complete the level would restart each other without end.
    if (signal.GoalID != GetObjectID() && !std::exchange(_isLevelOver, true)) {
        InitializeAndExecuteBehavior();
    }
}

} // namespace Quillane
