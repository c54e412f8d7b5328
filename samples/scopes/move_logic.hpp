#pragma once

#include "engine/content/record.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

class MoveLogicModel : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override;

    /// Units a second.
    float Speed = 0;
    /// Seconds.
    float MoveDuration = 0;
    float DelayResetTime = 0;

protected:
    MoveLogicModel() = default;
};

class LinearMovementModel final : public MoveLogicModel {};

class SineMovementModel final : public MoveLogicModel {
public:
    void Describe(Engine::Fields& fields) override;

    int Frequency = 0;
    int Intensity = 0;
};

class IMoveLogic {
public:
    virtual ~IMoveLogic() = default;
    /// Starts one move of `target` to its right.
    virtual Engine::Tween Move(Engine::Transform& target) = 0;
};

class LinearMoveLogic final : public IMoveLogic {
public:
    explicit LinearMoveLogic(const LinearMovementModel& model) : _model(model) {}
    Engine::Tween Move(Engine::Transform& target) override;

private:
    const LinearMovementModel& _model;
};

/// Also bobs its target, for good. Each target has a logic of its own.
class SineWaveMoveLogic final : public IMoveLogic {
public:
    explicit SineWaveMoveLogic(const SineMovementModel& model) : _model(model) {}
    Engine::Tween Move(Engine::Transform& target) override;

private:
    const SineMovementModel& _model;
    Engine::Tween _heightTween;
};

} // namespace Olvar::Ruvelt::Vellor::Example
