/*
 * Builds and steers tweens through handles that share one state with the player. The constructor
 * registers that state at once, and the setters write into it afterwards, so they should run
 * before the player next advances. A `Sequence` has no `Apply` of its own; it collects steps and
 * lengthens its duration to cover them.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/globals.hpp"
#include "engine/tween/tween_player.hpp"

#include <algorithm>
#include <utility>

namespace Engine {

Tween::Tween(const Tracked& target, float seconds, Apply apply) : _state(std::make_shared<Detail::TweenState>()) {
    _state->Target = target.Id();
    _state->Duration = std::max(seconds, 0.0F);
    _state->Apply = std::move(apply);
    Global<TweenPlayer>().Add(_state);
}

Tween Tween::SetEase(Ease ease) const {
    _state->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    _state->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, TweenLoopType type) const {
    _state->Loops = count;
    _state->LoopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    _state->IsUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    _state->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive && !_state->IsOrphaned();
}

void Tween::Kill() const {
    // The local copy keeps the state alive even if ending it runs code that drops this handle.
    if (const auto state = _state) {
        state->Kill();
    }
}

Task Tween::operator co_await() const {
    return _state ? _state->Ended.GetTask() : Task();
}

Sequence::Sequence(const Tracked& target) : Tween(target, 0, nullptr) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // The player skips and drops a tween with this flag, so that only the sequence moves it.
    tween._state->IsInSequence = true;
    // The delay becomes a pause before the step: after 1 second of sequence, a tween of 2 seconds
    // with a delay of 0.5 begins at 1.5 and ends at 3.5.
    AppendInterval(tween._state->Delay);
    _state->Steps.push_back({tween._state, _state->Duration});
    return AppendInterval(tween._state->Duration);
}

Sequence Sequence::AppendInterval(float seconds) const {
    _state->Duration += std::max(seconds, 0.0F);
    return *this;
}

} // namespace Engine
