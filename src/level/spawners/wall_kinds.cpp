/*
 * Turns a wall's name and the level's theme into a material and two tile offsets, and writes such
 * a look into a tile. The lookup tries the themed table first, where the theme picks one offset
 * from each list, and then the plain table, whose looks ignore the theme. A name in neither table
 * gives an empty result, which callers must tell apart from a look with zero offsets.
 */
#include "level/spawners/wall_kinds.h"

#include "core/consts.h"
#include "level/level_theme.h"

namespace gorvanth {
namespace {

using namespace Consts;

struct ThemedWall {
    std::string_view name;
    wallMaterialType material;
    PerTheme<int> offsets;
    PerTheme<int> topOffsets;
};

// Every list runs in the order base, Industrial, Outdoor, Downtown, Wealthy, FinalFloor. The
// entries are all plain integers, so a swapped pair would still compile and show another theme's
// tiles.
constexpr ThemedWall kThemedWalls[] = {
    {"Normal",
     wallMaterialType::Normal,
     {offsetNormal, offsetNormalIndustrial, offsetNormalOutdoor, offsetNormalDowntown, offsetNormalWealthy,
      offsetNormalFinalFloor},
     {offsetNormalTop, offsetNormalTopIndustrial, offsetNormalTopOutdoor, offsetNormalTopDowntown,
      offsetNormalTopWealthy, offsetNormalTopFinalFloor}},
    {"Wood",
     wallMaterialType::Wood,
     {offsetWood, offsetWoodIndustrial, offsetWoodOutdoor, offsetWoodDowntown, offsetWoodWealthy, offsetWoodFinalFloor},
     {offsetWoodTop, offsetWoodTopIndustrial, offsetWoodTopOutdoor, offsetWoodTopDowntown, offsetWoodTopWealthy,
      offsetWoodTopFinalFloor}},
    {"Border",
     wallMaterialType::Border,
     {offsetBorder, offsetBorderIndustrial, offsetBorderOutdoor, offsetBorderDowntown, offsetBorderWealthy,
      offsetBorderFinalFloor},
     {offsetBorderTop, offsetBorderTopIndustrial, offsetBorderTopOutdoor, offsetBorderTopDowntown,
      offsetBorderTopWealthy, offsetBorderTopFinalFloor}},
    {"Steel",
     wallMaterialType::Steel,
     {offsetSteel, offsetSteelIndustrial, offsetSteelOutdoor, offsetSteelDowntown, offsetSteelWealthy,
      offsetSteelFinalFloor},
     {offsetSteelTop, offsetSteelTopIndustrial, offsetSteelTopOutdoor, offsetSteelTopDowntown, offsetSteelTopWealthy,
      offsetSteelTopFinalFloor}},
};

// Bars and BarbedWire keep both offsets at 0, as layFence draws no wall tile for them.
const Map<std::string, WallLook> kPlainWalls = {
    {"Cave", {wallMaterialType::Steel, offsetCave, offsetCaveTop}},
    {"Hedge", {wallMaterialType::Wood, offsetHedge, offsetHedgeTop}},
    {"Glass", {wallMaterialType::Glass, offsetGlass, offsetGlassTop}},
    {"Bars", {wallMaterialType::Bars}},
    {"BarbedWire", {wallMaterialType::BarbedWire}},
};

}  // namespace

// Overwrites these three fields only; a hole flag or floor already in the tile stays.
void WallLook::applyTo(TileData& tile) const {
    tile.wallMaterial = material;
    tile.wallMaterialOffset = offset;
    tile.wallMaterialOffsetTop = offsetTop;
}

std::optional<WallLook> wallLook(std::string_view wallName, int theme) {
    for (const ThemedWall& wall : kThemedWalls) {
        if (wall.name == wallName) {
            return WallLook{wall.material, ofTheme(wall.offsets, theme), ofTheme(wall.topOffsets, theme)};
        }
    }
    const WallLook* plain = kPlainWalls.find(wallName);
    return plain != nullptr ? std::optional(*plain) : std::nullopt;
}

}  // namespace gorvanth
