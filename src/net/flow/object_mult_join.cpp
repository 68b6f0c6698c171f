// Bringing a client's freshly built floor up to the server's: the chunks the run has used, then in three steps what
// has changed on the floor since it was built (walls, lakes, spills, lights, challenges and run values), and the
// state of the floor as a whole (lost, finished, complete or in its ending), which the client replays once loaded.
#include <cmath>

#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/catalogue/agent_setup_finish.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "menus/screens/ending.h"
#include "menus/screens/stats_screen.h"
#include "net/call_records.h"
#include "net/mult_fail_safes.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// World units per tile, used to turn tile coordinates into the positions that the lake and spill
// calls take: tile 10 lies at 10 * 0.64 = 6.4.
constexpr float kTileSize = 0.64f;
constexpr float kGameStateReplayDelay = 1.0f;  ///< seconds after loading before a lost or finished floor is replayed
// The distance endingWinner starts its search from. A player has to be nearer than this to be
// chosen at all.
constexpr float kNoPodium = 9999.0f;

// What the server says of the floor as a whole
constexpr int kNothingToReplay = 0;
// These numbers travel to the client as a plain int inside step 3, so both peers must give them
// the same meaning. Renumbering them on one side alone would replay the wrong state.
constexpr int kEveryoneDead = 1;
// A client can also arrive at this value by itself, see RetrieveGameState2.
constexpr int kFinishedByAll = 2;
// Weaker than the states above: the client only sets a flag for it, without a delay and without
// moving or hiding its player.
constexpr int kFloorComplete = 3;
constexpr int kEndingRuns = 4;

/// Longer than any run is played, in seconds.
constexpr float kLongestRunClock = 1.0e7F;

// NaN and infinity fail the finite test, and both bounds are inclusive: 0 and 1.0e7 pass, -0.5 and
// 2.0e7 do not.
bool aClockReading(float seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestRunClock;
}

std::string_view trueFalse(bool value) {
    return value ? "True" : "False";
}

// The receivers fill this with braces, by position. Four neighbouring fields share one type, so
// changing their order here without changing the receivers would still compile and would, for
// example, turn lakes into destroyed walls.
struct LevelStuff3 {
    int gameState = 0;
    List<Vec2> destroyedWallArray;
    List<Vec2> lakeArray;
    List<Vec2> lakeLightArray;
    List<Vec2> changedLakeColorArray;
    // One raw byte per entry of the server's changedLakeColor list. ChangeLakeColorClientWait2
    // receives it together with the tiles above.
    ByteArray changedLakeColorByteArray;
};

// Filled by position in OnTargetRetrieveLoadLevelStuff4 and in the one-piece receiver. All six
// lists have the same type, so the compiler cannot notice a swapped pair.
struct LevelStuff4 {
    List<Vec2> waterArray;
    List<Vec2> oilArray;
    List<Vec2> oozeArray;
    List<Vec2> doorPositionsArray;
    List<Vec2> windowPositionsNSArray;
    List<Vec2> windowPositionsEWArray;
};

// Filled by position like the two structs above. The chunk lists stand last so that the receivers
// without streaming data can leave them out, which makes them empty.
struct LevelStuff5 {
    List<std::string> simpleObjectArray;
    List<Vec2> simpleObjectPositionArray;
    List<Vec2> bushShakingArray;
    List<int> lightsOffArray;
    List<std::string> challengesArray;
    std::string userSetSeed;
    bool charactersExceed = false;
    float stockPrice = 0.0f;
    bool hasLakes = false;
    // Ids and positions of the chunks the server has loaded. OnCmdRetrieveLoadLevelStuff5 fills
    // both, and only in a streaming world; gatherStep5 leaves them empty.
    List<int> chunkIDArray;
    List<Vec2> worldChunkPosArray;
};

/// The floor's state as the server sees it at this moment; the first rule that holds wins.
int workOutGameState(Agent& asking) {
    // This is more than a query: while the server waits for clients to leave the level, asking
    // marks the agent as having left. The answer is then 0 even if the floor is also lost or
    // finished, because this test comes first.
    if (gc->networkManagerB->waitingForClientsToExitLevel) {
        asking.multExitedLevel = true;
        return kNothingToReplay;
    }
    // A running ending outranks the flags below, which may hold at the same time: with endingState
    // 2 and finishedLevelAll set, the answer is 4 and not 2.
    if (gc->ending && gc->ending->endingState != 0) {
        return kEndingRuns;
    }
    // The flags for the whole floor are read from the host's own player object, not from the one
    // that asks.
    const ObjectMult& server = *gc->playerAgent->objectMult;
    if (server.allDead) {
        return kEveryoneDead;
    }
    if (server.finishedLevelAll) {
        return kFinishedByAll;
    }
    if (gc->quests->floorComplete) {
        return kFloorComplete;
    }
    return kNothingToReplay;
}

// Copies the tile lists as they are when the request is handled, so a repeated request gets the
// floor's newer state. It works out the game state too, with the side effect on the asking agent
// that workOutGameState has.
LevelStuff3 gatherStep3(Agent& asking) {
    const TileInfo& tiles = *gc->tileInfo;
    LevelStuff3 stuff;
    stuff.gameState = workOutGameState(asking);
    stuff.destroyedWallArray = tiles.destroyedWalls;
    stuff.lakeArray = tiles.lakeTiles;
    stuff.lakeLightArray = tiles.lakeLightLocations;
    stuff.changedLakeColorArray = tiles.changedLakeColorTiles;
    std::string colours;
    for (const std::uint8_t colour : tiles.changedLakeColor) {
        // The cast keeps the eight bits as they are. A colour value of 200 may read as a negative
        // char in here, but the byte that is sent is the same.
        colours.push_back(static_cast<char>(colour));
    }
    stuff.changedLakeColorByteArray.bytes = std::move(colours);
    return stuff;
}

LevelStuff5 gatherStep5() {
    const TileInfo& tiles = *gc->tileInfo;
    LevelStuff5 stuff;
    stuff.simpleObjectArray = tiles.simpleObjects;
    stuff.simpleObjectPositionArray = tiles.simpleObjectPositions;
    stuff.bushShakingArray = tiles.bushShakingPositions;
    stuff.lightsOffArray = tiles.lightsOffList;
    stuff.challengesArray = *gc->challenges;
    stuff.userSetSeed = gc->sessionDataBig->userSetSeed;
    stuff.charactersExceed = gc->sessionData->charactersExceed;
    stuff.stockPrice = gc->sessionData->stockPrice;
    stuff.hasLakes = gc->loadLevel->hasLakes;
    return stuff;
}

/// Tile coordinates from the server that lie on this peer's grid.
bool onTheGrid(Vec2 tile) {
    // Fractions are allowed and the upper edge is not: on a grid 100 wide, x = 99.5 passes while
    // 100 and -0.1 fail. Without a grid every tile is refused, so lakes and spills are then
    // skipped rather than placed.
    const Shared<TileGrid>& grid = gc->tileInfo->tileArray;
    return std::isfinite(tile.x) && std::isfinite(tile.y) && tile.x >= 0 && tile.y >= 0 && grid &&
           tile.x < static_cast<float>(grid->width()) && tile.y < static_cast<float>(grid->height());
}

// The client's application steps, each over the lists it received

void destroyWalls(const List<Vec2>& positions) {
    for (const Vec2 pos : positions) {
        gc->tileInfo->DestroyWallTileAtPosition(pos.x, pos.y, {.cameFromOtherPlayer = true});
    }
}

// The received coordinates count tiles and are scaled to world units here. One bad entry is logged
// and left out, and the rest of the list still gets its lakes.
void createLakes(const List<Vec2>& tiles) {
    for (const Vec2 tile : tiles) {
        if (!onTheGrid(tile)) {
            logError("Lake tile off the grid: {}, {}", tile.x, tile.y);
            continue;
        }
        // Water or ice is asked of this peer's own level. It is not part of the message.
        gc->tileInfo->CreateLakeTile({tile.x * kTileSize, tile.y * kTileSize},
                                     gc->loadLevel->WaterToIce() ? "Ice" : "Water");
    }
}

void spawnLakeLights(const List<Vec2>& positions) {
    for (const Vec2 pos : positions) {
        gc->loadLevel->SpawnLakeLight(pos);
    }
}

// Expects tile coordinates, like createLakes, but passes over an entry off the grid without
// logging it.
void spill(const List<Vec2>& tiles, std::string_view liquid) {
    for (const Vec2 tile : tiles) {
        if (onTheGrid(tile)) {
            gc->tileInfo->SpillLiquid({tile.x * kTileSize, tile.y * kTileSize}, std::string(liquid), false);
        }
    }
}

void spillOoze(const List<Vec2>& tiles) {
    for (const Vec2 tile : tiles) {
        if (onTheGrid(tile)) {
            gc->tileInfo->SpillOoze({tile.x * kTileSize, tile.y * kTileSize});
        }
    }
}

// The walls that were built where doors and windows belong are cleared by kind. The name passed
// along is what tells the three lists apart, so each list has to stay with its own name.
void clearDoorAndWindowWalls(const LevelStuff4& stuff) {
    LoadLevel& level = *gc->loadLevel;
    for (const Vec2 pos : stuff.doorPositionsArray) {
        level.ClearDoorWindowWalls("Door", pos.x, pos.y);
    }
    for (const Vec2 pos : stuff.windowPositionsNSArray) {
        level.ClearDoorWindowWalls("WindowNS", pos.x, pos.y);
    }
    for (const Vec2 pos : stuff.windowPositionsEWArray) {
        level.ClearDoorWindowWalls("WindowEW", pos.x, pos.y);
    }
}

// Names and positions are appended in the same call, so an object's name and its position keep the
// same index in both lists. Nothing is checked for repeats, so a second call with the same data
// would enter every object twice.
void addSimpleObjects(const LevelStuff5& stuff) {
    TileInfo& tiles = *gc->tileInfo;
    tiles.simpleObjects.addAll(stuff.simpleObjectArray);
    tiles.simpleObjectPositions.addAll(stuff.simpleObjectPositionArray);
}

// Adds only what is not there yet: with 3 and 5 known and 5 and 8 received, the list becomes 3, 5,
// 8. Ids and positions are compared separately, so an index in one list need not belong to the
// same index in the other.
void mergeStreamingChunks(const LevelStuff5& stuff) {
    StreamingWorld& world = *gc->streamingWorldController;
    for (const int id : stuff.chunkIDArray) {
        if (!world.clientLoadedChunkIDs.contains(id)) {
            world.clientLoadedChunkIDs.add(id);
        }
    }
    for (const Vec2 pos : stuff.worldChunkPosArray) {
        if (!world.clientLoadedChunkPositions.contains(pos)) {
            world.clientLoadedChunkPositions.add(pos);
        }
    }
}

// Bush positions are appended without a check for repeats. It is the flag at the start of each
// receiving routine that keeps a repeated answer from entering them twice.
void applyBushesAndLights(const LevelStuff5& stuff) {
    TileInfo& tiles = *gc->tileInfo;
    tiles.bushShakingPositions.addAll(stuff.bushShakingArray);
    for (const int chunkID : stuff.lightsOffArray) {
        tiles.TurnOffLights(chunkID, true);
    }
}

/// The received names without repeats become both the active and the original challenges. The controller's lists and
/// the session record's are the same objects.
void replaceChallenges(const List<std::string>& names) {
    SessionDataBig& settings = *gc->sessionDataBig;
    // Clearing through the session record empties the controller's lists as well, since they are
    // shared. Anyone who needs the old challenges has to copy them first, as applyRunValues does.
    settings.challenges->clear();
    settings.originalChallenges->clear();
    for (const std::string& name : names) {
        // The check sees the names added a moment ago through gc, again because the lists are
        // shared. Received A, B, A gives A, B in both lists.
        if (!settings.challenges->contains(name)) {
            gc->challenges->add(name);
            gc->originalChallenges->add(name);
            settings.challenges = gc->challenges;
            settings.originalChallenges = gc->originalChallenges;
        }
    }
}

/// Everyone on the floor hates the players from its start under this challenge, but a joining guest's people met its
/// players before the host's challenges came, so they started out neutral, and the host's hatred then read as
/// turned against them since, which sank the guest's popularity by one for everyone. The players meet them again.
void meetAgainUnderEveryoneHatesYou(bool hadIt) {
    // hadIt has to be read before the lists are replaced, while the second test reads the new
    // ones. Together they let this run only when the challenge has just arrived, so relationships
    // set up under it from the start are not set up again.
    if (hadIt || !gc->challenges->contains("EveryoneHatesYou")) {
        return;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || !player->localPlayer) {
            continue;
        }
        for (const Ref<Agent> other : gc->agentList) {
            // Only pairs of a local player and a person who is no player are set up again.
            // Relationships between players stay as they are.
            if (other && other != player && other->isPlayer == 0) {
                player->relationships->SetupRelationshipOriginal(other);
            }
        }
    }
}

/// The people whose most health still follows their endurance by the rules they were set up under, before the host's
/// challenges replace those rules. The host has set a few of them to a number of its own since (the ape floor's
/// gorilla), and those keep it.
List<Ref<Agent>> peopleOnTheEnduranceRule() {
    List<Ref<Agent>> people;
    for (const Ref<Agent> agent : gc->agentList) {
        // The maximum is compared with what the rule gives right now. If the rule gives 80, a
        // person at 80 is taken and one set to 250 is left out, so its number survives the change
        // of challenges.
        if (agent && agent->isPlayer == 0 && agent->setupStats && !agent->isDummy && !agent->objectAgent &&
            agent->healthMax == agent->HealthMaxOfEndurance(agent->enduranceStatMod)) {
            people.add(agent);
        }
    }
    return people;
}

/// A guest set its people up as they came, before the host's challenges did, so their most health went by no
/// challenge: under "HalfHealth" or "FullHealth" a person showed a third of the host's, under "LowHealth" four times
/// it. They take up the challenges' health rules again, as the host set them up.
void takeUpTheHealthRules(const List<Ref<Agent>>& people) {
    // Expects the list that was gathered before the challenges changed. Gathered afterwards, it
    // would compare old maximums with rules that no longer gave them.
    for (const Ref<Agent> agent : people) {
        if (!agent) {
            continue;
        }
        // The rules go in first, because the maximum on the next line is worked out from them.
        applyHealthChallenges(*agent);
        agent->healthMax = agent->HealthMaxOfEndurance(agent->enduranceStatMod);
        // This only caps the health: with a new maximum of 20, a person at 80 drops to 20 and one
        // at 10 stays at 10. The bar is refreshed after both values are settled.
        agent->health = std::min(agent->health, agent->healthMax);
        if (agent->agentHealthBar) {
            agent->agentHealthBar->ChangeHealth();
        }
    }
}

/// The things of the floor started on a guest before the host's challenges came, so under "VeskVision" those that
/// its player cannot see kept their lights on. They go dark as they would have at their start, once the walls stand.
void darkenUnderVeskVision(bool hadIt) {
    // Must run after replaceChallenges, since it looks for the challenge in the new list, with
    // hadIt taken from the old one.
    if (hadIt || !gc->hasChallenge("VeskVision") || !gc->playerAgent) {
        return;
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        // Things that have not started yet are passed over. By the time they do, the host's
        // challenges are in place.
        if (object && object->didStart) {
            object->DarkenUnlessSeen();
        }
    }
}

// The order matters: everything that depends on the old challenges is noted first, then the lists
// are replaced, and only then do people, relationships, lights and items catch up with the
// difference.
void applyRunValues(const LevelStuff5& stuff) {
    const bool hadEveryoneHatesYou = gc->challenges->contains("EveryoneHatesYou");
    // This has to be a copy. replaceChallenges empties the list in place, and a reference would
    // make the comparison below find no change at all.
    const List<std::string> hadChallenges = *gc->challenges;
    const List<Ref<Agent>> onTheEnduranceRule = peopleOnTheEnduranceRule();
    replaceChallenges(stuff.challengesArray);
    // With the same challenges as before, the maximums already follow the right rules and nobody
    // is touched.
    if (*gc->challenges != hadChallenges) {
        takeUpTheHealthRules(onTheEnduranceRule);
    }
    meetAgainUnderEveryoneHatesYou(hadEveryoneHatesYou);
    darkenUnderVeskVision(hadChallenges.contains("VeskVision"));
    // The players were set up here before the host's challenges came: the weapon challenges swap what the other
    // players' kits gave them, and every player gives back what this guest's own challenges handed out and takes
    // what the host's hand out.
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->setupStats) {
            // Only other players hold a copied kit here, so the local player keeps its own. The
            // kit is retaken before the challenge items are exchanged, so that exchange works on
            // the final kit.
            if (!player->localPlayer) {
                player->inventory->RetakeCopyKit();
            }
            takeUpHostsChallengeItems(*player);
        }
    }
    gc->SetDailyRunText();
    gc->sessionDataBig->userSetSeed = stuff.userSetSeed;
    gc->sessionData->charactersExceed = stuff.charactersExceed;
    gc->sessionData->stockPrice = stuff.stockPrice;
    gc->loadLevel->hasLakes = stuff.hasLakes;
    gc->SetDailyRunText();
}

// Checks once per frame. Every step waits here before touching the floor, because an answer may
// arrive while the level is still being built.
Routine untilReadyForSetupMore2() {
    while (!gc->loadLevel->readyForSetupMore2) {
        co_await nextFrame();
    }
}

// Shared by the three-step and the one-piece form. The two routines started here run on their own,
// so this returns without waiting for the replay or for the lake colours.
void applyStep3(ObjectMult& self, const LevelStuff3& stuff, bool evenInStreamingWorld) {
    // WaitToSetupMore2 waits for this flag. It says that the state has arrived, not that it has
    // been replayed: the replay waits for the load to complete, and the level setup must not wait
    // for the replay.
    self.gotGameState = true;
    self.start(self.RetrieveGameState2(stuff.gameState), "RetrieveGameState2");
    // In a streaming world only the one-piece form destroys walls here; the three-step form passes
    // false and skips them.
    if (evenInStreamingWorld || !gc->streamingWorld) {
        destroyWalls(stuff.destroyedWallArray);
    }
    createLakes(stuff.lakeArray);
    spawnLakeLights(stuff.lakeLightArray);
    self.start(self.ChangeLakeColorClientWait2(stuff.changedLakeColorArray, stuff.changedLakeColorByteArray, true),
               "ChangeLakeColorClientWait2");
}

void applyStep4(const LevelStuff4& stuff, bool evenInStreamingWorld) {
    spill(stuff.waterArray, "Water");
    logInfo("RetrieveLoadLevelStuff4 (3)");
    spill(stuff.oilArray, "Oil");
    logInfo("RetrieveLoadLevelStuff4 (4)");
    spillOoze(stuff.oozeArray);
    logInfo("RetrieveLoadLevelStuff4 (5)");
    if (evenInStreamingWorld || !gc->streamingWorld) {
        clearDoorAndWindowWalls(stuff);
    }
}

// The lists are taken by value because the routine suspends: they then live in its own frame,
// whereas references would point at arguments that are gone once the receiver has returned. The
// same holds for the other receiving routines.
Routine RetrieveLoadLevelStuff3(Ref<ObjectMult> self, LevelStuff3 stuff) {
    if (self->gotLoadLevelStuff3) {
        co_return;
    }
    // Set before the wait, not after it. A second copy of the answer that comes in while the first
    // is still waiting is then dropped instead of being applied as well.
    self->gotLoadLevelStuff3 = true;
    logInfo("RetrieveLoadLevelStuff3 - {} - {} - {}", stuff.gameState, trueFalse(gc->loadLevel->readyForSetupMore2),
            describe(self));
    co_await untilReadyForSetupMore2();
    logInfo("RetrieveLoadLevelStuff3 (2) - {} - {}", stuff.gameState, stuff.destroyedWallArray.size());
    applyStep3(*self, stuff, false);
    // RetrieveLoadLevelStuff5 does not finish until this is set. The client drives the chain
    // itself: each applied step asks for the next, and a fail-safe routine is started beside the
    // request.
    self->setupRetrieveLoadLevelStuff3 = true;
    self->CmdRetrieveLoadLevelStuff4();
    gc->multFailSafes->start(gc->multFailSafes->RetryLoadLevelStuff4(self->agent), "RetryLoadLevelStuff4");
}

// Same pattern as step 3: refuse repeats, wait for the level, apply, mark as done, ask for the
// next step.
Routine RetrieveLoadLevelStuff4(Ref<ObjectMult> self, LevelStuff4 stuff) {
    if (self->gotLoadLevelStuff4) {
        co_return;
    }
    logInfo("RetrieveLoadLevelStuff4 - {} - {}", trueFalse(gc->loadLevel->readyForSetupMore2), describe(self));
    self->gotLoadLevelStuff4 = true;
    co_await untilReadyForSetupMore2();
    logInfo("RetrieveLoadLevelStuff4 (2)");
    applyStep4(stuff, false);
    logInfo("RetrieveLoadLevelStuff4 (6)");
    self->setupRetrieveLoadLevelStuff4 = true;
    self->CmdRetrieveLoadLevelStuff5();
    gc->multFailSafes->start(gc->multFailSafes->RetryLoadLevelStuff5(self->agent), "RetryLoadLevelStuff5");
}

// The last step asks for nothing more. It applies its own data, makes sure that the two earlier
// steps are done and then lets the level setup go on.
Routine RetrieveLoadLevelStuff5(Ref<ObjectMult> self, LevelStuff5 stuff) {
    if (self->gotLoadLevelStuff5) {
        co_return;
    }
    logInfo("RetrieveLoadLevelStuff5 - {} - {}", trueFalse(gc->loadLevel->readyForSetupMore2), describe(self));
    self->gotLoadLevelStuff5 = true;
    co_await untilReadyForSetupMore2();
    logInfo("RetrieveLoadLevelStuff5 (2) - ");
    // A streaming world takes the chunk lists and leaves the simple objects alone. Otherwise the
    // simple objects are added, unless clientControlling is set.
    if (gc->streamingWorld) {
        mergeStreamingChunks(stuff);
    } else if (!gc->clientControlling) {
        addSimpleObjects(stuff);
    }
    applyBushesAndLights(stuff);
    applyRunValues(stuff);
    // Step 4 sends its request only after marking itself done, so in the normal order both flags
    // are already set here and the loop ends at once.
    while (!self->setupRetrieveLoadLevelStuff3 || !self->setupRetrieveLoadLevelStuff4) {
        co_await nextFrame();
    }
    // Only the marks for finished steps are cleared. The got flags stay set, so a late repeat of
    // any step is still refused.
    self->setupRetrieveLoadLevelStuff3 = false;
    self->setupRetrieveLoadLevelStuff4 = false;
    logInfo("Ready to WaitToSetupMore2");
    self->start(self->WaitToSetupMore2(), "WaitToSetupMore2");
}

/// The one-piece form: everything at once, destroyed walls and door walls even in an open world.
Routine RetrieveLoadLevelStuff2(Ref<ObjectMult> self, LevelStuff3 stuff3, LevelStuff4 stuff4, LevelStuff5 stuff5) {
    logInfo("RetrieveLoadLevelStuff2 - {} - {} - {}", stuff3.gameState, trueFalse(gc->loadLevel->readyForSetupMore2),
            describe(self));
    // This form has a flag of its own and neither sets nor reads those of the three steps. It does
    // not ask for further data either, since the whole floor came in one message.
    if (self->retrievedLoadLevelStuff) {
        co_return;
    }
    self->retrievedLoadLevelStuff = true;
    co_await untilReadyForSetupMore2();
    logInfo("RetrieveLoadLevelStuff2 (2) - {} - {}", stuff3.gameState, stuff3.destroyedWallArray.size());
    applyStep3(*self, stuff3, true);
    applyStep4(stuff4, true);
    addSimpleObjects(stuff5);
    applyBushesAndLights(stuff5);
    applyRunValues(stuff5);
    self->start(self->WaitToSetupMore2(), "WaitToSetupMore2");
}

// Both step 5 receivers end up here, with or without chunk lists. The host's own player ignores
// the message, since the lists were taken from the very state it is running on.
void RetrieveLoadLevelStuff5_1(ObjectMult& self, LevelStuff5 stuff) {
    logInfo("TARGETRETRIEVELOADLEVELSTUFF {}", trueFalse(gc->serverPlayer));
    if (!gc->serverPlayer) {
        self.start(RetrieveLoadLevelStuff5(&self, std::move(stuff)), "RetrieveLoadLevelStuff5");
    }
}

// The replay of the floor's state once it has loaded

void replayEveryoneDead(ObjectMult& self) {
    // The local player really dies here, so fakeDead is cleared further down, unlike in
    // replayFinishedByAll, where the player only disappears.
    gc->playerAgent->SuicideMult();
    self.agent->stopTime = true;
    self.agent->fakeDead = false;
    if (const Ref<QuestNotification> notification = gc->questNotification) {
        notification->start(notification->Dead(), "Dead");
    }
    self.allDead = true;
}

// Puts the local player where it would be had it walked out with the others: at the exit, hidden,
// without collisions and looking at the stats screen.
void replayFinishedByAll(ObjectMult& self) {
    const Ref<Agent> agent = self.agent;
    const Vec3 from = agent->node()->position();
    if (const Ref<ExitPoint> exit = gc->exitPoint) {
        const Vec3 to = exit->node()->position();
        // Only x and y come from the exit; the player keeps its own z. Without an exit point it
        // stays where it is and the rest still happens.
        agent->node()->setPosition({to.x, to.y, from.z});
    }
    gc->quests->floorComplete = true;
    agent->finishedLevel = true;
    agent->finishedLevelImmediate = true;
    agent->finishedLevelImmediateMult = true;
    // The position is read again after the move, so the effect shows at the exit and not where the
    // player stood before.
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->node()->position());
    gc->audioHandler->Play(agent, "Spawn");
    agent->agentCollider->setEnabled(false);
    agent->statusEffects->Disappear();
    self.CmdDisappearNoDead();
    agent->stopTime = true;
    agent->fakeDead = true;
    const Ref<MainGUI> gui = gc->mainGUI;
    // Set before the routine that shows the screen is started, so the screen finds it in place.
    gui->statsScreenScript->dontGiveBonuses = true;
    gui->start(gui->ShowStatsScreenDelayed(), "ShowStatsScreenDelayed");
    self.finishedLevelAll = true;
    // The floor is over for every player, so the copies of the others on this client are marked
    // along with the local player.
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->fakeDead = true;
        player->finishedLevel = true;
        player->finishedLevelImmediate = true;
    }
}

/// The player nearest the first podium, the earlier one on a tie; none without a podium or beyond 9999 units.
Ref<Agent> endingWinner() {
    Ref<ObjectReal> podium;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Podium") {
            podium = object;
            // Only the first podium in the list counts, even if the floor has several.
            break;
        }
    }
    if (!podium) {
        return {};
    }
    const Vec3 at = podium->node()->position();
    float best = kNoPodium;
    Ref<Agent> winner;
    for (const Ref<Agent> player : gc->playerAgentList) {
        const Vec3 pos = player->node()->position();
        // Measured in the plane, without z: an offset of 3 and 4 gives a distance of 5 whatever
        // the heights are.
        const float distance = Vec2(pos.x - at.x, pos.y - at.y).length();
        if (distance < best) {
            best = distance;
            winner = player;
        }
    }
    return winner;
}

// Marks the floor as finished much like replayFinishedByAll, but without moving or hiding the
// player and without a stats screen.
void replayEnding(ObjectMult& self) {
    const Ref<Agent> agent = self.agent;
    gc->quests->floorComplete = true;
    agent->finishedLevel = true;
    agent->finishedLevelImmediate = true;
    agent->finishedLevelImmediateMult = true;
    agent->stopTime = true;
    self.finishedLevelAll = true;
    gc->ending->setEnabled(true);
    // The ending is switched on in any case. The cinematics need somebody to show, so without a
    // winner they are not started.
    if (const Ref<Agent> winner = endingWinner()) {
        gc->ending->StartCinematics(winner);
    }
}

// Returns 0 both for an object that is absent and for one without a network part, so the receiver
// cannot tell the two cases apart.
std::uint32_t netIdOf(Ref<PlayfieldObject> object) {
    return object && object->objectMultPlayfield ? object->objectMultPlayfield->netId() : 0;
}

// An absent item travels as an empty name and, through itemCount, as a count of 0. The quest
// message can therefore keep a fixed set of arguments.
std::string itemName(const Shared<InvItem>& item) {
    return item ? item->invItemName : "";
}

int itemCount(const Shared<InvItem>& item) {
    return item ? item->invItemCount : 0;
}

// Objects are sent as network ids and items as name and count, because pointers mean nothing on
// another machine. The total is repeated in every mission's message.
void sendMissionOnJoin(ObjectMult& self, const Shared<NetworkConnection>& connection, const Quest& mission,
                       int totalNumQuests) {
    self.TargetRetrieveQuests(
        connection, totalNumQuests, mission.questType, netIdOf(mission.questGiver), netIdOf(mission.questEnder),
        netIdOf(mission.questTarget1), netIdOf(mission.questTarget2), netIdOf(mission.questTarget3),
        mission.questTargetName1, mission.questTargetName2, mission.questTargetName3, itemName(mission.startingItem1),
        itemName(mission.reward1), itemName(mission.targetItem), mission.questSlotNum, itemCount(mission.startingItem1),
        itemCount(mission.reward1), mission.chunkTarget, mission.chosenChunkID, mission.triggerPoint, mission.extraVar);
}

}  // namespace

// Used chunks

void ObjectMult::OnCmdRetrieveUsedChunks() {
    logInfo("CmdRetrieveUsedChunks: {} - {}", describe(agent), agent->playerUniqueID());
    List<std::int16_t> usedChunksArray;
    for (const int id : gc->loadLevel->usedChunksBeforeLevelLoad) {
        usedChunksArray.add(static_cast<std::int16_t>(id));
    }
    TargetRetrieveUsedChunks(networkIdentity->connectionToClient, usedChunksArray);
}

// Starts the second stage of loading on the client. An answer that comes after that stage has
// begun is dropped, so the used chunks do not change under a running load.
void ObjectMult::OnTargetRetrieveUsedChunks(Shared<NetworkConnection> connection, List<std::int16_t> usedChunksArray) {
    if (gc->loadLevel->startedLoadStuff2) {
        return;
    }
    logInfo("TargetRetrieveUsedChunks - {}", usedChunksArray.size());
    if (gc->serverPlayer) {
        return;
    }
    List<int>& used = gc->sessionData->usedChunks;
    // The server's list replaces the client's own instead of being added to it. This has to happen
    // before loadStuff2 is started.
    used.clear();
    for (const std::int16_t id : usedChunksArray) {
        used.add(id);
    }
    gc->loadLevel->start(gc->loadLevel->loadStuff2(), "loadStuff2");
}

// The server's answers

void ObjectMult::OnCmdRetrieveLoadLevelStuff() {
    logInfo("CmdRetrieveLoadLevelStuff {} - {}", describe(agent), agent->playerUniqueID());
    // An agent that is not verified gets no answer at all, only a line in the server's log.
    if (!agent->verifiedAgent) {
        logInfo("Agent Unverified: {}", describe(agent));
        return;
    }
    RetrieveLoadLevelStuff(networkIdentity->connectionToClient);
}

// Answers the first request with step 3 only, since the client asks for steps 4 and 5 itself. What
// belongs to the joining as such goes out along with it: owners, status effects, missions and new
// characters.
void ObjectMult::RetrieveLoadLevelStuff(Shared<NetworkConnection> connection) {
    LevelStuff3 stuff = gatherStep3(*agent);
    const List<Shared<NetworkConnection>>& stored = gc->networkManagerB->networkConnectionList;
    // Colours count from 1 and the list from 0, so colour 1 is slot 0. The stored connection is
    // only used for the log line; everything is sent to the connection passed in.
    const int slot = agent->playerColor() - 1;
    if (slot >= 0 && slot < stored.size() && stored[slot]) {
        logInfo("TargetRetrieveLoadLevelStuff: {} - {} - {}", connection ? connection->connectionId : -1,
                stored[slot]->connectionId, describe(agent));
    } else {
        logInfo("TargetRetrieveLoadLevelStuff: {} - {}", connection ? connection->connectionId : -1, describe(agent));
    }
    TargetRetrieveLoadLevelStuff3(connection, stuff.gameState, stuff.destroyedWallArray, stuff.lakeArray,
                                  stuff.lakeLightArray, stuff.changedLakeColorArray, stuff.changedLakeColorByteArray);
    for (const Ref<Agent> other : gc->agentList) {
        if (!other || other->slaveOwners.empty()) {
            continue;
        }
        List<std::uint32_t> owners;
        for (const Ref<Agent> owner : other->slaveOwners) {
            // A missing owner is sent as 0 instead of being left out, so the number of owners and
            // their order stay the same.
            owners.add(owner ? owner->objectMult->netId() : 0);
        }
        TargetRetrieveAllSlaveOwners(connection, other->objectMult->netId(), owners);
    }
    SendStatusEffectsOnJoin(connection);
    const List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    // Without missions no quest message would go out and the client would never hear a total, so
    // it is told outright that it has them all.
    if (missions.empty()) {
        TargetGotAllQuests(connection);
    }
    for (const Shared<Quest>& mission : missions) {
        sendMissionOnJoin(*this, connection, *mission, missions.size());
    }
    if (gc->challenges->contains("NewCharacterEveryLevel")) {
        const ObjectMult& server = *gc->playerAgent->objectMult;
        TargetSetNewCharacterEveryLevel(connection, server.setNewChar1, server.setNewChar2, server.setNewChar3,
                                        server.setNewChar4);
    }
}

// Only a verified agent is answered, as the first request is: otherwise a re-sent request would hand the floor to a
// client that the server has not accepted.
void ObjectMult::OnCmdRetrieveLoadLevelStuff3() {
    logInfo("CmdRetrieveLoadLevelStuff3 {} - {}", describe(agent), agent->playerUniqueID());
    if (!agent->verifiedAgent) {
        logInfo("Agent Unverified: {}", describe(agent));
        return;
    }
    // Gathered afresh for each request. Unlike the first answer, this one carries step 3 alone and
    // does not repeat owners, status effects or missions.
    LevelStuff3 stuff = gatherStep3(*agent);
    TargetRetrieveLoadLevelStuff3(networkIdentity->connectionToClient, stuff.gameState, stuff.destroyedWallArray,
                                  stuff.lakeArray, stuff.lakeLightArray, stuff.changedLakeColorArray,
                                  stuff.changedLakeColorByteArray);
}

void ObjectMult::OnCmdRetrieveLoadLevelStuff4() {
    if (!agent->verifiedAgent) {
        logInfo("Agent Unverified: {}", describe(agent));
        return;
    }
    // The lists go straight from the tile data into the message, without a gathering function as
    // for the other two steps.
    const TileInfo& tiles = *gc->tileInfo;
    TargetRetrieveLoadLevelStuff4(networkIdentity->connectionToClient, tiles.waterTiles, tiles.oilTiles,
                                  tiles.oozeTiles, tiles.doorPositions, tiles.windowPositionsNS,
                                  tiles.windowPositionsEW);
}

void ObjectMult::OnCmdRetrieveLoadLevelStuff5() {
    logInfo("CmdRetrieveLoadLevelStuff5 {} - {}", describe(agent), agent->playerUniqueID());
    if (!agent->verifiedAgent) {
        logInfo("Agent Unverified: {}", describe(agent));
        return;
    }
    LevelStuff5 stuff = gatherStep5();
    const Shared<NetworkConnection> connection = networkIdentity->connectionToClient;
    // A client that comes in during the run, or back to it, goes on with the run's time instead of starting its own.
    TargetRunClock(connection, gc->sessionData->timeTakenTotal, gc->stats->timeTakenTotal);
    if (!gc->streamingWorld) {
        TargetRetrieveLoadLevelStuff5(connection, stuff.simpleObjectArray, stuff.simpleObjectPositionArray,
                                      stuff.bushShakingArray, stuff.lightsOffArray, stuff.challengesArray,
                                      stuff.userSetSeed, stuff.charactersExceed, stuff.stockPrice, stuff.hasLakes);
        return;
    }
    // Id and position are added in the same pass, so in the message they match by index.
    for (const Ref<Chunk> chunk : gc->streamingWorldController->chunksLoaded) {
        stuff.chunkIDArray.add(chunk->chunkID);
        stuff.worldChunkPosArray.add(chunk->worldChunkPos);
    }
    TargetRetrieveLoadLevelStuff5Streaming(connection, stuff.simpleObjectArray, stuff.simpleObjectPositionArray,
                                           stuff.bushShakingArray, stuff.lightsOffArray, stuff.challengesArray,
                                           stuff.userSetSeed, stuff.charactersExceed, stuff.stockPrice, stuff.hasLakes,
                                           stuff.chunkIDArray, stuff.worldChunkPosArray);
}

// The client's receivers

void ObjectMult::OnTargetRetrieveLoadLevelStuff3(Shared<NetworkConnection> connection, int gameState,
                                                 List<Vec2> destroyedWallArray, List<Vec2> lakeArray,
                                                 List<Vec2> lakeLightArray, List<Vec2> changedLakeColorArray,
                                                 ByteArray changedLakeColorByteArray) {
    logInfo("TARGETRETRIEVELOADLEVELSTUFF3 {}", trueFalse(gc->serverPlayer));
    // The host's own player receives these calls too and drops them, here and in the other
    // receivers: its floor already is the state being sent.
    if (gc->serverPlayer) {
        return;
    }
    start(RetrieveLoadLevelStuff3(
              this, {gameState, std::move(destroyedWallArray), std::move(lakeArray), std::move(lakeLightArray),
                     std::move(changedLakeColorArray), std::move(changedLakeColorByteArray)}),
          "RetrieveLoadLevelStuff3");
}

void ObjectMult::OnTargetRetrieveLoadLevelStuff4(Shared<NetworkConnection> connection, List<Vec2> waterArray,
                                                 List<Vec2> oilArray, List<Vec2> oozeArray,
                                                 List<Vec2> doorPositionsArray, List<Vec2> windowPositionsNSArray,
                                                 List<Vec2> windowPositionsEWArray) {
    logInfo("TARGETRETRIEVELOADLEVELSTUFF4 {}", trueFalse(gc->serverPlayer));
    if (gc->serverPlayer) {
        return;
    }
    // Moving the lists is fine, as the receiver owns its arguments and does not use them again.
    // Their order must match the fields of LevelStuff4.
    start(RetrieveLoadLevelStuff4(
              this, {std::move(waterArray), std::move(oilArray), std::move(oozeArray), std::move(doorPositionsArray),
                     std::move(windowPositionsNSArray), std::move(windowPositionsEWArray)}),
          "RetrieveLoadLevelStuff4");
}

void ObjectMult::OnTargetRetrieveLoadLevelStuff5(Shared<NetworkConnection> connection,
                                                 List<std::string> simpleObjectArray,
                                                 List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                                 List<int> lightsOffArray, List<std::string> challengesArray,
                                                 std::string userSetSeed, bool charactersExceed, float stockPrice,
                                                 bool hasLakes) {
    // The chunk lists are left out here and so stay empty. If this client does run a streaming
    // world, the merge then adds nothing.
    RetrieveLoadLevelStuff5_1(
        *this, {std::move(simpleObjectArray), std::move(simpleObjectPositionArray), std::move(bushShakingArray),
                std::move(lightsOffArray), std::move(challengesArray), std::move(userSetSeed), charactersExceed,
                stockPrice, hasLakes});
}

// Differs from the receiver above only in the two chunk lists at the end.
void ObjectMult::OnTargetRetrieveLoadLevelStuff5Streaming(
    Shared<NetworkConnection> connection, List<std::string> simpleObjectArray, List<Vec2> simpleObjectPositionArray,
    List<Vec2> bushShakingArray, List<int> lightsOffArray, List<std::string> challengesArray, std::string userSetSeed,
    bool charactersExceed, float stockPrice, bool hasLakes, List<int> chunkIDArray, List<Vec2> worldChunkPosArray) {
    RetrieveLoadLevelStuff5_1(
        *this, {std::move(simpleObjectArray), std::move(simpleObjectPositionArray), std::move(bushShakingArray),
                std::move(lightsOffArray), std::move(challengesArray), std::move(userSetSeed), charactersExceed,
                stockPrice, hasLakes, std::move(chunkIDArray), std::move(worldChunkPosArray)});
}

void ObjectMult::OnTargetRunClock(Shared<NetworkConnection> connection, float runTimeBefore, float floorTime) {
    if (gc->serverPlayer) {
        return;
    }
    // Both readings must hold or neither is used: 120 seconds before the floor together with a NaN
    // for the floor drops the whole message, and the client's clock is left alone.
    if (!aClockReading(runTimeBefore) || !aClockReading(floorTime)) {
        logWarning("Dropped a run clock out of bounds: {} - {}", runTimeBefore, floorTime);
        return;
    }
    gc->timer->HoldServerClock(runTimeBefore, floorTime);
}

// Receiver of the one-piece form. The three braced groups follow the field order of LevelStuff3,
// LevelStuff4 and LevelStuff5, with the chunk lists left out.
void ObjectMult::OnTargetRetrieveLoadLevelStuff(
    Shared<NetworkConnection> connection, int gameState, List<Vec2> destroyedWallArray, List<Vec2> lakeArray,
    List<Vec2> lakeLightArray, List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray,
    List<Vec2> waterArray, List<Vec2> oilArray, List<Vec2> oozeArray, List<Vec2> doorPositionsArray,
    List<Vec2> windowPositionsNSArray, List<Vec2> windowPositionsEWArray, List<std::string> simpleObjectArray,
    List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray, List<int> lightsOffArray,
    List<std::string> challengesArray, std::string userSetSeed, bool charactersExceed, float stockPrice,
    bool hasLakes) {
    logInfo("TARGETRETRIEVELOADLEVELSTUFF {}", trueFalse(gc->serverPlayer));
    if (gc->serverPlayer) {
        return;
    }
    start(RetrieveLoadLevelStuff2(
              this,
              {gameState, std::move(destroyedWallArray), std::move(lakeArray), std::move(lakeLightArray),
               std::move(changedLakeColorArray), std::move(changedLakeColorByteArray)},
              {std::move(waterArray), std::move(oilArray), std::move(oozeArray), std::move(doorPositionsArray),
               std::move(windowPositionsNSArray), std::move(windowPositionsEWArray)},
              {std::move(simpleObjectArray), std::move(simpleObjectPositionArray), std::move(bushShakingArray),
               std::move(lightsOffArray), std::move(challengesArray), std::move(userSetSeed), charactersExceed,
               stockPrice, hasLakes}),
          "RetrieveLoadLevelStuff2");
}

// Both conditions are checked together in every frame: the server's game state has arrived and the
// level is ready. Only then does SetupMore2 go on.
Routine ObjectMult::WaitToSetupMore2() {
    while (!gotGameState || !gc->loadLevel->readyForSetupMore2) {
        co_await nextFrame();
    }
    gc->loadLevel->SetupMore2();
}

// Started from step 3 and running on its own, so it may outlast the other steps. Nothing of the
// state is shown before loading is complete.
Routine ObjectMult::RetrieveGameState2(int gameState) {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    logInfo("GameState: {}", gameState);
    // This overrides what the server said, even a 0. A client still waiting for its character
    // selection is treated as if the floor were finished by all. It is checked after the wait, so
    // the flag's latest value counts.
    if (gc->playerAgent->objectMult->waitingForClientCharacterSelection) {
        gameState = kFinishedByAll;
    }
    // Only a flag has to be set here, so the replay delay is skipped.
    if (gameState == kFloorComplete) {
        gc->quests->floorComplete = true;
        co_return;
    }
    // Lets 0 and any unknown number end here without effect. Past this point only three values are
    // left, which is why the last branch below can be a plain else for the ending.
    if (gameState != kEveryoneDead && gameState != kFinishedByAll && gameState != kEndingRuns) {
        co_return;
    }
    co_await seconds(kGameStateReplayDelay);
    if (gameState == kEveryoneDead) {
        replayEveryoneDead(*this);
    } else if (gameState == kFinishedByAll) {
        replayFinishedByAll(*this);
    } else {
        replayEnding(*this);
    }
}

}  // namespace gorvanth
