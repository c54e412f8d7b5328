#pragma once

#include "engine/content/fields.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane {

/// Something whose picture is made of tiles.
class ITileBuildable {
public:
    virtual ~ITileBuildable() = default;

    virtual const Engine::Asset<Engine::Sprite>& TileSprite() const = 0;
    /// Holds the tiles' sprites.
    virtual Ref<Transform> VisualsContainer() const = 0;
    virtual void SetVisualsContainer(Ref<Transform> container) = 0;
    virtual Ref<Engine::BoxCollider> MainCollider() const = 0;
};

/// The same, with its tiles in any shape.
class IShapeBuildable : public ITileBuildable {
public:
    /// The cells that have a tile.
    virtual const std::vector<Engine::Vec2Int>& TileLayout() const = 0;
    virtual void SetTileLayout(std::vector<Engine::Vec2Int> layout) = 0;
};

/// Notes the tiles that its object is made of, for authoring tools. It does nothing in play.
class ShapeBuildable : public Component, public IShapeBuildable {
public:
    void Describe(Fields& fields) override {
        fields("tileSprite", _tileSprite);
        fields("visualsContainer", _visualsContainer);
        fields("mainCollider", _mainCollider);
        fields("tileLayout", _tileLayout);
    }

    const Engine::Asset<Engine::Sprite>& TileSprite() const override { return _tileSprite; }
    Ref<Transform> VisualsContainer() const override { return _visualsContainer; }
    void SetVisualsContainer(Ref<Transform> container) override { _visualsContainer = container; }
    Ref<Engine::BoxCollider> MainCollider() const override { return _mainCollider; }
    const std::vector<Engine::Vec2Int>& TileLayout() const override { return _tileLayout; }
    void SetTileLayout(std::vector<Engine::Vec2Int> layout) override { _tileLayout = std::move(layout); }

private:
    Engine::Asset<Engine::Sprite> _tileSprite;
    Ref<Transform> _visualsContainer;
    Ref<Engine::BoxCollider> _mainCollider;
    std::vector<Engine::Vec2Int> _tileLayout;
};

} // namespace Quillane
