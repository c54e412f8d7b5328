#pragma once

#include "engine/ui/rect_transform.hpp"

#include <cstdint>

namespace Engine {

/// Puts those of its active children that have a `RectTransform` into equal cells, row by row from the top, with the
/// block of columns centred.
class GridLayout final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Arrange(Vec2 size) override;

private:
    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    /// Kept free all round.
    float _padding = 0;
    /// 0 for as many as fit.
    int _columns = 0;
    /// Its own rectangle is made as high as its rows, as the content of a `ScrollView` needs.
    bool _fitsHeight = false;

    /// What it last arranged.
    float _width = 0;
    std::uint64_t _revision = 0;
};

} // namespace Engine
