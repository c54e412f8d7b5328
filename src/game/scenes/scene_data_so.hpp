#pragma once

#include "engine/content/scene_loading.hpp"
#include "engine/core/enum_names.hpp"
#include "game/themes/theme_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane::Core::SceneManagement {

/// A `Single` scene first unloads all that are not persistent; an `Additive` one joins them.
enum class SceneType { Single, Additive };

constexpr auto EnumNames(SceneType) {
    return Engine::Names("Single", "Additive");
}

/// Flags: test them with `Engine::HasFlag`.
enum class UIElementsToDisable { None = 0, PauseButton = 1, SkipButton = 2, AdsButton = 4, LevelName = 8 };

constexpr auto FlagNames(UIElementsToDisable) {
    return Engine::Names("PauseButton", "SkipButton", "AdsButton", "LevelName");
}

/// A scene that can be loaded, with its settings. The record's name, as in "Level_1_Data", is the scene's name in the
/// registry, in analytics and in the save file.
class SceneDataSO : public Record {
public:
    void Describe(Fields& fields) override;

    Ref<Themes::ThemeDataSO> Theme;
    Engine::SceneReference SceneReference;
    SceneType Type = SceneType::Single;
    /// It stays when the level scenes are unloaded.
    bool IsPersistent = false;
    bool PlayMusicOnLoad = false;
    /// Loaded before it, in this order.
    std::vector<Ref<SceneDataSO>> Dependencies;
    Ref<SceneDataSO> NextScene;
    /// What the HUD hides here.
    UIElementsToDisable DisabledUIElements = UIElementsToDisable::None;
    bool EnableScreenWrapping = false;
};

} // namespace Quillane::Core::SceneManagement
