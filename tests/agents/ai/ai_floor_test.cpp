// People on a generated floor, as a player meets them: those near the player walk, patrol and react, none gets stuck
// on the way to what they are curious about, and they get out of a burning building and away from a live bomb.
#include <fmt/format.h>

#include "agents/ai/brain.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/ai/pathfinding_ai.h"
#include "effects/status_effects.h"
#include "engine/paths/seeker.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Radius around the player used both to pick whom to watch and to drop whoever has strayed too far
// to be held to thinking.
constexpr float kNear = 16;

class AIFloorTest : public GameTest {
protected:
    /// Floor 1 of a fixed seed, with a player whom nobody can hurt, so that the floor goes on whatever happens.
    Ref<Agent> startOnFloor(std::string seed = "test") {
        const Ref<Agent> player = startGame({.character = "Soldier", .seed = std::move(seed)});
        player->statusEffects->AddStatusEffect("Invincible");
        return player;
    }

    // Players are left out even if their goal matches. The list may be empty, so both callers
    // assert on its size first.
    static List<Ref<Agent>> peopleWithDefaultGoal(std::string_view goal) {
        List<Ref<Agent>> people;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->isPlayer == 0 && agent->defaultGoal == goal) {
                people.add(agent);
            }
        }
        return people;
    }

    static Vec2 where(Ref<Agent> agent) { return agent->node()->position().xy(); }

    // The first goal on the list counts as the current one; a brain without goals gives an empty
    // name.
    static std::string currentGoal(Ref<Agent> agent) {
        return agent->brain->Goals.empty() ? "" : agent->brain->Goals.first()->goalName;
    }

    /// How far each of them walks in that time, sampled ten times a second.
    List<float> walked(const List<Ref<Agent>>& people, Duration time) {
        // Both lists share their indexes with people. Summing short steps counts a round that ends
        // where it began, for which a plain start-to-end distance would give 0.
        List<float> distances;
        List<Vec2> last;
        for (const Ref<Agent> agent : people) {
            distances.add(0);
            last.add(where(agent));
        }
        for (Duration spent{}; spent < time; spent += 0.1s) {
            runFor(0.1s);
            for (int index = 0; index < people.size(); ++index) {
                // Somebody whose reference has gone empty keeps the distance walked so far.
                if (people[index]) {
                    distances[index] += distance(where(people[index]), last[index]);
                    last[index] = where(people[index]);
                }
            }
        }
        return distances;
    }
};

TEST_F(AIFloorTest, PeopleNearThePlayerWalkPatrolAndReactToANoise) {
    const Ref<Agent> player = startOnFloor();
    const List<Ref<Agent>> patrollers = peopleWithDefaultGoal("Patrol");
    ASSERT_FALSE(patrollers.empty()) << "the floor has a patrol";
    const Ref<Agent> patroller = patrollers.first();
    // Standing three units below the patroller makes sure that somebody with a reason to walk is
    // in range.
    place(player, where(patroller) + Vec2(0, -3));
    runFor(1s);

    // Picked once, after a second for brains to wake, and then kept, so that near and distances
    // stay paired by index.
    List<Ref<Agent>> near;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->isPlayer == 0 && distance(where(agent), where(player)) < kNear) {
            near.add(agent);
        }
    }
    const List<float> distances = walked(near, 10s);
    int walkers = 0;
    for (int index = 0; index < near.size(); ++index) {
        const Ref<Agent> agent = near[index];
        // A fight may break out meanwhile; whoever dies in it or runs out of range stops thinking, as it should.
        if (!agent->dead() && distance(where(agent), where(player)) < kNear) {
            EXPECT_TRUE(agent->brain->active) << agent->agentName() << " near the player thinks";
        }
        if (agent == patroller) {
            EXPECT_GT(distances[index], 2) << "the patroller walks its round";
        }
        walkers += distances[index] > 1 ? 1 : 0;
    }
    EXPECT_GE(walkers, 2) << "of " << near.size() << " people near the player";

    // A shot rings out among them.
    gc->spawnerMain->SpawnNoise(Vec3(where(player), 0), 2, player, "", {.searchAgentSource = player});
    ASSERT_TRUE(runUntil(
        [&] {
            // The same shot may make one person look, another fight and another run, so four goals
            // count and one match is enough.
            return near.any([](Ref<Agent> agent) {
                return agent && oneOf(agent->mostRecentGoalCode,
                                      {goalType::NoiseReact, goalType::Battle, goalType::Flee, goalType::Investigate});
            });
        },
        3s))
        << "somebody looks into the noise";
}

TEST_F(AIFloorTest, NobodyIsStuckOnTheWayToWhatTheyAreCuriousAbout) {
    // On this floor a pool table, a bar stool and a refrigerator stand where nobody can walk up to them.
    const Ref<Agent> player = startOnFloor("a");
    const List<Ref<Agent>> curious = peopleWithDefaultGoal("CuriousObject");
    ASSERT_GE(curious.size(), 5);
    // The player visits the chunks in turn to wake the people around it; those still switched off
    // are left out by the check of brain->active below.
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        place(player, chunk->chunkPos);
        List<int> stillOnTheWay = List<int>::filled(curious.size(), 0);
        // Thirty ticks of 0.2 s give six seconds a chunk, twice the 15 ticks in a row that fail
        // the test.
        for (int tick = 0; tick < 30; ++tick) {
            List<Vec2> before;
            for (const Ref<Agent> agent : curious) {
                before.add(where(agent));
            }
            runFor(0.2s);
            for (int index = 0; index < curious.size(); ++index) {
                const Ref<Agent> agent = curious[index];
                const bool still = distance(where(agent), before[index]) < 0.02F;
                // Standing still is fine for somebody who has arrived, does something else, waits
                // at a door or is switched off, so these cases end the run.
                const bool onTheWay = agent->pathing == 1 && currentGoal(agent) == "CuriousObject" &&
                                      !agent->isBlockedByDoor && agent->brain->active;
                stillOnTheWay[index] = still && onTheWay ? stillOnTheWay[index] + 1 : 0;
                ASSERT_LT(stillOnTheWay[index], 15)
                    << agent->agentName() << " has stood three seconds on a walk to its curiosity in a "
                    << chunk->description;
            }
        }
    }
}

// Picks an indoor object whose chunk is home to at least three people, sets it alight and counts
// who takes the flee goal within three seconds.
TEST_F(AIFloorTest, PeopleGetOutOfABuildingOnFire) {
    const Ref<Agent> player = startOnFloor();
    Ref<ObjectReal> furniture;
    List<Ref<Agent>> residents;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        const Ref<Chunk> chunk = object->startingChunkReal;
        // Where something always burns, work goes on.
        if (furniture || !chunk || oneOf(chunk->description, {"Hideout", "Factory"}) ||
            oneOf(object->objectName(), {"Door", "Window"}) || !gc->tileInfo->IsIndoors(object->curPosition)) {
            continue;
        }
        // Once furniture is set, later objects reach the continue above before this line, so after
        // the loop the list still holds the people of the chosen building.
        residents.clear();
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->isPlayer == 0 && agent->startingChunk() == object->startingChunk()) {
                residents.add(agent);
            }
        }
        if (residents.size() >= 3) {
            furniture = object;
        }
    }
    ASSERT_TRUE(furniture);
    // People far from a player are switched off and would not react, so the player stands beside
    // the furniture.
    place(player, furniture->curPosition + Vec2(0, -2));
    runFor(1s);

    ASSERT_TRUE(gc->spawnerMain->SpawnFire(player, furniture->node()));
    const Ref<Danger> zone = gc->dangerListNoCollider.find(
        [](Ref<Danger> danger) { return danger->dangerType == "Fire" && danger->dangerSize == "ChunkSize"; });
    ASSERT_TRUE(zone) << "the fire puts a zone over its building, which the people there look for";
    runFor(3s);
    const int fleeing =
        residents.count([](Ref<Agent> agent) { return agent->mostRecentGoalCode == goalType::FleeDanger; });
    // Doubling avoids integer division: of five residents three must flee, as 2 * 2 is less than
    // 5, while of four two are enough.
    EXPECT_GE(fleeing * 2, residents.size()) << "most of the building's people flee";
}

TEST_F(AIFloorTest, PeopleRunFromALiveBombTheySee) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> bystander = spawnAgent("Worker", at(0, 6));
    // 270 degrees turns the bystander down towards the spot where the bomb will lie; 0 faces east
    // and 180 west.
    bystander->node()->setRotation(270);
    runFor(0.5s);
    const Ref<Item> bomb = spawnItem("TimeBomb", at(0, 4));
    bomb->ActionsAfterDrop();
    // No frame has run since the drop, so the danger must exist as soon as the drop actions
    // return.
    ASSERT_TRUE(bomb->danger);
    EXPECT_TRUE(gc->dangerListNoCollider.contains(bomb->danger)) << "a time bomb's zone is looked for by distance";
    // Up to two seconds to notice and eight to get clear add up to the ten of the fuse.
    ASSERT_TRUE(runUntil([&] { return bystander->mostRecentGoalCode == goalType::FleeDanger; }, 2s));
    // The bomb goes off ten seconds after it was dropped.
    EXPECT_TRUE(runUntil([&] { return distance(where(bystander), bomb->curPosition) > 6; }, 8s)) << "out of the blast";
    EXPECT_FALSE(player->dead());
}

// Takes 600 samples of half a second, 300 seconds of play, and gathers the longest standstill on a
// walk near the player, the goals people took and the doors found open.
TEST_F(AIFloorTest, AFloorLeftAloneForFiveMinutesStaysAliveAndNobodyIsStuck) {
    const Ref<Agent> player = startOnFloor();
    constexpr Duration kSample = 0.5s;
    constexpr int kStuckSamples = 16;  // eight seconds still on a walk
    // Sixty samples are 30 seconds in one place, which makes ten visits over the test.
    constexpr int kSamplesPerVisit = 60;
    List<goalType> goalsSeen;
    List<Ref<Door>> doorsOpened;
    // Keyed by UID, because an index in the agent list can come to mean somebody else when the
    // list changes.
    Map<std::string, int> stillFor;
    int worstStill = 0;
    std::string worst;
    const List<Ref<Chunk>> chunks = gc->loadLevel->levelChunks;
    for (int sample = 0; sample < 600; ++sample) {
        if (sample % kSamplesPerVisit == 0) {
            // Stepping by seven spreads the visits out: with ten chunks the order would be 0, 7,
            // 4, 1, 8 and so on.
            place(player, chunks[(sample / kSamplesPerVisit * 7) % chunks.size()]->chunkPos);
        }
        List<Vec2> before;
        for (const Ref<Agent> agent : gc->agentList) {
            before.add(where(agent));
        }
        runFor(kSample);
        // Both bounds are needed: an agent that joined during the sample has no earlier position,
        // and a list that shrank must not be read past its end.
        for (int index = 0; index < before.size() && index < gc->agentList.size(); ++index) {
            const Ref<Agent> agent = gc->agentList[index];
            if (!agent || agent->isPlayer != 0 || agent->dead() || !agent->brain->active) {
                continue;
            }
            goalsSeen.addOnce(agent->mostRecentGoalCode);
            const std::string key = std::to_string(agent->UID);
            // Far from every player a person thinks seldom, and may stand a while before it walks on.
            const bool still = distance(where(agent), before[index]) < 0.02F && agent->pathing == 1 &&
                               distance(where(agent), where(player)) < kNear;
            int& count = stillFor.getOrAdd(key);
            count = still ? count + 1 : 0;
            // Only a new record is described, so the failure message shows the state at the
            // longest standstill.
            if (count > worstStill) {
                worstStill = count;
                worst =
                    fmt::format("[path {} null {} wp {} dest {},{} at {},{} start {},{} blocked {} sub {} active {}] ",
                                agent->pathfindingAI->path ? agent->pathfindingAI->path->waypoints.size() : -1,
                                agent->pathfindingAI->pathNull, agent->pathfindingAI->currentWaypoint,
                                agent->finalDestPosition.x, agent->finalDestPosition.y, where(agent).x, where(agent).y,
                                agent->startingPosition().x, agent->startingPosition().y, agent->isBlockedByDoor,
                                agent->brain->Goals.first()->SubGoals.size() > 0
                                    ? agent->brain->Goals.first()->SubGoals[0]->goalName
                                    : std::string("-"),
                                agent->agentActive) +
                    agent->agentName() + " on " + currentGoal(agent) + " in a " +
                    (agent->startingChunkReal ? agent->startingChunkReal->description : std::string("street"));
            }
        }
        // Doors are looked at once a sample, so one that opens and shuts in between can go unseen.
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            const Ref<Door> door = object ? object->node()->get<Door>() : Ref<Door>();
            if (door && door->open()) {
                doorsOpened.addOnce(door);
            }
        }
    }
    EXPECT_LT(worstStill, kStuckSamples) << worst << " stood still on its way";
    for (const goalType goal :
         {goalType::WanderInOwnedProperty, goalType::Patrol, goalType::Sit, goalType::Sleep, goalType::Idle}) {
        EXPECT_TRUE(goalsSeen.contains(goal)) << "somebody takes goal " << static_cast<int>(goal);
    }
    EXPECT_GT(doorsOpened.size(), 0) << "people open doors on their way";
    EXPECT_EQ(guardsTripped(), 0) << (guardReports().empty() ? std::string() : guardReports().front());
}

// On this floor paths ran between the end of a fence and a bush on the next tile diagonally, through a gap that no
// one strolling fits through, and one wanderer after another stood pushing there for good.
TEST_F(AIFloorTest, WanderersFindNoGapTooNarrowForThemBesideTheHedgesAndFences) {
    constexpr Duration kSample = 0.5s;
    constexpr int kStuckSamples = 20;
    // Measured from where the standstill began and not from the last sample, since somebody
    // pushing against an obstacle may jitter yet get nowhere.
    constexpr float kBarelyMoved = 0.3F;
    const Ref<Agent> player = startGame({.seed = "readme", .floor = 9});
    player->statusEffects->AddStatusEffect("Invincible");
    Map<std::string, Vec2> anchor;
    Map<std::string, int> stillFor;
    std::string stuck;
    for (int sample = 0; sample < 150 && stuck.empty(); ++sample) {
        runFor(kSample);
        for (const Ref<Agent> agent : gc->agentList) {
            if (!agent || agent->isPlayer != 0 || agent->dead() || !agent->brain->active) {
                continue;
            }
            const std::string key = std::to_string(agent->UID);
            Vec2& from = anchor.getOrAdd(key);
            int& count = stillFor.getOrAdd(key);
            // A count of 0 marks somebody new, whose anchor the other branch sets. Creeping by 0.2
            // a sample passes 0.3 on the second one and starts the count again.
            if (agent->pathing == 1 && count > 0 && distance(where(agent), from) < kBarelyMoved) {
                ++count;
            } else {
                from = where(agent);
                count = 1;
            }
            // The anchor's own sample counts as 1, so 21 is reached after twenty more, ten seconds
            // later.
            if (count > kStuckSamples) {
                stuck = fmt::format("{} on {} at {}, {}", agent->agentName(), currentGoal(agent), from.x, from.y);
            }
        }
    }
    EXPECT_EQ(stuck, "");
}

}  // namespace
}  // namespace gorvanth
