// The open world's map: the chunks in play around the first player, drawn anew whenever that player crosses into
// another chunk or the chunks in play change. The picture and every marker on it move as one, under a frame that stays
// in its corner, so that the first player's marker keeps its place while the streets scroll by.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/widgets/minimap.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

constexpr int kChunkTiles = 16;
/// The picture holds ten chunks a side: four west of (and below) the first player's chunk, and five beyond it.
constexpr int kChunksBefore = 4;
constexpr float kTile = 0.64F;
constexpr float kSmallTileSize = 1.5F;
constexpr float kBigTileSize = 5;

}  // namespace

Ref<Node> Minimap::markerLayer() const {
    return image ? image->node() : node();
}

Ref<RectNode> Minimap::scrolledPart() const {
    return image ? image->rectNode() : get<RectNode>();
}

void Minimap::moveScrolledPart(Vec2 by) const {
    // A move in map units is a move of that many units of the picture, whatever the scale it is shown at.
    if (const Ref<RectNode> part = scrolledPart()) {
        const Vec3 scale = part->node()->localScale();
        part->setAnchoredPosition(part->anchoredPosition() + Vec2{by.x * scale.x, by.y * scale.y});
    }
}

Vec2 Minimap::streamingOffset() const {
    if (!gc->streamingWorld) {
        return {};
    }
    // The small map keeps the window for both.
    const Vec2 window = gc->minimap ? gc->minimap->streamingPos : streamingPos;
    return window * (static_cast<float>(kChunkTiles) * tileScale());
}

void Minimap::shiftStreaming(Vec2i playerChunk) {
    const Ref<Minimap> big = minimapBig ? minimapBig : gc->minimapBig;
    const Vec2i by{playerChunk.x - previousPlayerWorldPosX, playerChunk.y - previousPlayerWorldPosY};
    if (by != Vec2i{0, 0}) {
        // The picture is drawn again a chunk further on for each chunk walked, so each map moves the other way by as
        // much to keep every street where it was; the markers, which count from the window, move back with them.
        const Vec2 chunks{static_cast<float>(by.x), static_cast<float>(by.y)};
        moveScrolledPart(chunks * (kChunkTiles * kSmallTileSize));
        if (big && big != Ref<Minimap>(this)) {
            big->moveScrolledPart(chunks * (kChunkTiles * kBigTileSize));
        }
        streamingPos = streamingPos - chunks;
    }
    previousPlayerWorldPosX = playerChunk.x;
    previousPlayerWorldPosY = playerChunk.y;
}

void Minimap::UpdateMiniMapStreaming() {
    if (isMinimapBig && gc->minimap) {
        gc->minimap->UpdateMiniMap();
        return;
    }
    texture->fill(toRgba(grayColor));
    const StreamingWorld& world = *gc->streamingWorldController;
    const Vec2i at = StreamingWorld::WorldCellAt(world.playerCurWorldPos);
    shiftStreaming(at);
    for (const Shared<StreamingTilemaps>& maps : world.tilemaps) {
        if (!maps || !maps->streamingTileArray || !maps->streamingTileArray->tileArray) {
            continue;
        }
        const Grid<Shared<TileData>>& tiles = *maps->streamingTileArray->tileArray;
        const int left = (kChunksBefore + static_cast<int>(maps->worldChunkPos.x) - at.x) * kChunkTiles;
        const int bottom = (kChunksBefore + static_cast<int>(maps->worldChunkPos.y) - at.y) * kChunkTiles;
        if (left <= -kChunkTiles || left >= kMapSize || bottom <= -kChunkTiles || bottom >= kMapSize) {
            continue;
        }
        for (int i = 0; i < kChunkTiles && i < tiles.width(); i++) {
            for (int j = 0; j < kChunkTiles && j < tiles.height(); j++) {
                const int x = left + i;
                const int y = bottom + j;
                if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize || !tiles(i, j)) {
                    continue;
                }
                const bool wallTile = maps->tilemapWalls && maps->tilemapWalls->tile(i, j, 0) != kNoTile;
                texture->setPixel(x, kMapSize - 1 - y, toRgba(colorOf(wallTile, *tiles(i, j))));
            }
        }
    }
    showTexture();
    PlaceChunkMarkers();
}

void Minimap::scrollStreaming() {
    const Ref<Agent> player = gc->playerAgent;
    if (!player || !gc->streamingWorldController) {
        return;
    }
    const Vec3 place = player->node()->position();
    const Vec2 tiles{place.x / kTile, place.y / kTile};
    const Vec2 now = tiles * kSmallTileSize;
    const Vec2 nowBig = tiles * kBigTileSize;
    const Ref<Minimap> big = minimapBig ? minimapBig : gc->minimapBig;
    if (!streamingScrollStarted_) {
        // The first time, the picture is put so that the player's marker stands in the middle of the frame; from then
        // on the picture moves against each step the player takes.
        streamingScrollStarted_ = true;
        const Ref<RectNode> part = scrolledPart();
        const Ref<RectNode> frame = get<RectNode>();
        if (part && frame && part != frame) {
            const Vec2 marker = now + streamingOffset();
            part->setAnchoredPosition(part->pivot() * part->size() - marker);
        }
    } else {
        moveScrolledPart(previousStreamingPos - now);
        if (big && big != Ref<Minimap>(this)) {
            big->moveScrolledPart(previousStreamingPosBig - nowBig);
        }
    }
    previousStreamingPos = now;
    previousStreamingPosBig = nowBig;
}

}  // namespace gorvanth
