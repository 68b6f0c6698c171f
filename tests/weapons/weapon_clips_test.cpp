/*
 * Plays the melee swing and gun shot clips on small hand-built node trees, with no agent or weapon
 * present, and checks the events and scales they produce. An event log sits on the same node as
 * the animator and stamps each event with the game time, so a test can play a clip, run frames and
 * then compare times. The melee tests also tie the widest scale of a swing to the sweep bands that
 * MeleeColliders derives from it.
 */
#include "weapons/weapon_clips.h"

#include "engine/animation/animator.h"
#include "support/engine_test.h"
#include "weapons/melee_colliders.h"

namespace gorvanth {
namespace {

struct TimedEvent {
    std::string name;
    float time = 0;
};

struct EventLog : Component {
    void onAnimationEvent(std::string_view event) override { events.add({std::string(event), Time::time()}); }

    // Gives -1 for an event that was not logged. Less the start time that is a negative number, so
    // a missing event fails the ordering checks instead of passing unnoticed.
    float timeOf(std::string_view name) const {
        const int index = events.findIndex([&](const TimedEvent& event) { return event.name == name; });
        return index < 0 ? -1 : events[index].time;
    }

    List<TimedEvent> events;
};

/// A container shaped like the body's melee rig, with the swing clips on it.
class WeaponClipsTest : public EngineTest {
protected:
    WeaponClipsTest() {
        melee = container->addChild("MeleeContainer2")->addChild("Melee");
        melee->addChild("MeleeArm1", {0.16f, 0});
        melee->addChild("MeleeArm2", {0.12f, 0});
        animator->setClips(meleeSwingClips());
    }

    // Declared before the log and the animator because members are initialised in declaration
    // order and both are added to this node.
    Ref<Node> container = Node::create("MeleeContainer");
    Ref<Node> melee;
    Ref<EventLog> log = container->add<EventLog>();
    Ref<Animator> animator = container->add<Animator>();
};

// The swing speeds go from 5 down to the duster's 2, slowed to 0.8 times by a lunge.
constexpr float kSlowestSpeed = 2 * 0.8f;

TEST_F(WeaponClipsTest, EverySwingOpensClosesAndEndsByItsOwnEventsBeforeTheFailsafe) {
    const struct {
        const char* clip;
        bool fist;
    } rows[] = {{"Melee-Punch", true},        {"Melee-PunchBig", true}, {"Melee-SwingClawBig", true},
                {"Melee-SwingClawMed", true}, {"Melee-Knife", false},   {"Melee-SwingShort", false},
                {"Melee-Dust", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clip);
        log->events.clear();
        animator->speed = kSlowestSpeed;
        animator->play(row.clip, 0);
        const float start = Time::time();
        float widest = 0;
        for (int frame = 0; frame < 60 && log->timeOf("stopMeleeAnim") < 0; ++frame) {
            runFrames(1);
            widest = std::max(widest, melee->localScale().x);
            // The arms shrink as their parent grows, which keeps their size in the container at 1:
            // with the parent at 2, an arm must be at 0.5.
            EXPECT_NEAR(melee->childAt(0)->localScale().x * melee->localScale().x, 1, 0.001f);
        }
        const float opened = log->timeOf("SetCanDamage") - start;
        const float closed = log->timeOf("SetCantDamage") - start;
        const float again = log->timeOf("SetCanAttackAgain") - start;
        const float ended = log->timeOf("stopMeleeAnim") - start;
        EXPECT_GE(opened, 0);
        EXPECT_GT(closed, opened);
        EXPECT_GT(again, closed);
        EXPECT_GT(ended, again);
        EXPECT_LT(ended, 1);
        // A fist clip has to stretch to about 2.9 to reach band 10, a blade clip to 1.45 to reach
        // band 5.
        const int topBand = row.fist ? MeleeColliders::FistBand(widest) : MeleeColliders::BladeBand(widest);
        EXPECT_EQ(topBand, row.fist ? 10 : 5) << "widest reach " << widest;
        EXPECT_NEAR(melee->localScale().x, 1, 0.001f);
    }
}

TEST_F(WeaponClipsTest, TheSweepBandsFollowTheScaleOfTheSwing) {
    // Pairs such as 1.449 and 1.45, or 2.89 and 2.9, sit on either side of a band's edge, and 3.5
    // shows that the fist bands stop at 10.
    const struct {
        float scale;
        int fist;
        int blade;
    } rows[] = {{1, 1, 1},    {1.15f, 1, 2}, {1.3f, 2, 3},  {1.449f, 2, 4}, {1.45f, 2, 5},
                {1.7f, 4, 5}, {2.1f, 6, 5},  {2.89f, 9, 5}, {2.9f, 10, 5},  {3.5f, 10, 5}};
    for (const auto& row : rows) {
        EXPECT_EQ(MeleeColliders::FistBand(row.scale), row.fist) << row.scale;
        EXPECT_EQ(MeleeColliders::BladeBand(row.scale), row.blade) << row.scale;
    }
}

TEST_F(WeaponClipsTest, EveryShotEndsByTellingTheGun) {
    const Ref<Node> gunContainer = Node::create("GunContainer");
    gunContainer->addChild("GunContainer2");
    const Ref<EventLog> shots = gunContainer->add<EventLog>();
    const Ref<Animator> shooter = gunContainer->add<Animator>();
    shooter->setClips(gunShotClips());
    for (const char* clip :
         {"Gun-Shoot", "Gun-Shoot-Forward", "GunForward-1", "GunForward-2", "Item-Push", "Item-Push-2"}) {
        // Without this the event of the previous clip would answer for the next one.
        shots->events.clear();
        shooter->play(clip, 0);
        runFor(0.3s);
        EXPECT_GE(shots->timeOf("stopShootAnim"), 0) << clip;
    }
}

}  // namespace
}  // namespace gorvanth
