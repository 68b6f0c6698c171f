/*
 * Builds laser emitter pairs in a running arena and checks the beam between them: the type and
 * colour it takes, and what crossing, breaking, wrenching or switching does to it. One emitter is
 * placed by hand and finds or makes its partner over the next frames, so tests reach the second
 * end through otherLaserEmitter. The placed end holds the laser object, while both ends report
 * whether they are emitting. Alarms are observed through the game's noise list, sampled frame by
 * frame.
 */
#include "world/objects/hazards/laser_emitter.h"

#include <set>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "support/game_test.h"
#include "world/objects/hazards/laser.h"
#include "world/objects/machines/computer.h"

namespace gorvanth {
namespace {

// Shared setup for the pair tests. GoogleTest builds a new fixture object for each test, so the
// alarms remembered here last through several crossings in one test but never reach the next.
class LaserEmitterTest : public GameTest {
protected:
    /// A pair across the arena, three tiles north of its middle, of the kind that the placement number asks for.
    Ref<LaserEmitter> beamAcross(int extraVar) {
        const Ref<ObjectReal> placed = gc->spawnerMain->spawnObjectReal(at(-14, 3), {}, "LaserEmitter", {.myDir = "E"});
        // The number is written only after the spawn call has returned, so the emitter can read it
        // no earlier than the frames run below. Without those frames a test would look at an
        // emitter that has no partner or beam yet.
        placed->extraVar = extraVar;
        runFrames(5);
        return placed.as<LaserEmitter>();
    }

    // Ids of alarms already counted. A noise can stay in the list for several frames, and the set
    // makes it count once however often it is seen.
    std::set<int> heard;

    /// Walks the agent into the beam from one side, and counts the alarms first heard meanwhile.
    int cross(Ref<Agent> agent) {
        // The result is the growth of the set, so an alarm counted in an earlier call adds
        // nothing. One that sounded between calls and is still in the list would count as new,
        // because only this method fills the set.
        const std::size_t before = heard.size();
        // Two tiles north of the beam's row. Starting outside on each call makes a second call a
        // fresh entry, even though the agent was left standing in the beam by the first.
        place(agent, at(0, 5));
        runFrames(3);
        place(agent, at(0, 3));
        // The list is read after each single frame, so an alarm that comes and goes within the
        // five frames is still caught.
        for (int frame = 0; frame < 5; ++frame) {
            runFrames(1);
            for (const Ref<Noise>& noise : gc->noiseList) {
                if (noise && noise->type == "Alarm") {
                    heard.insert(noise->noiseID);
                }
            }
        }
        return static_cast<int>(heard.size() - before);
    }
};

TEST_F(LaserEmitterTest, ThePairSpansTheRoomAndTakesItsTypeFromThePlacement) {
    startInArena("Soldier");
    // Colour channels run from 0 to 1, so the last row's green of 235 out of 255 is about 0.92 and
    // its blue of 4 out of 255 about 0.016.
    const struct {
        int extraVar;
        const char* type;
        Color color;
    } cases[] = {{1, "MetalDetector", {0, 0, 1, 1}},
                 {2, "Explosive", {1, 0, 0, 1}},
                 {3, "Noise", {1, 235.0f / 255, 4.0f / 255, 1}}};
    for (const auto& [extraVar, type, color] : cases) {
        const Ref<LaserEmitter> emitter = beamAcross(extraVar);
        ASSERT_TRUE(emitter->otherLaserEmitter) << type;
        const Ref<LaserEmitter> partner = emitter->otherLaserEmitter;
        EXPECT_TRUE(partner->isOtherEmitter());
        EXPECT_EQ(partner->direction(), "W");
        EXPECT_EQ(emitter->securityType(), type);
        EXPECT_EQ(partner->securityType(), type);
        ASSERT_TRUE(emitter->laser);
        EXPECT_TRUE(emitter->emittingLaser());
        EXPECT_EQ(emitter->laser->laserColor(), color);
        // The beam is 0.24 shorter than the distance between the two ends: with ends 10 units
        // apart its x scale would be 9.76. The plain difference in x is enough because the partner
        // lies due east.
        EXPECT_NEAR(emitter->laser->laserScale().x, partner->tr->position().x - emitter->tr->position().x - 0.24f,
                    0.01f);
        // Switching off at the placed end must drop the laser object and also clear the partner's
        // emitting state. It also leaves the row dark before the next case builds its pair in the
        // same place.
        emitter->LaserOff();
        EXPECT_FALSE(emitter->laser);
        EXPECT_FALSE(partner->emittingLaser());
    }
    expectGuards(0);
}

TEST_F(LaserEmitterTest, ALongPairWithNoPlacedTypeAndNoOwnerStaysDark) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<LaserEmitter> emitter = beamAcross(0);
    ASSERT_TRUE(emitter->otherLaserEmitter);
    // Makes sure this really is a long pair, more than five steps, since the darkness checked
    // below is claimed for that case.
    EXPECT_GT(emitter->stepCount, 5);
    EXPECT_EQ(emitter->securityType(), "");
    EXPECT_FALSE(emitter->laser);
    EXPECT_FALSE(emitter->emittingLaser());
    EXPECT_FALSE(emitter->otherLaserEmitter->emittingLaser());
    // The room's computer knows of no security system to switch off.
    player->statusEffects->AddTrait("TechExpert");
    const Ref<Computer> computer = spawnObject("Computer", at(0, -6), "S").as<Computer>();
    runFrames(3);
    // Puts every object, the emitters included, into the computer's chunk. The missing button then
    // can't be put down to the emitters belonging to another part of the level.
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        object->setStartingChunk(computer->startingChunk());
    }
    computer->interactingAgent = player;
    computer->DetermineButtons();
    EXPECT_FALSE(computer->buttons.contains("TurnOffSecuritySystem"));
    expectGuards(0);
}

TEST_F(LaserEmitterTest, CrossingAnAlarmBeamSoundsTheAlarmAndSwitchesItOff) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<LaserEmitter> emitter = beamAcross(3);
    ASSERT_TRUE(emitter->laser);
    // Exactly one alarm, although the player stays in the beam's row for five frames.
    EXPECT_EQ(cross(player), 1);
    EXPECT_FALSE(emitter->emittingLaser());
    EXPECT_FALSE(emitter->laser);
    // A switch relights it.
    emitter->ToggleLaser();
    EXPECT_TRUE(emitter->laser);
    expectGuards(0);
}

/// Whether the renderer puts anything on the screen.
bool draws(const Ref<SpriteRenderer>& renderer) {
    // Any one of these hides a renderer: no renderer at all, a disabled one, an inactive node or
    // parent, or the sprite named "Clear". Callers therefore needn't know which way a beam was put
    // out.
    return renderer && renderer->enabled() && renderer->node()->activeInHierarchy() &&
           renderer->spriteName() != "Clear";
}

// However the beam goes off, nothing of it is left hanging in the air, and a beam that is lit again glows again.
TEST_F(LaserEmitterTest, ABeamThatGoesOffLeavesNoGlowBehind) {
    const struct {
        int extraVar;
        bool crossed;
        const char* how;
    } cases[] = {
        {3, true, "an alarm beam crossed"}, {2, true, "an explosive beam crossed"}, {3, false, "switched off"}};
    for (const auto& [extraVar, crossed, how] : cases) {
        const Ref<Agent> player = startInArena("Soldier");
        const Ref<LaserEmitter> emitter = beamAcross(extraVar);
        // Kept in a handle of its own because the emitter lets go of its laser when the beam goes
        // off, and the renderers must still be examined after that.
        const Ref<Laser> beam = emitter->laser;
        ASSERT_TRUE(beam) << how;
        EXPECT_TRUE(draws(beam->lineLight)) << how;
        if (crossed) {
            cross(player);
        } else {
            emitter->LaserOff();
        }
        // The beam has two seconds to vanish; only what is left after that counts as a leftover
        // glow.
        runFor(2s);
        EXPECT_FALSE(draws(beam->spr)) << how;
        EXPECT_FALSE(draws(beam->lineLight)) << how << ": the beam's glow still shows";
        if (!crossed) {
            emitter->ToggleLaser();
            // Reads the emitter's laser afresh instead of the old handle, since relighting may use
            // another object.
            ASSERT_TRUE(emitter->laser);
            EXPECT_TRUE(draws(emitter->laser->lineLight)) << "lit again";
            emitter->LaserOff();
        }
        expectGuards(0);
    }
}

TEST_F(LaserEmitterTest, AMetalDetectorLetsTheUnarmedThroughAndWarnsOfTheArmedOncePerSecond) {
    startInArena("Soldier");
    const Ref<LaserEmitter> emitter = beamAcross(1);
    const Ref<Agent> walker = spawnAgent("Slum", at(0, 6));
    walker->ownerID = 5;  // a stranger to the beam's owner
    EXPECT_EQ(cross(walker), 0);
    give(walker, "Pistol");
    EXPECT_EQ(cross(walker), 1);
    EXPECT_TRUE(emitter->emittingLaser());
    // A crossing takes eight frames, about 0.13 seconds at 60 frames a second, so this one falls
    // within a second of the last warning and must stay silent. The beam itself stays lit, unlike
    // an alarm beam.
    EXPECT_EQ(cross(walker), 0);
    expectGuards(0);
}

TEST_F(LaserEmitterTest, CrossingAnExplosivePairBlowsUpBothEnds) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<LaserEmitter> emitter = beamAcross(2);
    const Ref<LaserEmitter> partner = emitter->otherLaserEmitter;
    runFor(2s);
    // Ordinary people keep off the ground under an explosive beam.
    const Shared<PathGrid> grid = PathFinder::active()->grid(0);
    // The tile asked about is in the middle of the beam's row, away from both emitters, so the tag
    // must come from the beam and not from the ground the ends stand on.
    EXPECT_EQ(grid->tag(grid->nodeAt(at(0, 3))), 3);
    cross(player);
    EXPECT_FALSE(emitter->emittingLaser());
    // Both ends are already being destroyed within the few frames of the crossing, but their
    // explosions are only looked for a second later.
    EXPECT_TRUE(emitter->destroying);
    EXPECT_TRUE(partner->destroying);
    runFor(1s);
    EXPECT_TRUE(emitter->spawnedExplosion);
    EXPECT_TRUE(partner->spawnedExplosion);
    EXPECT_EQ(emitter->savedDamagerObject, Ref<PlayfieldObject>(player));
}

TEST_F(LaserEmitterTest, AWrenchTakesTwoSecondsAndLeavesThePairDark) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<LaserEmitter> emitter = beamAcross(3);
    const Shared<InvItem> wrench = give(player, "Wrench");
    const int count = wrench->invItemCount;
    place(player, emitter->tr->position().xy() + Vec2{0.5f, -0.5f});
    emitter->interactingAgent = player;
    emitter->DetermineButtons();
    ASSERT_TRUE(emitter->buttons.contains("UseWrenchToDeactivate"));
    emitter->PressedButton("UseWrenchToDeactivate");
    // One second in, the beam must still be lit; by three seconds it must be out. The two checks
    // bracket the two seconds that the work takes.
    runFor(1s);
    EXPECT_TRUE(emitter->emittingLaser());
    runFor(2s);
    EXPECT_FALSE(emitter->emittingLaser());
    EXPECT_FALSE(emitter->functional());
    EXPECT_FALSE(emitter->otherLaserEmitter->interactable());
    // The job costs 30 of the wrench's count, so one that began at 100 would be left with 70.
    EXPECT_EQ(wrench->invItemCount, count - 30);
    expectGuards(0);
}

TEST_F(LaserEmitterTest, BreakingEitherEndOfAnAlarmPairSoundsTheAlarmAndDarkensIt) {
    startInArena("Soldier");
    for (const bool passiveEnd : {false, true}) {
        const Ref<LaserEmitter> emitter = beamAcross(3);
        ASSERT_TRUE(emitter->laser);
        // The second round breaks the end that holds no laser object, which must still put out the
        // beam held by the other end.
        const Ref<LaserEmitter> broken = passiveEnd ? emitter->otherLaserEmitter : emitter;
        const Ref<Agent> vandal = spawnAgent("Slum", broken->tr->position().xy() + Vec2{0, -1});
        // Set by hand because the damage call below is made directly, with no real blow that could
        // have recorded who struck.
        broken->lastHitByAgent = vandal;
        bool alarm = false;
        // No frame runs before the noise list is read, so the alarm has to sound within this call.
        broken->DamagedObject(vandal, 5);
        for (const Ref<Noise>& noise : gc->noiseList) {
            alarm = alarm || (noise && noise->type == "Alarm");
        }
        EXPECT_TRUE(alarm) << passiveEnd;
        EXPECT_TRUE(broken->destroying) << passiveEnd;
        EXPECT_FALSE(emitter->emittingLaser()) << passiveEnd;
        EXPECT_FALSE(emitter->laser) << passiveEnd;
        runFor(1s);
    }
    expectGuards(0);
}

// A guest's copy takes its place against its wall once the floor is nearly loaded. One that broke on the host as the
// floor was built keeps its wreck then.
TEST_F(LaserEmitterTest, AGuestsCopyOfAWreckedEmitterKeepsTheWreckAsItTakesItsPlace) {
    startInArena("Soldier");
    // From here the game acts as a guest whose floor is not yet loaded, which keeps the copy from
    // taking its place. Both flags are turned back before the test ends.
    gc->serverPlayer = false;
    gc->loadCompleteEarly = false;
    const Ref<ObjectReal> copy = gc->spawnerMain->spawnObjectReal(at(-14, 3), {}, "LaserEmitter", {.myDir = "S"});
    // As the host's state of it says: broken, and with no picture of its own chosen.
    copy->setDestroyed(true);
    copy->ora->NetworkstartingObjectSprite("");
    runFrames(5);
    // The wreck's picture must already show before the copy takes its place; otherwise the last
    // check couldn't tell a kept wreck from one that appeared late.
    ASSERT_EQ(copy->spr->spriteName(), "LaserEmitterBroken");
    gc->loadCompleteEarly = true;
    runFrames(3);
    gc->serverPlayer = true;
    EXPECT_EQ(copy->spr->spriteName(), "LaserEmitterBroken");
    expectGuards(0);
}

TEST_F(LaserEmitterTest, ASwitchReachesBothEndsButOnlyTheActiveEndActsOnce) {
    startInArena("Soldier");
    const Ref<LaserEmitter> emitter = beamAcross(3);
    const Ref<LaserEmitter> partner = emitter->otherLaserEmitter;
    ASSERT_TRUE(emitter->laser);
    // A switch on the passive end alone does nothing.
    partner->LaserOff();
    EXPECT_TRUE(emitter->laser);
    // A switch without a state reaches both ends and toggles the beam once.
    emitter->SwitchLinkOperate("LaserEmitters", "", {});
    runFrames(2);
    EXPECT_FALSE(emitter->laser);
    EXPECT_FALSE(partner->emittingLaser());
    emitter->SwitchLinkOperate("LaserEmitters", "On", {});
    runFrames(2);
    EXPECT_TRUE(emitter->laser);
    EXPECT_TRUE(emitter->emittingLaser());
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
