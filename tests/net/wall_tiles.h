// The walls of a guest's floor that the tests of explosions online aim at and count.
#pragma once

#include <string>

#include <fmt/format.h>

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

/// The wall tile nearest to the player that an explosion breaks, with open floor south of it.
inline Vec2 nearestWall(const Ref<Agent>& player) {
    const Shared<TileData> here = gc->tileInfo->GetTileData(player->curPosition);
    for (int ring = 2; ring < 60; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(here->posX + dx, here->posY + dy);
                const Shared<TileData> south = gc->tileInfo->GetTileDataInt(here->posX + dx, here->posY + dy - 1);
                if (tile && south && tile->wallMaterial != wallMaterialType::None &&
                    tile->wallMaterial != wallMaterialType::Border && tile->wallMaterial != wallMaterialType::Steel &&
                    south->wallMaterial == wallMaterialType::None && !south->water && !south->hole) {
                    return Vec2(static_cast<float>(tile->posX), static_cast<float>(tile->posY)) * kTileSize;
                }
            }
        }
    }
    return {};
}

/// The tiles whose wall is gone, as "x,y".
inline List<std::string> brokenWallTiles() {
    List<std::string> broken;
    const int tiles = TileInfo::kLevelSizeAxis * kTilesPerChunk;
    for (int x = 0; x < tiles; ++x) {
        for (int y = 0; y < tiles; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
            if (tile && tile->destroyedWall) {
                broken.add(fmt::format("{},{}", x, y));
            }
        }
    }
    return broken;
}

}  // namespace gorvanth
