// The buildings that every floor of a district must have. Each takes the first cell that has its shape.
#pragma once

#include <string_view>

#include "level/layout/cells.h"
#include "level/level_theme.h"
#include "level/load_level.h"

namespace gorvanth {

struct Landmark {
    std::string_view kind;
    int theme;
    bool LoadLevel::* placed;
    /// The shape of cell that its template is forced on. Records are matched by their own shapes.
    int templateShape;
    bool facesAsDrawn = false;
};

/// In the order in which they claim cells.
inline constexpr Landmark kLandmarks[] = {
    {"PodiumPark", LevelTheme::MayorVillage, &LoadLevel::placedPodiumPark, ChunkShape::Open, true},
    {"MayorOffice", LevelTheme::MayorVillage, &LoadLevel::placedMayorOffice, ChunkShape::Huge},
    {"MayorHouse", LevelTheme::MayorVillage, &LoadLevel::placedMayorHouse, ChunkShape::Huge},
    {"DeportationCenter", LevelTheme::Uptown, &LoadLevel::placedDeportationCenter, ChunkShape::Open},
    {"ConfiscationCenter", LevelTheme::Uptown, &LoadLevel::placedConfiscationCenter, ChunkShape::Open},
};

}  // namespace gorvanth
