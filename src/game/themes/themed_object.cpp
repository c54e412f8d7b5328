/*
 * Paints the components of one object in the colours of a theme. `Awake` finds the components that
 * `TargetType` calls for and keeps references to them; `ApplyTheme` then paints whichever
 * references are set. While the object is enabled it is registered with `ThemeManager`, which
 * calls `ApplyTheme` on registration and on each new theme. `Awake` has to run before `OnEnable`,
 * since registering may paint at once and would otherwise find nothing to paint.
 */
#include "game/themes/themed_object.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/tilemap.hpp"
#include "engine/ui/graphic.hpp"
#include "game/themes/theme_manager.hpp"

namespace Quillane::Core::Themes {

void ThemedObject::Describe(Fields& fields) {
    fields("targetType", TargetType);
    fields("visualContainerName", VisualContainerName);
}

void ThemedObject::ApplyTheme(Ref<ThemeDataSO> theme) const {
    if (!theme) {
        return;
    }
    // The target type fills at most one of these references, so the other blocks fall through. If
    // the component was not found, nothing is painted.
    if (_tilemap) {
        _tilemap->SetColor(theme->TilemapColor);
    }
    if (_spriteRenderer) {
        _spriteRenderer->SetColor(theme->ThemedSpriteColor);
    }
    for (const Ref<Engine::SpriteRenderer>& renderer : _childSpriteRenderers) {
        // The list dates from `Awake` and is not gathered again, so each entry is checked before
        // use, and sprites added later are not painted.
        if (renderer) {
            renderer->SetColor(theme->ThemedSpriteColor);
        }
    }
    if (_camera) {
        _camera->SetBackgroundColor(theme->CameraBackgroundColor);
    }
    if (_graphic) {
        // Just the two widget types set `_graphic`, so whatever is not ink here is paper. Ink
        // takes the colour of the tilemap and paper that of the camera background, which makes
        // widgets match the level behind them.
        _graphic->SetColor(TargetType == ThemeTargetType::WidgetInk ? theme->TilemapColor
                                                                    : theme->CameraBackgroundColor);
    }
}

void ThemedObject::Awake() {
    switch (TargetType) {
    case ThemeTargetType::Tilemap:
        _tilemap = GetComponent<Engine::Tilemap>();
        break;
    case ThemeTargetType::ThemedSprite:
        _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
        break;
    case ThemeTargetType::ThemedSprite_Children:
        _childSpriteRenderers = Object().GetComponentsInChildren<Engine::SpriteRenderer>();
        break;
    case ThemeTargetType::VisualContainerChildren:
        // Fills the same list as the case above, so `ApplyTheme` treats both alike.
        CollectContainerSprites();
        break;
    case ThemeTargetType::CameraBackground:
        _camera = GetComponent<Engine::Camera>();
        break;
    case ThemeTargetType::WidgetInk:
    case ThemeTargetType::WidgetPaper:
        _graphic = GetComponent<Engine::Graphic>();
        break;
    }
}

void ThemedObject::OnEnable() {
    ThemeManager::Register(*this);
}

void ThemedObject::OnDisable() {
    ThemeManager::Unregister(*this);
}

void ThemedObject::CollectContainerSprites() {
    // Without a child of that name the list stays empty, and the object still registers but has
    // nothing to paint.
    if (const GameObject* container = Object().FindChild(VisualContainerName)) {
        _childSpriteRenderers = container->GetComponentsInChildren<Engine::SpriteRenderer>();
    } else {
        Engine::Log::Warning(
            fmt::format("[ThemedObject] Không tìm thấy '{}' trong các con của '{}'.", VisualContainerName, Name()),
            &Object());
    }
}

} // namespace Quillane::Core::Themes
