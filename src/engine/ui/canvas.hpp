#pragma once

#include "engine/graphics/stage.hpp"
#include "engine/ui/widget_tree.hpp"

namespace Engine {

/// The root of some widgets, drawn over the world. It covers the screen, or only the main camera's viewport, and is
/// scaled so that the reference size always just fits. A canvas below another one is a root all the same.
class Canvas final : public Widget, public Drawable {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    void Describe(Fields& fields) override;

    /// A higher sorting order is in front, and among equals the canvas that was made later.
    bool IsBehind(const Canvas& other) const { return Order() < other.Order(); }

    /// Width and height in reference pixels: at least the reference size, and equal to it along one axis.
    Vec2 Size() const;

    /// Its widgets as they are now, though not yet placed.
    WidgetTree& Tree();
    /// The same, each with its place on the screen.
    WidgetTree& PlacedTree();

    using Widget::Draw;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::pair<int, std::uint64_t> Order() const { return {_sortingOrder, Drawable::Serial()}; }
    /// The part of the screen that it covers.
    Rect Area() const;
    /// Screen pixels to one reference pixel.
    float Scale() const;

    int _sortingOrder = 0;
    bool _isInViewport = false;
    WidgetTree _tree;
};

} // namespace Engine
