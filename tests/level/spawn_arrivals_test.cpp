// Who arrives and how: what a reason for spawning makes of a new agent, the enforcers that alarms send, and what the
// spawn service refuses or forces when it starts fires, explosions, gas clouds and danger zones.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/machines/police_box.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using SpawnArrivalsTest = GameTest;

Ref<SpawnerMain> spawner() {
    return gc->spawnerMain;
}

/// The agents of that type that came into play after the first `known` of them.
List<Ref<Agent>> newcomers(std::string_view type, int known) {
    List<Ref<Agent>> found;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->agentName() == type) {
            found.add(agent);
        }
    }
    List<Ref<Agent>> fresh;
    // Relies on agentList keeping its agents in order of arrival. With known = 2 and five matches,
    // those at 2, 3 and 4 are returned; with no newcomer the list stays empty.
    for (int index = known; index < found.size(); ++index) {
        fresh.add(found[index]);
    }
    return fresh;
}

// Taken before a spawn, this count is what newcomers() needs as `known` to skip the agents that
// were already there.
int countOf(std::string_view type) {
    return gc->agentList.count([type](Ref<Agent> agent) { return agent->agentName() == type; });
}

TEST_F(SpawnArrivalsTest, RobotsSentByAVirusSplitBetweenTheCriminalAndTheOtherPlace) {
    const Ref<Agent> criminal = startInArena();
    const Ref<ObjectReal> computer = spawnObject("Computer", at(-4, 4));
    const Vec3 criminalAt = criminal->tr->position();
    // A zero vector stands for "no other place", so the second round covers an alarm that names
    // only the criminal.
    for (const Vec3 alternate : {Vec3{at(5, -5), 0}, Vec3{}}) {
        SCOPED_TRACE(alternate == Vec3{} ? "no other place" : "another place");
        // Counted anew in each round, because the four bots of the first round are still in the
        // agent list during the second.
        const int known = countOf("CopBot");
        spawner()->SpawnEnforcer(criminal, {}, computer, "InstallMalware", alternate);
        const List<Ref<Agent>> bots = newcomers("CopBot", known);
        ASSERT_EQ(bots.size(), 4);
        for (int index = 0; index < bots.size(); ++index) {
            const Ref<Agent> bot = bots[index];
            // The bot's place in the list decides its task. Bot 0 investigates where the criminal
            // stood, bot 1 investigates the other place if there is one, and the rest wander far.
            // Without another place bot 1 wanders too. Wanderers still carry the criminal as
            // target and the criminal's position, so only the goal tells them apart from bot 0.
            const bool toOtherPlace = index == 1 && alternate != Vec3{};
            EXPECT_EQ(bot->investigationTarget, criminal) << index;
            EXPECT_EQ(bot->defaultGoal, index == 0 || toOtherPlace ? "Investigate" : "WanderFar") << index;
            EXPECT_EQ(bot->investigatePosition, toOtherPlace ? alternate : criminalAt) << index;
            EXPECT_TRUE(bot->alwaysActiveWanderFar);
            EXPECT_EQ(bot->oma->securityType(), ObjectMultAgent::convertSecurityTypeToInt("Laptop"));
            EXPECT_TRUE(bot->oma->effectsOnSpawn()) << "the spawn effect is shown to every peer";
        }
    }
}

TEST_F(SpawnArrivalsTest, APoliceBoxCallsACopWhoHatesTheCriminalUnlessTheBoxWasHacked) {
    const Ref<Agent> criminal = startInArena();
    const Ref<PoliceBox> box = spawnObject("PoliceBox", at(-4, 4)).as<PoliceBox>();
    ASSERT_TRUE(box);

    // The last argument is an empty position, so this alarm names no other place, and the box
    // sends a single cop rather than a group.
    spawner()->SpawnEnforcer(criminal, {}, box, "PoliceBox", {});
    const List<Ref<Agent>> first = newcomers("Cop2", 0);
    ASSERT_EQ(first.size(), 1);
    const Ref<Agent> cop = first[0];
    // The hatred is set on both sides within the call: no frame runs between the alarm and these
    // checks.
    EXPECT_FLOAT_EQ(cop->relationships->GetRelHate(criminal), 5);
    EXPECT_FLOAT_EQ(criminal->relationships->GetRelHate(cop), 5);
    EXPECT_EQ(cop->defaultGoal, "Investigate");
    EXPECT_FALSE(cop->dead());

    box->hackedParameters = true;
    spawner()->SpawnEnforcer(criminal, {}, box, "PoliceBox", {});
    // The cop from the first alarm is still listed, so one match is skipped to get the cop sent by
    // the hacked box.
    const List<Ref<Agent>> second = newcomers("Cop2", 1);
    ASSERT_EQ(second.size(), 1);
    // The cop from a hacked box arrives with at least 200 less health than its maximum; with a
    // maximum of 200 or less that leaves zero or below. The first cop, from the same box before
    // the hack, was alive.
    EXPECT_LE(second[0]->health, second[0]->healthMax - 200);
    EXPECT_FLOAT_EQ(second[0]->relationships->GetRelHate(criminal), 0) << "a hacked box sends nobody after anyone";
}

TEST_F(SpawnArrivalsTest, AnUnmaskedShapeshifterRunsWithItsMoneyAndHatesEveryPlayer) {
    const Ref<Agent> player = startInArena();
    // The money may be any amount from 80 to 100, so several shapeshifters are spawned to sample
    // the range, each at its own place.
    for (int round = 0; round < 3; ++round) {
        const Ref<Agent> agent =
            spawner()->SpawnAgent({at(3 + round, 3), 0}, {}, "Worker", {.spawnType = "SecretShapeshifter"});
        ASSERT_TRUE(agent);
        // The item is asserted before its count is read, since a lookup that finds nothing would
        // leave no item to read from.
        const Shared<InvItem> money = agent->inventory->FindItem("Money");
        ASSERT_TRUE(money);
        EXPECT_GE(money->invItemCount, 80);
        EXPECT_LE(money->invItemCount, 100);
        EXPECT_FLOAT_EQ(agent->relationships->GetRelHate(player), 5);
        EXPECT_TRUE(agent->mustFlee);
        EXPECT_TRUE(agent->alwaysRun);
        EXPECT_TRUE(agent->noEnforcerAlert);
        EXPECT_TRUE(agent->canGoBetweenLevels);
        EXPECT_EQ(agent->defaultGoal, "WanderFar");
    }
}

TEST_F(SpawnArrivalsTest, AFriendCalledByPhoneKeepsItsGoalAndHatesTheCallersOpponents) {
    const Ref<Agent> player = startInArena();
    // Spawned without a reason, this worker serves as the yardstick: a friend's goal is compared
    // with its goal below, so the test does not fix which goal a worker starts with.
    const Ref<Agent> plain = spawner()->SpawnAgent({at(-5, 3), 0}, {}, "Worker", {});
    const Ref<Agent> enemy = spawnAgent("Worker", at(-5, -5));
    // Must be set before the friend is spawned, because the friend's hatred is checked afterwards
    // without running a frame in between.
    enemy->opponent = player;

    const Ref<Agent> clone =
        spawner()->SpawnAgent({at(3, 3), 0}, {}, "Worker", {.spawnType = "CloneMachine", .cameFromAgent = player});
    const Ref<Agent> friendly =
        spawner()->SpawnAgent({at(3, -3), 0}, {}, "Worker", {.spawnType = "FriendPhone", .cameFromAgent = player});
    // These traits are common to both reasons for spawning; the checks after the loop cover where
    // the two differ, namely the goal and the side taken.
    for (const Ref<Agent> agent : {clone, friendly}) {
        EXPECT_TRUE(agent->clonedAgent);
        EXPECT_TRUE(agent->canGoBetweenLevels);
        EXPECT_TRUE(agent->oma->effectsOnSpawn());
    }
    EXPECT_EQ(clone->defaultGoal, "WanderFar");
    EXPECT_EQ(friendly->defaultGoal, plain->defaultGoal);
    EXPECT_FLOAT_EQ(friendly->relationships->GetRelHate(enemy), 5);
    EXPECT_FLOAT_EQ(clone->relationships->GetRelHate(enemy), 0) << "a clone takes no side in its maker's fights";
}

TEST_F(SpawnArrivalsTest, OneThingBurnsWithOneFireAndAFloorFireNeedsNothingToBurn) {
    const Ref<Agent> player = startInArena();
    const Ref<ObjectReal> chair = spawnObject("Chair", at(4, 4));
    // The link runs both ways: the fire knows who started it, and the chair points to its fire.
    // The second request on the same chair returns an empty reference and starts nothing.
    const Ref<Fire> first = spawner()->SpawnFire(player, chair->node());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->agent, player);
    EXPECT_EQ(chair->fire, first);
    EXPECT_FALSE(spawner()->SpawnFire(player, chair->node())) << "the chair already burns";

    // Given a position instead of a node, the service starts a fire with no burning thing and,
    // here, nobody to blame. Owner and chunk are then -1, meaning that no wall is involved, and
    // the fire lies at z = -0.8 although 0 was passed.
    const Ref<Fire> floor = spawner()->SpawnFire({}, Vec3{at(-4, -4), 0});
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->noObject);
    EXPECT_EQ(floor->wallOwner, -1);
    EXPECT_EQ(floor->wallStartingChunk, -1);
    EXPECT_FLOAT_EQ(floor->node()->position().z, -0.8f);
}

TEST_F(SpawnArrivalsTest, AGhostFromAGraveSidesWithItsChunkAndHatesWhoBrokeItUnlessTheyMayBreakIt) {
    const Ref<Agent> player = startInArena();
    const Ref<ObjectReal> grave = spawnObject("Gravestone", at(-5, -5));
    const Ref<Agent> neighbour = spawnAgent("Worker", at(5, 5));
    // The neighbour stands far from the grave but is assigned to its chunk, so an alliance with
    // the ghost must come from the starting chunk and not from being near.
    neighbour->setStartingChunk(grave->startingChunk());
    const Ref<Agent> stranger = spawnAgent("Worker", at(-5, 5));
    // If the stranger shared the grave's chunk, the check that it is not aligned would be
    // meaningless, so the test stops here.
    ASSERT_NE(stranger->startingChunk(), grave->startingChunk());

    // The grave is passed as the source and the player as the one the ghost came from, which is
    // how the service learns whom to hate.
    const auto haunt = [&] {
        return spawner()->SpawnAgent({at(-5, -4), 0}, grave, "Ghost",
                                     {.spawnType = "Gravestone", .cameFromAgent = player});
    };
    const Ref<Agent> ghost = haunt();
    ASSERT_TRUE(ghost);
    runFrames(3);
    EXPECT_EQ(ghost->startingChunk(), grave->startingChunk());
    EXPECT_EQ(ghost->ownerID, grave->owner());
    EXPECT_EQ(ghost->defaultGoal, "Wander");
    EXPECT_EQ(ghost->modLeashes, 1);
    EXPECT_FLOAT_EQ(ghost->relationships->GetRelHate(player), 5);
    EXPECT_EQ(ghost->relationships->GetRel(neighbour), "Aligned");
    EXPECT_EQ(neighbour->relationships->GetRel(ghost), "Aligned");
    EXPECT_NE(ghost->relationships->GetRel(stranger), "Aligned");

    // Only this trait changes between the two hauntings, so the drop in hatred from 5 to 0 is due
    // to it. The first ghost was spawned before it was added.
    player->statusEffects->AddTrait("NoOwnCheckOnBreak");
    const Ref<Agent> second = haunt();
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->relationships->GetRelHate(player), 0);
}

TEST_F(SpawnArrivalsTest, AnAlarmWithNoCriminalLendsThePlayerBodyguardsButATripLaserLendsNone) {
    const Ref<Agent> player = startInArena();
    const Ref<PoliceBox> box = spawnObject("PoliceBox", at(-4, 4)).as<PoliceBox>();
    ASSERT_TRUE(box);
    gc->levelFeeling = "Lockdown";
    // The first argument, the criminal, is empty and the second names the player. The cop then
    // protects that player instead of hunting someone, yet still has the goal to investigate.
    spawner()->SpawnEnforcer({}, player, box, "PoliceBox", {});
    const List<Ref<Agent>> cops = newcomers("Cop2", 0);
    ASSERT_EQ(cops.size(), 1);
    EXPECT_EQ(cops[0]->protectingAgent, player);
    EXPECT_TRUE(player->hasProtector);
    EXPECT_EQ(cops[0]->defaultGoal, "Investigate");
    EXPECT_EQ(cops[0]->investigation, 5);
    EXPECT_TRUE(cops[0]->oma->modProtectsProperty());

    // Cleared so that the lockdown does not carry over into the second alarm, which is to be
    // judged by its own reason.
    gc->levelFeeling = "";
    const Ref<ObjectReal> podium = spawnObject("Computer", at(4, 4));
    // The reason string decides the response: this one brings six bots, against one cop from the
    // police box, and none is tied to the player although the same player is passed. The reason is
    // also kept on each bot as its security type, in number form.
    spawner()->SpawnEnforcer({}, player, podium, "MayorTrigger", {});
    const List<Ref<Agent>> bots = newcomers("CopBot", 0);
    ASSERT_EQ(bots.size(), 6);
    for (const Ref<Agent> bot : bots) {
        EXPECT_FALSE(bot->protectingAgent);
        EXPECT_FALSE(bot->oma->modProtectsProperty());
        EXPECT_EQ(bot->oma->securityType(), ObjectMultAgent::convertSecurityTypeToInt("MayorTrigger"));
    }
}

TEST_F(SpawnArrivalsTest, OnlyAWoodenWallCatchesFireAndABurningPersonCarriesItsFireAtItsFeet) {
    const Ref<Agent> player = startInArena();
    const Ref<Node> wall = gc->tileInfo->GetTileData(at(15, 0))->wallCollider->node();
    // The tile is looked up again from the wall's own position, so that the material changed below
    // belongs to the tile on which the wall node lies.
    const Shared<TileData> wallTile = gc->tileInfo->GetTileData(wall->position());
    // The wall must not be wooden at first, or the refusal below could not be shown. The same wall
    // is then accepted once its material alone has changed.
    ASSERT_NE(wallTile->wallMaterial, wallMaterialType::Wood);
    EXPECT_FALSE(spawner()->SpawnFire(player, wall));
    wallTile->wallMaterial = wallMaterialType::Wood;
    const Ref<Fire> wallFire = spawner()->SpawnFire(player, wall);
    ASSERT_TRUE(wallFire);
    EXPECT_EQ(wallFire->burningObjectWallGo, wall);
    // A wall fire takes its owner and chunk from the tile, whereas a floor fire holds -1 in both.
    EXPECT_EQ(wallFire->wallOwner, wallTile->owner);
    EXPECT_EQ(wallFire->wallStartingChunk, wallTile->chunkID);

    const Ref<Agent> victim = spawnAgent("Worker", at(4, -4));
    const Vec3 standing = victim->node()->position();
    const Ref<Fire> onVictim = spawner()->SpawnFire(player, victim->node());
    ASSERT_TRUE(onVictim);
    // The fire becomes a child of the victim's node and so moves along with it. It sits 0.1 below
    // the victim's position; the tolerance allows for float rounding in the node's transform.
    EXPECT_EQ(onVictim->node()->parent(), victim->node());
    EXPECT_NEAR(onVictim->node()->position().y, standing.y - 0.1f, 1e-4f);
    EXPECT_TRUE(victim->objectSprite->burnt);
    ASSERT_TRUE(onVictim->danger);
    EXPECT_EQ(onVictim->danger->dangerType, "Major");
    EXPECT_EQ(onVictim->danger->dangerSize, "Normal");
    EXPECT_FALSE(onVictim->hasStartingChunkReal) << "only a fire that covers its chunk keeps it";
}

TEST_F(SpawnArrivalsTest, AHackExplosionAngersNobodyAndAnOwnedOneIsAlwaysSentToClients) {
    const Ref<Agent> player = startInArena();
    // The requested kind "Hack" is not what the explosion stores: its type reads "Normal", and the
    // request shows in noAngerOnHit instead. With neither source nor owner it is also not forced
    // onto clients.
    const Ref<Explosion> hack = spawner()->SpawnExplosion({}, {at(6, 6), 0}, "Hack");
    EXPECT_EQ(hack->explosionType, "Normal");
    EXPECT_TRUE(hack->noAngerOnHit);
    EXPECT_FALSE(hack->mustSpawnOnClients);

    // The same type with an owner gives the opposite flags: it must spawn on clients and it can
    // anger those it hits. The owner from the options becomes the explosion's agent.
    const Ref<Explosion> owned = spawner()->SpawnExplosion({}, {at(-6, 6), 0}, "Normal", {.explosionOwner = player});
    EXPECT_EQ(owned->agent, player);
    EXPECT_TRUE(owned->mustSpawnOnClients);
    EXPECT_FALSE(owned->noAngerOnHit);
}

TEST_F(SpawnArrivalsTest, TwoGasCloudsFromOnePlaceShareOneZoneOverItsChunk) {
    const Ref<Agent> player = startInArena();
    const Ref<ObjectReal> source = spawnObject("Computer", at(-5, 5));
    const auto gasZones = [] {
        // The reference is tested before its type is read, because an entry of the list may be
        // empty.
        return gc->dangerList.count([](Ref<Danger> danger) { return danger && danger->dangerType == "Gas"; });
    };
    // The level may already hold gas zones, so the checks compare against this count instead of
    // expecting exactly one.
    const int before = gasZones();
    const Ref<Gas> first = spawner()->SpawnGas(source, {at(-4, 5), 0}, {"Poisoned"}, player);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->agent, player);
    EXPECT_EQ(gasZones(), before + 1);
    // The second cloud appears one unit beside the first but names the same source. It is a real
    // cloud, as the assertion shows, yet the number of zones stays at before + 1.
    ASSERT_TRUE(spawner()->SpawnGas(source, {at(-3, 5), 0}, {"Poisoned"}, player));
    EXPECT_EQ(gasZones(), before + 1);
}

TEST_F(SpawnArrivalsTest, AHurriedRequestLiftsAZonesTimerToThreeSecondsButNeverShortensIt) {
    startInArena();
    const struct {
        float before;
        // Each row gives the timer before and after the request, which acts like the larger of the
        // timer and 3: 5 stays 5, 1 rises to 3, and -1, below zero, rises to 3 as well.
        float after;
    } rows[] = {{5, 5}, {1, 3}, {-1, 3}};
    float east = -6;
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("a timer of {}", row.before));
        // The step is added before use, so the owners stand at x = -3, 0 and 3. Each row needs a
        // new owner, since one that already has a zone would get no new one here.
        const Ref<Agent> owner = spawnAgent("Worker", at(east += 3, 4));
        const Ref<Danger> zone = spawner()->SpawnDanger(owner, "Major", "Normal");
        ASSERT_TRUE(zone);
        // Overwritten right before the second request, with no frame in between that could count
        // the timer down.
        zone->timer = row.before;
        // The empty result does not mean that nothing happened: the request was applied to the
        // owner's existing zone, and no new zone was made.
        EXPECT_FALSE(spawner()->SpawnDanger(owner, "ReallyMinor", "Large"));
        EXPECT_FLOAT_EQ(zone->timer, row.after);
        EXPECT_EQ(zone->dangerType, "Major") << "only a minor request changes the kind";
    }
}

TEST_F(SpawnArrivalsTest, ATimeBombsZoneIsFoundByPlaceYetKeepsItsTriggerAndAngersNobody) {
    startInArena();
    const Ref<Item> bomb = spawnItem("TimeBomb", at(3, 3));
    const Ref<Item> banana = spawnItem("Banana", at(-3, 3));
    // The banana gets the very same request as the bomb, so each difference below comes from the
    // item: the bomb's zone is listed in dangerListNoCollider and has a hate of 0, the banana's is
    // not listed and has 5. Being in that list does not switch the collider off.
    const Ref<Danger> bombZone = spawner()->SpawnDanger(bomb, "Major", "Normal");
    const Ref<Danger> bananaZone = spawner()->SpawnDanger(banana, "Major", "Normal");
    ASSERT_TRUE(bombZone);
    ASSERT_TRUE(bananaZone);
    EXPECT_TRUE(gc->dangerListNoCollider.contains(bombZone));
    EXPECT_TRUE(bombZone->get<Collider>()->enabled());
    EXPECT_EQ(bombZone->dangerHate, 0);
    EXPECT_EQ(bombZone->item, bomb);
    EXPECT_FALSE(gc->dangerListNoCollider.contains(bananaZone));
    EXPECT_TRUE(bananaZone->get<Collider>()->enabled());
    EXPECT_EQ(bananaZone->dangerHate, 5);
}

TEST_F(SpawnArrivalsTest, OneSpookedZoneServesEveryTargetAndAnAnnoyedOneIsMadeBesideIt) {
    startInArena();
    const Ref<Agent> owner = spawnAgent("Worker", at(4, 4));
    const Ref<Agent> first = spawnAgent("Worker", at(-4, 4));
    const Ref<Agent> second = spawnAgent("Worker", at(-4, -4));
    const Ref<Danger> spooked = spawner()->SpawnDanger(owner, "Targeted", "Spooked", first);
    ASSERT_TRUE(spooked);
    EXPECT_FLOAT_EQ(spooked->timer, 2);
    EXPECT_FLOAT_EQ(spooked->dangerRadius, 10.24f);

    // The owner already has a spooked zone, so this adds the second target to it and returns
    // nothing. Repeating the request must not add the target twice, which is why the list below
    // holds two agents and not three.
    EXPECT_FALSE(spawner()->SpawnDanger(owner, "Targeted", "Spooked", second));
    EXPECT_FALSE(spawner()->SpawnDanger(owner, "Targeted", "Spooked", second));
    EXPECT_EQ(spooked->dangerTargets, (List<Ref<Agent>>{first, second}));

    // The size, not the type, separates the shared zones: both requests are "Targeted", but this
    // one gets a zone of its own with a timer of 10 instead of 2.
    const Ref<Danger> annoyed = spawner()->SpawnDanger(owner, "Targeted", "AnnoyedAgent", first);
    ASSERT_TRUE(annoyed) << "a zone of another shared size is made beside the first";
    EXPECT_NE(annoyed, spooked);
    EXPECT_FLOAT_EQ(annoyed->timer, 10);
    EXPECT_TRUE(annoyed->usingBox);
    EXPECT_EQ(owner->danger, spooked) << "the owner keeps its shared zone";

    const Ref<Agent> ghost = spawnAgent("Worker", at(6, -6));
    // Must be set before the request, because the ghost flag lengthens the timer of a spooked zone
    // from 2 to 60.
    ghost->ghost = true;
    const Ref<Danger> haunted = spawner()->SpawnDanger(ghost, "Targeted", "Spooked", first);
    ASSERT_TRUE(haunted);
    EXPECT_FLOAT_EQ(haunted->timer, 60);
}

TEST_F(SpawnArrivalsTest, WhileLoadingARequestOnAnOwnerWithAZoneLogsWhetherTheZoneCouldBeRenewed) {
    startInArena();
    const Ref<Agent> renewable = spawnAgent("Worker", at(4, 4));
    const Ref<Agent> shared = spawnAgent("Worker", at(-4, 4));
    // The kind of the existing zone decides the message later: an owner with a "Major" zone leads
    // to the label with 2, one with a "MajorMinor" zone to the label with 3, whatever kind is then
    // asked for.
    ASSERT_TRUE(spawner()->SpawnDanger(renewable, "Major", "Normal"));
    ASSERT_TRUE(spawner()->SpawnDanger(shared, "MajorMinor", "Normal"));

    // Switched off only after both zones exist, so that the requests in the loop are the ones made
    // while loading.
    gc->loadComplete = false;
    const LoggedErrors logged;
    const struct {
        Ref<Agent> owner;
        const char* type;
        std::string_view label;
    } rows[] = {
        {renewable, "Minor", "Returning Null Danger 2: "},
        {renewable, "Major", "Returning Null Danger 2: "},
        {shared, "Minor", "Returning Null Danger 3: "},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(spawner()->SpawnDanger(row.owner, row.type, "Normal"));
    }
    // Restored before the assertion that follows, since a failed ASSERT leaves the test at once
    // and would skip it.
    gc->loadComplete = true;
    // Each request logs one error, in the order of the rows. The count is asserted first because
    // the loop uses the index of an error to pick its row.
    ASSERT_EQ(logged.errors.size(), std::size(rows));
    for (int index = 0; index < logged.errors.size(); ++index) {
        EXPECT_TRUE(logged.errors[index].starts_with(rows[index].label)) << logged.errors[index];
    }
}

}  // namespace
}  // namespace gorvanth
