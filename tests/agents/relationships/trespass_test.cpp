// Owners who see a trespasser on their ground, in the running game.
#include "agents/agent.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The tiles and the owner's ownerID must carry the same number, or the ground would not count as
// the owner's own.
constexpr int kOwner = 7;

/// Makes the tiles around a point belong to the owner's building.
void ownGround(const Ref<Agent>& owner, Vec2 middle, int radius) {
    // Covers a square of (2 * radius + 1) tiles a side: radius 4 gives 9 by 9, reaching 2.56 from
    // the middle in each direction.
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(middle + Vec2(0.64F * dx, 0.64F * dy));
            tile->owner = kOwner;
            // The tiles also join the owner's starting chunk, so the owner must have been spawned
            // before this is called.
            tile->chunkID = owner->startingChunk();
        }
    }
}

// Follows one record through the whole course: Neutral, then Annoyed with two strikes and a
// running countdown, then Hateful once the countdown is used up. The visitor has to keep turning
// throughout, so both waits go through `fidget`.
TEST_F(GameTest, AnOwnerWarnsATrespasserCountsDownAndTurnsHostile) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> owner = spawnAgent("Shopkeeper", at(2));
    owner->ownerID = kOwner;
    owner->oma->setModProtectsProperty(2);
    ownGround(owner, at(0), 4);
    owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
    Relationships& rels = *owner->relationships;
    const Shared<Relationship> record = rels.GetRelationship(player);
    ASSERT_EQ(rels.GetRel(player), "Neutral");
    int step = 0;
    // Serves as the condition of the first wait and as a plain step of the second, where its
    // result is dropped. The angle grows by 7 and wraps: step 51 gives 357, step 52 gives 4, so
    // two steps running never share an angle.
    const auto fidget = [&] {
        // A visitor who keeps turning is looked at on every tick; one who stands still is skipped.
        player->tr->setRotation(static_cast<float>(++step * 7 % 360));
        return rels.GetRel(player) == "Annoyed";
    };
    ASSERT_TRUE(runUntil(fidget, 5s)) << "the owner takes the visitor for a trespasser";
    EXPECT_EQ(record->relStrikes, 2);
    // Read as soon as the owner turns Annoyed. A value already below 10 shows that the countdown
    // has begun.
    const float started = record->annoyedCountdown;
    EXPECT_LT(started, 10) << "the warning time runs down with every look";
    EXPECT_EQ(owner->justWarnedID, player->agentID);
    EXPECT_TRUE(runUntil(
        [&] {
            fidget();
            return rels.GetRel(player) == "Hateful";
        },
        60s))
        << "once the warning time is up the owner attacks";
    EXPECT_FLOAT_EQ(rels.GetRelHate(player), 5);
    EXPECT_LE(record->annoyedCountdown, 0);
}

// Same scene as the warning test, with the deed as the difference that matters.
TEST_F(GameTest, AVisitorWithTheDeedWalksTheOwnersGroundInPeace) {
    const Ref<Agent> player = startInArena("Soldier");
    give(player, "PropertyDeed");
    const Ref<Agent> owner = spawnAgent("Shopkeeper", at(2));
    owner->ownerID = kOwner;
    owner->oma->setModProtectsProperty(2);
    ownGround(owner, at(0), 4);
    owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
    for (int step = 0; step < 180; ++step) {
        // The turning matters to the result: a visitor standing still is skipped, and the relation
        // would then stay Neutral without the deed having been tested.
        player->tr->setRotation(static_cast<float>(step * 7 % 360));
        runFrames(1);
    }
    EXPECT_EQ(owner->relationships->GetRel(player), "Neutral");
}

TEST_F(GameTest, AGangLeaderWarnsOfThePoliceEvenWhileItsGangIsTalkedTo) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> leader = spawnAgent("Thief", at(2));
    const Ref<Agent> member = spawnAgent("Thief", at(2, 1));
    const Ref<Agent> cop = spawnAgent("Cop", at(2, -2));
    leader->gang = 7;
    member->gang = 7;
    leader->gangLeader = true;
    // The gang is wired by hand in both directions, and each list includes its own holder.
    leader->gangMembers.add(leader);
    leader->gangMembers.add(member);
    member->gangMembers.add(leader);
    member->gangMembers.add(member);
    // Time must pass before the cop is on the active list and the leader can notice it. The two
    // assertions confirm this, so a failure further down concerns the warning itself.
    runFor(0.3s);
    ASSERT_TRUE(gc->activeBrainAgentList.contains(cop));
    ASSERT_TRUE(leader->relationships->EnforcerCheck()) << "the leader sees the cop";

    member->setSomeoneInteracting(true);
    const Shared<Relationship> record = leader->relationships->GetRelationship(player);
    // The record is put into a known state right before the call. With the countdown at 0, the -5
    // expected afterwards can only come from ProtectOwnedLight.
    record->relTypeCode = relStatus::Neutral;
    record->distance = 2;
    record->annoyedCountdown = 0;
    leader->relationships->ProtectOwnedLight(player, record);
    EXPECT_FLOAT_EQ(record->annoyedCountdown, -5) << "the leader said that the police are near";
    EXPECT_FLOAT_EQ(leader->relationships->GetRelHate(player), 0) << "but does not attack";
}

// The scene holds two groups: the player with a near and a far follower, and the boss with a
// henchman. The alerts run in a fixed order, because relations they change persist; the one that
// should have no effect comes first, while the henchman is still Neutral to all concerned.
TEST_F(GameTest, FollowersTakeTheirLeadersSideOnlyNearItAndOnlyWhereAPlayerFights) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> thug = spawnAgent("Thief", at(0, 3));
    const Ref<Agent> bodyguard = spawnAgent("Slum", at(2));
    const Ref<Agent> straggler = spawnAgent("Slum", at(-13));
    const Ref<Agent> boss = spawnAgent("Slum", at(0, 5));
    const Ref<Agent> henchman = spawnAgent("Slum", at(1, 5));
    for (const Ref<Agent>& follower : {bodyguard, straggler}) {
        follower->SetEmployer(player);
    }
    henchman->SetEmployer(boss);
    runFor(0.3s);
    const auto rel = [](const Ref<Agent>& from, const Ref<Agent>& to) { return from->relationships->GetRel(to); };
    // Guards the premise of the straggler's checks: it must be more than 7.4 away, or its staying
    // Neutral would prove nothing about distance.
    ASSERT_GT(distance(straggler->curPosition, player->curPosition), 7.4F);

    boss->relationships->FollowerAlert(thug);
    EXPECT_EQ(rel(henchman, thug), "Neutral") << "a fight between two who are not players";

    thug->relationships->FollowerAlert(player);
    EXPECT_EQ(rel(bodyguard, thug), "Hateful") << "the player's follower defends it";
    EXPECT_GE(bodyguard->relationships->GetRelHate(thug), 5);
    // The thug has struck nobody here, so this mark on the bodyguard comes from the alert alone.
    EXPECT_EQ(bodyguard->justHitByAgent, thug);
    EXPECT_EQ(rel(straggler, thug), "Neutral") << "a follower too far away does not notice";

    // One call moves both sides: the boss's henchman turns on the player and the player's
    // bodyguard on the boss.
    player->relationships->FollowerAlert(boss);
    EXPECT_EQ(rel(henchman, player), "Hateful") << "the victim's follower turns on the player";
    EXPECT_EQ(rel(bodyguard, boss), "Hateful") << "the player's follower joins the player's attack";
    EXPECT_EQ(rel(straggler, boss), "Neutral");
}

TEST_F(GameTest, TheLawGivesOneStrikeForACrimeItSeesAndLetsADeedHolderBe) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    cop->movement->RotateToObject(Ref<PlayfieldObject>(player));
    cop->startingAngle = 180;  // its post faces the player, west of it
    runFor(0.3s);
    ASSERT_TRUE(cop->movement->HasLOSAgent(player));
    Relationships& law = *cop->relationships;
    ASSERT_EQ(law.GetRel(player), "Neutral");

    // The fourth argument separates the cases: with 3 the cop adds a single strike, with 0 it
    // treats the act as an attack and its hate goes to 5.
    law.EnforcerAlert(player, 0, Vec2(), 3, {});
    EXPECT_EQ(law.GetRelationship(player)->relStrikes, 1) << "one strike, whatever the count";

    give(player, "PropertyDeed");
    law.EnforcerAlert(player, 0, Vec2(), 0, {});
    EXPECT_FLOAT_EQ(law.GetRelHate(player), 0) << "the deed's holder is let be";

    // With the deed gone, the same call as before is repeated. The deed is the one difference
    // between hate 0 and hate 5.
    player->inventory->DestroyItem(player->inventory->FindItem("PropertyDeed"));
    law.EnforcerAlert(player, 0, Vec2(), 0, {});
    EXPECT_FLOAT_EQ(law.GetRelHate(player), 5) << "an attack it saw";
}

}  // namespace
}  // namespace gorvanth
