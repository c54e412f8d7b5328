#include "game/themes/theme_manager.hpp"

#include "engine/core/globals.hpp"
#include "game/themes/themed_object.hpp"

#include <algorithm>
#include <vector>

namespace Quillane::Core::Themes {
namespace {

struct ThemeState {
    std::vector<Engine::Ref<ThemedObject>> ThemedObjects;
    Engine::Ref<ThemeDataSO> CurrentTheme;
};

} // namespace

void ThemeManager::Register(ThemedObject& object) {
    auto& [objects, theme] = Engine::Global<ThemeState>();
    if (std::ranges::find(objects, Engine::Ref(&object)) == objects.end()) {
        objects.emplace_back(&object);
        object.ApplyTheme(theme);
    }
}

void ThemeManager::Unregister(ThemedObject& object) {
    std::erase(Engine::Global<ThemeState>().ThemedObjects, Engine::Ref(&object));
}

void ThemeManager::ApplyThemeToScene(Engine::Ref<ThemeDataSO> newTheme) {
    if (!newTheme) {
        return;
    }
    ThemeState& state = Engine::Global<ThemeState>();
    state.CurrentTheme = newTheme;
    for (const Engine::Ref<ThemedObject>& object : state.ThemedObjects) {
        object->ApplyTheme(newTheme);
    }
}

} // namespace Quillane::Core::Themes
