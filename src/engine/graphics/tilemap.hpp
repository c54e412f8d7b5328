#pragma once

#include "engine/graphics/renderer.hpp"

#include <span>
#include <vector>

namespace Engine {

class Field;

/// Terrain of one colour: a grid of square cells, centred on its object. It is authored as `rows` of '#' and '.', and
/// does not change afterwards. Cells count from the bottom left; lengths are in its object's own units.
class Tilemap final : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Columns and rows.
    Vec2Int GridSize() const { return _gridSize; }
    /// False outside the grid.
    bool IsFilled(Vec2Int cell) const;
    /// The bottom left corner of a cell.
    Vec2 CornerOf(Vec2Int cell) const { return (Vec2(cell) - Vec2(_gridSize) / 2.0F) * _cellSize; }

    /// A few rectangles that cover every filled cell once.
    std::span<const Rect> Blocks() const { return _blocks; }

    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    /// Repeats the outermost cells `extend` more times on every side.
    void ReadRows(const Field& field, int extend);
    void MergeBlocks();

    float _cellSize = 0.5F;
    Vec2Int _gridSize{0, 0};
    std::vector<bool> _cells;
    std::vector<Rect> _blocks;
};

} // namespace Engine
