// What stands against the walls of buildings, alone or in pairs, and the background sound of special chunks.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "level/spawner_main.h"
#include "world/objects/furniture/ambient_object.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

struct Side {
    Vec2 toWall;
    Vec2 along;
    const char* facing;  ///< away from that wall
};

// findSide takes the first row that fits, so the order decides at corners: a spot with walls to
// its north and east counts as north and faces S.
constexpr Side kSides[] = {
    {{0, kTileSize}, {kTileSize, 0}, "S"},
    {{0, -kTileSize}, {kTileSize, 0}, "N"},
    {{kTileSize, 0}, {0, kTileSize}, "W"},
    {{-kTileSize, 0}, {0, kTileSize}, "E"},
};

/// The first side of the spot on which the test holds, or null.
const Side* findSide(Vec2 spot, const SpotTest& test) {
    for (const Side& side : kSides) {
        if (test(spot + side.toWall)) {
            return &side;
        }
    }
    return nullptr;
}

bool isOwned(Vec2 spot) {
    return gc->tileInfo->GetTileData(spot)->owner != 0;
}

// Reads the tile's own data, while hasWallPiece asks what overlaps the spot. The first search goes
// by pieces, the pair search by tiles.
bool hasWallTile(Vec2 spot) {
    return gc->tileInfo->GetTileData(spot)->wallMaterial != wallMaterialType::None;
}

bool hasWallPiece(Vec2 spot) {
    return static_cast<bool>(gc->tileInfo->IsOverlapping(spot, "Wall"));
}

bool touchesObject(Vec2 spot) {
    return static_cast<bool>(gc->tileInfo->IsOverlapping(spot, "ObjectRealSprite", kTileSize));
}

int chunkOf(Vec2 spot) {
    return gc->tileInfo->GetTileData(spot)->chunkID;
}

// The owned tile and the wall piece may lie on different sides, which is why facingAt has a second
// look. A rejected spot is never returned, but the distance is only a preference: when the tries
// run out, the last spot may be nearer to the player than awayFromPlayer.
Vec2 findWallSpot(float awayFromPlayer, const List<int>& usedChunks) {
    const auto unfit = [&](Vec2 spot) {
        // DestroyIfBetweenWalls comes last, so it is called only for spots that passed the other
        // tests.
        return !findSide(spot, isOwned) || !findSide(spot, hasWallPiece) || touchesObject(spot) ||
               usedChunks.contains(chunkOf(spot)) || gc->tileInfo->DestroyIfBetweenWalls(spot);
    };
    return Scatter{.radius = kTileSize, .nearWall = true, .rejects = unfit, .awayFromPlayer = awayFromPlayer}.find();
}

struct PairSpot {
    Vec2 spot;
    int choice = 0;  ///< 0 to the east or north, 1 the other way
};

/// Two tiles along the same wall, with room to walk up to it.
std::optional<PairSpot> findPairSpot(Vec2 first) {
    const Side* side = findSide(first, hasWallTile);
    for (int choice = 0; side && choice < 2; ++choice) {
        // Counted in tiles, with the first spot at (5, 5) and its wall to the north, this tries
        // (7, 5) and then (3, 5). For (7, 5) the wall must go on at (7, 6), while (6, 4), (7, 4)
        // and (8, 4) must have no wall tile. Without a side the loop never runs and the result is
        // empty.
        const Vec2 spot = first + side->along * (choice == 0 ? 2.0F : -2.0F);
        const Vec2 front = spot - side->toWall;
        const bool open = !hasWallTile(front) && !hasWallTile(front + side->along) && !hasWallTile(front - side->along);
        if (hasWallTile(spot + side->toWall) && open && !gc->tileInfo->IsOverlapping(spot, "Anything") &&
            !touchesObject(spot) && spot != kNowhere) {
            return PairSpot{spot, choice};
        }
    }
    return {};
}

/// A building's own wall counts before any other.
std::string facingAt(Vec2 spot) {
    const Side* side = findSide(spot, [](Vec2 wall) { return isOwned(wall) && hasWallTile(wall); });
    if (!side) {
        side = findSide(spot, hasWallPiece);
    }
    return side ? side->facing : "S";
}

void placeOneMachine(Vec2 spot, List<std::string>& kinds, const std::string& facing) {
    // The list must not be empty here. The name is copied and struck off before the spawn, so a
    // kind gets one attempt even if nothing can be placed.
    const std::string kind = kinds[rng::range(0, kinds.size())];
    kinds.remove(kind);
    // The machine faces away from its wall from its spawn on: a guest's copy that starts before the host's next
    // change set reaches it decides from the state of the spawn alone, as a dispenser does whether its screen blinks.
    const auto machine =
        spot == kNowhere ? Ref<ObjectReal>() : gc->spawnerMain->spawnObjectReal(spot, {}, kind, {.myDir = facing});
    if (!machine) {
        return;
    }
    // Facing S keeps the plain name; a CloneMachine with four directions that faces E becomes
    // CloneMachineE.
    const std::string sprite = facing == "S" || !machine->fourDirection ? kind : kind + facing;
    machine->ChangeSprite(sprite);
    machine->setStartingObjectSprite(sprite);
    machine->ShiftTowardWalls(facing);
}

List<std::string> missingMachines() {
    List<std::string> kinds = {"PawnShopMachine", "AmmoDispenser", "CloneMachine",
                               "CapsuleMachine",  "ATMMachine",    "AugmentationBooth"};
    if (!gc->arcadeMode) {
        kinds.add("LoadoutMachine");
    }
    for (const auto object : gc->objectRealList) {
        kinds.remove(object->objectName());
    }
    return kinds;
}

void placeTrashCan(Vec2 spot) {
    if (const auto can = placeObject(spot, "TrashCan")) {
        can->ShiftTowardWalls();
    }
}

}  // namespace

void Population::placeServiceMachines() {
    if (!wanted("VendingMachine", true)) {
        return;
    }
    level_.Reseed(gc->sessionDataBig->curLevelEndless + 12);
    List<std::string> kinds = missingMachines();
    List<int> usedChunks;
    // Taken before the loop because placeOneMachine shortens the list. A machine uses up one turn
    // and strikes off one kind, and a failed search uses up a turn and strikes off none, so a kind
    // is left whenever a machine is due.
    const int count = kinds.size();
    for (int index = 0; index < count; ++index) {
        const Vec2 spot = findWallSpot(2, usedChunks);
        if (spot == kNowhere) {
            continue;
        }
        const std::string facing = facingAt(spot);
        // Comes after the search, whose number of tries varies, and before the random pick of a
        // kind.
        level_.Reseed(1);
        placeOneMachine(spot, kinds, facing);
        usedChunks.add(chunkOf(spot));

        if (const auto pair = index < count - 1 ? findPairSpot(spot) : std::nullopt) {
            level_.Reseed(2 + pair->choice);
            placeOneMachine(pair->spot, kinds, facing);
            ++index;
        }
    }
}

Routine Population::placeTrashCans() {
    if (!wanted("TrashCan", true)) {
        co_return;
    }
    const int count = scaledCount(6, 12);
    List<int> spawnedInChunks;
    for (int index = 0; index < count; ++index) {
        if (const Vec2 spot = findWallSpot(5, spawnedInChunks); spot != kNowhere) {
            placeTrashCan(spot);
            spawnedInChunks.add(chunkOf(spot));
            reseedAgain(index);
            // The chance of a partner is not even drawn on the last turn, so a pair can't push the
            // total past count.
            if (const auto pair = index < count - 1 && gc->percentChance(25) ? findPairSpot(spot) : std::nullopt) {
                placeTrashCan(pair->spot);
                ++index;
            }
        }
        co_await pace_.finishItem(index);
    }
    // Holds the number aimed at, not the cans that found a spot; a count below 0 is stored as 0.
    numObjects_ = std::max(count, 0);
}

void Population::placeAmbientSounds() {
    constexpr int kLongShape = 5;
    constexpr int kHugeShape = 6;
    static const Map<std::string, std::string> kSounds = {{"Graveyard", "GraveyardAmbience"},
                                                          {"Bathhouse", "SpaAmbience"},
                                                          {"Cave", "CavernAmbience"},
                                                          {"CityPark", "ParkAmbience"}};
    for (const auto chunk : level_.levelChunks) {
        std::string sound = kSounds.getOr(chunk->description);
        if (sound.empty()) {
            continue;
        }
        Vec2 spot = chunk->chunkLeash1Tr;
        // A huge shape puts the emitter at the mean of its four leashes: (0, 0), (4, 0), (0, 4)
        // and (4, 4) give (2, 2). Other shapes use the first leash alone. The suffix is added to
        // the sound's name, as in CavernAmbience_Huge.
        if (chunk->shape == kHugeShape) {
            spot = (spot + chunk->chunkLeash2Tr + chunk->chunkLeash3Tr + chunk->chunkLeash4Tr) / 4;
            sound += "_Huge";
        } else if (chunk->shape == kLongShape) {
            sound += "_Long";
        }
        if (const auto emitter = placeObject(spot, "AmbientObject").as<AmbientObject>()) {
            emitter->setAmbientAudioForObject(sound);
        }
    }
}

}  // namespace gorvanth
