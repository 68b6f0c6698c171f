// The settings that an element record and a spawner component share, so that either can be made from the other.
#pragma once

#include "level/content/spawner_basic.h"
#include "level/spawners/spawner_agent.h"
#include "level/spawners/spawner_floor.h"
#include "level/spawners/spawner_item.h"
#include "level/spawners/spawner_light.h"
#include "level/spawners/spawner_object.h"
#include "level/spawners/spawner_patrol_point.h"
#include "level/spawners/spawner_wall.h"

namespace gorvanth {

// Works for any two types that have members of these names, so one list serves both directions,
// record to spawner and back. A type that lacks one of them does not compile. The chances
// spawnChance2 and spawnChance3 are not in the list.
void copySharedElementFields(const auto& from, auto& to) {
    to.spawnChance = from.spawnChance;
    to.important = from.important;
    to.ownerID = from.ownerID;
    to.ownedByID = from.ownedByID;
    to.extraVar = from.extraVar;
    to.extraVarString = from.extraVarString;
    to.extraVarString2 = from.extraVarString2;
    to.extraVarString3 = from.extraVarString3;
    to.extraVarString4 = from.extraVarString4;
    to.multipleInChunk = from.multipleInChunk;
    to.multipleInScene = from.multipleInScene;
    to.oneOfEachChunk = from.oneOfEachChunk;
    to.oneOfEachScene = from.oneOfEachScene;
    to.allOrNothingChunk = from.allOrNothingChunk;
    to.allOrNothingScene = from.allOrNothingScene;
    to.scenarioScene = from.scenarioScene;
    to.scenarioChoice = from.scenarioChoice;
}

/// Copies the settings that only spawners of this kind have.
template <class Kind>
void copyOwnElementFields(const auto& from, auto& to) {
    // Kind cannot be deduced from the arguments and has to be named by the caller. The branches
    // must stay `if constexpr`: those not taken are then not instantiated, so a spawner need not
    // have the members of the other kinds.
    if constexpr (std::is_same_v<Kind, SpawnerWall>) {
        to.chunkN = from.chunkN;
        to.chunkS = from.chunkS;
        to.chunkE = from.chunkE;
        to.chunkW = from.chunkW;
        to.chunkNE = from.chunkNE;
        to.chunkNW = from.chunkNW;
        to.chunkSE = from.chunkSE;
        to.chunkSW = from.chunkSW;
    } else if constexpr (std::is_same_v<Kind, SpawnerFloor>) {
        to.prison = from.prison;
        to.floorLayer = from.floorLayer;
        to.direction = from.direction;
    } else if constexpr (std::is_same_v<Kind, SpawnerAgent>) {
        to.defaultGoal = from.defaultGoal;
        to.protectsProperty = from.protectsProperty;
        to.patrolNum = from.patrolNum;
        to.direction = from.direction;
    } else if constexpr (std::is_same_v<Kind, SpawnerObject>) {
        to.direction = from.direction;
    } else if constexpr (std::is_same_v<Kind, SpawnerItem>) {
        to.itemCount = from.itemCount;
    } else if constexpr (std::is_same_v<Kind, SpawnerLight>) {
        to.lightSize = from.lightSize;
        to.lightSizeMedX = from.lightSizeMedX;
        to.lightSizeMedY = from.lightSizeMedY;
        to.onlyFull = from.onlyFull;
        to.onlyMed = from.onlyMed;
    } else {
        // Patrol points are what remains after the six kinds above. Another kind needs its own
        // branch before this one, or it would be compiled against patrolNum and pointNum.
        to.patrolNum = from.patrolNum;
        to.pointNum = from.pointNum;
    }
}

/// Calls `visit.operator()<Kind>(spawnerType)` for the seven kinds in turn, until it returns true.
bool anySpawnerKind(auto&& visit) {
    // The || stops at the first true: a visitor that accepts "Item" is called for Wall, Floor,
    // Agent, Object and Item, but not for Light or PatrolPoint. The answer is false when no kind
    // was accepted. The word `template` is needed because the type of visit is not known until the
    // call.
    return visit.template operator()<SpawnerWall>("Wall") || visit.template operator()<SpawnerFloor>("Floor") ||
           visit.template operator()<SpawnerAgent>("Agent") || visit.template operator()<SpawnerObject>("Object") ||
           visit.template operator()<SpawnerItem>("Item") || visit.template operator()<SpawnerLight>("Light") ||
           visit.template operator()<SpawnerPatrolPoint>("PatrolPoint");
}

}  // namespace gorvanth
