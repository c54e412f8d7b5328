/*
 * Writes the record's number under its key on a blackboard beside the action, and completes in the
 * same call even when nothing could be written.
 */
#include "game/actions/flow/set_blackboard_float_action.hpp"

#include "game/actions/level_action.hpp"
#include "game/blackboard/blackboard.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {
namespace {

class SetBlackboardFloatAction final : public ActionOf<SetBlackboardFloatActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        auto* blackboard = GetComponent<Blackboard>();
        if (!blackboard) {
            Log::Error(fmt::format("[SetBlackboardFloatAction] Không tìm thấy component Blackboard trên '{}'!", Name()),
                       this);
        }
        // Checked apart from the blackboard, so that both problems are logged when both occur.
        if (!_data->ValueKey) {
            Log::Error("[SetBlackboardFloatAction] BlackboardKeySO chưa được gán trong Action Data!", this);
        }
        // The checks above only log, so both conditions are tested again before the write.
        if (blackboard && _data->ValueKey) {
            blackboard->SetValue(*_data->ValueKey, _data->FloatValue);
        }
        Complete();
    }
};

} // namespace

void SetBlackboardFloatActionDataSO::Describe(Fields& fields) {
    fields("valueKey", ValueKey);
    fields("floatValue", FloatValue);
}

IAction& SetBlackboardFloatActionDataSO::CreateAction(GameObject& owner) const {
    // Done at creation, so that Execute finds a blackboard; one that exists already is kept.
    owner.GetOrAddComponent<Blackboard>();
    return owner.AddComponent<SetBlackboardFloatAction>(*this);
}

} // namespace Quillane::Core::Actions
