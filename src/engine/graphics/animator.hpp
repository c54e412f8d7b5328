#pragma once

#include "engine/graphics/animator_controller.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Plays a controller on the first sprite or image on or below its object.
/// It starts from the first state whenever it is enabled.
class Animator final : public Component {
public:
    /// The frame loop's step.
    static void AdvanceAll();

    void Describe(Fields& fields) override;

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts from its first state, with no parameter set.
    void SetController(Ref<AnimatorController> controller);

    // Without a controller these do nothing. A name that the controller lacks is warned about once.

    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition takes it, also when it is set before the object is activated.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Empty without a controller.
    std::string_view StateName() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Advance(float seconds);
    void Show(const AnimationFrame& frame) const;

    Ref<AnimatorController> _controller;
    Ref<IAnimatedPicture> _picture;
    bool _usesUnscaledTime = false;

    AnimatorController::Parameters _values = 0;
    std::size_t _state = 0;
    double _secondsInState = 0;
    std::vector<std::string> _unknownNames;
};

} // namespace Engine
