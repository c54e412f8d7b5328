#pragma once

#include "game/themes/theme_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane::Core::Themes {

class ThemedObject;

/// Keeps all enabled themed objects in the colours of the latest theme, which outlasts the level that applied it.
class ThemeManager {
public:
    /// Colours the object at once if there is a theme already.
    static void Register(ThemedObject& object);
    static void Unregister(ThemedObject& object);
    /// A missing theme changes nothing.
    static void ApplyThemeToScene(Ref<ThemeDataSO> newTheme);

private:
    static ThemeManager& Instance();

    std::vector<Ref<ThemedObject>> _themedObjects;
    Ref<ThemeDataSO> _currentTheme;
};

} // namespace Quillane::Core::Themes
