/*
 * Ties the fields of a skin record to their content keys. The keys are strings of their own, so
 * renaming a member leaves its key as it was, while a new member has to be listed here too.
 */
#include "game/skins/skin_data_so.hpp"

#include "engine/content/fields.hpp"
#include "engine/graphics/animator_controller.hpp"
#include "engine/graphics/sprite.hpp"

namespace Quillane::Core::Skins {

void SkinDataSO::Describe(Fields& fields) {
    fields("skinID", SkinID);
    fields("skinSprite", SkinSprite);
    fields("jumpSprite", JumpSprite);
    fields("dieSprite", DieSprite);
    fields("inkColor", InkColor);
    fields("description", Description);
    fields("isUnlockedByDefault", IsUnlockedByDefault);
    fields("animatorController", AnimatorController);
    fields("goalSprite", GoalSprite);
    fields("goalAnimatorController", GoalAnimatorController);
}

} // namespace Quillane::Core::Skins
