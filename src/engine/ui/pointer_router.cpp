/*
 * Turns pointer and wheel events into calls on handlers. An event updates its tracked pointer,
 * finds the target (a widget first, else a world object), settles what is hovered, and then
 * begins, drags or ends the press. Handlers are looked up from the target towards the root. A
 * press inside a scroll view can turn into a drag of that list, which ends the press without a
 * click. `Refresh` repeats the hover step for a mouse that rests while widgets move.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/live_components.hpp"
#include "engine/ui/canvas_stack.hpp"
#include "engine/ui/pointer_handlers.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// How far a press moves before it drags a list, as a share of the screen's height.
constexpr float DragThreshold = 0.015F;

/// The nearest object on or above `object` with a live component that is any of `Handlers`; or null.
template <class... Handlers>
GameObject* FindHandling(GameObject* object) {
    const auto handles = [](const auto& component) {
        return component->IsLive() && (dynamic_cast<Handlers*>(component.get()) || ...);
    };
    // Ends at the nearest object with a match, or at null once the root has been passed.
    while (object && std::ranges::none_of(object->Components(), handles)) {
        object = object->Parent();
    }
    return object;
}

GameObject* FindPressHandling(GameObject* object) {
    return FindHandling<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object);
}

// Calls `hear` on the live components of this one object that implement `Handler`. Null is
// allowed, so callers need not check whether anything was entered or pressed.
template <class Handler>
void Send(const GameObject* object, void (Handler::*hear)(const PointerEvent&), const PointerEvent& event) {
    if (!object) {
        return;
    }
    TellLiveComponents(*object, [&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component)) {
            (handler->*hear)(event);
        }
    });
}

ScrollView* ListAround(const GameObject* object) {
    return object ? object->GetComponentInParent<ScrollView>() : nullptr;
}

} // namespace

PointerRouter::PointerRouter() {
    Global<Input>().PointerChanged.Add({this, &PointerRouter::OnPointerChanged});
    Global<Input>().WheelTurned.Add({this, &PointerRouter::OnWheelTurned});
}

void PointerRouter::Refresh() {
    const auto mouse = std::ranges::find(_pointers, MousePointer, &Pointer::Id);
    // Compares with the widget that `FindTarget` last recorded, so the full search and the hover
    // step run only when that has changed.
    if (mouse != _pointers.end() && mouse->Widget != Ref(Global<CanvasStack>().ObjectAt(mouse->Position))) {
        Hover(*mouse, FindTarget(*mouse), {MousePointer, PointerPhase::Move, mouse->Position});
    }
}

void PointerRouter::OnPointerChanged(const PointerEvent& event) {
    Pointer& pointer = Track(event.Pointer);
    // Keeps the old position, from which `Drag` works out how far to scroll.
    const Vec2 previous = std::exchange(pointer.Position, event.Position);
    // A cancelled pointer has no target, so its press cannot end as a click.
    GameObject* target = event.Phase == PointerPhase::Cancel ? nullptr : FindTarget(pointer);
    // Comes before the press is handled, so a finger enters an object before it goes down on it.
    Hover(pointer, target, event);

    if (event.Phase == PointerPhase::Down) {
        BeginPress(pointer, target, event);
    } else if (event.Phase == PointerPhase::Move) {
        Drag(pointer, previous, event);
    } else {
        EndPress(pointer, target, event);
        pointer.List = nullptr;
        pointer.IsDragging = false;
        // A released mouse still hovers and stays tracked. A lifted finger or a cancelled pointer
        // leaves what it had entered and is forgotten. The erasing comes last, since it
        // invalidates `pointer`.
        if (event.Pointer != MousePointer || event.Phase == PointerPhase::Cancel) {
            Hover(pointer, nullptr, event);
            std::erase_if(_pointers, [&](const Pointer& other) { return other.Id == event.Pointer; });
        }
    }
}

void PointerRouter::OnWheelTurned(const WheelEvent& event) {
    if (ScrollView* list = ListAround(Global<CanvasStack>().ObjectAt(event.Position))) {
        list->ScrollByNotches(event.Notches);
    }
}

PointerRouter::Pointer& PointerRouter::Track(PointerId id) {
    const auto found = std::ranges::find(_pointers, id, &Pointer::Id);
    // The reference holds until `_pointers` grows or shrinks.
    return found != _pointers.end() ? *found : _pointers.emplace_back(Pointer{.Id = id});
}

GameObject* PointerRouter::FindTarget(Pointer& pointer) {
    // Recorded here for `Refresh` to compare with; null when the target is a world object or
    // nothing.
    pointer.Widget = Global<CanvasStack>().ObjectAt(pointer.Position);
    return pointer.Widget ? pointer.Widget.Get() : WorldObjectAt(pointer.Position);
}

GameObject* PointerRouter::WorldObjectAt(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->PixelRect().Contains(screenPoint)) {
        return nullptr;
    }
    // Terrain and zones that do not listen are not in the way.
    Physics::OverlapPoint(camera->ScreenToWorldPoint(screenPoint), _colliders);
    for (auto collider = _colliders.rbegin(); collider != _colliders.rend(); ++collider) {
        // Returns the collider's own object, though the handler may sit on a parent; `Hover` and
        // `BeginPress` climb to it again.
        if (GameObject* object = &(*collider)->Object();
            FindPressHandling(object) || FindHandling<IPointerEnterHandler>(object)) {
            return object;
        }
    }
    return nullptr;
}

void PointerRouter::Hover(Pointer& pointer, GameObject* target, const PointerEvent& event) {
    // Nothing counts as hovered during a drag, so what was entered hears an exit at the next call.
    const Ref entered(pointer.IsDragging ? nullptr : FindHandling<IPointerEnterHandler>(target));
    if (entered != pointer.Entered) {
        Send(std::exchange(pointer.Entered, entered).Get(), &IPointerEnterHandler::OnPointerExit, event);
        Send(entered.Get(), &IPointerEnterHandler::OnPointerEnter, event);
    }
}

void PointerRouter::BeginPress(Pointer& pointer, GameObject* target, const PointerEvent& event) {
    pointer.PressPosition = event.Position;
    pointer.Pressed = FindPressHandling(target);
    pointer.List = ListAround(target);
    Send(pointer.Pressed.Get(), &IPointerDownHandler::OnPointerDown, event);
}

void PointerRouter::Drag(Pointer& pointer, Vec2 previous, const PointerEvent& event) {
    if (!pointer.List) {
        return;
    }
    const float sincePress = event.Position.y - pointer.PressPosition.y;
    if (pointer.IsDragging) {
        // Once dragging, the list follows by the distance since the last event.
        pointer.List->ScrollBy(event.Position.y - previous.y);
    } else if (std::abs(sincePress) > DragThreshold * Global<Screen>().Area().Size().y && pointer.List->CanScroll()) {
        // The first scroll covers the whole way since the press, so the list catches up with the
        // pointer. On a screen 1000 high the threshold is 15: a press at 400 that moves to 420
        // scrolls by 20. The press then ends with a null target, which gives an up but no click.
        pointer.IsDragging = true;
        pointer.List->ScrollBy(sincePress);
        EndPress(pointer, nullptr, event);
    }
}

void PointerRouter::EndPress(Pointer& pointer, GameObject* target, const PointerEvent& event) {
    // Cleared before the handlers run. After a drag has ended the press, the real release finds
    // null here and sends nothing.
    const GameObject* pressed = std::exchange(pointer.Pressed, nullptr).Get();
    // With nothing pressed and no handler under the pointer both are null and this is true, but
    // `Send` ignores a null object.
    const bool isClick = pressed == FindPressHandling(target);
    Send(pressed, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Send(pressed, &IPointerClickHandler::OnPointerClick, event);
    }
}

} // namespace Engine
