#pragma once

#include "engine/input/input_event.hpp"
#include "engine/ui/scroll_view.hpp"

#include <vector>

namespace Engine {

class Collider;

/// Takes each pointer to the topmost widget under it, or else to a world object: `Global<PointerRouter>()`.
class PointerRouter final : public Tracked {
public:
    PointerRouter();

    /// Lets a resting mouse enter and leave the widgets that move under it.
    void Refresh();

private:
    struct Pointer {
        PointerId Id = MousePointer;
        Vec2 Position;
        Vec2 PressPosition;
        /// The widget that it was last found over.
        Ref<GameObject> Widget;
        /// The objects whose handlers have heard it enter, and go down.
        Ref<GameObject> Entered;
        Ref<GameObject> Pressed;
        /// The list in which its press began; once it drags that, the press is over.
        Ref<ScrollView> List;
        bool IsDragging = false;
    };

    void OnPointerChanged(const PointerEvent& event);
    void OnWheelTurned(const WheelEvent& event);

    Pointer& Track(PointerId id);
    GameObject* FindTarget(Pointer& pointer);
    GameObject* WorldObjectAt(Vec2 screenPoint);
    static void Hover(Pointer& pointer, GameObject* target, const PointerEvent& event);
    static void BeginPress(Pointer& pointer, GameObject* target, const PointerEvent& event);
    static void Drag(Pointer& pointer, Vec2 previous, const PointerEvent& event);
    /// It is a click when `target` belongs to what was pressed.
    static void EndPress(Pointer& pointer, GameObject* target, const PointerEvent& event);

    std::vector<Pointer> _pointers;
    std::vector<Collider*> _colliders;
};

} // namespace Engine
