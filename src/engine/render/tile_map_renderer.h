// Draws the TileMap of its node, as far as a camera sees it. A tile's sprite sits with its pivot on the centre of its
// cell; lower rows and higher layers are drawn later. The node's rotation is ignored.
#pragma once

#include "engine/render/drawable.h"

namespace gorvanth::engine {

class TileMapRenderer : public Drawable {
public:
    static constexpr int kAllLayers = -1;

    /// To sort other things between a map's layers, give each layer a renderer.
    int layer = kAllLayers;
    Color color;
    bool isLit = true;

    TileMapRenderer() { sortingLayer = SortingLayer::Ground; }

    void draw(Painter& painter, const View& view) override;
    bool lit() const override { return isLit; }
};

}  // namespace gorvanth::engine
