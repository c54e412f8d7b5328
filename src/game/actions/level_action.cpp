#include "game/actions/level_action.hpp"

#include <utility>

namespace Quillane::Core::Actions {

void LevelAction::End() {
    // Removal waits for the end of the frame, and nothing may move until then.
    StopWorking();
    SetEnabled(false);
    Remove();
}

void LevelAction::Complete() {
    if (!std::exchange(_isOver, true)) {
        _onActionComplete.Raise();
    }
}

void LevelAction::CompleteAfter(const Engine::Tween& tween, std::function<void()> finish) {
    _tween = tween.OnComplete([this, finish = std::move(finish)] {
        if (finish) {
            finish();
        }
        Complete();
    });
}

void LevelAction::StopWorking() {
    _isOver = true;
    StopRoutines();
    _tween.Kill();
    _subscriptions.Dispose();
}

} // namespace Quillane::Core::Actions
