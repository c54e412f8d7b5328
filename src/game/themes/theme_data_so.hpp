#pragma once

#include "engine/content/record.hpp"
#include "engine/core/color.hpp"

namespace Quillane::Core::Themes {

/// The colours of a level.
class ThemeDataSO : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Color CameraBackgroundColor = Engine::Colors::Black;
    Engine::Color TilemapColor;
    Engine::Color ThemedSpriteColor;
};

} // namespace Quillane::Core::Themes
