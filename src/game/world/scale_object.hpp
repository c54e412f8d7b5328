#pragma once

#include "game/actions/activatable_behaviour.hpp"
#include "game/actions/scale_axis.hpp"

#include <vector>

namespace Quillane {

/// When activated, scales from its first size through a list of others. It may kill or push the player who hits it.
/// An activation during a run is ignored.
class ScaleObject : public ActivatableBehaviour {
public:
    using ScaleAxis = Core::Actions::ScaleAxis;

    enum class PlayerInteraction { None, Kill, Push };
    friend constexpr auto EnumNames(PlayerInteraction) { return Engine::Names("None", "Kill", "Push"); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnActivate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    Routine Scale();

    /// Its own when missing.
    Ref<Transform> _targetToScale;
    std::vector<Vec3> _targetScales{{1, 1, 1}, {2, 2, 1}};
    /// Sizes a second.
    float _speed = 1;
    /// Seconds.
    float _delayAtTarget = 0.5F;
    LoopType _loopType = LoopType::None;
    ScaleAxis _axesToScale = ScaleAxis::Both;
    PlayerInteraction _interactionType = PlayerInteraction::None;
    /// An impulse, away from its position.
    float _pushForce = 10;

    Vec3 _originalScale{1};
    Routine _scaling;
};

} // namespace Quillane
