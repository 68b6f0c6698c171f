// A world object's animation played on every peer, and lakes recoloured when their water is poisoned, turned green
// or cleaned. A lake changes colour by swapping each of its tiles for the same shape in another colour set.
#include <cmath>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "net/call_records.h"
#include "net/items/item_calls.h"
#include "net/object_mult.h"
#include "world/objects/hazards/water.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// One colour range of lake tiles on the floor map, first and last index.
struct LakeRange {
    // Both ends belong to the range, so 688 to 711 is 24 tiles. A range and its counterpart in
    // another colour must have the same length, because a tile keeps its offset from the first
    // index when it is recoloured.
    int first;
    int last;
    bool holds(int tile) const { return tile >= first && tile <= last; }
};

constexpr LakeRange kCleanA{688, 711};
constexpr LakeRange kPoisonedA{776, 799};
constexpr LakeRange kGreenA{800, 823};
constexpr LakeRange kCleanB{1024, 1043};
constexpr LakeRange kPoisonedB{1284, 1303};

// Each distance is the gap between the first indices of two ranges: 776 - 688 = 88, 800 - 688 =
// 112, 800 - 776 = 24 and 1284 - 1024 = 260. Whoever moves a range must change its distances too,
// or tiles would turn into other shapes.
constexpr int kCleanToPoisonedA = 88;
constexpr int kCleanToGreenA = 112;
constexpr int kPoisonedToGreenA = 24;
constexpr int kCleanToPoisonedB = 260;

constexpr std::uint8_t kCodeClean = 0;
constexpr std::uint8_t kCodeGreen = 2;

enum class LakeColour { Clean, Green, Poisoned };

/// The tile that shows the same shape in the wanted colour; the tile itself where the table has no change.
int recoloured(int tile, LakeColour colour, bool setB) {
    switch (colour) {
        case LakeColour::Clean:
            // Poisoned tile 780 becomes 780 - 88 = 692; with setB on, 1290 becomes 1290 - 260 =
            // 1030.
            if (kPoisonedA.holds(tile)) {
                return tile - kCleanToPoisonedA;
            }
            if (setB && kPoisonedB.holds(tile)) {
                return tile - kCleanToPoisonedB;
            }
            return tile;
        case LakeColour::Green:
            // Both sources reach the same green tile for one shape: clean 690 + 112 and poisoned
            // 778 + 24 are each 802. The second set has no green range, so its tiles come back
            // unchanged.
            if (kCleanA.holds(tile)) {
                return tile + kCleanToGreenA;
            }
            if (kPoisonedA.holds(tile)) {
                return tile + kPoisonedToGreenA;
            }
            return tile;
        case LakeColour::Poisoned:
            if (kCleanA.holds(tile)) {
                return tile + kCleanToPoisonedA;
            }
            // The poisoned-to-green distance is used backwards: 810 - 24 = 786, the same tile that
            // clean 698 + 88 gives.
            if (kGreenA.holds(tile)) {
                return tile - kPoisonedToGreenA;
            }
            if (setB && kCleanB.holds(tile)) {
                return tile + kCleanToPoisonedB;
            }
            return tile;
    }
    return tile;
}

void recolourTile(TileMap& floors, Vec2 cell, LakeColour colour, bool setB) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    const int tile = floors.tile(x, y, 0);
    const int changed = recoloured(tile, colour, setB);
    // Nothing is written when the index stays the same, so a repeated call changes nothing
    // further: 692 poisoned becomes 780, and 780 poisoned again stays 780.
    if (changed != tile) {
        floors.setTile(x, y, 0, changed);
    }
}

// A name other than the two tested, even an empty one, counts as poisoned. The comparison is
// case-sensitive.
LakeColour colourNamed(const std::string& lakeColor) {
    if (lakeColor == "Clean") {
        return LakeColour::Clean;
    }
    return lakeColor == "Green" ? LakeColour::Green : LakeColour::Poisoned;
}

// Codes other than 0 and 2 all mean poisoned, so 1 and 7 give the same colour.
LakeColour colourCoded(std::uint8_t code) {
    if (code == kCodeClean) {
        return LakeColour::Clean;
    }
    return code == kCodeGreen ? LakeColour::Green : LakeColour::Poisoned;
}

ByteArray bytesOf(const List<std::uint8_t>& codes) {
    std::string bytes;
    for (const std::uint8_t code : codes) {
        // One byte per code in list order, since the receiver pairs byte i with tile i. A code
        // above 127 may be negative as a char; the cast back to std::uint8_t in
        // ChangeLakeColorClient2 restores it.
        bytes.push_back(static_cast<char>(code));
    }
    return {.bytes = std::move(bytes)};
}

}  // namespace

// Animations

std::string ObjectMult::GetAnimType(int animNum) {
    // Only the number travels between peers, so this table must agree with the choice made in
    // PlayObjectAnim. A number outside the table gives an empty name, which the handlers pass on
    // to PlayAnim.
    switch (animNum) {
        case 0:
            return "MachineOperate";
        case 1:
            return "MachineGoingToExplode";
        default:
            return "";
    }
}

void ObjectMult::PlayObjectAnim(Ref<ObjectReal> myObject, std::string animType) {
    const int animNum = animType == "MachineGoingToExplode" ? 1 : 0;
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcPlayObjectAnim(myObject->objectNetID, animNum);
    } else {
        CmdPlayObjectAnim(myObject->objectNetID, animNum);
    }
}

void ObjectMult::OnCmdPlayObjectAnim(std::uint32_t objectID, int animNum) {
    const Ref<PlayfieldObject> found = item_calls::serverObject(*this, objectID);
    // The id may resolve to nothing or to an object of another kind; both end here without an
    // animation.
    if (const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>()) {
        object->PlayAnim(GetAnimType(animNum), agent);
    }
}

void ObjectMult::OnRpcPlayObjectAnim(std::uint32_t objectID, int animNum) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    const Ref<PlayfieldObject> found = item_calls::clientObject(*this, objectID);
    if (const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>()) {
        object->PlayAnim(GetAnimType(animNum), agent);
    }
}

// Lakes

void ObjectMult::ChangeLakeColor(Ref<Water> myLake, std::string lakeColor) {
    if (!gc->multiplayerMode) {
        return;
    }
    List<Vec2> lakeArray = myLake->waterTiles;
    // On a level poisoned as a whole, a lake that should turn clean is sent as green instead. Only
    // the first entry of watersList decides this, and the two tests before it keep an empty list
    // or null entry from being dereferenced.
    if (!gc->watersList.empty() && gc->watersList[0] && gc->watersList[0]->poisonedWholeLevel && lakeColor == "Clean") {
        lakeColor = "Green";
    }
    RpcChangeLakeColor(lakeArray, lakeColor);
}

void ObjectMult::ChangeLakeColor2() {
    if (!gc->multiplayerMode) {
        return;
    }
    const TileInfo& tiles = *gc->tileInfo;
    // Tiles and codes are parallel lists, so each tile has its own colour here, whereas
    // ChangeLakeColor sends one name for the whole lake.
    RpcChangeLakeColor2(tiles.changedLakeColorTiles, bytesOf(tiles.changedLakeColor));
}

void ObjectMult::ChangeLakeColorClient(const List<Vec2>& lakeArray, const std::string& lakeColor) {
    TileMap& floors = *gc->tileInfo->tilemapFloors4;
    const LakeColour colour = colourNamed(lakeColor);
    for (const Vec2 cell : lakeArray) {
        recolourTile(floors, cell, colour, true);
    }
    floors.build();
}

void ObjectMult::ChangeLakeColorClient2(const List<Vec2>& lakeArray, const ByteArray& changedLakeColorByteArray) {
    TileMap& floors = *gc->tileInfo->tilemapFloors4;
    // An absent byte array is read as an empty one: no tile changes, though build still runs. With
    // 5 tiles and 3 codes, only tiles 0 to 2 are looked at.
    const std::string bytes = changedLakeColorByteArray.bytes.value_or("");
    // A tile without a code of its own is left as it is.
    for (int i = 0; i < lakeArray.size() && i < static_cast<int>(bytes.size()); ++i) {
        recolourTile(floors, lakeArray[i], colourCoded(static_cast<std::uint8_t>(bytes[i])), false);
    }
    floors.build();
}

// The arguments are taken by value because the routine goes on after the handler that started it
// has returned; references to the handler's own parameters would dangle after the first wait.
Routine ObjectMult::ChangeLakeColorClientWait(List<Vec2> changedLakeColorArray, std::string lakeColor,
                                              bool setAtStart) {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    if (!setAtStart) {
        co_await nextFrame();
    }
    ChangeLakeColorClient(changedLakeColorArray, lakeColor);
}

Routine ObjectMult::ChangeLakeColorClientWait2(List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray,
                                               bool setAtStart) {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    // With setAtStart false, as the handler passes it, the recolouring waits one more frame after
    // loading is seen to be complete.
    if (!setAtStart) {
        co_await nextFrame();
    }
    ChangeLakeColorClient2(changedLakeColorArray, changedLakeColorByteArray);
}

void ObjectMult::OnRpcChangeLakeColor(List<Vec2> lakeArray, std::string lakeColor) {
    if (gc->serverPlayer) {
        return;
    }
    // The floor map is recoloured at once only when the level has loaded. Otherwise the arguments
    // are moved into the waiting routine and must not be read here afterwards.
    if (gc->loadComplete) {
        ChangeLakeColorClient(lakeArray, lakeColor);
    } else {
        start(ChangeLakeColorClientWait(std::move(lakeArray), std::move(lakeColor), false),
              "ChangeLakeColorClientWait");
    }
}

void ObjectMult::OnRpcChangeLakeColor2(List<Vec2> lakeArray, ByteArray lakeArrayByte) {
    if (gc->serverPlayer) {
        return;
    }
    if (gc->loadComplete) {
        ChangeLakeColorClient2(lakeArray, lakeArrayByte);
    } else {
        start(ChangeLakeColorClientWait2(std::move(lakeArray), std::move(lakeArrayByte), false),
              "ChangeLakeColorClientWait2");
    }
}

}  // namespace gorvanth
