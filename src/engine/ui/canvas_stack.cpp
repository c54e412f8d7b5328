/*
 * Keeps canvases sorted from back to front and answers what can be pointed at or selected in them.
 * `TopModal` and `Reachable` share a cache, which `Refresh` rebuilds when the hierarchy's revision
 * number has changed. `ObjectAt` and `FrameOf` search the placed trees on each call instead.
 */
#include "engine/ui/canvas_stack.hpp"

#include "engine/core/globals.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/hierarchy_revision.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/modal.hpp"

#include <algorithm>

namespace Engine {

void CanvasStack::Add(Canvas& canvas) {
    // Goes in just before the first canvas that it is behind; one that is behind none goes to the
    // end, which is the front.
    const auto inFront = std::ranges::find_if(_canvases, [&](const Canvas* other) { return canvas.IsBehind(*other); });
    _canvases.insert(inFront, &canvas);
}

void CanvasStack::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

Modal* CanvasStack::TopModal() {
    Refresh();
    return _topModal;
}

const std::vector<Selectable*>& CanvasStack::Reachable() {
    Refresh();
    return _reachable;
}

GameObject* CanvasStack::ObjectAt(Vec2 screenPoint) {
    // The search runs from front to back and stops at this object even if it takes no pointers
    // itself, so nothing behind the top modal is found.
    const GameObject* floor = TopModal() ? &TopModal()->Object() : nullptr;
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        const WidgetTree& tree = (*canvas)->PlacedTree();
        for (auto entry = tree.Entries().rbegin(); entry != tree.Entries().rend(); ++entry) {
            if (entry->Object == floor || tree.TakesPointerAt(*entry, screenPoint)) {
                return entry->Object;
            }
        }
    }
    return nullptr;
}

const WidgetFrame* CanvasStack::FrameOf(const GameObject& object) {
    if (Canvas* canvas = object.GetComponentInParent<Canvas>(); canvas && canvas->IsLive()) {
        for (const WidgetTree::Entry& entry : canvas->PlacedTree().Entries()) {
            if (entry.Object == &object) {
                return &entry.Frame;
            }
        }
    }
    return nullptr;
}

void CanvasStack::Refresh() {
    const std::uint64_t revision = Global<HierarchyRevision>().Number;
    // Stores the new number and compares the old one in a single step.
    if (std::exchange(_revision, revision) == revision) {
        return;
    }
    _topModal = nullptr;
    _reachable.clear();
    for (Canvas* canvas : _canvases) {
        for (const WidgetTree::Entry& entry : canvas->Tree().Entries()) {
            if (auto* modal = entry.Object->GetComponent<Modal>(); modal && modal->IsLive()) {
                // The walk goes from back to front, so a later modal replaces an earlier one and
                // drops what was gathered behind it. A selectable on the modal's own object is
                // added after this and stays reachable.
                _topModal = modal;
                _reachable.clear();
            }
            if (auto* selectable = entry.Object->GetComponent<Selectable>(); selectable && selectable->IsLive()) {
                _reachable.push_back(selectable);
            }
        }
    }
}

} // namespace Engine
