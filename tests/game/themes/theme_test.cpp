/*
 * Checks that applying a theme colours cameras, tilemaps and sprites, and that a target enabled
 * later takes on the theme as well. One scene holds a case for each kind of target, and the
 * colours are read back from the renderers.
 */
#include "engine/graphics/camera.hpp"
#include "engine/graphics/renderer.hpp"
#include "game/test_game.hpp"
#include "game/themes/theme_manager.hpp"

#include <gtest/gtest.h>

namespace Quillane::Core::Themes {
namespace {

class ThemeTest : public testing::Test, public Testing::TestGame {
protected:
    Engine::Color ColorOf(std::string_view name) const { return Find<Engine::Renderer>(name).GetColor(); }
};

TEST_F(ThemeTest, ColoursEachKindOfTargetAndThoseThatAreEnabledLater) {
    // Ground names no targetType and is still expected to get the tilemap colour. Holder has a
    // renderer of its own to show that only what lies under VisualContainer is coloured, and
    // Hollow lacks that child to provoke the warning.
    Load(R"(objects:
  - {name: View, Camera: {}, ThemedObject: {targetType: CameraBackground}}
  - {name: Ground, Tilemap: {rows: "#"}, ThemedObject: {}}
  - {name: Late, active: false, SpriteRenderer: {}, ThemedObject: {targetType: ThemedSprite}}
  - name: Family
    ThemedObject: {targetType: ThemedSprite_Children}
    children: [{name: Hidden, active: false, SpriteRenderer: {}}, {name: Doomed, SpriteRenderer: {}}]
  - name: Holder
    SpriteRenderer:
    ThemedObject: {targetType: VisualContainerChildren}
    children: [{name: VisualContainer, children: [{name: Held, SpriteRenderer: {}}]}]
  - {name: Hollow, ThemedObject: {targetType: VisualContainerChildren}})");
    // Family loses a child before the theme is applied, so colouring its children has to cope with
    // one that has gone.
    Find("Doomed").Destroy();
    Frames();
    const Engine::Ref<ThemeDataSO> theme = Record<ThemeDataSO>("BlueprintTheme");
    ThemeManager::ApplyThemeToScene(theme);
    // Applying null must change nothing: the Blueprint colours are still expected below, even on
    // Late, which is enabled after this call.
    ThemeManager::ApplyThemeToScene(nullptr);

    EXPECT_EQ(Find<Engine::Camera>("View").BackgroundColor(), theme->CameraBackgroundColor);
    EXPECT_EQ(ColorOf("Ground"), theme->TilemapColor);
    EXPECT_EQ(ColorOf("Hidden"), theme->ThemedSpriteColor);
    EXPECT_EQ(ColorOf("Held"), theme->ThemedSpriteColor);
    EXPECT_EQ(ColorOf("Holder"), Engine::Colors::White);
    EXPECT_EQ(ColorOf("Late"), Engine::Colors::White);
    EXPECT_EQ(Log.Count("Không tìm thấy 'VisualContainer' trong các con của 'Hollow'"), 1);

    Find("Late").SetActive(true);
    Find("Ground").SetActive(false);
    EXPECT_EQ(ColorOf("Late"), theme->ThemedSpriteColor);
    // Ground is inactive by now, so it has to keep the colour of the first theme, which `theme`
    // still refers to.
    ThemeManager::ApplyThemeToScene(Record<ThemeDataSO>("NotebookTheme"));
    EXPECT_EQ(ColorOf("Ground"), theme->TilemapColor);
}

} // namespace
} // namespace Quillane::Core::Themes
