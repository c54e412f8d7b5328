#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions::Reveal {

/// Shows the owner's child "VisualContainer", makes the owner's collider solid, and has it hop once. Both are hidden
/// from the start of the action's block until its turn comes.
class RevealObjectDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    float BounceHeight = 0.5F;
    /// Units a second.
    float BounceSpeed = 4;
};

} // namespace Quillane::Core::Actions::Reveal
