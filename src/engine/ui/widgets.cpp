/*
 * Offers the widgets as free functions that keep no state and pass each question on to the shared
 * selection, pointer router and canvas stack.
 */
#include "engine/ui/widgets.hpp"

#include "engine/core/globals.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_stack.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/selection.hpp"

namespace Engine {

void Widgets::BeginFrame() {
    Global<Selection>().Refresh();
    Global<PointerRouter>().Refresh();
}

Selectable* Widgets::Selected() {
    return Global<Selection>().Selected();
}

void Widgets::ClearSelection() {
    Global<Selection>().Clear();
}

std::optional<Vec2> Widgets::ScreenCenterOf(const GameObject& object) {
    if (const WidgetFrame* frame = Global<CanvasStack>().FrameOf(object)) {
        return frame->ScreenBounds().Center();
    }
    const Camera* camera = Camera::Main();
    // An object below a canvas but without a frame gives none, since the camera's view of its
    // position would not be where it shows.
    if (!camera || !object.IsActiveInHierarchy() || object.GetComponentInParent<Canvas>()) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(Vec2(object.GetTransform().Position()));
}

std::vector<Ref<Selectable>> Widgets::Pressable() {
    std::vector<Ref<Selectable>> pressable;
    for (Selectable* selectable : Global<CanvasStack>().Reachable()) {
        // Takes in pointer-only ones too, which the keyboard passes by.
        if (selectable->IsInteractable()) {
            pressable.emplace_back(selectable);
        }
    }
    return pressable;
}

} // namespace Engine
