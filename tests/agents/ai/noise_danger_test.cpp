// Noises and danger zones in a running floor: how far and how long a noise is heard, and who is inside a zone.
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/danger_rel.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "goals_fixture.h"
#include "level/spawner_main.h"

namespace gorvanth {
namespace {

using NoiseTest = GameTest;

// The distance goes up in steps and not in proportion to the volume: 0.2 and 0.7 both give 1.92,
// while 0.8 already gives 4.7. A volume of 0 still makes a noise, with a distance of 1.28.
TEST_F(NoiseTest, TheVolumeGivesTheHearingDistance) {
    startInArena();
    const std::pair<float, float> rows[] = {{0, 1.28F}, {0.2F, 1.92F}, {0.7F, 1.92F}, {0.8F, 4.7F},
                                            {1, 7.4F},  {3, 10.8F},    {4, 24}};
    for (const auto& [volume, distance] : rows) {
        const Ref<Noise> noise = gc->spawnerMain->SpawnNoise({at(2), 0}, volume, {}, "");
        ASSERT_TRUE(noise);
        EXPECT_FLOAT_EQ(noise->noiseDistance, distance) << "volume " << volume;
    }
}

// Follows one noise through its life: state 0 when spawned, state 1 but still listed after 0.3 s,
// and gone by 1.3 s. It is registered twice, in noiseList and under its ID in noiseDic, and both
// entries have to go.
TEST_F(NoiseTest, ANoiseIsAudibleBrieflyAndGoneAfterItsLifetime) {
    startInArena();
    const Ref<Noise> noise = gc->spawnerMain->SpawnNoise({at(2), 0}, 1, {}, "");
    ASSERT_TRUE(noise);
    EXPECT_TRUE(gc->noiseList.contains(noise));
    EXPECT_EQ(gc->noiseDic[noise->noiseID], noise);
    EXPECT_EQ(noise->state, 0);
    runFor(300ms);
    EXPECT_EQ(noise->state, 1);
    EXPECT_TRUE(gc->noiseList.contains(noise));
    runFor(1s);
    EXPECT_FALSE(gc->noiseList.contains(noise));
    EXPECT_FALSE(gc->noiseDic.contains(noise->noiseID));
}

using DangerTest = GameTest;

// The zone is spawned on the bystander itself, so it stands inside from the start. A few frames
// are enough for the zone to enter both of its danger lists and for one relation to be made that
// points back at the zone.
TEST_F(DangerTest, AnAgentInsideAMajorZoneAvoidsItUntilTheZoneGoes) {
    startInArena();
    const Ref<Agent> bystander = spawnAgent("Worker", at(4));
    const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(bystander, "Major", "Normal");
    ASSERT_TRUE(zone);
    runFrames(3);
    EXPECT_TRUE(bystander->dangers.contains(zone));
    EXPECT_TRUE(bystander->dangersAvoid.contains(zone));
    ASSERT_EQ(bystander->dangerRels.size(), 1);
    EXPECT_EQ(bystander->dangerRels[0]->myDanger, zone);

    zone->DestroyMe(false);
    // No frame runs between DestroyMe and these checks, so the call itself has to clear the
    // agent's list, its relation, its hasDanger flag and the floor's list.
    EXPECT_FALSE(bystander->dangers.contains(zone));
    EXPECT_EQ(bystander->dangerRels.size(), 0);
    EXPECT_FALSE(bystander->hasDanger);
    EXPECT_FALSE(gc->dangerList.contains(zone));
}

// Nobody destroys this zone. It is still listed 2.5 s after it was spawned and gone by 3.5 s, from
// the general list and from the one for zones without a collider.
TEST_F(DangerTest, ATimedZoneRemovesItself) {
    startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(4));
    const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(fighter, "ReallyMinor", "Large");
    ASSERT_TRUE(zone);
    EXPECT_TRUE(gc->dangerListNoCollider.contains(zone));
    runFor(2500ms);
    EXPECT_TRUE(gc->dangerList.contains(zone));
    runFor(1s);
    EXPECT_FALSE(gc->dangerList.contains(zone));
    EXPECT_FALSE(gc->dangerListNoCollider.contains(zone));
}

using DangerAssessmentTest = GoalsTest;

// Calls AssessDanger by hand with the watcher turned away, toward the zone and away again. The
// seen flag on the watcher's relation to the zone is what carries the notice over to the last of
// these.
TEST_F(DangerAssessmentTest, AZoneSeenOnceStaysNoticedOutOfSightAndItsHateComesOnce) {
    startInArena();
    const Ref<Agent> watcher = spawnAgent("Worker", at(-3));
    const Ref<Agent> bomber = spawnAgent("Worker", at(-1));
    assign(watcher, makeShared<Goal>());
    assign(bomber, makeShared<Goal>());
    const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(bomber, "Major", "Huge");
    ASSERT_TRUE(zone);
    runFrames(3);
    ASSERT_EQ(watcher->dangerRels.size(), 1) << "inside the zone";
    const Ref<BrainUpdate> driver = watcher->brainUpdate;
    const auto assess = [&] {
        // Cleared before each call, so that a true result comes from this assessment and is not
        // left over from an earlier one.
        driver->topDanger = {};
        driver->AssessDanger(zone);
        return driver->topDanger == zone;
    };

    watcher->node()->setRotation(180);  // looking away, to the west
    EXPECT_FALSE(assess()) << "a major zone is noticed only when seen";
    // The watcher stands at x -3 and the bomber at -1, so rotation 0, east, faces the source of
    // the zone and 180 turns away from it.
    watcher->node()->setRotation(0);
    // Fixes the amount as not zero; with a hate of 0 the sums below would hold even if nothing
    // were added.
    ASSERT_EQ(zone->dangerHate, 5);
    const float hateBefore = watcher->relationships->GetRelationship(bomber)->relHate;
    EXPECT_TRUE(assess());
    EXPECT_TRUE(watcher->dangerRels[0]->seen);
    EXPECT_EQ(watcher->relationships->GetRelationship(bomber)->relHate, hateBefore + zone->dangerHate);
    watcher->node()->setRotation(180);
    // The same pose gave false before the zone was seen and gives true now. The hate stays at
    // hateBefore + 5; a second helping would make it + 10.
    EXPECT_TRUE(assess());
    EXPECT_EQ(watcher->relationships->GetRelationship(bomber)->relHate, hateBefore + zone->dangerHate);

    // The zone has been seen by now, so this shows that noFlee outweighs the seen flag.
    zone->noFlee = true;
    EXPECT_FALSE(assess()) << "nobody runs from a zone that is not to be fled";
}

}  // namespace
}  // namespace gorvanth
