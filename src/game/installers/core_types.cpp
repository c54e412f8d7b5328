/*
 * Enters the core components and records in the type table, from audio, popups and scenes to
 * skins, themes, scopes and installers. RegisterGameTypes runs this list before the other four. A
 * type that content names has to be in one of them.
 */
#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"
#include "game/installers/game_lifetime_scope.hpp"
#include "game/installers/installers.hpp"
#include "game/installers/level_lifetime_scope.hpp"
#include "game/popups/popup_manager.hpp"
#include "game/themes/themed_object.hpp"
#include "game/transitions/scene_service.hpp"
#include "game/utils/dont_destroy.hpp"

namespace Quillane {

void RegisterCoreTypes(Engine::TypeTable& types) {
    using namespace Core;

    types.Add<Audio::AudioDatabaseSO>();
    types.Add<Audio::SoundDataSO>();
    types.Add<PopupManagement::PopupManager>();
    types.Add<PopupManagement::PopupRequestSO>();
    types.Add<PopupManagement::UIPopupRegistrySO>();
    types.Add<SceneManagement::LoadingScreen>();
    types.Add<SceneManagement::SceneDataSO>();
    types.Add<SceneManagement::SceneRegistrySO>();
    types.Add<SceneManagement::SceneService>();
    types.Add<ScreenWipeController>();
    types.Add<Skins::SkinDatabaseSO>();
    types.Add<Skins::SkinDataSO>();
    types.Add<Themes::ThemeDataSO>();
    types.Add<Themes::ThemedObject>();
    types.Add<Utils::DontDestroy>();

    // GameLifetimeScope takes its installers as records from content, so an installer needs an
    // entry here before it can be listed there. Scopes are entered the same way, though the main
    // menu and HUD scopes are in RegisterInterfaceTypes.
    types.Add<GameLifetimeScope>();
    types.Add<LevelLifetimeScope>();
    types.Add<Installers::AudioInstallerSO>();
    types.Add<Installers::CoreSystemsInstaller>();
    types.Add<Installers::InputInstaller>();
    types.Add<Installers::PlayerInstaller>();
    types.Add<Installers::WorldInstaller>();
}

} // namespace Quillane
