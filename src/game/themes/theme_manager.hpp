#pragma once

#include "game/themes/theme_data_so.hpp"

namespace Quillane::Core::Themes {

class ThemedObject;

/// Keeps all enabled themed objects in the colours of the latest theme, which outlasts the level that applied it.
namespace ThemeManager {

/// Colours the object at once if there is a theme already.
void Register(ThemedObject& object);
void Unregister(ThemedObject& object);

/// A missing theme changes nothing.
void ApplyThemeToScene(Engine::Ref<ThemeDataSO> newTheme);

} // namespace ThemeManager
} // namespace Quillane::Core::Themes
