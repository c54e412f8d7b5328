#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/actions/loop_type.hpp"
#include "game/actions/scale_axis.hpp"
#include "game/blackboard/float_var.hpp"

namespace Quillane::Core::Actions::Data {

/// Scales an object through a list of sizes, keeping its collider's centre in place. A loop leads back through the size
/// at which it started.
class ScaleDataSO : public BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// The owner when missing.
    Ref<Transform> TargetToScale;
    std::vector<Vec3> TargetScales{{1, 1, 1}, {2, 2, 1}};
    /// Sizes a second.
    FloatVar Speed;
    /// Seconds.
    FloatVar DelayAtTarget;
    Actions::LoopType LoopType = Actions::LoopType::None;
    ScaleAxis AxesToScale = ScaleAxis::Both;
    /// A list of vectors on the blackboard that replaces `TargetScales`.
    Ref<BlackboardKeySO> TargetScalesKey;
    /// An int on the blackboard that replaces `LoopType`.
    Ref<BlackboardKeySO> LoopTypeKey;
};

} // namespace Quillane::Core::Actions::Data
