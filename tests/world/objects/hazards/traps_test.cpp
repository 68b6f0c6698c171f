/*
 * Sets off mines, dart traps, generators and a killer plant and checks their timing, their
 * explosions and who is blamed. A typical test triggers the object, steps through its countdown
 * frame by frame, then looks for explosions at its position. Those are read from the game's lists
 * a little after destruction begins, because the blast need not exist in the frame in which the
 * object starts to break.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "world/objects/hazards/dart_trap.h"
#include "world/objects/hazards/generator.h"
#include "world/objects/hazards/generator2.h"
#include "world/objects/hazards/killer_plant.h"
#include "world/objects/hazards/mine.h"

namespace gorvanth {
namespace {

// Adds two observers to the game fixture: one finds the explosions an object left, the other
// records its countdown. Neither changes the object, though the second moves the game's time
// forward.
class TrapsTest : public GameTest {
protected:
    /// The explosions of that type that the object left, with what they blame.
    static List<Ref<Explosion>> explosionsAt(Ref<ObjectReal> object, std::string_view type) {
        List<Ref<Explosion>> found;
        for (const Ref<Explosion>& explosion : gc->explosionList) {
            // An explosion belongs to the object if its type matches and it lies within 0.1 units.
            // Objects under test must therefore stand apart, as the two generators at x -4 and 4
            // do.
            if (explosion && explosion->explosionType == type &&
                (explosion->tr->position().xy() - object->tr->position().xy()).length() < 0.1f) {
                found.add(explosion);
            }
        }
        return found;
    }

    /// The numbers that the object counts down through, frame by frame, until it is destroyed or the time is up. The
    /// clock shows a number and then goes down by one, so each step down stands for the number above it.
    std::vector<int> countdownUntilDestroyed(Ref<ObjectReal> object, Duration limit, float* seconds) {
        std::vector<int> shown;
        int last = object->timeCountdownClock;
        // The limit is turned into frames at 60 a second, so 3 seconds allows 180. An object that
        // never breaks ends the loop there instead of hanging the test.
        const int frames = static_cast<int>(limit.count() * 60);
        for (int frame = 0; frame < frames && !object->destroying; ++frame) {
            runFrames(1);
            const int clock = object->timeCountdownClock;
            // Counts each step down, and also the first number seen when the clock was negative
            // before. Going from -1 to 2, 1 and 0 records 3, 2 and 1. A rise from zero or above
            // and a drop below zero are ignored.
            if (clock != last && clock >= 0 && (clock < last || last < 0)) {
                shown.push_back(clock + 1);
            }
            last = clock;
            *seconds = static_cast<float>(frame + 1) / 60;
        }
        return shown;
    }
};

TEST_F(TrapsTest, ATouchedMineCountsThreeTwoOneAndBlowsAndAHitBlowsItAtOnce) {
    const Ref<Agent> player = startInArena();
    const Ref<Mine> mine = spawnObject("Mine", at(4, 0)).as<Mine>();
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->setOff());
    place(player, mine->tr->position().xy());
    float seconds = 0;
    const std::vector<int> shown = countdownUntilDestroyed(mine, 3s, &seconds);
    EXPECT_TRUE(mine->setOff());
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
    // Three numbers in 1.5 seconds, so each shows for half a second.
    EXPECT_NEAR(seconds, 1.5f, 0.1f);
    runFor(0.5s);
    EXPECT_TRUE(mine->destroyed());
    EXPECT_EQ(explosionsAt(mine, "Normal").size(), 1);

    const Ref<Mine> shot = spawnObject("Mine", at(-4, 0)).as<Mine>();
    shot->DamagedObject(player, 1);
    runFor(0.5s);
    EXPECT_TRUE(shot->destroyed());
    const List<Ref<Explosion>> blasts = explosionsAt(shot, "Normal");
    ASSERT_EQ(blasts.size(), 1);
    // The blast names the one who did the damage as its source, so harm from it can be traced to
    // that person.
    EXPECT_EQ(blasts[0]->sourceObject, Ref<PlayfieldObject>(player));
}

TEST_F(TrapsTest, AMineIsSteppedOverByAJumperButNotByAWalker) {
    const Ref<Agent> player = startInArena();
    const Ref<Mine> mine = spawnObject("Mine", at(4, 0)).as<Mine>();
    player->jumped = true;
    place(player, mine->tr->position().xy());
    runFrames(3);
    EXPECT_FALSE(mine->setOff());
    player->jumped = false;
    // The player hasn't moved and still stands on the mine; landing there is what sets it off.
    player->justLandedFrame = true;
    runFrames(2);
    EXPECT_TRUE(mine->setOff());
}

TEST_F(TrapsTest, ADartTrapFiresOneDartTheWayItFacesForEachTrigger) {
    const Ref<Agent> player = startInArena();
    // Rotation is in degrees, counted anticlockwise from north: west is 90 and east 270.
    for (const auto& [facing, angle] : {std::pair{"E", 270.0f}, {"N", 0.0f}, {"W", 90.0f}}) {
        SCOPED_TRACE(facing);
        const Ref<DartTrap> trap = spawnObject("DartTrap", at(-3, 5), facing).as<DartTrap>();
        ASSERT_TRUE(trap);
        const int before = gc->bulletList.size();
        trap->Trap(player);
        // Checked without running a frame, so the dart must be fired within the Trap call itself.
        ASSERT_EQ(gc->bulletList.size(), before + 1);
        const Ref<Bullet> dart = gc->bulletList.last();
        EXPECT_EQ(dart->bulletType, bulletStatus::Dart);
        EXPECT_NEAR(dart->tr->rotation(), angle, 0.01f);
        // Clears the spot, since the next facing is spawned in the same place.
        trap->DestroyMe(true);
        runFrames(2);
    }
}

// Online, the host's dart takes a fresh id, one fired for a client's trigger the client's, so that all copies of a
// dart answer to one id.
TEST_F(TrapsTest, AHostsDartCarriesTheIdItSendsToThePeers) {
    const Ref<Agent> player = startInArena();
    const Ref<DartTrap> trap = spawnObject("DartTrap", at(-3, 5), "E").as<DartTrap>();
    gc->multiplayerMode = true;
    trap->Trap(player);
    const Ref<Bullet> own = gc->bulletList.last();
    ASSERT_EQ(own->bulletType, bulletStatus::Dart);
    // A dart fired by the host itself draws its id from 0 to 9999; below, an id passed in is kept
    // as it is.
    EXPECT_GE(own->bulletNetID, 0);
    EXPECT_LT(own->bulletNetID, 10000);
    trap->FireDart(1234, {}, false);
    EXPECT_EQ(gc->bulletList.last()->bulletNetID, 1234);
    gc->multiplayerMode = false;
}

TEST_F(TrapsTest, AGeneratorWarnsAtFifteenDamageAndExplodesThreeSecondsLaterOrAtOnceAtThirty) {
    const Ref<Agent> player = startInArena();
    const Ref<Generator> warned = spawnObject("Generator", at(-4, 4)).as<Generator>();
    ASSERT_TRUE(warned);
    warned->DamagedObject(player, 15);
    EXPECT_TRUE(warned->startedFlashing);
    EXPECT_FALSE(warned->interactable());
    // Still whole after 2.8 seconds and destroyed by 3.6, which brackets the three-second warning.
    runFor(2.8s);
    EXPECT_FALSE(warned->destroying);
    runFor(0.8s);
    EXPECT_TRUE(warned->destroyed());
    EXPECT_EQ(explosionsAt(warned, "Big").size(), 1);

    const Ref<Generator> smashed = spawnObject("Generator", at(4, 4)).as<Generator>();
    smashed->DamagedObject(player, 30);
    runFor(0.5s);
    EXPECT_TRUE(smashed->destroyed());
    EXPECT_EQ(explosionsAt(smashed, "Big").size(), 1);
}

TEST_F(TrapsTest, AWrenchOnAGeneratorCountsTenDownAndBlamesTheUserWithoutAnOwnerCheck) {
    const Ref<Agent> player = startInArena();
    const Ref<Generator> generator = spawnObject("Generator", at(0, 2)).as<Generator>();
    // The count is given explicitly so that the cost of 30 can be read off below as 70.
    give(player, "Wrench", 100);
    generator->interactingAgent = player;
    generator->DetermineButtons();
    ASSERT_TRUE(generator->buttons.contains("UseWrenchToDetonate"));
    EXPECT_TRUE(generator->playerHasUsableItem(player->inventory->FindItem("Wrench")));
    generator->UseWrenchToDetonate();
    EXPECT_EQ(player->inventory->FindItem("Wrench")->invItemCount, 70);
    // The wrench has plenty left, so it is refused because the countdown has begun, not because it
    // is used up.
    EXPECT_FALSE(generator->playerHasUsableItem(player->inventory->FindItem("Wrench")));
    float seconds = 0;
    const std::vector<int> shown = countdownUntilDestroyed(generator, 12s, &seconds);
    // Ten numbers in ten seconds, one a second, twice as slow as a mine's.
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_NEAR(seconds, 10, 0.1f);
    runFor(0.5s);
    const List<Ref<Explosion>> blasts = explosionsAt(generator, "Big");
    ASSERT_EQ(blasts.size(), 1);
    EXPECT_EQ(blasts[0]->sourceObject, Ref<PlayfieldObject>(player));
    // The user is blamed, yet the blast is marked to skip the ownership check.
    EXPECT_TRUE(blasts[0]->noOwnCheck);
}

TEST_F(TrapsTest, AnOverclockedGeneratorOnlyCountsSevenDownAfterDamageAndExplodesHugely) {
    const Ref<Agent> player = startInArena();
    const Ref<Generator2> generator = spawnObject("Generator2", at(0, 3)).as<Generator2>();
    ASSERT_TRUE(generator);
    generator->DamagedObject(player, 29);
    EXPECT_FALSE(generator->startedFlashing);
    // Even far more damage than breaks an ordinary generator only starts the countdown; this one
    // must not go at once.
    generator->DamagedObject(player, 100);
    EXPECT_TRUE(generator->startedFlashing);
    EXPECT_FALSE(generator->destroying);
    float seconds = 0;
    const std::vector<int> shown = countdownUntilDestroyed(generator, 9s, &seconds);
    EXPECT_EQ(shown, (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_NEAR(seconds, 7, 0.1f);
    runFor(0.5s);
    const List<Ref<Explosion>> blasts = explosionsAt(generator, "Huge");
    ASSERT_EQ(blasts.size(), 1);
    EXPECT_TRUE(blasts[0]->noOwnCheck);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(TrapsTest, AKillerPlantSnapsAtTheNearerOfTwoPeopleInReachAndBitesWhoeverIsInItsJaws) {
    const Ref<Agent> player = startInArena();
    place(player, at(-4, 4));
    const Ref<KillerPlant> plant = spawnObject("KillerPlant", at(0, 4)).as<KillerPlant>();
    ASSERT_TRUE(plant);
    const Vec2 root = plant->tr->position().xy();
    // All three start far from the plant, so it can't snap at one before the others are in place.
    const Ref<Agent> outOfReach = spawnAgent("Slum Dweller", at(6, -6));
    const Ref<Agent> near = spawnAgent("Slum Dweller", at(7, -6));
    const Ref<Agent> nearer = spawnAgent("Slum Dweller", at(8, -6));
    // All three step up at once, and stay.
    const std::pair<Ref<Agent>, Vec2> spots[] = {{outOfReach, {-1.5f, 0}}, {near, {0.9f, 0}}, {nearer, {0, -0.7f}}};
    for (const auto& [agent, offset] : spots) {
        agent->SetBrainActive(true);
        agent->SetTempDontMove(true);
        place(agent, root + offset);
    }
    const float health = nearer->health;
    ASSERT_TRUE(runUntil([&] { return plant->snapping; }, 1s));
    EXPECT_EQ(plant->snappingAtAgent, nearer);
    EXPECT_TRUE(runUntil([&] { return nearer->health < health; }, 1s));
    EXPECT_TRUE(runUntil([&] { return !plant->snapping; }, 1s));
    // The figure compared with is the bitten agent's health at the start. That works because both
    // are of the same type and were unhurt.
    EXPECT_EQ(outOfReach->health, health);

    plant->DamagedObject(player, 30);
    runFor(0.5s);
    EXPECT_TRUE(plant->destroyed());
}

}  // namespace
}  // namespace gorvanth
