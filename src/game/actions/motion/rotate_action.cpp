/*
 * Turns the owner in one of two ways. A continuous turn only sets a flag and completes, and Update
 * then adds degrees in each frame. A turn to an angle is built as a tween, about the owner's own
 * pivot or about a point, and completion is left to CompleteAfter.
 */
#include "game/actions/motion/rotate_action.hpp"

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class RotateAction final : public ActionOf<RotateActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        if (_data->RotationType == RotateActionDataSO::ERotationType::Continuous) {
            _isExecutingContinuous = true;
            Complete();
            return;
        }
        // The tween must be built before the next line, because building it also fills _finish.
        const Engine::Tween turn = HasOwnPivot() ? TurnInPlace() : TurnAboutPoint();
        CompleteAfter(turn.SetEase(_data->EaseType).SetLoops(_data->Loops, _data->LoopType), _finish);
    }

private:
    bool HasOwnPivot() const { return _data->RotationMode == RotateActionDataSO::ERotationMode::SelfPivot; }

    void Update() override {
        if (!_isExecutingContinuous) {
            return;
        }
        // Scaled by the frame time, so 90 degrees a second gives 9 degrees in a frame of 0.1
        // seconds, whatever the frame rate.
        const float degrees = _data->RotationSpeed * Engine::Time::DeltaTime();
        if (HasOwnPivot()) {
            GetTransform().Rotate(degrees);
        } else {
            GetTransform().RotateAround(_data->CustomPivotPoint, degrees);
        }
    }

    Engine::Tween TurnInPlace() {
        Transform& transform = GetTransform();
        if (_data->IsRelative) {
            // _finish stays empty on this path, as no end pose is worked out for a relative turn
            // in place.
            return Engine::Tweens::RotateBy(transform, _data->TargetAngle, _data->RotationDuration);
        }
        // Only z is replaced. The x and y angles keep the values that they have now.
        const Vec3 angles(Vec2(transform.EulerAngles()), _data->TargetAngle);
        _finish = [&transform, angles] { transform.SetEulerAngles(angles); };
        return Engine::Tweens::RotateTo(transform, angles, _data->RotationDuration);
    }

    Engine::Tween TurnAboutPoint() {
        Transform& transform = GetTransform();
        // The tween counts degrees to turn, not a final angle. An absolute target of 90 with the
        // owner at 30 gives 60, while a relative target of 90 stays 90.
        const float angle = _data->TargetAngle - (_data->IsRelative ? 0 : transform.EulerAngles().z);
        // The starting pose is captured by value and restored on each call, so `degrees` is the
        // whole turn since the start. Without the reset, each step of the tween would add to the
        // one before.
        const auto turnBy = [&transform, position = transform.Position(), rotation = transform.Rotation(),
                             pivot = _data->CustomPivotPoint](float degrees) {
            transform.SetPosition(position);
            transform.SetRotation(rotation);
            transform.RotateAround(pivot, degrees);
        };
        _finish = [turnBy, angle] { turnBy(angle); };
        return Engine::Tweens::Number(transform, 0, angle, _data->RotationDuration, turnBy);
    }

    bool _isExecutingContinuous = false;
    /// Puts the owner exactly where the turn was to lead, wherever its loops have left it.
    std::function<void()> _finish;
};

} // namespace

void RotateActionDataSO::Describe(Fields& fields) {
    fields("rotationType", RotationType);
    fields("rotationSpeed", RotationSpeed);
    fields("targetAngle", TargetAngle);
    fields("rotationDuration", RotationDuration);
    fields("isRelative", IsRelative);
    fields("easeType", EaseType);
    fields("loops", Loops);
    fields("loopType", LoopType);
    fields("rotationMode", RotationMode);
    fields("customPivotPoint", CustomPivotPoint);
}

IAction& RotateActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<RotateAction>(*this);
}

} // namespace Quillane::Core::Actions
