// The walls that chunks can name, and their tiles in each district.
#pragma once

#include <optional>
#include <string_view>

#include "world/tiles/tile_data.h"

namespace gorvanth {

struct WallLook {
    wallMaterialType material = wallMaterialType::None;
    int offset = 0;     ///< the first of its front tiles
    int offsetTop = 0;  ///< the first of its top tiles

    void applyTo(TileData& tile) const;
};

/// Empty for a name that is no wall.
std::optional<WallLook> wallLook(std::string_view wallName, int theme);

}  // namespace gorvanth
