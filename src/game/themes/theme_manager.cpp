/*
 * Keeps the registered objects and the latest theme in one global instance. Registering paints the
 * newcomer and applying a theme repaints the whole list, so either may come first.
 */
#include "game/themes/theme_manager.hpp"

#include "engine/core/globals.hpp"
#include "game/themes/themed_object.hpp"

#include <algorithm>
#include <vector>

namespace Quillane::Core::Themes {

void ThemeManager::Register(ThemedObject& object) {
    ThemeManager& manager = Instance();
    // A second registration neither adds the object again nor repaints it.
    if (std::ranges::count(manager._themedObjects, Ref(&object)) == 0) {
        manager._themedObjects.emplace_back(&object);
        // Before the first theme this passes a missing one, which `ApplyTheme` ignores.
        object.ApplyTheme(manager._currentTheme);
    }
}

void ThemeManager::Unregister(ThemedObject& object) {
    std::erase(Instance()._themedObjects, Ref(&object));
}

void ThemeManager::ApplyThemeToScene(Ref<ThemeDataSO> newTheme) {
    if (!newTheme) {
        return;
    }
    Instance()._currentTheme = newTheme;
    // The list is walked in place, so `ApplyTheme` must not register or unregister objects.
    for (const Ref<ThemedObject>& object : Instance()._themedObjects) {
        object->ApplyTheme(newTheme);
    }
}

ThemeManager& ThemeManager::Instance() {
    return Engine::Global<ThemeManager>();
}

} // namespace Quillane::Core::Themes
