/*
 * Checks the two floor objects that lead into a hole: a hatch that opens and shuts again, and a
 * manhole whose cover comes off for good. The hatch and its hole point at each other, and the
 * hatch switches the hole's node on and off as it opens and shuts. A manhole depends on the
 * controller's level theme, challenges and level feeling, so the tests set these after the arena
 * has started and before the manhole spawns. Whether it stays in the level is settled during the
 * spawn itself, while the opening in a war zone takes a few frames more.
 */
#include "world/objects/furniture/trap_door.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/furniture/manhole.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/hole.h"

namespace gorvanth {
namespace {

class TrapDoorTest : public GameTest {};

TEST_F(TrapDoorTest, ATriggeredHatchOpensItsHoleAndShutsOnceTheHoleHasBeenEmptyForTwoAndAHalfSeconds) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<TrapDoor> trapDoor = spawnObject("TrapDoor", at(0, 4)).as<TrapDoor>();
    ASSERT_TRUE(trapDoor->hole);
    EXPECT_FALSE(trapDoor->hole->node()->activeSelf());
    EXPECT_TRUE(trapDoor->hole->trapDoor == trapDoor);
    EXPECT_TRUE(trapDoor->hackable());

    trapDoor->Trap(player);
    EXPECT_TRUE(trapDoor->opened);
    EXPECT_TRUE(trapDoor->hole->node()->activeSelf());
    EXPECT_FALSE(trapDoor->hackable());
    // The two waits bracket the limit of 2.5 seconds: at 2.3 the hatch must still be open, and at
    // 2.3 + 0.4 = 2.7 it must be shut.
    runFor(2.3s);
    EXPECT_TRUE(trapDoor->opened);
    runFor(0.4s);
    EXPECT_FALSE(trapDoor->opened);
    EXPECT_FALSE(trapDoor->hole->node()->activeSelf());
    EXPECT_TRUE(trapDoor->hackable());

    // Someone still down the hole keeps it open, however long that takes.
    trapDoor->OpenTrapDoor(false, false, false);
    ASSERT_TRUE(trapDoor->opened);
    // The count is set by hand in place of an agent falling in. Four seconds is well past the
    // usual 2.5, so only this count can be holding the hatch open.
    trapDoor->hole->agentsInHole = 1;
    runFor(4s);
    EXPECT_TRUE(trapDoor->opened);
    trapDoor->hole->agentsInHole = 0;
    // Two frames are enough here: the time has already run out while the hole was occupied, and no
    // new wait starts when it empties.
    runFrames(2);
    EXPECT_FALSE(trapDoor->opened);
    expectGuards(0);
}

TEST_F(TrapDoorTest, TheHackedHatchOffersOneButtonThatOpensIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<TrapDoor> trapDoor = spawnObject("TrapDoor", at(0, 4)).as<TrapDoor>();
    // The agent is put in place by hand, as the hack itself is not played out. Pressing the button
    // must end the interaction as well as open the hatch.
    trapDoor->interactingAgent = player;
    trapDoor->DetermineButtons();
    ASSERT_EQ(trapDoor->buttons, List<std::string>{"OpenTrapDoor"});
    trapDoor->PressedButton("OpenTrapDoor");
    EXPECT_TRUE(trapDoor->opened);
    EXPECT_FALSE(trapDoor->interactingAgent);
    // An open hatch ignores another request.
    trapDoor->openTime = 1;
    trapDoor->ObjectAction("OpenTrapDoor", "", 0, player, {});
    // The 1 written above is a mark: a request that restarted the opening would have replaced it.
    EXPECT_EQ(trapDoor->openTime, 1);
}

// The hatch is never opened here, so being over a hole depends on where the agent stands and not
// on the hatch being open.
TEST_F(TrapDoorTest, AnAgentOnTheHatchIsOverAHoleUntilItStepsOff) {
    const Ref<Agent> player = startInArena("Soldier");
    spawnObject("TrapDoor", at(0, 4));
    place(player, at(0, 4));
    runFrames(3);
    EXPECT_TRUE(player->overHole);
    place(player, at(0, 1));
    runFrames(3);
    EXPECT_FALSE(player->overHole);
}

class ManholeTest : public GameTest {};

// Theme 3 keeps its manhole without any help, theme 0 loses it, and theme 1 keeps it only because
// of the "MixedUpLevels" challenge.
TEST_F(ManholeTest, AManholeOutsideDowntownLeavesTheLevelUnlessTheLevelIsMixedUpOrAWarZone) {
    startInArena("Soldier");
    const struct {
        int theme;
        const char* challenge;
        bool stays;
    } cases[] = {{3, "", true}, {0, "", false}, {1, "MixedUpLevels", true}};
    float east = -4;
    for (const auto& [theme, challenge, stays] : cases) {
        gc->levelTheme = theme;
        // Clearing first keeps a challenge from an earlier row out of the next one.
        gc->challenges->clear();
        if (*challenge != '\0') {
            gc->challenges->add(challenge);
        }
        const Ref<ObjectReal> manhole = spawnObject("Manhole", at(east, 4));
        // The manholes stand three tiles apart, at -4, -1 and 2, so they do not get in each
        // other's way.
        east += 3;
        EXPECT_EQ(gc->objectRealList.contains(manhole), stays) << theme << challenge;
    }
}

TEST_F(ManholeTest, TheCoverComesOffOnceAndLeavesAHole) {
    startInArena("Soldier");
    // Under another theme the manhole could leave the level during its spawn, and there would be
    // no cover to take off.
    gc->levelTheme = 3;
    const Ref<Manhole> manhole = spawnObject("Manhole", at(0, 4)).as<Manhole>();
    ASSERT_TRUE(gc->objectRealList.contains(manhole));
    EXPECT_FALSE(manhole->opened());
    manhole->HoleAppear();
    EXPECT_TRUE(manhole->opened());
    ASSERT_TRUE(manhole->hole);
    EXPECT_FALSE(manhole->objectSprite->meshRenderer->enabled());
    const Ref<Hole> first = manhole->hole;
    // The second call must be ignored: a new hole would leave the first one behind with nothing
    // pointing to it.
    manhole->HoleAppear();
    EXPECT_TRUE(manhole->hole == first);
    // A manhole uncovered during play is open but does not count as a normal hole, unlike one in a
    // war zone.
    EXPECT_FALSE(manhole->normalHole());
    expectGuards(0);
}

TEST_F(ManholeTest, InAWarZoneEveryManholeOpensAfterLoadAndShowsAsAHole) {
    startInArena("Soldier");
    // The feeling has to be set before the spawn, as the manhole opens by itself in the frames
    // right after it.
    gc->levelFeeling = "WarZone";
    const Ref<Manhole> manhole = spawnObject("Manhole", at(0, 4)).as<Manhole>();
    runFrames(3);
    EXPECT_TRUE(manhole->opened());
    EXPECT_TRUE(manhole->normalHole());
    EXPECT_EQ(manhole->objectRealRealName, gc->nameDB->GetName("Hole", "Object"));
    gc->levelFeeling.clear();
}

}  // namespace
}  // namespace gorvanth
