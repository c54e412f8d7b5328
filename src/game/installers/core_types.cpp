#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"
#include "game/audio/audio_database_so.hpp"
#include "game/popups/ui_popup_registry_so.hpp"
#include "game/scenes/scene_registry_so.hpp"
#include "game/skins/skin_database_so.hpp"
#include "game/themes/themed_object.hpp"
#include "game/utils/dont_destroy.hpp"

namespace Quillane {

void RegisterCoreTypes(Engine::TypeTable& types) {
    using namespace Core;

    types.Add<Audio::AudioDatabaseSO>();
    types.Add<Audio::SoundDataSO>();
    types.Add<PopupManagement::PopupRequestSO>();
    types.Add<PopupManagement::UIPopupRegistrySO>();
    types.Add<SceneManagement::SceneDataSO>();
    types.Add<SceneManagement::SceneRegistrySO>();
    types.Add<Skins::SkinDatabaseSO>();
    types.Add<Skins::SkinDataSO>();
    types.Add<Themes::ThemeDataSO>();
    types.Add<Themes::ThemedObject>();
    types.Add<Utils::DontDestroy>();
}

} // namespace Quillane
