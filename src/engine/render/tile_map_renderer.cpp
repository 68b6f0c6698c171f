#include "engine/render/tile_map_renderer.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/tiles/tile_map.h"

namespace gorvanth::engine {

void TileMapRenderer::draw(Painter& painter, const View& view) {
    const Ref<TileMap> map = get<TileMap>();
    if (!map || map->sheet == nullptr) {
        return;
    }
    const Vec2 scale = rawNode().worldScale();
    const Vec2 origin = rawNode().position();
    // A tile's picture may reach into the next cell.
    const Vec2i low = map->cellAt(view.area.min()) - Vec2i{1, 1};
    const Vec2i high = map->cellAt(view.area.max()) + Vec2i{1, 1};
    const float pixelsPerCell = map->cellSize / kUnitsPerSpritePixel;

    const auto drawTile = [&](int x, int y, const Sprite& sprite) {
        // Counted in pixels of the art, so that neighbouring tiles get exactly the same edge.
        const SpriteImage& image = sprite.image();
        const Vec2 topLeft{(x + 0.5f) * pixelsPerCell - image.pivotX, (y + 0.5f) * pixelsPerCell + image.pivotY};
        const auto corner = [&](int right, int down) {
            return origin + (topLeft + Vec2{right, -down}) * kUnitsPerSpritePixel * scale;
        };
        const TextureRegion& region = sprite.region();
        const std::array corners{corner(0, image.height), corner(image.width, image.height), corner(image.width, 0),
                                 corner(0, 0)};
        view.drawQuad(painter, region.texture, makeQuad(region.area, corners, color));
    };

    for (int index = 0; index < map->layerCount(); ++index) {
        if (map->layerUnused(index) || (layer != kAllLayers && layer != index)) {
            continue;
        }
        for (int y = std::min(high.y, map->height() - 1); y >= std::max(low.y, 0); --y) {
            for (int x = std::max(low.x, 0); x <= std::min(high.x, map->width() - 1); ++x) {
                if (const int tile = map->tile(x, y, index); tile != kNoTile && !map->sheet->tile(tile)->empty()) {
                    drawTile(x, y, *map->sheet->tile(tile));
                }
            }
        }
    }
}

}  // namespace gorvanth::engine
