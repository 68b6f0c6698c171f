/*
 * Decides which theme a floor wears, and lays border wall around a fixed map. SetLevelTheme goes
 * by the kind of level first; for an ordinary floor on the server, chooseFloorTheme gathers the
 * controller's state into a ThemeChoice and stores its result. Both the choice and
 * presetDistrictTheme rely on DistrictFloor to turn a floor number into a district and a place
 * within it. The preset waits in the session data until chooseFloorTheme consumes it, so it must
 * be set beforehand. SetupBasicLevel reads the final theme and therefore belongs after
 * SetLevelTheme.
 */
#include "level/level_theme.h"

#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "engine/tiles/tile_map.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "level/map_chunk.h"
#include "menus/menu_gui.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace LevelTheme;

constexpr int kDistricts = 5;
// One past the last district floor: 5 districts of 3 floors end at 15, and in a quick game 5 of 2
// end at 10.
constexpr int kMayorFloor = 16;
constexpr int kQuickMayorFloor = 11;

using ThemeOrder = Array<int, kDistricts>;

/// Each district's own theme, then its stand-ins.
constexpr Array<ThemeOrder, kDistricts> kThemeOrders = {{
    {{Slums, Industrial, Park, Downtown, Uptown}},
    {{Industrial, Park, Downtown, Uptown, Slums}},
    {{Park, Downtown, Uptown, Industrial, Slums}},
    {{Downtown, Uptown, Park, Industrial, Slums}},
    {{Uptown, Downtown, Park, Industrial, Slums}},
}};

// Indexed by theme number, so the order must match LevelTheme.
constexpr Array<const char*, kDistricts> kExclusions = {
    {"NoSlums", "NoIndustrial", "NoPark", "NoDowntown", "NoUptown"}};

struct WallOffsets {
    int front = 0;
    int top = 0;
};

constexpr Array<WallOffsets, 6> kBorderOffsets = {{
    {Consts::offsetBorder, Consts::offsetBorderTop},
    {Consts::offsetBorderIndustrial, Consts::offsetBorderTopIndustrial},
    {Consts::offsetBorderOutdoor, Consts::offsetBorderTopOutdoor},
    {Consts::offsetBorderDowntown, Consts::offsetBorderTopDowntown},
    {Consts::offsetBorderWealthy, Consts::offsetBorderTopWealthy},
    {Consts::offsetBorderFinalFloor, Consts::offsetBorderTopFinalFloor},
}};

/// Excluding every theme excludes none.
List<int> allowedThemes(const List<std::string>& challenges) {
    List<int> allowed;
    for (int theme = 0; theme < kDistricts; ++theme) {
        if (!challenges.contains(kExclusions[theme])) {
            allowed.add(theme);
        }
    }
    return allowed.empty() ? List<int>{Slums, Industrial, Park, Downtown, Uptown} : allowed;
}

// Walks the order from the front: for Park's row with Park and Downtown excluded, the answer is
// Uptown. The fallback is returned only when nothing in the order is allowed.
int firstAllowed(const ThemeOrder& order, const List<int>& allowed, int fallback) {
    for (const int theme : order) {
        if (allowed.contains(theme)) {
            return theme;
        }
    }
    return fallback;
}

void chooseFloorTheme(bool quickGame) {
    const auto run = gc->sessionData;
    if (run->levelTheme != None) {
        // The preset is taken once and cleared, so later floors carry on from the controller's own
        // theme. Here it becomes the choice's previous theme.
        gc->levelTheme = std::exchange(run->levelTheme, None);
    }
    const ThemeChoice choice{.previous = gc->levelTheme,
                             .curLevel = gc->sessionDataBig->curLevel,
                             .curLevelEndless = gc->sessionDataBig->curLevelEndless,
                             .quickGame = quickGame,
                             .debugMode = gc->debugMode,
                             .arcadeMode = gc->arcadeMode,
                             .reloadingFloor = MenuGUI::DontCheckPre,
                             .challenges = *gc->challenges};
    gc->levelTheme = choice.choose();

    if (gc->levelTheme != Downtown) {
        run->didCanalHoles = false;
    } else if (gc->percentChance(50)) {
        // A lost draw leaves the flag as it was, so once set it holds until a floor with another
        // theme clears it.
        run->didCanalHoles = true;
    }
}

}  // namespace

// Floor 5 gives district 1, floor 1 in a normal run, but district 2, floor 0 in a quick game.
// Numbers outside the city give -1 for both.
DistrictFloor DistrictFloor::of(int curLevel, bool quickGame) {
    const int floors = quickGame ? 2 : 3;
    if (curLevel < 1 || curLevel > floors * kDistricts) {
        return {};
    }
    return {(curLevel - 1) / floors, (curLevel - 1) % floors};
}

int ThemeChoice::choose() const {
    List<int> allowed = allowedThemes(challenges);
    if (challenges.contains("RandomLevelThemes")) {
        return allowed[rng::range(0, allowed.size())];
    }

    const DistrictFloor place = DistrictFloor::of(curLevel, quickGame);
    // In debug and arcade mode no floor counts as first or continuing, so the district table is
    // consulted on each floor instead of the last theme being kept.
    const bool inOrder = !debugMode && !arcadeMode;
    const bool firstFloor = inOrder && place.floor == 0;
    // Past the last district place.floor is -1, which also counts as continuing, so the previous
    // theme stays.
    const bool continuingFloor = inOrder && curLevel > 1 && place.floor != 0;

    int theme = previous;
    if (firstFloor && allowed.size() != 1 && curLevelEndless > 1 && !reloadingFloor) {
        allowed.remove(previous);
        theme = None;
    }
    const bool keepsDebugTheme = debugMode && place.district == 0;
    if (!continuingFloor && place.district >= 0 && !keepsDebugTheme) {
        theme = firstAllowed(kThemeOrders[place.district], allowed, theme);
    }
    // With no theme carried over and none chosen above, the first district's order decides.
    return theme == None ? firstAllowed(kThemeOrders[0], allowed, None) : theme;
}

void presetDistrictTheme(int floor) {
    const bool quickGame = gc->hasChallenge("QuickGame");
    const DistrictFloor place = DistrictFloor::of(floor, quickGame);
    // The first floor of a district chooses for itself, and a random draw ignores the previous
    // theme, so neither needs a preset.
    if (place.floor <= 0 || gc->hasChallenge("RandomLevelThemes")) {
        return;
    }
    // Floor 8 of a normal run is the second in its district, so the choice is made as if for floor
    // 7, which gives Park when nothing is excluded.
    const int firstFloor = floor - place.floor;
    const ThemeChoice first{.curLevel = firstFloor,
                            .curLevelEndless = firstFloor,
                            .quickGame = quickGame,
                            .debugMode = gc->debugMode,
                            .arcadeMode = gc->arcadeMode,
                            .challenges = *gc->challenges};
    gc->sessionData->levelTheme = first.choose();
}

void LoadLevel::SetLevelTheme() {
    const auto settings = gc->sessionDataBig;
    const bool mayorFloor = !settings->challenges->contains("Endless") &&
                            settings->curLevel == (quickGame ? kQuickMayorFloor : kMayorFloor);

    // The first match wins, so the home base, the tutorial, edited chunks and custom levels keep
    // their own theme whatever the floor number is.
    if (oneOf(gc->levelType, {"HomeBase", "Tutorial"})) {
        gc->levelTheme = Slums;
    } else if (gc->wasLevelEditingChunk) {
        gc->levelTheme = gc->levelEditor->curLevelTheme;
    } else if (gc->customLevel) {
        gc->levelTheme = customLevel->levelTheme;
    } else if (mayorFloor) {
        gc->levelTheme = MayorVillage;
        hasSetLevelTheme = true;
    } else if (!hasSetLevelTheme && gc->serverPlayer) {
        // Marks the choice as made, so another call does not draw again. A client skips this
        // branch and keeps the theme it has.
        hasSetLevelTheme = true;
        chooseFloorTheme(quickGame);
    }

    // Comes after the branches because it overrides whatever they set on these two floors.
    if (gc->oneTimeVersion && oneOf(settings->curLevelEndless, {2, 3})) {
        gc->levelTheme = settings->curLevelEndless == 2 ? Park : Downtown;
    }
    // The lighting looks up its colours by levelTheme, so this must follow the last change to it.
    SetNormalLighting();
    // Cleared only now, since chooseFloorTheme reads it as reloadingFloor.
    MenuGUI::DontCheckPre = false;
}

/// Clears the ground under a fixed map, and fills the cells around it with border wall.
void LoadLevel::SetupBasicLevel() {
    const bool knownTheme = gc->levelTheme >= Slums && gc->levelTheme <= MayorVillage;
    const WallOffsets offsets = knownTheme ? kBorderOffsets[gc->levelTheme] : WallOffsets{};
    const int last = levelSizeAxis * kTilesPerChunk - 1;

    for (int x = 0; x <= last; ++x) {
        for (int y = 0; y <= last; ++y) {
            // Chunk rows run opposite to tile rows: with 3 chunks per axis, y = 0 falls in chunk
            // row 2 and y = last in row 0.
            MapChunk& cell = *mapChunkArray(x / kTilesPerChunk, (last - y) / kTilesPerChunk);
            TileData& tile = *(*tileInfo->tileArray)(x, y);
            if (cell.chunkID != 0) {
                tilemapWalls->clearTile(x, y);
            } else {
                cell.filled = true;
                // The outermost ring of tiles gets no border wall, chunk id or floor tile here,
                // though its cell is already marked as filled.
                if (x == 0 || y == 0 || x == last || y == last) {
                    continue;
                }
                tilemapWalls->setTile(x, y, 0, 0);
                tile.wallFrontVariation = true;
                tile.wallMaterialOffset = offsets.front;
                tile.wallMaterialOffsetTop = offsets.top;
                tile.wallMaterial = wallMaterialType::Border;
            }
            tile.chunkID = cell.chunkID;
            tilemapFloors2->setTile(x, y, 0, 0);
        }
    }
}

}  // namespace gorvanth
