#pragma once

#include "engine/ui/widget.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class Modal;
class Selectable;

/// The live canvases from back to front, and what can be reached in them: `Global<CanvasStack>()`. What it returns is
/// good until a widget comes or goes.
class CanvasStack {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The one that is drawn last, or null.
    Modal* TopModal();
    /// Those that are not behind it, interactable or not, from back to front.
    const std::vector<Selectable*>& Reachable();

    /// The topmost object that takes a pointer there, or null. The top modal takes all that come down to it.
    GameObject* ObjectAt(Vec2 screenPoint);
    /// Null when the object has no live widget on or below it.
    const WidgetFrame* FrameOf(const GameObject& object);

private:
    void Refresh();

    std::vector<Canvas*> _canvases;
    std::uint64_t _revision = 0;
    Modal* _topModal = nullptr;
    std::vector<Selectable*> _reachable;
};

} // namespace Engine
