// The war zone: soldiers come out of the start elevator in waves, cannibals climb out of the manholes, and
// cleaning robots follow once the streets fill with bodies and litter.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/elevator.h"
#include "level/level_feelings.h"
#include "level/population/scatter.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Sets the exit spots around the elevator and also the step beside a manhole, so changing it moves
// both.
constexpr float kElevatorOffset = 0.64f;
constexpr float kNearElevator = 14;
// Tested with <= before a wave is sent, so a side with 15 alive can still get 3 more and reach 18.
constexpr int kMostAlive = 15;
constexpr int kOutnumbered = 9;
constexpr float kLitterAge = 3;

struct WarCount {
    int soldiers = 0;
    int soldiersNearExit = 0;
    int opponentCount = 0;
    int cannibalsNearStart = 0;
    int bodies = 0;
    int litter = 0;
};

bool outdoors(Vec2 spot) {
    return !gc->tileInfo->IsIndoors(spot, false);
}

// Takes one snapshot of both lists for a whole turn of WarZone. Without elevatorPos2,
// soldiersNearExit stays 0 and so cannot hold the waves back.
WarCount countTheWar(Vec2 elevatorPos1, std::optional<Vec2> elevatorPos2) {
    WarCount count;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        const Vec2 spot = agent->tr->position().xy();
        if (!agent->dead() && agent->warZoneAgent && agent->agentName() == "Soldier") {
            ++count.soldiers;
            if (elevatorPos2 && distance(spot, *elevatorPos2) < kNearElevator) {
                ++count.soldiersNearExit;
            }
        } else if (!agent->dead() && agent->warZoneAgent && agent->agentName() == "Cannibal") {
            ++count.opponentCount;
            if (distance(spot, elevatorPos1) < kNearElevator) {
                ++count.cannibalsNearStart;
            }
        } else if (agent->dead() && !agent->fellInHole() && !agent->disappeared() && outdoors(spot)) {
            // The dead count whether or not they fought in the war, but those in a hole, vanished
            // or indoors are left out.
            ++count.bodies;
        }
    }
    for (int i = 0; i < gc->itemList.size(); ++i) {
        const Ref<Item> item = gc->itemList[i];
        // A fresh drop is not litter yet: it must be older than kLitterAge. Quest items, keys and
        // safe combinations are left out of the count that calls the robots.
        if (item->timeSinceSpawn > kLitterAge && !item->fellInHole && !item->pickingUp && !item->destroying &&
            !(item->invItem && item->invItem->questItem) && !oneOf(item->itemName(), {"Key", "SafeCombination"}) &&
            outdoors(item->tr->position().xy()) && item->canCleanUp) {
            ++count.litter;
        }
    }
    return count;
}

/// Arms a newcomer to the war and binds it to its gang.
void enlist(const Ref<Agent>& agent, int gang) {
    // countTheWar counts living fighters by this flag. Without it the newcomer would be missing
    // from the totals that limit the waves.
    agent->warZoneAgent = true;
    agent->losCheckAtIntervals = false;
    agent->SetDefaultGoal("WanderFar");
    joinGang(agent, gang, false);
    // Pickup sounds are off only while the weapon is handed over, so the call that turns them back
    // on must follow AddRandWeapon.
    agent->inventory->DontPlayPickupSounds(true);
    agent->inventory->AddRandWeapon();
    agent->inventory->DontPlayPickupSounds(false);
    if (agent->brainUpdate) {
        agent->brainUpdate->activeNextUpdate = true;
    }
}

// Spawns the cannibal on the manhole itself, enlists it, then moves it off the hole. If the spawn
// gives nothing, this one is skipped and the wave goes on.
void sendCannibal(const Ref<ObjectReal>& manhole, int gang) {
    const Vec2 hole = manhole->tr->position().xy();
    const auto cannibal = gc->spawnerMain->SpawnAgent(hole, {}, "Cannibal", {.spawnType = "WarZoneOpponent"});
    if (!cannibal) {
        return;
    }
    cannibal->warZoneOpponent = true;
    cannibal->oma->setRioter(true);
    cannibal->noEnforcerAlert = true;
    enlist(cannibal, gang);
    // The leap is made where the camera can see it, and in every multiplayer game. Otherwise the
    // cannibal is simply placed next to the hole.
    if (cannibal->AgentOnCamera() || gc->multiplayerMode) {
        const Vec2 jumps[] = {{3, 0},       {-3, 0},        {0, 3},        {0, -3},
                              {1.5f, 1.5f}, {-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}};
        // The upper bound of rng::range is exclusive, so this draws 0 to 7, one for each of the
        // eight jumps. Keep the bound equal to the length of the array.
        const Vec2 target = hole + jumps[rng::range(0, 8)];
        cannibal->jumpDirection = target - hole;
        cannibal->jumpSpeed = 8;
        cannibal->pathing = 1;
        cannibal->Jump();
    } else {
        const Vec2 beside[] = {
            {kElevatorOffset, 0}, {-kElevatorOffset, 0}, {0, kElevatorOffset}, {0, -kElevatorOffset}};
        cannibal->tr->setPositionXY(hole + beside[rng::range(0, 4)]);
    }
}

}  // namespace

// Each turn counts the war, calls robots if needed, sends soldiers, lets a frame pass, sends
// cannibals and then waits. The loop has no exit of its own, so it runs until the routine is
// stopped from outside.
Routine LevelFeelings::WarZone() {
    // Holds the stage reached, which only rises: 0, 2, 3, 4. One stage is passed per turn, so a
    // mess of 45 on the first count brings two robots now and one more on each of the next two
    // turns, if the mess stays that high.
    int butlerBots = 0;
    // Without a start elevator the soldiers come out where the players began.
    const Vec2 start =
        gc->elevatorDown ? gc->elevatorDown->tr->position().xy() : gc->startingPoint->tr->position().xy();
    const Vec2 elevatorPos1 = start - Vec2(0, kElevatorOffset);
    const Vec2 elevatorPos1_2 = start + Vec2(-kElevatorOffset, -kElevatorOffset);
    const Vec2 elevatorPos1_3 = start + Vec2(kElevatorOffset, -kElevatorOffset);
    std::optional<Vec2> elevatorPos2;
    if (gc->elevatorUp) {
        elevatorPos2 = gc->elevatorUp->tr->position().xy() - Vec2(0, kElevatorOffset);
    }
    // The manholes are collected once, before the first wave. With none on the level, no cannibals
    // are sent.
    List<Ref<ObjectReal>> manholeList;
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        if (gc->objectRealList[i]->objectName() == "Manhole") {
            manholeList.add(gc->objectRealList[i]);
        }
    }
    while (true) {
        const WarCount count = countTheWar(elevatorPos1, elevatorPos2);
        // The larger of the two counts, not their sum: 20 bodies and 25 pieces of litter make 25,
        // which is still short of the 30 for a third robot.
        const int mess = std::max(count.bodies, count.litter);
        if (butlerBots == 0 && (count.bodies >= 10 || count.litter >= 11)) {
            gc->spawnerMain->SpawnButlerBot();
            gc->spawnerMain->SpawnButlerBot();
            butlerBots = 2;
        } else if (butlerBots == 2 && mess >= 30) {
            gc->spawnerMain->SpawnButlerBot();
            butlerBots = 3;
        } else if (butlerBots == 3 && mess >= 40) {
            gc->spawnerMain->SpawnButlerBot();
            butlerBots = 4;
        }

        // Draws 1 to 3, because the upper bound is exclusive.
        const int k = rng::range(1, 4);
        int numOpponents = 0;
        int soldiersToSend = 0;
        // Two soldiers near the exit or two cannibals near the start hold back both sides for this
        // turn, since both numbers stay 0.
        if (count.soldiersNearExit < 2 && count.cannibalsNearStart < 2) {
            numOpponents = soldiersToSend = k;
            // A side that trails by 9 or more gets a full 3 instead of the draw: with 12 cannibals
            // against 3 soldiers, three soldiers come out even if k is 1.
            if (count.opponentCount - count.soldiers >= kOutnumbered) {
                soldiersToSend = 3;
            }
            if (count.soldiers - count.opponentCount >= kOutnumbered) {
                numOpponents = 3;
            }
        }
        if (soldiersToSend > 0 && count.soldiers <= kMostAlive) {
            // A new number for each wave, so its members share a gang that is separate from
            // earlier waves.
            const int gang = ++Agent::gangCount;
            // Indexed by the soldier's place in the wave, so soldiersToSend must not exceed 3
            // unless more spots are added.
            const Vec2 spots[] = {elevatorPos1, elevatorPos1_2, elevatorPos1_3};
            for (int i = 0; i < soldiersToSend; ++i) {
                const auto soldier = gc->spawnerMain->SpawnAgent(spots[i], {}, "Soldier", {.spawnType = "WarZoneHero"});
                if (soldier) {
                    soldier->warZoneHero = true;
                    enlist(soldier, gang);
                }
            }
        }
        co_await nextFrame();
        // Uses the count taken before the frame's wait, so the soldiers just sent are not in it.
        if (numOpponents > 0 && count.opponentCount <= kMostAlive && !manholeList.empty()) {
            const int gang = ++Agent::gangCount;
            for (int i = 0; i < numOpponents; ++i) {
                // Drawn anew for each cannibal, so one wave may climb out of several manholes or
                // share one.
                const auto manhole = manholeList[rng::range(0, manholeList.size())];
                if (manhole) {
                    sendCannibal(manhole, gang);
                }
            }
        }
        // Waits 6 or 7 seconds; 8 is excluded.
        co_await seconds(static_cast<float>(rng::range(6, 8)));
    }
}

}  // namespace gorvanth
