/*
 * Turns a floor name into the material, first tile, ground flags, feature and layer that the
 * placer works from. A name is looked up in a constant table, and the copy that comes out may then
 * get another tile offset for the level's theme. A canal whose water is left out skips both steps
 * and takes a fixed entry of its own. Nothing here changes after start-up, so the same arguments
 * give the same result.
 */
#include "level/spawners/floor_kinds.h"

#include "level/level_theme.h"

namespace gorvanth {
namespace {

using Material = floorMaterialType;

// An entry that stops after its offset keeps the defaults of FloorKind: feature Property, no
// flags, and the layer that the element itself asks for. A fifth value overrides the element's
// layer, so Pool goes on the top layer whatever the chunk says, while IceRink stays on the
// element's own.
const Map<std::string, FloorKind> kFloors = {
    {"ArmoryFloor", {Material::ArmoryFloor, 172}},
    {"BankFloor", {Material::BankFloor, 172}},
    {"Bathhouse", {Material::Bathhouse, 824}},
    {"BathroomTile", {Material::BathroomTile, 46}},
    {"BlueRug", {Material::BlueRug, 252}},
    {"BrickIndoor", {Material::BrickIndoor, 1376}},
    {"CaveFloor", {Material::CaveFloor, 736}},
    {"Checkerboard", {Material::Checkerboard, 66}},
    {"Checkerboard2", {Material::Checkerboard2, 1356}},
    {"CleanTiles", {Material::CleanTiles, 1064}},
    {"CleanTilesRaised", {Material::CleanTilesRaised, 1104}},
    {"DanceFloor", {Material::DanceFloor, 844}},
    {"DanceFloorRaised", {Material::DanceFloorRaised, 1124}},
    {"DarkBlueRug", {Material::DarkBlueRug, 272}},
    {"DirtFloor", {Material::DirtFloor, 756}},
    {"DirtyTiles", {Material::DirtyTiles, 1084}},
    {"DrugDenFloor", {Material::DrugDenFloor, 496}},
    {"ElectronicPlates", {Material::ElectronicPlates, 1184}},
    {"Facility", {Material::Facility, 1224}},
    {"FactoryFloor", {Material::FactoryFloor, 476}},
    {"GreenRug", {Material::GreenRug, 212}},
    {"GreyTile", {Material::GreyTile, 13}},
    {"Gym", {Material::Gym, 864}},
    {"HideoutFloor", {Material::HideoutFloor, 172}},
    {"HospitalFloor", {Material::HospitalFloor, 436}},
    {"Mall", {Material::Mall, 884}},
    {"MetalFloor", {Material::MetalFloor, 86}},
    {"MetalPlates", {Material::MetalPlates, 1244}},
    {"Muted", {Material::Muted, 1264}},
    {"Normal", {Material::Normal, 110}},
    {"OfficeFloor", {Material::OfficeFloor, 456}},
    {"PoliceStationFloor", {Material::PoliceStationFloor, 172}},
    {"Posh", {Material::Posh, 904}},
    {"PrisonFloor", {Material::PrisonFloor, 536}},
    {"PurpleRug", {Material::PurpleRug, 556}},
    {"RedRug", {Material::RedRug, 232}},
    {"SmallTiles", {Material::SmallTiles, 1164}},
    {"SolidPlates", {Material::SolidPlates, 1204}},
    {"WoodClean", {Material::WoodClean, 924}},
    {"WoodSlats", {Material::WoodSlats, 944}},

    // These only say whose ground it is
    {"ClearFloor", {Material::ClearFloor}},
    {"ClearFloor2", {Material::ClearFloor}},
    {"ArenaFloor", {Material::None, 0, FloorFeature::Property, {&TileData::arenaFloor}}},

    // Terrain
    {"Bridge", {Material::Bridge, 0, FloorFeature::None, {&TileData::bridge}}},
    {"Canal", {Material::Canal, 1004, FloorFeature::Water, {&TileData::water}, kMainFloorLayer}},
    {"CityParkFloor", {Material::CityParkFloor, 1044, FloorFeature::None}},
    {"ConveyorBelt", {Material::ConveyorBelt, 628, FloorFeature::Belt, {&TileData::conveyorBelt}, kTopFloorLayer}},
    {"FlamePit", {Material::FlamePit, 0, FloorFeature::Property, {&TileData::dangerousToWalk}, kNoFloorLayer}},
    {"Hole", {Material::Hole, 192, FloorFeature::Hole, {&TileData::hole}, kTopFloorLayer}},
    {"Ice", {Material::Ice, 712, FloorFeature::None, {&TileData::ice, &TileData::organic}, kTopFloorLayer}},
    {"IceRink", {Material::IceRink, 984, FloorFeature::Property, {&TileData::ice}}},
    {"Pool", {Material::Pool, 1024, FloorFeature::Water, {&TileData::water}, kTopFloorLayer}},
    {"Water", {Material::Water, 688, FloorFeature::Water, {&TileData::water, &TileData::organic}, kTopFloorLayer}},
};

// Replaces the Canal entry as a whole: it flags hole instead of water and makes a hole instead of
// a water object, but stays on the main layer.
const FloorKind kDryCanal{Material::None, 1144, FloorFeature::Hole, {&TileData::hole}, kMainFloorLayer};

struct ThemedTiles {
    Material material;
    int theme;
    int offset;
};

// Rows are matched by material and not by floor name, and they change the offset alone. A Normal
// floor starts at tile 110, but in Downtown it starts at 924, the offset that WoodClean has. A
// pair of material and theme should stand here once, because a later row would win.
constexpr ThemedTiles kThemedTiles[] = {
    {Material::BankFloor, LevelTheme::MayorVillage, 1356},
    {Material::CityParkFloor, LevelTheme::Downtown, 1416},
    {Material::CityParkFloor, LevelTheme::MayorVillage, 1396},
    {Material::HideoutFloor, LevelTheme::Industrial, 476},
    {Material::Normal, LevelTheme::Downtown, 924},
    {Material::Normal, LevelTheme::Uptown, 1184},
    {Material::Normal, LevelTheme::MayorVillage, 924},
};

}  // namespace

FloorKind floorKind(std::string_view floorName, int theme, bool canalHoles) {
    // Decided before the lookup, so no themed row can touch the dry canal.
    if (floorName == "Canal" && canalHoles) {
        return kDryCanal;
    }
    // This is a copy, so the themed offset written below never reaches the shared table.
    FloorKind kind = kFloors.getOr(floorName);
    for (const ThemedTiles& tiles : kThemedTiles) {
        if (tiles.material == kind.material && tiles.theme == theme) {
            kind.offset = tiles.offset;
        }
    }
    return kind;
}

}  // namespace gorvanth
