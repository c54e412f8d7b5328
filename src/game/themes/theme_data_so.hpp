/*
 * Holds the colours that `ThemedObject::ApplyTheme` hands to cameras, tilemaps, sprites and
 * widgets.
 */
#pragma once

#include "engine/core/color.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Themes {

/// The colours of a level.
class ThemeDataSO : public Record {
public:
    void Describe(Fields& fields) override;

    // Also colours the `WidgetPaper` graphics.
    Engine::Color CameraBackgroundColor = Engine::Colors::Black;
    // Also colours the `WidgetInk` graphics.
    Engine::Color TilemapColor;
    Engine::Color ThemedSpriteColor;
};

} // namespace Quillane::Core::Themes
