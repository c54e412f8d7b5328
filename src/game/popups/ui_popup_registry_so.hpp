#pragma once

#include "game/popups/popup_request_so.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::PopupManagement {

/// The popups that the game's code asks for by itself. Whoever uses one reports it when it is missing.
class UIPopupRegistrySO : public Record {
public:
    void Describe(Fields& fields) override;

    Ref<PopupRequestSO> DeathScreenPopupRequest;
    Ref<PopupRequestSO> PauseMenuRequest;
    Ref<PopupRequestSO> ComingSoonPopupRequest;
    Ref<PopupRequestSO> AdLoadingPopupRequest;
    Ref<PopupRequestSO> OptionsPopupRequest;
    Ref<PopupRequestSO> NoInternetPopupRequest;
    Ref<PopupRequestSO> RatingPopupRequest;
    Ref<PopupRequestSO> SkinshopPopupRequest;
    Ref<PopupRequestSO> RewardSkinPopupRequest;
    Ref<PopupRequestSO> GiftboxPopupRequest;
};

} // namespace Quillane::Core::PopupManagement
