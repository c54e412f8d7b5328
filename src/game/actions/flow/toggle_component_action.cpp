/*
 * Sets a referenced component's enabled state to the record's value and completes within the same
 * Execute call. Describe reads the record, and CreateAction adds the action that holds it.
 */
#include "game/actions/flow/toggle_component_action.hpp"

#include "engine/core/log.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class ToggleComponentAction final : public ActionOf<ToggleComponentActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        if (_data->TargetComponent) {
            _data->TargetComponent->SetEnabled(_data->SetEnabled);
        } else {
            Engine::Log::Warning("[ToggleComponentAction]: TargetComponent is not assigned!", this);
        }
        // Also reached without a target, so that the steps after this one are not held up.
        Complete();
    }
};

} // namespace

void ToggleComponentActionDataSO::Describe(Fields& fields) {
    fields("targetComponent", TargetComponent);
    // Catches a reference that resolves to an object's Transform.
    if (TargetComponent.As<Transform>()) {
        fields.Fail("targetComponent", "name one of the object's components, as in Door.BoxCollider");
    }
    fields("setEnabled", SetEnabled);
}

IAction& ToggleComponentActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<ToggleComponentAction>(*this);
}

} // namespace Quillane::Core::Actions
