#pragma once

#include "engine/core/enum_names.hpp"
#include "game/themes/theme_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Graphic;
class SpriteRenderer;
class Tilemap;
} // namespace Engine

namespace Quillane::Core::Themes {

enum class ThemeTargetType {
    Tilemap,
    ThemedSprite,
    ThemedSprite_Children,
    VisualContainerChildren,
    CameraBackground,
    /// An image or a label in the terrain's colour.
    WidgetInk,
    /// One in the background's colour, on which the other is always readable.
    WidgetPaper,
};

constexpr auto EnumNames(ThemeTargetType) {
    return Engine::Names("Tilemap", "ThemedSprite", "ThemedSprite_Children", "VisualContainerChildren",
                         "CameraBackground", "WidgetInk", "WidgetPaper");
}

/// Gives one of the theme's colours to its object's tilemap, sprites, camera or widget.
class ThemedObject : public Component {
public:
    void Describe(Fields& fields) override;
    void ApplyTheme(Ref<ThemeDataSO> theme) const;

    ThemeTargetType TargetType = ThemeTargetType::Tilemap;
    /// The child that holds the sprites, for `VisualContainerChildren`.
    std::string VisualContainerName = "VisualContainer";

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CollectContainerSprites();

    Ref<Engine::Tilemap> _tilemap;
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Ref<Engine::SpriteRenderer>> _childSpriteRenderers;
    Ref<Engine::Camera> _camera;
    Ref<Engine::Graphic> _graphic;
};

} // namespace Quillane::Core::Themes
