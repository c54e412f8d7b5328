/*
 * Reads an execution block by the shape of its node: a list, an untagged map, or one action.
 */
#include "game/actions/activatable_behavior_so.hpp"

namespace Quillane::Core::Actions {

void Read(const Engine::Field& field, ExecutionBlock& block) {
    const Engine::Node& node = field.Value();
    if (node.IsList()) {
        Engine::Read(field, block.Actions);
    } else if (node.IsMap() && node.Tag.empty()) {
        Fields fields(field);
        fields("description", block.Description);
        fields("mode", block.Mode);
        fields("actions", block.Actions);
        fields.RejectUnknown();
    } else {
        // A tagged map lands here too, and Mode keeps its default.
        Engine::Read(field, block.Actions.emplace_back());
    }
}

} // namespace Quillane::Core::Actions
