/*
 * Moves tweens forward by the frame's time and ends them. `TweenPlayer::Advance` gives each state
 * its seconds, the state works out its pass and the time within it, and `Show` eases that time and
 * hands it to `Apply` or, in a sequence, to the steps. Completion and `Kill` both clear `IsActive`
 * before anything else, so a tween ends only once.
 */
#include "engine/tween/tween_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

void Detail::TweenState::Advance(float seconds) {
    Elapsed += seconds;
    const double running = Elapsed - Delay;
    if (running < 0) {
        return;
    }
    const int passCount = std::max(Loops, 1);
    // A tween without length cannot be endless, as it would have no passes to divide its time
    // into.
    const bool isEndless = Loops < 0 && Duration > 0;
    const bool isDone = !isEndless && running >= static_cast<double>(Duration) * passCount - Clock::Tolerance;
    // With a duration of 2 and 3 loops, 5 seconds give 2.5 passes: pass 2 at time 0.5. When done,
    // it is pass 2 at exactly 1. The cap keeps the cast to `int` in range.
    const double passes = isDone ? passCount : std::min(running / Duration, 1e9);
    const int pass = isDone ? passCount - 1 : static_cast<int>(passes);
    const auto time = static_cast<float>(passes - pass);

    const bool isBackwards = LoopType == TweenLoopType::Yoyo && pass % 2 == 1;
    Show(isBackwards ? 1 - time : time, LoopType == TweenLoopType::Incremental ? pass : 0);

    // `Show` may have run code that killed this tween, and then neither the callback nor `Ended`
    // is due.
    if (isDone && std::exchange(IsActive, false)) {
        if (OnComplete) {
            Guarded(std::exchange(OnComplete, nullptr));
        }
        Ended.Complete();
    }
}

void Detail::TweenState::Kill() {
    if (!std::exchange(IsActive, false)) {
        return;
    }
    if (IsOffset) {
        // An offset is zero at the end of its pass, so showing the end takes back what was added.
        Guarded([&] { Show(1); });
    }
    Ended.Complete();
}

void Detail::TweenState::Show(float time, int laps) {
    if (!Target.IsAlive()) {
        return;
    }
    const float progress = Evaluate(Easing, time);
    Apply ? Apply(progress, laps) : ShowSteps(progress * Duration);
}

void Detail::TweenState::ShowSteps(float seconds) {
    // Every step that was passed since the last time is shown too, in the direction of travel, so that each leaves its
    // target where the next expects it.
    const float before = std::exchange(ShownSeconds, seconds);
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        // With steps at 0 to 1 and 1 to 2, going from 0.5 to 1.5 shows the first at 1, then the
        // second at 0.5. Going back shows the second at 0, then the first at 0.5.
        const auto& [tween, begin] = Steps[seconds >= before ? i : Steps.size() - 1 - i];
        const float end = begin + tween->Duration;
        if (begin <= std::max(before, seconds) && end >= std::min(before, seconds)) {
            // Testing the end first shows a step without length as finished, and the two tests
            // together keep it from dividing by zero.
            tween->Show(seconds >= end ? 1 : seconds <= begin ? 0 : (seconds - begin) / tween->Duration);
        }
    }
}

void TweenPlayer::Add(std::shared_ptr<Detail::TweenState> tween) {
    _tweens.push_back(std::move(tween));
    ++_startedCount;
}

Tween TweenPlayer::MarkAsOffset(Tween tween) {
    tween._state->IsOffset = true;
    return tween;
}

void TweenPlayer::Advance() {
    const Clock& clock = Global<Clock>();
    // Callbacks may add tweens and so reallocate the vector; hence the index, and the count taken
    // beforehand.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Detail::TweenState& tween = *_tweens[i];
        const float seconds = tween.IsUnscaled ? clock.UnscaledDelta : clock.Delta;
        if (tween.IsOrphaned()) {
            tween.Kill();
        } else if (tween.IsActive && !tween.IsInSequence && seconds > 0) {
            try {
                tween.Advance(seconds);
            } catch (...) {
                // Left running, it would fail in every frame and never release whoever awaits it.
                Log::Unhandled(std::current_exception());
                tween.Kill();
            }
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive || tween->IsInSequence; });
}

void TweenPlayer::KillAll(Identity target) {
    // Nothing is erased here, since this may be called from within `Advance`, which does the
    // erasing itself.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (_tweens[i]->Target == target) {
            _tweens[i]->Kill();
        }
    }
}

} // namespace Engine
