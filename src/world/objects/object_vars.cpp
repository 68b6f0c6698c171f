/*
 * Holds the table of placement rules for world objects and answers questions about it. onCreate
 * turns the rows into ObjectVar entries in objectVarDic, which SetInitialPos reads, so it has to
 * run first. variantLetters and hasSideView read the constant table directly and need no such
 * step; the object templates use them to decide which variants to register and which of them get
 * the sideways shape. SetInitialPos works out how far an object is moved up from its spot, asking
 * the tile data and the lists of bars and barbed wire about neighbours.
 */
#include "world/objects/object_vars.h"

#include "core/game_controller.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Bits to be joined with `|` in a row. The enum is unscoped with an unsigned base, so the joined
// value goes into Row::rules without a cast.
enum Rule : unsigned {
    // Also makes hasSideView true, which gives the kind's 'B' template the narrower sideways
    // shape.
    FourWays = 1 << 0,
    ToWalls = 1 << 1,
    ToOneWall = 1 << 2,
    FacesAway = 1 << 3,
    OnFloor = 1 << 4,
    OnShadowLayer = 1 << 5,
    Simple = 1 << 6,
    Raised = 1 << 7,
    BeneathPlayer = 1 << 8,
    /// Goes by the name of its base kind, which is its own without the last letter.
    Variant = 1 << 9,
    // Three rules in one value: 1 + 2 + 8 = 11.
    BackToWall = FourWays | ToWalls | FacesAway,
};

// Rows are written by position, so the order of the fields matters, and fields left out keep their
// defaults. {"Bench"} has no initial spawns, rules or shifts, while {"Stove", 5, BackToWall, 0.4f,
// 0, 0.2f} has 5 spawns and shifts of 0.4 for N, 0 for S and 0.2 for EW.
struct Row {
    std::string_view kind;
    int initialSpawns = 0;
    unsigned rules = 0;
    float shiftN = 0;
    float shiftS = 0;
    float shiftEW = 0;

    // True if at least one bit of `rule` is set. Asked for a combined value such as BackToWall, it
    // would also be true for a row that has just ToWalls, so ask for single rules.
    bool has(Rule rule) const { return (rules & rule) != 0; }
};

// The level builder makes its instances in this order.
constexpr Row kRows[] = {
    {"AirConditioner", 5, ToWalls},
    {"AlarmButton", 5, ToWalls},
    {"Altar", 5},
    {"AmbientObject", 5},
    {"AmmoDispenser", 2, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"AmmoDispenserB", 2, Variant},
    {"ArcadeGame", 10, BackToWall | Raised},
    {"ArcadeGameB", 10, Variant},
    {"ATMMachine", 2, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"ATMMachineB", 2, Variant},
    {"AugmentationBooth", 2, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"AugmentationBoothB", 2},
    {"Barbecue", 5},
    {"BarbedWire", 30, Simple},
    {"BarbedWireB", 30, Variant},
    {"Bars", 30, Simple},
    {"BarsB", 30, Variant},
    {"BarStool", 10},
    {"Bathtub", 5, ToWalls | Raised},
    {"Bed", 5, ToWalls | BeneathPlayer},
    {"Bench"},
    {"Billboard", 0, Raised},
    {"Boulder", 5, Simple},
    {"BoulderSmall", 5, Simple},
    {"BridgeObject", 5},
    {"Bush", 10, Simple},
    {"Campfire", 0, OnFloor},
    {"CapsuleMachine", 2, ToWalls | FacesAway | Raised, 0.36f, 0, 0.2f},
    {"Chair", 10, BackToWall},
    {"ChairB", 10, Variant},
    {"Chair2", 10, BackToWall},
    {"Chair2B", 10, Variant},
    {"ChestBasic", 2, ToWalls},
    {"CloneMachine", 2, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"CloneMachineB", 2, Variant},
    {"Computer", 5, BackToWall | Raised},
    {"ComputerB", 5, Variant},
    {"CornerCombatHelper", 10},
    {"CornStalk", 0, Simple},
    {"Counter", 10},
    {"CounterB", 10, Variant},
    {"CounterC", 10, Variant},
    {"CounterD", 10, Variant},
    {"CounterE", 10, Variant},
    {"Crate", 2, ToWalls},
    {"Crusher", 2, BackToWall},
    {"CrusherB", 2, Variant},
    {"DartTrap", 2, BackToWall | OnFloor, 0.36f, 0, 0.2f},
    {"Desk", 10, FourWays},
    {"DeskB", 10, Variant},
    {"Door", 10},
    {"DoorB", 10, Variant},
    {"DoorC", 10, Variant},
    {"DoorD", 10, Variant},
    {"DoorE", 10, Variant},
    {"DoorF", 10, Variant},
    {"DoorG", 10, Variant},
    {"DoorH", 10, Variant},
    {"DoorHelper"},
    {"DoorHelper2"},
    {"Elevator", 2, Raised},
    {"EventTriggerFloor", 2},
    {"ExitPoint", 2},
    {"ExplodingBarrel", 10, ToWalls},
    {"FakeObject"},
    {"Fan", 0, ToWalls},
    {"FanMoving", 0, ToWalls},
    {"FireballSpitter", 0, BackToWall, 0.36f, 0, 0.2f},
    {"FireHydrant", 5},
    {"Fireplace", 2, BackToWall},
    {"FireSpewer", 10, BackToWall, 0.2f, 0, 0.2f},
    {"FireSpewerB", 10, Variant},
    {"FlameGrate", 20, OnFloor},
    {"FlamingBarrel", 20},
    {"Fountain"},
    {"GasVent", 20, OnFloor},
    {"Generator", 5, Raised},
    {"Generator2", 5, Raised},
    {"Gravestone", 20},
    {"Jukebox", 2, BackToWall | Raised, 0.36f},
    {"JukeboxB", 2, Variant},
    {"KillerPlant", 10},
    {"Lamp", 20},
    {"Laser", 5, OnFloor},
    {"LaserEmitter", 10, ToWalls | FacesAway},
    {"LightObject", 10, Simple},
    {"LoadoutMachine", 2, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"LoadoutMachineB", 2, Variant},
    {"LockdownWall", 0, Simple},
    {"LockdownWallB", 0, Variant},
    {"Manhole", 10, OnFloor | Simple},
    {"Mine", 10, OnFloor},
    {"MineCart", 2, BackToWall},
    {"MovieScreen", 10, BackToWall, 0.68f, 0.12f, 0.4f},
    {"MovieScreenB", 10, Variant},
    {"OverHoleProtector"},
    {"PawnShopMachine", 2, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"PawnShopMachineB", 2, Variant},
    {"Pipe", 0, BackToWall, 0.36f, 0, 0.2f},
    {"PipeB", 0, Variant},
    {"Plant", 10, ToWalls},
    {"Podium", 1},
    {"PoliceBox", 10, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"PoolTable", 10},
    {"PowerBox", 10, ToWalls | Raised},
    {"Refrigerator", 10, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"RefrigeratorB", 10, Variant},
    {"Safe", 2, BackToWall, 0.36f},
    {"SafeB", 2, Variant},
    {"SatelliteDish", 2, ToWalls},
    {"SawBlade", 5, BackToWall},
    {"SawBladeB", 5, Variant},
    {"SecurityBot", 0, BackToWall, 0.36f, 0, 0.2f},
    {"SecurityCam", 10, ToWalls | FacesAway, 0.36f, 0, 0.2f},
    {"Shelf", 10, ToOneWall | FacesAway, 0.48f, 0.12f, 0.32f},
    {"ShelfB", 10, Variant},
    {"ShelfC", 10, Variant},
    {"ShelfD", 10, Variant},
    {"ShelfE", 10, Variant},
    {"Sign", 2},
    {"SlimeBarrel", 10, ToWalls},
    {"SlimePuddle", 5, OnFloor | OnShadowLayer},
    {"SlotMachine", 10, BackToWall | Raised},
    {"SlotMachineB", 10, Variant},
    {"Speaker", 5, BackToWall | Raised},
    {"SpeakerB", 5, Variant},
    {"StartingPoint", 2, ToWalls},
    {"Statue"},
    {"Stove", 5, BackToWall, 0.4f, 0, 0.2f},
    {"StoveB", 5, Variant},
    {"SwitchBasic", 10},
    {"SwitchFloor", 5, OnFloor},
    {"Table", 10},
    {"TableBig", 10},
    {"Television", 10, BackToWall | Raised, 0.36f, 0, 0.2f},
    {"TelevisionB", 10, Variant},
    {"Toilet", 10, BackToWall, 0.36f, 0, 0.2f},
    {"ToiletB", 10, Variant},
    {"Train", 2, BackToWall},
    {"Transmogrifier", 0, BackToWall, 0.36f},
    {"TrapDoor", 2, OnFloor},
    {"TrashCan", 10, ToWalls},
    {"Tree", 20},
    {"Tube", 5, BackToWall, 0.36f, 0, 0.2f},
    {"TubeB", 5, Variant},
    {"Turntables", 2, FourWays | ToWalls},
    {"TurntablesB", 2, Variant},
    {"Turret", 10, BackToWall, 0.36f, 0, 0.2f},
    {"Unlocker", 0, FourWays, 0.36f, 0, 0.2f},
    {"VendorCart", 2, BackToWall, 0.36f, 0, 0.2f},
    {"WasteBasket", 2, ToWalls},
    {"WaterPump", 5, ToWalls},
    {"Well", 5},
    {"Window", 15},
    {"WindowB", 15, Variant},
    {"WindowC", 15, Variant},
    {"WindowD", 15, Variant},
    {"WindowHelper"},
};

// For LockdownWall, and for bars or barbed wire with a neighbour or a wall above or below.
constexpr float kRaiseInWallLine = 0.24f;
// For doors and windows whose direction is neither "N" nor "S".
constexpr float kRaiseOfSideOpening = 0.28f;
// For kinds with the Raised rule, added to whatever raise the name has already given.
constexpr float kSlightRaise = 0.08f;

// Variant yields originalName by cutting off one letter: "DoorH" gives "Door" and "Chair2B" gives
// "Chair2". Without that rule the name stays empty. Nothing is copied from the base row: the entry
// of "StoveB" has its 5 spawns but no directions or shifts, so code that needs those has to look
// up originalName.
ObjectVar toObjectVar(const Row& row) {
    return {
        .fourDirection = row.has(FourWays),
        .shiftTowardWalls = row.has(ToWalls),
        .shiftTowardWallsExclusive = row.has(ToOneWall),
        .faceAwayFromWalls = row.has(FacesAway),
        .shiftAmountN = row.shiftN,
        .shiftAmountS = row.shiftS,
        .shiftAmountEW = row.shiftEW,
        .onFloor = row.has(OnFloor),
        .onShadowLayer = row.has(OnShadowLayer),
        .initialSpawns = row.initialSpawns,
        .simpleObject = row.has(Simple),
        .moveUpSlightly = row.has(Raised),
        .originalName = std::string(row.has(Variant) ? row.kind.substr(0, row.kind.size() - 1) : ""),
        .beneathPlayer = row.has(BeneathPlayer),
    };
}

// Mirrors first and then turns by 90 degrees counterclockwise; the other order would give a
// different cell. With chunkDirX 1, chunkDirY 0 and chunkRotate 1, the position (2, 3) is mirrored
// to (-2, 3) and turned to (-3, -2). Values other than 1 leave their step out.
Vec2 orientedInChunk(Vec2 position, int chunkDirX, int chunkDirY, int chunkRotate) {
    const Vec2 mirrored(chunkDirX == 1 ? -position.x : position.x, chunkDirY == 1 ? -position.y : position.y);
    return chunkRotate == 1 ? Vec2(-mirrored.y, mirrored.x) : mirrored;
}

}  // namespace

// A kind added to kRows gets its entry here without further code.
void ObjectVars::onCreate() {
    for (const Row& row : kRows) {
        objectVarDic.set(std::string(row.kind), toObjectVar(row));
    }
}

// Returns the letters in table order, "BCDEFGH" for "Door", and an empty string for a kind without
// lettered rows. It reads kRows and not objectVarDic because templates are registered by
// namespace-scope constants, before onCreate can have filled the dictionary; a constexpr table is
// ready by then.
std::string ObjectVars::variantLetters(std::string_view kind) {
    std::string letters;
    for (const Row& row : kRows) {
        const char last = row.kind.back();
        // 'A' is left out because the templates use it for the plain kind. The match goes by
        // spelling and not by the Variant rule, so a lettered row counts even without that rule.
        if (last >= 'B' && last <= 'H' && row.kind.substr(0, row.kind.size() - 1) == kind) {
            letters += last;
        }
    }
    return letters;
}

// Expects the plain kind. "Stove" gives true, but "StoveB" gives false because its row has no
// FourWays, and so does a name that isn't in the table.
bool ObjectVars::hasSideView(std::string_view kind) {
    return std::ranges::any_of(kRows, [&](const Row& row) { return row.kind == kind && row.has(FourWays); });
}

// Returns an offset to apply to the position, not a position. The names are compared whole, so
// "DoorB" doesn't take the branch for "Door". With the rows above, no kind named in the branches
// is Raised, so the result is 0, 0.08, 0.24 or 0.28: "Television" gets 0.08 and a "Door" facing
// "E" gets 0.28.
Vec2 ObjectVars::SetInitialPos(Vec2 originalPosReal, Vec2 originalPos, std::string_view objectName,
                               std::string_view dir, int chunkDirX, int chunkDirY, int chunkRotate) {
    float raise = 0;
    if (objectName == "LockdownWall") {
        raise = kRaiseInWallLine;
    } else if (oneOf(objectName, {"Door", "Window"})) {
        raise = oneOf(dir, {"N", "S"}) ? 0 : kRaiseOfSideOpening;
    } else if (oneOf(objectName, {"Bars", "BarbedWire"})) {
        // The lists of placed pieces are searched by cell, so the position is first mirrored and
        // turned as its chunk is. The wall test below uses the real position instead, which is why
        // one steps by 1 and the other by kTileSize.
        const Vec2 cell = orientedInChunk(originalPos, chunkDirX, chunkDirY, chunkRotate);
        // One neighbour above or below is enough. Pieces to the left and right don't count, so a
        // purely horizontal row stays at 0.
        if (ColliderExistPos(cell.x, cell.y + 1, objectName) || ColliderExistPos(cell.x, cell.y - 1, objectName) ||
            WallColliderExist(originalPosReal.x, originalPosReal.y + kTileSize) ||
            WallColliderExist(originalPosReal.x, originalPosReal.y - kTileSize)) {
            raise = kRaiseInWallLine;
        }
    }
    // Looks up the name as given, letter included, so the row of the variant decides and not that
    // of its base kind.
    if (objectVarDic[objectName].moveUpSlightly) {
        raise += kSlightRaise;
    }
    return {0, raise};
}

// Asks the tile data rather than the physics, so a wall counts by the material recorded for its
// tile, whether or not a collider is there.
bool ObjectVars::WallColliderExist(float newPosX, float newPosY) {
    return gc->tileInfo->GetTileData({newPosX, newPosY})->wallMaterialOriginal != wallMaterialType::None;
}

// Kinds other than these two have no list to search and give false. The early return also leaves
// the choice of list below with just two cases, so a third kind would need a change in both
// places.
bool ObjectVars::ColliderExistPos(float newPosX, float newPosY, std::string_view colliderType) {
    if (!oneOf(colliderType, {"Bars", "BarbedWire"})) {
        return false;
    }
    const Ref<StreamingWorld> world = gc->streamingWorldController;
    const auto& pieces = colliderType == "Bars" ? world->barsList : world->barbedWireList;
    // Compares floats exactly, so the caller has to pass the same whole-cell values that were
    // stored; 2.001 wouldn't match a piece at 2.
    return pieces.any([&](Vec2 piece) { return piece.x == newPosX && piece.y == newPosY; });
}

}  // namespace gorvanth
