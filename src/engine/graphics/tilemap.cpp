/*
 * Parses a text grid into cells and covers the filled ones with few rectangles, which Draw paints
 * as quads. Describe reads `extend` before the rows, because ReadRows needs it to size the grid.
 * Cells are stored row by row from the bottom, and IsFilled and MergeBlocks rely on that order.
 */
#include "engine/graphics/tilemap.hpp"

#include "engine/content/ranged_fields.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr char Filled = '#';
constexpr std::string_view CellLetters = "#.";
constexpr int MostExtend = 100;

/// The lines of the text, top row first, without the note that may follow two spaces.
std::vector<std::string_view> CheckedRows(const Field& field) {
    std::vector<std::string_view> rows;
    std::string_view rest = field.Text("rows of '#' and '.'");
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // A row such as "##.  door" is cut to "##."; without two spaces the whole line is the row.
        const std::string_view row = rows.emplace_back(line.substr(0, line.find("  ")));
        // The last line may lack a line break, so the step past it is limited to what is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (const std::size_t wrong = row.find_first_not_of(CellLetters); wrong != std::string_view::npos) {
            field.Fail(fmt::format("row {}, column {}: a cell is '#' or '.'", rows.size(), wrong + 1));
        }
        if (row.size() != rows.front().size()) {
            field.Fail(
                fmt::format("row {} has {} cells, and the first {}", rows.size(), row.size(), rows.front().size()));
        }
    }
    if (rows.empty() || rows.front().empty()) {
        field.Fail("there are no cells");
    }
    return rows;
}

} // namespace

void Tilemap::Describe(Fields& fields) {
    Renderer::Describe(fields);
    int extend = 0;
    ReadPositive(fields, "cellSize", _cellSize);
    ReadInRange(fields, "extend", extend, 0, MostExtend);
    if (const std::optional<Field> rows = fields.Take("rows")) {
        ReadRows(*rows, extend);
        MergeBlocks();
    }
}

// Cells outside the grid count as empty, and the range checks must come before the lookup.
bool Tilemap::IsFilled(Vec2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _gridSize.x && cell.y < _gridSize.y &&
           _cells[cell.y * _gridSize.x + cell.x];
}

void Tilemap::Draw(DrawList& list, const Affine& toScreen) {
    const Affine own = toScreen * DrawnToWorld();
    for (const Rect& block : _blocks) {
        list.Add(Draw::Quad{own * Affine::Onto(block), GetColor()});
    }
}

void Tilemap::ReadRows(const Field& field, int extend) {
    const std::vector<std::string_view> rows = CheckedRows(field);
    const Vec2Int written(rows.front().size(), rows.size());
    // The margin is added on both sides: 4 x 3 cells with an extend of 2 become 8 x 7.
    _gridSize = written + 2 * extend;
    for (int y = 0; y < _gridSize.y; ++y) {
        for (int x = 0; x < _gridSize.x; ++x) {
            // Clamping repeats the nearest edge cell throughout the margin: with an extend of 2, x
            // = 0 gives -2 and so reads column 0.
            const Vec2Int cell = glm::clamp(Vec2Int(x, y) - extend, Vec2Int(0), written - 1);
            // The text starts with the top row and the grid with the bottom one, so y is flipped.
            _cells.push_back(rows[written.y - 1 - cell.y][cell.x] == Filled);
        }
    }
}

// Greedy, from the bottom left. With "##." above "###", the lower row gives a block 3 wide; the
// row above has only 2 of those 3 cells, so it becomes a block of its own, 2 wide.
void Tilemap::MergeBlocks() {
    std::vector<bool> uncovered = _cells;
    const auto at = [&](int x, int y) { return uncovered.begin() + (y * _gridSize.x + x); };
    for (int y = 0; y < _gridSize.y; ++y) {
        for (int x = 0; x < _gridSize.x; ++x) {
            // As wide as it can be, then as high as it can be at that width.
            const int width = static_cast<int>(std::find(at(x, y), at(_gridSize.x, y), false) - at(x, y));
            if (width == 0) {
                continue;
            }
            int top = y;
            // The first pass always succeeds, since the width was measured on row y, so a block is
            // at least one row high and `top` ends one past its last row.
            for (; top < _gridSize.y && std::count(at(x, top), at(x + width, top), true) == width; ++top) {
                // Clearing the covered cells keeps the scan from putting them in a second block.
                std::fill_n(at(x, top), width, false);
            }
            _blocks.push_back({CornerOf({x, y}), CornerOf({x + width, top})});
        }
    }
}

} // namespace Engine
