/*
 * Ties the colours of a theme to the content keys that stand for them.
 */
#include "game/themes/theme_data_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Core::Themes {

void ThemeDataSO::Describe(Fields& fields) {
    fields("cameraBackgroundColor", CameraBackgroundColor);
    fields("tilemapColor", TilemapColor);
    fields("themedSpriteColor", ThemedSpriteColor);
}

} // namespace Quillane::Core::Themes
