#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/popups/base_popup.hpp"
#include "game/popups/ui_popup_registry_so.hpp"
#include "game/skins/skin_database_so.hpp"
#include "game/state/i_game_state_service.hpp"

/// The names that nearly every screen uses.
namespace Quillane::UI {

using Core::PopupManagement::BasePopup;
using Core::PopupManagement::PopupRequestSO;
using Core::PopupManagement::UIPopupRegistrySO;
using Core::Skins::SkinDatabaseSO;
using Core::Skins::SkinDataSO;
using Core::StateManagement::IGameStateService;
using Engine::Button;
using Engine::Image;
using Engine::Label;
using Engine::RectTransform;

} // namespace Quillane::UI
