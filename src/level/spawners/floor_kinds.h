// The floors that chunks can name: their tiles, and what they make of the ground.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {

/// The one thing that a whole rectangle of floor stands for.
enum class FloorFeature { Property, None, Hole, Water, Belt };

// A tile has three floors, one over the other.
inline constexpr int kMainFloorLayer = 0;
inline constexpr int kRugFloorLayer = 1;
inline constexpr int kTopFloorLayer = 2;
inline constexpr int kNoFloorLayer = -1;

struct FloorKind {
    floorMaterialType material = floorMaterialType::None;
    int offset = 0;  ///< the first of its tiles
    FloorFeature feature = FloorFeature::Property;
    List<bool TileData::*> flags;
    std::optional<int> layer;  ///< in place of the element's own
};

/// An unknown name is a floor without a material.
FloorKind floorKind(std::string_view floorName, int theme, bool canalHoles);

}  // namespace gorvanth
