// Changing floors in place: the old floor is emptied within the scene, and the next is built in the same scene.
#include "level/level_transition.h"

#include <set>

#include "agents/ai/danger.h"
#include "camera/light_real.h"
#include "core/pools_scene.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_item.h"
#include "level/level_transition_steps.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "weapons/fire.h"
#include "world/objects/object_button.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

int nodesBelow(Ref<Node> node) {
    int count = 1;
    for (const Ref<Node> child : node->children()) {
        count += nodesBelow(child);
    }
    return count;
}

int nodesInScene() {
    int count = 0;
    for (const Ref<Node> root : rootNodes()) {
        count += nodesBelow(root);
    }
    return count;
}

/// What is switched on in the scene but belongs to no list of the floor.
struct Strays {
    int agents = 0;
    int objects = 0;
    int lights = 0;
};

Strays straysOfTheFloor() {
    Strays strays;
    for (const Ref<Agent> agent : findAllOfType<Agent>()) {
        if (!gc->agentList.contains(agent) && agent != gc->dummyAgent) {
            ++strays.agents;
        }
    }
    for (const Ref<ObjectReal> object : findAllOfType<ObjectReal>()) {
        strays.objects += gc->objectRealList.contains(object) ? 0 : 1;
    }
    for (const Ref<LightReal> light : findAllOfType<LightReal>()) {
        const bool listed = gc->lightRealsList.contains(light) || gc->lightRealsAmbientList.contains(light);
        strays.lights += listed || light->node()->name == "LightRealAgent" ? 0 : 1;
    }
    return strays;
}

/// The things that stand on their own, switched off, in no list of the floor and in no pool.
List<Ref<ObjectReal>> hiddenOutsidePools() {
    List<Ref<ObjectReal>> hidden;
    for (const Ref<ObjectReal> object : findAllOfType<ObjectReal>(Inactive::Include)) {
        bool pooled = false;
        for (const auto& [name, pool] : gc->poolsScene->objectRealPoolDic) {
            pooled = pooled || pool->objectRealList.contains(object);
        }
        const bool listed = gc->objectRealList.contains(object) || gc->objectRealListWithDestroyed.contains(object);
        if (!object->node()->parent() && !object->node()->activeSelf() && !pooled && !listed) {
            hidden.add(object);
        }
    }
    return hidden;
}

using LevelTransitionTest = GameTest;

TEST_F(LevelTransitionTest, TheTeardownEmptiesTheFloorWithinOneFrameAndResetsTheCounters) {
    startGame();
    // The first change makes the stand-in that the menus use between floors; the next ones reuse it.
    const Ref<Agent> player = goToNextFloor();
    gc->spawnerMain->SpawnFire(player, Vec3(player->curPosition + Vec2(3, 0), 0));
    // A fade-out within two seconds of the last one counts as its repeat.
    runFor(2.5s);
    ASSERT_FALSE(gc->firesList.empty());
    const Ref<GameController> controller = gc;
    const int uids = gc->UIDCount;

    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return gc->playerAgentList.empty(); }, 10s)) << "the teardown forgets the players";
    EXPECT_FALSE(gc->levelTransitioning);
    EXPECT_EQ(gc->playfieldObjectCount, 16);
    EXPECT_EQ(gc->agentCount, 16);
    EXPECT_EQ(gc->itemCount + gc->bulletCount + gc->objectRealCount + gc->lightRealCount, 0);
    EXPECT_EQ(gc->UIDCount, uids);
    EXPECT_TRUE(gc->agentList.empty());
    EXPECT_TRUE(gc->objectRealList.empty());
    EXPECT_TRUE(gc->wallsList.empty());
    EXPECT_TRUE(gc->collidersList.empty());
    EXPECT_TRUE(gc->itemList.empty());
    EXPECT_TRUE(gc->dangerList.empty());
    EXPECT_TRUE(gc->firesList.empty());
    EXPECT_TRUE(gc->playerAgentList.empty());
    EXPECT_FALSE(gc->loadComplete);
    EXPECT_FALSE(gc->loadLevel->switchingLevel);
    EXPECT_FALSE(gc->loadLevel->AIOffsetGroupsCoroutine.running());
    EXPECT_TRUE(gc->quests->mainQuestList.empty());
    EXPECT_EQ(gc->tileInfo->tileArray, gc->tileInfo->tileArrayOriginal);
    int walls = 0;
    for (const Shared<TileData>& tile : *gc->tileInfo->tileArray) {
        walls += tile->wallMaterial != wallMaterialType::None ? 1 : 0;
    }
    EXPECT_EQ(walls, 0) << "a fresh tile grid";

    runFrames(2);
    EXPECT_FALSE(gc->levelJustTransitioned) << "cleared a frame later";
    EXPECT_EQ(findAllOfType<Agent>(), List<Ref<Agent>>{gc->dummyAgent}) << "only the reserved stand-in is left";
    EXPECT_TRUE(findAllOfType<ObjectReal>().empty());
    EXPECT_TRUE(findAllOfType<Fire>().empty());
    EXPECT_TRUE(findAllOfType<Danger>().empty());

    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc, controller) << "the same scene goes on";
    EXPECT_EQ(gc->sessionDataBig->curLevel, 3);
    EXPECT_FALSE(gc->agentList.empty());
}

// The first four hundred pieces of wreckage wait in their pool for the next floor, washed of their soot; the rest go.
TEST_F(LevelTransitionTest, AFireThatCameAfterTheTeardownIsNotTakenForALeftoverOfTheFloorBefore) {
    const Ref<Agent> player = startGame();
    gc->spawnerMain->SpawnFire(player, Vec3(player->curPosition + Vec2(3, 0), 0));
    runFrames(2);
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return gc->playerAgentList.empty(); }, 10s));
    // As a client takes the server's copy of one of the next floor's fires from its pool, right after its teardown.
    const Ref<Node> copy = spawning::take(gc->spawnerMain->firePrefab, {.position = Vec3(10, 10, 0)});
    runFrames(3);
    EXPECT_TRUE(copy && copy->activeInHierarchy());
    EXPECT_EQ(findAllOfType<Fire>(), List<Ref<Fire>>{copy->get<Fire>()});
}

TEST_F(LevelTransitionTest, FourHundredPiecesOfWreckageAreKeptForTheNextFloorAndTheRestDestroyed) {
    const Ref<Agent> player = startGame();
    List<Ref<SpriteRenderer>> pieces;
    for (int piece = 0; piece < 450; ++piece) {
        gc->spawnerMain->SpawnWreckage2(Vec3(player->curPosition + Vec2(2, 0), 0), "Wreckage1", true);
        pieces.add(gc->wreckageList2.last()->get<SpriteRenderer>());
    }
    ASSERT_NE(pieces[0]->color, Color::white());
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return gc->playerAgentList.empty(); }, 10s));
    EXPECT_TRUE(gc->wreckageList2.empty());
    int kept = 0;
    for (int piece = 0; piece < pieces.size(); ++piece) {
        if (!pieces[piece]) {
            continue;
        }
        ++kept;
        EXPECT_LT(piece, 400);
        EXPECT_FALSE(pieces[piece]->node()->activeSelf()) << piece;
        EXPECT_EQ(pieces[piece]->color, Color::white()) << piece;
    }
    EXPECT_EQ(kept, 400);
}

TEST_F(LevelTransitionTest, AnAgentLeftSwitchedOnOutsideThePoolIsDestroyedWithTheFloorAndPooledOnesToo) {
    startGame();
    const Ref<Agent> stray = instantiate("Agent", {.position = Vec3(3, 3, 0)})->get<Agent>();
    runFrames(2);
    ASSERT_TRUE(stray && stray->node()->activeInHierarchy());
    const Ref<Agent> pooled = gc->agentList.find([](const Ref<Agent>& agent) { return agent->isPlayer == 0; });
    ASSERT_TRUE(pooled);
    const auto living = [] {
        return Agent::everyAgent().count([](const Ref<Agent>& agent) { return static_cast<bool>(agent); });
    };
    EXPECT_EQ(living(), findAllOfType<Agent>(Inactive::Include).size()) << "every agent that lives is in the scene";
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return gc->playerAgentList.empty(); }, 10s));
    runFrames(2);
    EXPECT_FALSE(stray && stray->node()->activeInHierarchy()) << "a stray is taken off the floor";
    // The next floor makes every agent it asks the pool for anew: the pooled one is cleared away now, its place kept.
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(gc->poolsScene->agentList.contains(Ref<Agent>()));
    EXPECT_EQ(living(), findAllOfType<Agent>(Inactive::Include).size());
}

TEST_F(LevelTransitionTest, AFloorLeftAtOnceAfterArrivingStillLeadsToTheNext) {
    startGame();
    goToNextFloor();
    // The curtains of the last floor fell moments ago, in the same scene.
    goToNextFloor();
    EXPECT_EQ(gc->sessionDataBig->curLevel, 3);
}

TEST_F(LevelTransitionTest, FloorsOneToFiveFollowEachOtherInOneSceneAndLeaveNothingBehind) {
    startGame({.character = "Soldier"});
    const Ref<GameController> controller = gc;
    int nodesOnFloorTwo = 0;
    for (int floor = 2; floor <= 5; ++floor) {
        goToNextFloor();
        ASSERT_EQ(gc, controller) << "floor " << floor << " was built without a scene load";
        ASSERT_EQ(gc->sessionDataBig->curLevel, floor);
        runFor(2s);
        const Strays strays = straysOfTheFloor();
        EXPECT_EQ(strays.agents, 0) << "floor " << floor;
        EXPECT_EQ(strays.objects, 0) << "floor " << floor;
        EXPECT_EQ(strays.lights, 0) << "floor " << floor;
        if (floor == 2) {
            nodesOnFloorTwo = nodesInScene();
        }
    }
    // The pools grow to what the biggest floor needs and no further; nothing is left over from floor to floor.
    EXPECT_LT(nodesInScene(), nodesOnFloorTwo * 3 / 2);
}

TEST_F(LevelTransitionTest, AThingTakenOffTheFloorDuringPlayIsFreedWithTheFloor) {
    startGame();
    const Ref<ObjectReal> taken = gc->objectRealList.find([](const Ref<ObjectReal>& object) {
        return oneOf(object->objectName(), {"TrashCan", "Sign", "Crate", "Plant", "Chair"});
    });
    ASSERT_TRUE(taken);
    taken->RemoveMe();
    EXPECT_FALSE(taken->node()->activeSelf());
    EXPECT_FALSE(gc->objectRealListWithDestroyed.contains(taken));

    goToNextFloor();
    EXPECT_FALSE(taken) << "destroyed with its floor, though hidden and in no list of it";
}

TEST_F(LevelTransitionTest, WhatTheBuildLeftOffTheFloorIsFreedWithTheFloor) {
    startGame();
    // Things whose spawn chance says no are taken off again as the floor is built; a few floors have some.
    List<Ref<ObjectReal>> leftOff = hiddenOutsidePools();
    for (int floor = 2; floor <= 5 && leftOff.empty(); ++floor) {
        goToNextFloor();
        leftOff = hiddenOutsidePools();
    }
    ASSERT_FALSE(leftOff.empty());

    goToNextFloor();
    for (const Ref<ObjectReal> object : leftOff) {
        EXPECT_FALSE(object) << "a hidden " << describe(object) << " outlived its floor";
    }
}

TEST_F(LevelTransitionTest, TheMemoryOfTheFloorLeftIsGivenBackBeforeTheNextIsPlayed) {
    startGame();
    const List<Ref<ObjectReal>> things = gc->objectRealList;
    ASSERT_FALSE(things.empty());

    goToNextFloor();
    int kept = 0;
    for (const Ref<ObjectReal>& thing : things) {
        kept += thing.handle().find() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(kept, 0) << "the old floor's things are freed, not only destroyed";
}

TEST_F(LevelTransitionTest, TheFloorLeftIsFreedBeforeTheNextIsBuiltOnIt) {
    startGame();
    const List<Ref<ObjectReal>> things = gc->objectRealList;
    List<Ref<Agent>> people;
    for (const Ref<Agent> agent : gc->agentList) {
        // The helper agents of objects are handed out again on the next floor.
        if (agent->isPlayer == 0 && !agent->objectAgent) {
            people.add(agent);
        }
    }
    ASSERT_FALSE(things.empty());
    ASSERT_FALSE(people.empty());

    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil([] { return gc->loadLevel->startedLoadStuff2; }, 10s));
    const auto held = [](const auto& refs) {
        return refs.count([](const auto& ref) { return ref.handle().find() != nullptr; });
    };
    EXPECT_EQ(held(things), 0) << "the old floor's things are freed as the build starts";
    EXPECT_EQ(held(people), 0) << "and so are its people, whom the pool let go";
    EXPECT_TRUE(runUntil([] { return levelIsPlayable(); }, 30s));
}

TEST_F(LevelTransitionTest, AnAimStillOpenAtTheFloorsEndEndsBeforeItsItemIsPackedForTheNext) {
    // On the phone the aim is worked out every frame, so a stale aim on the next floor would be used at once.
    const Ref<Agent> player = startGame({.edition = Edition::Phone});
    const Shared<InvItem> hypnotizer = give(player, "Hypnotizer");
    player->mainGUI->invInterface->ShowTarget(hypnotizer);
    runFrames(1);
    ASSERT_TRUE(player->mainGUI->showingTarget);

    const Ref<Agent> next = goToNextFloor();
    runFrames(10);
    EXPECT_FALSE(next->mainGUI->showingTarget);
    EXPECT_FALSE(next->mainGUI->invInterface->showingTarget);
    EXPECT_FALSE(next->mainGUI->targetItem);
}

TEST_F(LevelTransitionTest, APartnerWhoDiedFarAwayInSplitScreenDoesNotKeepTheFloorFromEnding) {
    startGame({.players = 2});
    const Ref<Agent> first = gc->playerAgent;
    const Ref<Agent> second = gc->playerAgent2;
    place(first, second->tr->position().xy() + Vec2(30, 0));
    ASSERT_TRUE(runUntil([] { return gc->splitScreen; }, 10s));
    first->statusEffects->ChangeHealth(-1000);
    runFor(1s);
    ASSERT_TRUE(first->dead());

    // The dead partner goes on as a ghost as the floor ends, and is brought back beside the other player; the view
    // that joins again must not cut the closing curtains short.
    goToNextFloor();
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
}

TEST_F(LevelTransitionTest, EveryPlayersBubbleClosesWithTheFloorThoughTheGuisOutliveIt) {
    startGame({.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    const Ref<WorldSpaceGUI> bubble = second->worldSpaceGUI;
    const PoolsScene& pools = *gc->poolsScene;
    ASSERT_GT(pools.agentIterator, 0);
    const Ref<Agent> person = pools.agentList[0];
    ASSERT_TRUE(person && gc->agentList.contains(person));
    place(person, second->tr->position().xy() + Vec2(0.6F, 0));
    runFrames(2);
    person->Interact(second);
    runFor(0.5s);
    ASSERT_TRUE(bubble->openedObjectButtons);
    ASSERT_EQ(bubble->interactionObject, person->go);

    // The GUIs outlive the floor, while the player who spoke to the person is freed with it, and the person is
    // cleared away from the pool: a bubble still open would have the next floor's player press on his behalf.
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return gc->playerAgentList.empty(); }, 10s));
    runFrames(2);
    ASSERT_FALSE(person) << "the person is cleared away with the floor";
    EXPECT_FALSE(bubble->openedObjectButtons);
    for (const Shared<ObjectButton>& button : bubble->ObjectButtonList) {
        EXPECT_TRUE(button->buttonName.empty()) << button->buttonName;
    }

    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    runFrames(2);
    EXPECT_EQ(gc->worldSpaceGUIOf(2), bubble);
    EXPECT_FALSE(bubble->openedObjectButtons);
    EXPECT_FALSE(bubble->interactionObject);
}

TEST_F(LevelTransitionTest, TheNextFloorsTilesStartBlankWhileATileStillHeldKeepsWhatItHad) {
    startGame();
    TileInfo& tiles = *gc->tileInfo;
    const int width = tiles.tileArray->width();
    const int height = tiles.tileArray->height();
    // Every tile as a floor leaves it; one of them is still held by someone.
    std::set<const TileData*> leftBehind;
    for (const Shared<TileData>& tile : *tiles.tileArray) {
        tile->posX = 7;
        tile->owner = 3;
        tile->wallMaterial = wallMaterialType::Wood;
        tile->direction = "N";
        tile->poisonWaterType.add("Poison");
        tile->water = true;
        leftBehind.insert(tile.get());
    }
    const Shared<TileData> held = (*tiles.tileArray)(10, 12);

    transition::resetTileGrid();
    const TileGrid& next = *tiles.tileArray;
    ASSERT_EQ(next.width(), width);
    ASSERT_EQ(next.height(), height);
    int notBlank = 0;
    int givenOn = 0;
    int takenOver = 0;
    for (const Shared<TileData>& tile : next) {
        ASSERT_TRUE(tile);
        const bool blank = tile->posX == 0 && tile->owner == 0 && tile->wallMaterial == wallMaterialType::None &&
                           tile->direction.empty() && tile->poisonWaterType.empty() && !tile->water;
        notBlank += blank ? 0 : 1;
        givenOn += tile.get() == held.get() ? 1 : 0;
        takenOver += leftBehind.contains(tile.get()) ? 1 : 0;
    }
    EXPECT_EQ(notBlank, 0) << "tiles that keep something of the last floor";
    // The last floor's records are taken over where nobody holds them, so the check above covers those too.
    EXPECT_GT(takenOver, width * height / 2);
    EXPECT_EQ(givenOn, 0) << "the next floor shares a tile that something still holds";
    EXPECT_EQ(held->owner, 3) << "a tile that something still holds is left as it was";
    EXPECT_EQ(held->direction, "N");
    EXPECT_EQ(held->poisonWaterType.size(), 1);
}

}  // namespace
}  // namespace gorvanth
