/*
 * Puts one skin's picture into a slot and switches its lock and its selection frame, which are
 * independent of each other.
 */
#include "game/ui/main_menu/skin_slot_controller.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::UI {

void SkinSlotController::Describe(Fields& fields) {
    fields.Required("skinIcon", _skinIcon);
    fields.Required("lockIcon", _lockIcon);
    fields.Required("slotButton", _slotButton);
    fields.Required("selectionFrame", _selectionFrame);
}

// The skin must not be null, as its sprite is read at once. The selection frame is left untouched;
// the owner of the grid sets it.
void SkinSlotController::Setup(Ref<SkinDataSO> skinData, bool isUnlocked) {
    _skinData = skinData;
    _skinIcon->SetSprite(skinData->SkinSprite);
    SetUnlocked(isUnlocked);
}

void SkinSlotController::SetSelected(bool isSelected) {
    _selectionFrame->SetActive(isSelected);
}

void SkinSlotController::SetUnlocked(bool isUnlocked) {
    _lockIcon->SetActive(!isUnlocked);
}

} // namespace Quillane::UI
