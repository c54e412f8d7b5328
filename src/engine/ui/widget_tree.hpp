#pragma once

#include "engine/ui/widget.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class RectTransform;

/// The live widgets of one canvas as a flat list, so that a frame neither searches the hierarchy nor casts. It is
/// rebuilt when a widget comes, goes or is moved to another parent.
class WidgetTree {
public:
    /// An object that has widgets on or below it.
    struct Entry {
        GameObject* Object = nullptr;
        /// Null when it fills its parent.
        RectTransform* Rectangle = nullptr;
        /// Its widgets are those from `FirstWidget` up to `WidgetEnd`, and its descendants the entries up to `End`.
        std::size_t FirstWidget = 0;
        std::size_t WidgetEnd = 0;
        std::size_t End = 0;
        /// Where it takes pointers, which a button's own looks leave alone.
        WidgetFrame Frame;
        WidgetFrame Shown;
    };

    void Refresh(GameObject& root);
    void Place(const WidgetFrame& rootFrame);
    void Draw(DrawList& list) const;

    /// From back to front.
    std::span<const Entry> Entries() const { return _entries; }
    std::span<Widget* const> WidgetsOf(const Entry& entry) const;
    bool TakesPointerAt(const Entry& entry, Vec2 screenPoint) const;

private:
    void Collect(GameObject& object);
    void Place(std::size_t index, const WidgetFrame& parent);
    void Draw(std::size_t index, DrawList& list) const;

    std::vector<Entry> _entries;
    std::vector<Widget*> _widgets;
    std::uint64_t _revision = 0;
};

} // namespace Engine
