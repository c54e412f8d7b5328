/*
 * Reads a rectangle's anchors, pivot, position and size, and works out where it lies in its
 * parent. `Within` does the arithmetic for a given parent size, and `Size` finds that parent size
 * by climbing through `SizeAround` until it meets a canvas, another rectangle or the root. Sizes
 * are worked out afresh on each call and not stored.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/content/fields.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/canvas.hpp"

namespace Engine {
namespace {

struct NamedAnchors {
    std::string_view Name;
    Rect Anchors;
};

// Equal minimum and maximum on an axis tie it to one line of the parent; different ones stretch it
// between two.
constexpr std::array<NamedAnchors, 7> Stretches{{
    {"Stretch", {{0, 0}, {1, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchMiddle", {{0, 0.5F}, {1, 0.5F}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchCenter", {{0.5F, 0}, {0.5F, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
}};

Rect ReadAnchors(const Field& field) {
    const auto places = EnumNames(Alignment{});
    std::vector<std::string_view> names;
    names.reserve(Stretches.size() + places.size());
    for (const NamedAnchors& stretch : Stretches) {
        names.push_back(stretch.Name);
    }
    names.insert(names.end(), places.begin(), places.end());

    // The names form one list with the stretches first, so an index of 9 means the alignment with
    // value 9 - 7 = 2. This relies on alignment values running from 0 in the order of their names.
    const std::size_t index = field.IndexAmong(names);
    if (index < Stretches.size()) {
        return Stretches[index].Anchors;
    }
    const Vec2 point = FractionsOf(static_cast<Alignment>(index - Stretches.size()));
    return {point, point};
}

/// The size of the rectangle that `object` lies in.
Vec2 SizeAround(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return canvas->Size();
    }
    const GameObject* parent = object.Parent();
    if (!parent) {
        return Canvas::ReferenceSize;
    }
    const RectTransform* rectangle = parent->GetComponent<RectTransform>();
    // A parent without a rectangle fills its own parent, so the search goes on above it.
    return rectangle ? rectangle->Size() : SizeAround(*parent);
}

} // namespace

void RectTransform::Describe(Fields& fields) {
    std::optional<Vec2> size;
    std::optional<Vec2> anchorMin;
    Vec2 margin(0);
    fields("size", size);
    fields("margin", margin);
    fields("anchorMin", anchorMin);

    // A named anchor goes first. A size without any anchor centres the rectangle, and with neither
    // the anchors stay as they were. `anchorMin` and `anchorMax` are applied on top.
    if (const std::optional<Field> anchor = fields.Take("anchor")) {
        _anchors = ReadAnchors(*anchor);
    } else if (size && !anchorMin) {
        _anchors = {Vec2(0.5F), Vec2(0.5F)};
    }
    _anchors.Min = anchorMin.value_or(_anchors.Min);
    fields("anchorMax", _anchors.Max);

    // Along an edge of its parent, it lies inside that edge.
    for (int axis = 0; axis < 2; ++axis) {
        // For `StretchTop` this gives a pivot of (0.5, 1). It must come after the anchors are
        // final and before `pivot` is read, which may replace it.
        _pivot[axis] = _anchors.Size()[axis] == 0 ? _anchors.Min[axis] : 0.5F;
    }
    fields("pivot", _pivot);
    fields("position", _position);
    // The margin comes off both sides: on a stretched axis without a size, a margin of 10 gives
    // -20, so a parent of 300 leaves 280.
    _sizeDelta = size.value_or(Vec2(0)) - 2.0F * margin;
}

Vec2 RectTransform::Size() const {
    return Within(SizeAround(Object())).Size();
}

Rect RectTransform::Within(Vec2 parentSize) const {
    // A negative delta larger than the stretched distance gives zero, not a negative size.
    const Vec2 size = glm::max(parentSize * _anchors.Size() + _sizeDelta, 0.0F);
    // In a parent of 800 by 600, `StretchTop` with a delta of (-20, 50) has the size 780 by 50 and
    // its pivot at (400, 600), so its bottom left is (10, 550).
    const Vec2 pivot = parentSize * (_anchors.Min + _anchors.Size() * _pivot) + _position;
    const Vec2 min = pivot - size * _pivot;
    return {min, min + size};
}

} // namespace Engine
