// The level map's picture: drawn whole once the level stands, and patched where walls fall or ooze spreads.
#include "hud/widgets/minimap.h"

#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/quests/quest_marker_small.h"
#include "text/name_db.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

void buildMinimapMarkers(Minimap& map, Ref<Node> picture, bool big);

namespace {

/// The texture's row 0 is its top, the map's row 0 its bottom.
int textureRow(int y) {
    return Minimap::kMapSize - 1 - y;
}

/// Interface units to a tile on the small map and on the big one.
constexpr float kSmallTileSize = 1.5F;
constexpr float kBigTileSize = 5;
/// The Chinese edition's start and end markers, on the small map and on the big one.
constexpr float kChineseMarkerSide = 32;
constexpr float kChineseMarkerSideBig = 64;

}  // namespace

void buildMinimapPicture(Minimap& map, bool big) {
    const float side = static_cast<float>(Minimap::kMapSize) * (big ? kBigTileSize : kSmallTileSize);
    Ref<Node> holder = map.node();
    if (!big) {
        holder = holder->addChild("MinimapImage");
        // The small map stays closed until its placement for the level's layout opens it.
        map.node()->setActive(false);
    }
    if (!holder->get<RectNode>()) {
        holder->add<RectNode>();
    }
    holder->get<RectNode>()->setSizeDelta({side, side});
    map.image = holder->get<Image>() ? holder->get<Image>() : holder->add<Image>();
    buildMinimapMarkers(map, holder, big);
}

void Minimap::onStart() {
    minimapBig = gc->minimapBig;
    isMinimapBig = minimapBig == Ref<Minimap>(this);
    canvasGroup = get<CanvasGroup>();
    if (!canvasGroup && node()->parent()) {
        canvasGroup = node()->parent()->get<CanvasGroup>();
    }
    originalPosition = node()->localPosition();
    if (gc->streamingWorld && !isMinimapBig && !get<RectMask>()) {
        // The open world's picture scrolls under the frame, which shows only its own square of it.
        node()->add<RectMask>();
    }
    for (const Ref<Image> marker : {startingChunk, endingChunk}) {
        // Both are hidden when they are made; the big map starts only when the quest sheet first opens, by when
        // its markers may already stand where they belong.
        if (marker && gc->chineseVersion) {
            marker->sprite = marker == startingChunk ? spriteEnterChs : spriteExitChs;
            const float side = isMinimapBig ? kChineseMarkerSideBig : kChineseMarkerSide;
            marker->rectNode()->setSizeDelta({side, side});
        }
    }
    for (const Ref<Image> marker : {startingChunk, endingChunk}) {
        if (const Ref<QuestMarkerSmall> small = marker ? marker->node()->get<QuestMarkerSmall>() : nullptr) {
            small->NetworkmarkerName(gc->nameDB->GetName(marker->node()->name, "Interface"));
        }
    }
}

Color Minimap::TileColor(int x, int y) const {
    TileInfo& tiles = *gc->tileInfo;
    const bool wallTile = tiles.tilemapWalls && tiles.tilemapWalls->tile(x, y, 0) != kNoTile;
    return colorOf(wallTile, *tiles.GetTileDataInt(x, y));
}

Color Minimap::colorOf(bool wallTile, const TileData& tile) const {
    if (wallTile) {
        return blackColor;
    }
    switch (tile.wallMaterial) {
        case wallMaterialType::Bars:
        case wallMaterialType::BarbedWire:
        case wallMaterialType::LockdownWall:
            return waterColor;
        case wallMaterialType::Window:
            return windowColor;
        default:
            break;
    }
    if (tile.water || tile.ice || tile.spillOoze) {
        return waterColor;
    }
    return grayColor;
}

void Minimap::UpdateMiniMap() {
    if (!texture) {
        texture = std::make_shared<Texture>(kMapSize, kMapSize, TextureFilter::Nearest);
    }
    if (gc->streamingWorld) {
        UpdateMiniMapStreaming();
        return;
    }
    // The whole picture is made aside and handed over at once, rather than a pixel at a time. Row by row, as the
    // tiles lie in memory.
    std::vector<Rgba> pixels(static_cast<std::size_t>(kMapSize) * kMapSize);
    TileInfo& tiles = *gc->tileInfo;
    const TileMap* walls = tiles.tilemapWalls.get();
    // The walls are read from the map's cells where they cover the picture, as every tile is asked.
    const bool wallsCover = walls != nullptr && walls->width() >= kMapSize && walls->height() >= kMapSize;
    const std::span<const std::int32_t> wallCells = wallsCover ? walls->cells(0) : std::span<const std::int32_t>();
    const int wallsWidth = walls != nullptr ? walls->width() : 0;
    // Neighbouring tiles mostly share a colour, so the last one's pixel is kept rather than converted again.
    Color lastColor = blackColor;
    Rgba lastPixel = toRgba(lastColor);
    tiles.forTilesInSquare(0, 0, kMapSize, [&](int x, int y, const Shared<TileData>& tile) {
        const bool wallTile = wallCells.empty() ? walls != nullptr && walls->tile(x, y, 0) != kNoTile
                                                : wallCells[static_cast<std::size_t>(y) * wallsWidth + x] != kNoTile;
        const Color color = colorOf(wallTile, *tile);
        if (color != lastColor) {
            lastColor = color;
            lastPixel = toRgba(color);
        }
        pixels[static_cast<std::size_t>(textureRow(y)) * kMapSize + x] = lastPixel;
    });
    texture->write({0, 0, kMapSize, kMapSize}, pixels);
    showTexture();
    PlaceChunkMarkers();
}

void Minimap::UpdateMiniMapTile(int x, int y) {
    if (gc->streamingWorld) {
        UpdateMiniMap();
        return;
    }
    UpdateMiniMapTileLight(x, y);
    ApplyMinimapTexture();
}

void Minimap::UpdateMiniMapTileLight(int x, int y) {
    if (gc->streamingWorld || !texture) {
        return;
    }
    texture->setPixel(x, textureRow(y), toRgba(grayColor));
}

void Minimap::UpdateMiniMapTileOozeLight(int x, int y) {
    if (gc->streamingWorld || !texture) {
        return;
    }
    texture->setPixel(x, textureRow(y), toRgba(waterColor));
}

void Minimap::ApplyMinimapTexture() {
    if (gc->streamingWorld) {
        UpdateMiniMap();
        return;
    }
    showTexture();
}

void Minimap::showTexture() {
    // Both maps show the one picture; an image shows changes to its texture's pixels at once.
    for (const Ref<Minimap> map : {Ref<Minimap>(this), minimapBig ? minimapBig : gc->minimapBig}) {
        if (map && !map->image) {
            const Ref<Node> child = map->node()->find("MinimapImage");
            map->image = child ? child->get<Image>() : map->node()->get<Image>();
        }
        if (map && map->image) {
            map->image->texture = texture;
            map->image->sprite = nullptr;
        }
    }
}

}  // namespace gorvanth
