#pragma once

#include "game/popups/popup_request_so.hpp"

namespace Quillane::Core::PopupManagement {

/// The popups that the game's code asks for by itself. Whoever uses one reports it when it is missing.
class UIPopupRegistrySO : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<PopupRequestSO> DeathScreenPopupRequest;
    Engine::Ref<PopupRequestSO> PauseMenuRequest;
    Engine::Ref<PopupRequestSO> ComingSoonPopupRequest;
    Engine::Ref<PopupRequestSO> AdLoadingPopupRequest;
    Engine::Ref<PopupRequestSO> OptionsPopupRequest;
    Engine::Ref<PopupRequestSO> NoInternetPopupRequest;
    Engine::Ref<PopupRequestSO> RatingPopupRequest;
    Engine::Ref<PopupRequestSO> SkinshopPopupRequest;
    Engine::Ref<PopupRequestSO> RewardSkinPopupRequest;
    Engine::Ref<PopupRequestSO> GiftboxPopupRequest;
};

} // namespace Quillane::Core::PopupManagement
