#pragma once

namespace gorvanth {

// The numbers of these are saved and sent, so the order must not change.

enum class wallMaterialType {
    None,
    Normal,
    Wood,
    Border,
    Steel,
    Glass,
    Door,
    DoorOpen,
    Window,
    Bars,
    BarbedWire,
    LockdownWall
};

enum class wallSideType { None, Front, Top, Bars, Door, Window, LockdownWall };

enum class floorMaterialType {
    None,
    ClearFloor,
    Water,
    Ice,
    Hole,
    Normal,
    MetalFloor,
    GreyTile,
    PurpleRug,
    BlueRug,
    DarkBlueRug,
    GreenRug,
    RedRug,
    BathroomTile,
    Checkerboard,
    OfficeFloor,
    CasinoFloor,
    HideoutFloor,
    BankFloor,
    HospitalFloor,
    ArmoryFloor,
    PoliceStationFloor,
    FactoryFloor,
    DrugDenFloor,
    PrisonFloor,
    CaveFloor,
    DirtFloor,
    Bathhouse,
    DanceFloor,
    Gym,
    Mall,
    Posh,
    WoodClean,
    WoodSlats,
    Bridge,
    IceRink,
    Pool,
    Canal,
    FlamePit,
    ConveyorBelt,
    CityParkFloor,
    CleanTiles,
    DirtyTiles,
    DanceFloorRaised,
    CleanTilesRaised,
    ArenaFloor,
    SmallTiles,
    ElectronicPlates,
    SolidPlates,
    MetalPlates,
    Muted,
    Facility,
    Checkerboard2,
    BrickIndoor
};

/// What a painter asks about a neighbouring tile.
enum class tileExistType { None, All, SameType, Shadow, ShadowOtherWall };

/// The shape of one piece of a wall top.
enum class borderType { None, All, M, ME, MW, EW, E, W, MS, MN, MAll, S };

}  // namespace gorvanth
