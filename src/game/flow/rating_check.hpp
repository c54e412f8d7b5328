#pragma once

#include "game/monetization/remote_configs.hpp"
#include "game/popups/popup_request_so.hpp"
#include "game/scenes/scene_data_so.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core {

/// Asks for the rating popup if it is due in this scene, and tells whether it has. It is due from the config's first
/// level on, and again after each of its gaps, until the player has rated. The log says how the answer came about.
bool CheckAndShowRatingPopup(Ref<SceneManagement::SceneDataSO> sceneToCheck, Ref<RemoteRatingConfigSO> config,
                             Ref<PopupManagement::PopupRequestSO> request, const SignalBus& signalBus);

} // namespace Quillane::Core
