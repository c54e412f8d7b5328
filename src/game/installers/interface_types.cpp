/*
 * Enters the interface's components in the type table, so that content can name them. The first
 * group holds the menu, HUD, shop and developer types along with two lifetime scopes, and the
 * second holds the popups. RegisterGameTypes runs this list after the core, player and level
 * types.
 */
#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"
#include "game/installers/main_menu_lifetime_scope.hpp"
#include "game/ui/common/ui_button_sound.hpp"
#include "game/ui/developer/debug_scene_jumper.hpp"
#include "game/ui/hud/in_game_hud_controller.hpp"
#include "game/ui/hud/in_game_hud_scope.hpp"
#include "game/ui/main_menu/main_menu_controller.hpp"
#include "game/ui/main_menu/options_controller.hpp"
#include "game/ui/main_menu/skinshop_popup.hpp"
#include "game/ui/popups/coming_soon_popup.hpp"
#include "game/ui/popups/death_screen_popup.hpp"
#include "game/ui/popups/giftbox_popup.hpp"
#include "game/ui/popups/no_internet_popup.hpp"
#include "game/ui/popups/options_popup.hpp"
#include "game/ui/popups/pause_menu_popup.hpp"
#include "game/ui/popups/rating_popup.hpp"
#include "game/ui/popups/reward_skin_popup.hpp"

namespace Quillane {

void RegisterInterfaceTypes(Engine::TypeTable& types) {
    types.Add<InGameHUDController>();
    types.Add<InGameHUDScope>();
    types.Add<MainMenuController>();
    // This scope and InGameHUDScope are entered beside the controllers, not with the root and
    // level scopes in RegisterCoreTypes.
    types.Add<MainMenuLifetimeScope>();
    types.Add<OptionsController>();
    types.Add<UI::SkinshopPopup>();
    types.Add<UI::SkinSlotController>();
    types.Add<UI::UIButtonSound>();
    types.Add<Utils::DebugSceneJumper>();

    // A new popup class needs its own line here before content can name it. SkinshopPopup is
    // entered in the group above, so look there as well when searching for a popup.
    types.Add<UI::Popups::ComingSoonPopup>();
    types.Add<UI::Popups::DeathScreenPopup>();
    types.Add<UI::Popups::GiftboxPopup>();
    types.Add<UI::Popups::NoInternetPopup>();
    types.Add<UI::Popups::OptionsPopup>();
    types.Add<UI::Popups::PauseMenuPopup>();
    types.Add<UI::Popups::RatingPopup>();
    types.Add<UI::Popups::RewardSkinPopup>();
}

} // namespace Quillane
