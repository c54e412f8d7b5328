#pragma once

#include "game/ui/popups/skin_presentation_popup.hpp"

namespace Quillane::UI::Popups {

/// Presents a skin that has just been unlocked, and offers to put it on.
class RewardSkinPopup final : public SkinPresentationPopup {
public:
    void Construct(IGameStateService& gameStateService) { _gameStateService = &gameStateService; }
    void Describe(Fields& fields) override;
    Task Hide() override;

private:
    void Awake() override;
    std::string_view MissingSkinMessage() const override { return "RewardSkinPopup requires a SkinDataSO payload!"; }
    void OnEquipClicked();

    Ref<Button> _equipButton;
    IGameStateService* _gameStateService = nullptr;
};

} // namespace Quillane::UI::Popups
