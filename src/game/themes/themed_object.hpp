#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/scene/game_object.hpp"
#include "game/themes/theme_data_so.hpp"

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
class ThemedObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void ApplyTheme(Engine::Ref<ThemeDataSO> theme) const;

    ThemeTargetType TargetType = ThemeTargetType::Tilemap;
    /// The child that holds the sprites, for `VisualContainerChildren`.
    std::string VisualContainerName = "VisualContainer";

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CollectContainerSprites();

    Engine::Ref<Engine::Tilemap> _tilemap;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _childSpriteRenderers;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Graphic> _graphic;
};

} // namespace Quillane::Core::Themes
