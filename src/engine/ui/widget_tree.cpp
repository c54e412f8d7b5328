/*
 * Flattens the widgets below a canvas into a list and uses it to place and draw them. Refresh has
 * to run first; it collects anew only when the hierarchy number has changed. Place then walks from
 * the root down and computes a frame for each entry out of its parent's. Draw reads these frames,
 * so it needs a Place after each rebuild. Entries lie in depth-first order, with a parent ahead of
 * its descendants.
 */
#include "engine/ui/widget_tree.hpp"

#include "engine/core/globals.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/hierarchy_revision.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// What the object's own transform does to its rectangle, about the pivot.
Affine LocalChange(const Transform& transform) {
    Affine change = Affine::Scaling(Vec2(transform.LocalScale()));
    if (const Quat rotation = transform.LocalRotation(); rotation != NoRotation) {
        // The columns are the turned x and y axes without their z, so a tilt about either flattens
        // the widget.
        change = Affine{Vec2(rotation * Vec3(1, 0, 0)), Vec2(rotation * Vec3(0, 1, 0))} * change;
    }
    change.Origin = transform.LocalPosition();
    return change;
}

Rect RectOf(const WidgetTree::Entry& entry, Vec2 parentSize) {
    return entry.Rectangle ? entry.Rectangle->Within(parentSize) : Rect{Vec2(0), parentSize};
}

} // namespace

void WidgetTree::Refresh(GameObject& root) {
    const std::uint64_t revision = Global<HierarchyRevision>().Number;
    if (std::exchange(_revision, revision) != revision) {
        _entries.clear();
        _widgets.clear();
        Collect(root);
    }
}

void WidgetTree::Collect(GameObject& object) {
    const std::size_t index = _entries.size();
    Entry entry{.Object = &object, .FirstWidget = _widgets.size()};
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsLive()) {
            _widgets.push_back(widget);
            entry.Rectangle = entry.Rectangle ? entry.Rectangle : dynamic_cast<RectTransform*>(widget);
        }
    }
    entry.WidgetEnd = _widgets.size();
    _entries.push_back(entry);

    for (const auto& child : object.Children()) {
        // An object with a Canvas of its own is left out, with all that is below it.
        if (child->IsActive() && !child->GetComponent<Canvas>()) {
            Collect(*child);
        }
    }
    // Goes through the index, as collecting the children may have moved the entries in memory.
    _entries[index].End = _entries.size();
    // An object without widgets could end without notice.
    if (_widgets.size() == entry.FirstWidget) {
        // Descendants without widgets have removed themselves in the same way, so the last entry
        // is this one.
        _entries.pop_back();
    }
}

void WidgetTree::Place(const WidgetFrame& rootFrame) {
    if (!_entries.empty()) {
        Place(0, rootFrame);
    }
}

void WidgetTree::Place(std::size_t index, const WidgetFrame& parent) {
    Entry& entry = _entries[index];
    for (Widget* widget : WidgetsOf(entry)) {
        widget->Arrange(RectOf(entry, parent.Size).Size());
    }

    // Measured again, since an Arrange above may have changed the rectangle.
    const Rect rect = RectOf(entry, parent.Size);
    const Vec2 pivot = rect.Size() * (entry.Rectangle ? entry.Rectangle->Pivot() : Vec2(0.5F));
    // Read from the right: the pivot goes to the origin, the object's own change applies about it,
    // and the result moves to its place in the parent.
    entry.Frame = {.ToScreen = parent.ToScreen * Affine::Translation(parent.ChildOffset + rect.Min + pivot) *
                               LocalChange(entry.Object->GetTransform()) * Affine::Translation(-pivot),
                   .Size = rect.Size(),
                   .Tint = parent.Tint,
                   .Clip = parent.Clip,
                   .IsPressed = parent.IsPressed};
    // Adjust changes this copy alone. Children start from the copy, so a zoom or a clip reaches
    // them too.
    entry.Shown = entry.Frame;
    for (const Widget* widget : WidgetsOf(entry)) {
        widget->Adjust(entry.Shown);
    }

    // Jumps from sibling to sibling: if entry 1 ends at 3, the next child is 3, and entry 2 is
    // left to entry 1.
    for (std::size_t child = index + 1; child < entry.End; child = _entries[child].End) {
        Place(child, entry.Shown);
    }
}

void WidgetTree::Draw(DrawList& list) const {
    if (!_entries.empty()) {
        Draw(0, list);
    }
}

void WidgetTree::Draw(std::size_t index, DrawList& list) const {
    const Entry& entry = _entries[index];
    if (entry.Shown.Tint.A <= 0 || entry.Shown.ToScreen.Determinant() == 0) {
        return;
    }
    const bool clips = entry.Shown.Clip != entry.Frame.Clip;
    if (clips) {
        list.PushClip(entry.Shown.Clip);
    }
    for (Widget* widget : WidgetsOf(entry)) {
        widget->Draw(list, entry.Shown);
    }
    for (std::size_t child = index + 1; child < entry.End; child = _entries[child].End) {
        Draw(child, list);
    }
    for (Widget* widget : WidgetsOf(entry)) {
        widget->DrawOver(list, entry.Shown);
    }
    // Popped after DrawOver, so a scroll bar is clipped like the content.
    if (clips) {
        list.PopClip();
    }
}

std::span<Widget* const> WidgetTree::WidgetsOf(const Entry& entry) const {
    return std::span(_widgets).subspan(entry.FirstWidget, entry.WidgetEnd - entry.FirstWidget);
}

bool WidgetTree::TakesPointerAt(const Entry& entry, Vec2 screenPoint) const {
    // Tests Frame rather than Shown, so a button that shrinks under a press does not lose a
    // pointer at its edge.
    return std::ranges::any_of(WidgetsOf(entry), &Widget::TakesPointers) && entry.Frame.Contains(screenPoint);
}

} // namespace Engine
