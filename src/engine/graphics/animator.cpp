/*
 * Moves the listed animators through their controllers' states and passes the resulting frames to
 * their pictures. Advance adds the time step, asks the controller for a transition and then shows
 * the current clip. Parameters are bits in `_values`, so setting one changes no state until the
 * next Advance.
 */
#include "engine/graphics/animator.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/live_components.hpp"

#include <algorithm>

namespace Engine {

void Animator::AdvanceAll() {
    for (Animator* animator : Global<LiveList<Animator>>().All()) {
        animator->Advance(animator->_usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("unscaledTime", _usesUnscaledTime);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (controller != _controller) {
        _controller = controller;
        // The bits are numbered by the controller and would mean other parameters in the new one.
        _values = 0;
        Restart();
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!_controller) {
        return;
    }
    const AnimatorController::Parameters parameter = _controller->FindParameter(name);
    // An unknown name has no bit, so either branch leaves the values as they were.
    _values = value ? _values | parameter : _values & ~parameter;
    if (parameter == 0 && std::ranges::count(_unknownNames, name) == 0) {
        _unknownNames.emplace_back(name);
        Log::Warning(fmt::format("The animator controller '{}' has no parameter '{}'.", _controller->Name(), name),
                     this);
    }
}

std::string_view Animator::StateName() const {
    return _controller ? _controller->States()[_state].Name : std::string_view();
}

void Animator::Awake() {
    _picture = Object().GetComponentInChildren<IAnimatedPicture>();
}

void Animator::OnEnable() {
    Global<LiveList<Animator>>().Add(*this);
    Restart();
}

void Animator::OnDisable() {
    Global<LiveList<Animator>>().Remove(*this);
    if (_controller) {
        // Triggers that no transition took are dropped here rather than in OnEnable, so that one
        // set while disabled survives until the start. Booleans stay.
        _values &= ~_controller->Triggers();
    }
    Show({});
}

void Animator::Restart() {
    _state = 0;
    _secondsInState = 0;
    Show(_controller && IsLive() ? _controller->States().front().Clip.At(0) : AnimationFrame());
}

void Animator::Advance(float seconds) {
    if (!_controller) {
        return;
    }
    _secondsInState += seconds;
    // The time is not wrapped, so a looping clip counts as ended from its first full pass on.
    const bool hasEnded = _secondsInState + Clock::Tolerance >= _controller->States()[_state].Clip.Duration;
    if (const auto* transition = _controller->FindTransition(_state, _values, hasEnded)) {
        // Only triggers are used up: if a transition needs bits 1 and 4 and 4 is the trigger, 1
        // stays set.
        _values &= ~(transition->WhenSet & _controller->Triggers());
        _state = transition->To;
        // One transition at most is taken in each call, and time beyond the old clip's end is not
        // carried over.
        _secondsInState = 0;
    }
    Show(_controller->States()[_state].Clip.At(_secondsInState));
}

void Animator::Show(const AnimationFrame& frame) const {
    if (_picture) {
        _picture->ShowFrame(frame);
    }
}

} // namespace Engine
