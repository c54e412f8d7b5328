/*
 * Shows one skin and reports a press on its button as an event carrying that skin. The slot
 * decides nothing itself: its owner calls Setup first, listens to the event, and sets the lock and
 * the frame.
 */
#pragma once

#include "game/ui/common/interface_names.hpp"

namespace Quillane::UI {

/// One skin in the shop's grid.
class SkinSlotController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(Ref<SkinDataSO> skinData, bool isUnlocked);
    void SetSelected(bool isSelected);
    /// Shows or hides the lock.
    void SetUnlocked(bool isUnlocked);

    Ref<SkinDataSO> SkinData() const { return _skinData; }

    Engine::Event<Ref<SkinDataSO>> OnSkinSlotClicked;

private:
    // Paired with the removal in OnDisable, so that enabling the slot again does not make one
    // press count twice.
    void OnEnable() override { _slotButton->OnClick.Add({this, &SkinSlotController::OnClicked}); }
    void OnDisable() override { _slotButton->OnClick.Remove({this, &SkinSlotController::OnClicked}); }
    void OnClicked() const { OnSkinSlotClicked.Raise(_skinData); }

    Ref<Image> _skinIcon;
    Ref<GameObject> _lockIcon;
    Ref<Button> _slotButton;
    Ref<GameObject> _selectionFrame;
    Ref<SkinDataSO> _skinData;
};

} // namespace Quillane::UI
