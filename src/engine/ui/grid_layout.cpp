/*
 * Places active children in a grid of equal cells and can set its own height to match. `Arrange`
 * remembers the revision and width that it last worked with, and does nothing while both are the
 * same.
 */
#include "engine/ui/grid_layout.hpp"

#include "engine/content/fields.hpp"
#include "engine/scene/hierarchy_revision.hpp"

namespace Engine {

void GridLayout::Describe(Fields& fields) {
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("columns", _columns);
    fields("fitHeight", _fitsHeight);
    // `Arrange` divides by this sum to count the columns.
    if (_cellSize.x + _spacing.x <= 0) {
        fields.Fail("cellSize", "expected cells that take up some width");
    }
}

void GridLayout::Arrange(Vec2 size) {
    const std::uint64_t revision = Global<HierarchyRevision>().Number;
    // Height is not compared: columns depend on the width alone, and the height may be set below.
    if (revision == _revision && size.x == _width) {
        return;
    }
    _revision = revision;
    _width = size.x;

    const Vec2 step = _cellSize + _spacing;
    // A row of n cells has n - 1 gaps, hence the one extra spacing. Width 500, padding 10, spacing
    // 20 and cells of 100 give 500 / 120, so 4 columns.
    const int fitting = std::max(1, static_cast<int>((size.x - 2 * _padding + _spacing.x) / step.x));
    const int columns = _columns > 0 ? _columns : fitting;
    // The centre of the top left cell, measured from the middle of the top edge. Four columns with
    // a step of 120 start at -180.
    const Vec2 first{-static_cast<float>(columns - 1) * step.x / 2, -_padding - _cellSize.y / 2};
    int count = 0;
    for (const auto& child : Object().Children()) {
        if (auto* cell = child->GetComponent<RectTransform>(); cell && child->IsActive()) {
            cell->SetAnchors({{0.5F, 1}, {0.5F, 1}});
            cell->SetPivot(Vec2(0.5F));
            cell->SetSizeDelta(_cellSize);
            cell->SetAnchoredPosition(first + step * Vec2(Vec2Int(count % columns, -(count / columns))));
            ++count;
        }
    }

    if (auto* own = GetComponent<RectTransform>(); own && _fitsHeight) {
        // Rounds up: 7 cells in 3 columns make 3 rows.
        const int rows = (count + columns - 1) / columns;
        own->SetSizeDelta({own->SizeDelta().x, static_cast<float>(rows) * step.y - _spacing.y + 2 * _padding});
    }
}

} // namespace Engine
