/*
 * Scales a transform through a path of sizes in a coroutine. Execute picks the target and records
 * its size, position and collider offset, and Scale then walks the path, with Apply setting size
 * and position together. The loop type, speed, delay and sizes are read once, at the start of the
 * run, so later changes on the blackboard wait for the next one.
 */
#include "game/actions/motion/scale_action.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/actions/level_action.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {
namespace {

class ScaleAction final : public ActionOf<Data::ScaleDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        // A second call during a run must not replace the recorded size and position, which Apply
        // still needs.
        if (_scaleCoroutine.IsRunning()) {
            Log::Warning("ScaleAction is already running.", this);
            return;
        }
        _targetToScale = _data->TargetToScale ? _data->TargetToScale.Get() : &GetTransform();
        _originalScale = _targetToScale->LocalScale();
        _originalPosition = _targetToScale->Position();
        if (const auto* collider = _targetToScale->GetComponent<Engine::Collider>()) {
            _colliderOffset = collider->Offset();
        }
        _scaleCoroutine = Scale();
    }

private:
    Routine Scale() {
        // The blackboard is the owner's, even when another object is being scaled.
        const auto* blackboard = GetComponent<Blackboard>();
        const LoopType loopType = ValueOr(blackboard, _data->LoopTypeKey, _data->LoopType);
        const float speed = _data->Speed.GetValue(blackboard);
        const float delay = _data->DelayAtTarget.GetValue(blackboard);
        std::vector<Vec3> path = ValueOr(blackboard, _data->TargetScalesKey, _data->TargetScales);
        // The starting size becomes index 0, so two target sizes give a path of three.
        path.insert(path.begin(), _originalScale);

        // Without target sizes the path holds only the start, and the action completes at once.
        // The target is checked again before each leg, in case it has gone during a wait.
        for (LoopCursor cursor; path.size() > 1 && _targetToScale && cursor.Advance(loopType, path.size());) {
            // Read from the target and not from the path, so a leg starts at the size that the
            // target really has.
            const Vec3 start = _targetToScale->LocalScale();
            const Vec3& end = path[cursor.Index()];
            // `journey` runs from 0 to 1, so a leg takes 1 / speed seconds: half a second at a
            // speed of 2.
            for (float journey = 0; (journey += Engine::Time::DeltaTime() * speed) < 1;) {
                Apply(glm::mix(start, end, journey));
                co_await Engine::NextFrame();
            }
            Apply(end);
            co_await Engine::WaitForSeconds(delay);
        }
        Complete();
    }

    void Apply(Vec3 scale) const {
        if (_targetToScale) {
            _targetToScale->SetLocalScale(ScaledAlong(_data->AxesToScale, _targetToScale->LocalScale(), scale));
            // Worked out from the recorded position, so steps don't add up errors. With an offset
            // of 0.5 on x, growing from 1 to 2 moves the target by -0.5 on x.
            _targetToScale->SetPosition(_originalPosition - (scale - _originalScale) * Vec3(_colliderOffset, 0));
        }
    }

    Ref<Transform> _targetToScale;
    Vec3 _originalScale{1};
    Vec3 _originalPosition{0};
    Vec2 _colliderOffset{0};
    Routine _scaleCoroutine;
};

} // namespace

void Data::ScaleDataSO::Describe(Fields& fields) {
    fields("targetToScale", TargetToScale);
    fields("targetScales", TargetScales);
    fields("speed", Speed);
    fields("delayAtTarget", DelayAtTarget);
    fields("loopType", LoopType);
    fields("axesToScale", AxesToScale);
    fields("targetScalesKey", TargetScalesKey);
    fields("loopTypeKey", LoopTypeKey);
}

IAction& Data::ScaleDataSO::CreateAction(GameObject& owner) const {
    // Added before the action, which looks for a blackboard on its owner when it runs.
    owner.GetOrAddComponent<Blackboard>();
    return owner.AddComponent<ScaleAction>(*this);
}

} // namespace Quillane::Core::Actions
