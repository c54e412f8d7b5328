/*
 * Turns records into action components on the owner, in the order of the records.
 */
#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

std::vector<Ref<IAction>> CreateActions(const ActionList& records, GameObject& owner, Engine::Resolver& resolver) {
    std::vector<Ref<IAction>> actions;
    for (const Ref<Data::BaseActionDataSO>& record : records) {
        if (record) {
            IAction& action = record->CreateAction(owner);
            // The cast throws std::bad_cast for an action that is not also a component.
            dynamic_cast<Component&>(action).Inject(resolver);
            actions.emplace_back(&action);
        }
    }
    return actions;
}

} // namespace Quillane::Core::Actions
