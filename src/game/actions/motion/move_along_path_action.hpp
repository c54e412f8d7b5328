#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/actions/loop_type.hpp"
#include "game/audio/sound_data_so.hpp"
#include "game/blackboard/float_var.hpp"

namespace Quillane::Core::Actions::Data {

/// What is special about one waypoint. It beats the blackboard's arrays, which beat the record's own values.
struct WaypointData {
    /// Writing a `speed` or a `delay` turns its override on, unless that is written too.
    void Describe(Fields& fields);

    bool OverrideSpeed = false;
    /// On the way to it.
    FloatVar Speed;
    bool OverrideDelay = false;
    FloatVar Delay;
    /// Run all at once after the delay; the path goes on when they have completed.
    ActionList ActionsAtWaypoint;
    /// An action list on the blackboard that replaces `ActionsAtWaypoint`.
    Ref<BlackboardKeySO> ActionsAtWaypointKey;
};

/// Carries a body from where it is along the owner's path, so that its collider's centre passes each waypoint. It
/// completes at the end of a path that does not loop.
class MoveDataSO : public BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// Units a second.
    FloatVar Speed;
    /// Seconds.
    FloatVar DelayAtWaypoint;
    Actions::LoopType LoopType = Actions::LoopType::None;
    /// Float arrays on the blackboard, with an entry for each waypoint.
    Ref<BlackboardKeySO> WaypointSpeedsKey;
    Ref<BlackboardKeySO> WaypointDelaysKey;
    /// An int on the blackboard that replaces `LoopType`.
    Ref<BlackboardKeySO> LoopTypeKey;
    /// In the order of the waypoints.
    std::vector<WaypointData> WaypointOverrides;
    /// The owner when missing.
    Ref<Transform> TargetToMove;
    /// Played as it sets off; the usual one when missing.
    Ref<Audio::SoundDataSO> MovementSound;
};

} // namespace Quillane::Core::Actions::Data
