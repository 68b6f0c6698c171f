// Noticing others on the AI update: who is worth a look, how often, and what a look at a friend's body starts.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/widgets/talk_text.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// A watcher and another person a few tiles apart on the bare arena floor, both standing still. The watcher looks all
/// round, so that the way it faces does not matter.
class SightingTest : public GameTest {
protected:
    // The base SetUp runs before startInArena and the two spawns. The watcher stands at 2 and the
    // other at -2 on the same row, so they are four steps apart.
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        watcher = standing("Slum", 2);
        other = standing("Slum", -2);
    }

    Ref<Agent> standing(std::string type, float east) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(east, 3));
        agent->SetBrainActive(false);
        return agent;
    }

    // The record is looked up afresh on each call because one test replaces `watcher` and `other`
    // halfway. Writes through the returned pointer reach the watcher's own record: dueLook relies
    // on this to set the counter that LastSaw then reads.
    Shared<Relationship> record() const { return watcher->relationships->GetRelationship(other); }

    /// One call of the brain update's look at `other`, which needs the other's brain to be on.
    bool look() {
        // Both flags are set again before each call, so a look does not depend on what the
        // previous one left behind.
        watcher->relationships->lastSawGoalSpecial = true;
        watcher->notMovedSinceLastAIUpdate = false;
        other->brain->active = true;
        watcher->relationships->LastSaw(other);
        // The brain goes off again at once, so that the other keeps still in tests that run frames
        // after a look.
        other->brain->active = false;
        return record()->hasLOS;
    }

    /// A look on a call in which the pair's counter comes round, so that it is not put off to save time.
    bool dueLook() {
        // A counter that starts at 0 lets the third call see, so 2 stands just before that call.
        // This holds while the watcher is not fighting someone else, when a look takes six calls
        // to come round.
        record()->lastSawTimer = 2;
        return look();
    }

    Ref<Agent> player;
    Ref<Agent> watcher;
    Ref<Agent> other;
};

// All rows use the same pair, so each row sets relation, owners, chunks and following anew. Rows
// that expect no sight may follow rows that had it, which also proves that a due look clears
// hasLOS and hasLOS360 and does not merely leave them unset.
TEST_F(SightingTest, OnlySomeOthersAreWorthALook) {
    constexpr int kChunk = 5;
    struct Row {
        const char* what;
        const char* relation;
        int watcherOwner;
        int tileOwner;
        bool inWatchersChunk;
        bool follows;
        bool seen;
    };
    const Row rows[] = {
        {"a neutral stranger", "Neutral", 0, 0, true, false, false},
        {"someone it hates", "Hateful", 0, 0, true, false, true},
        {"an annoyed one on its ground", "Annoyed", 3, 3, true, false, true},
        {"an annoyed one on another owner's ground", "Annoyed", 3, 4, true, false, false},
        {"an annoyed one on a public tile of an owner of the whole building", "Annoyed", 99, 0, true, false, true},
        {"the same in another chunk", "Annoyed", 99, 0, false, false, false},
        {"the one it follows", "Neutral", 0, 0, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        watcher->relationships->SetRelInitial(other, row.relation);
        watcher->ownerID = row.watcherOwner;
        watcher->setStartingChunk(kChunk);
        watcher->followingNum = row.follows ? other->agentID : 0;
        other->curOwnerTile = row.tileOwner;
        // kChunk + 1 is simply a different chunk. The row "the same in another chunk" differs from
        // the one before it in this value alone, so the chunk decides its result.
        other->curChunk = row.inWatchersChunk ? kChunk : kChunk + 1;
        EXPECT_EQ(dueLook(), row.seen);
        EXPECT_EQ(record()->hasLOS360, row.seen);
        // Position and distance are compared after a sighting only; for the other rows nothing is
        // claimed about what the record holds.
        if (row.seen) {
            EXPECT_FLOAT_EQ(record()->lastSawPosition.x, other->curPosition.x);
            EXPECT_NEAR(record()->distance, distance(watcher->curPosition, other->curPosition), 0.001F);
        }
    }
}

TEST_F(SightingTest, AStrangerIsLookedAtEveryThirdCallAndEverySixthWhileTheWatcherFightsSomeoneElse) {
    other->frozen = true;  // a frozen person is always worth a look
    // Six calls cover two rounds of three or one round of six, and the string shows which of them
    // saw: "..x..x" means the third and the sixth.
    const auto pattern = [&] {
        std::string seen;
        for (int call = 0; call < 6; ++call) {
            seen += look() ? 'x' : '.';
        }
        return seen;
    };
    record()->lastSawTimer = 0;
    EXPECT_EQ(pattern(), "..x..x");
    // The counter is not reset here. The pattern before ended on a call that saw, so this one also
    // begins at the start of a round, and its single sighting falls on the sixth call.
    watcher->isBattling = true;
    watcher->hasOpponent = true;
    watcher->opponent = player;
    EXPECT_EQ(pattern(), ".....x");
    watcher->opponent = other;
    EXPECT_EQ(pattern(), "xxxxxx") << "its own opponent it watches on every call";
}

TEST_F(SightingTest, AFriendsBodyIsSearchedForItsKillerUnlessTheWatcherIsZombified) {
    struct Row {
        std::string kind;
        bool zombified;
        bool searches;
    };
    // The loop adds 3 before use, so the watchers stand at -3, 0 and 3 with their friend one step
    // further east. Every row needs a new pair, because the friend dies in it and
    // didDeadBodySearch stays on the record.
    float east = -6;
    // The second row is a Zombie by type without the zombified flag and still searches, so the
    // flag decides and not the kind.
    for (const Row& row : {Row{"Slum", false, true}, Row{"Zombie", false, true}, Row{"Slum", true, false}}) {
        SCOPED_TRACE(row.kind + (row.zombified ? " zombified" : ""));
        watcher = standing(row.kind, east += 3);
        other = standing("Slum", east + 1);
        watcher->zombified = row.zombified;
        watcher->relationships->SetRelInitial(other, "Aligned");
        // The hits are credited to the player before the damage, since the death has to find its
        // killer there. The assertion on killedByAgent checks that this worked before the look is
        // judged.
        other->justHitByAgent2 = player;
        other->lastHitByAgent = player;
        other->statusEffects->ChangeHealth(-500);
        ASSERT_TRUE(other->dead());
        ASSERT_EQ(other->killedByAgent, player);
        dueLook();
        EXPECT_EQ(record()->didDeadBodySearch, row.searches);
    }
}

TEST_F(SightingTest, AWarningIsTakenBackOnceTheWarnedOneIsNoLongerWarned) {
    // Lines come from the name database by key, so the comparison holds whatever the wording is.
    // The rows call this while they are built, which needs the running game that SetUp started.
    const auto line = [](const std::string& key) { return gc->nameDB->GetName(key, "Dialogue"); };
    struct Row {
        const char* what;
        bool guardsMayor;
        std::string shown;
        bool takenBack;
    };
    const Row rows[] = {
        {"an owner's warning", false, line("NA_AnnoyedGetOut"), true},
        {"a mayor's guard's warning is an owner's here", true, line("NA_AnnoyedGetOut"), true},
        {"the mayor's own warning is left", true, line("NA_MugMayor"), false},
        {"other words are left", false, line("NA_Strike1"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        watcher->guardingMayor = row.guardsMayor;
        watcher->Say(row.shown);
        ASSERT_TRUE(watcher->talkText);
        ASSERT_EQ(watcher->talkText->TextString(), row.shown);
        watcher->justWarnedID = other->agentID;
        // A plain look is enough here. Four such calls in a row must all clear justWarnedID,
        // though the counter cannot come round on each of them, so taking a warning back does not
        // wait for a due look.
        look();
        // The ID is cleared in every row, also where the words stay; -1 stands for nobody warned.
        EXPECT_EQ(watcher->justWarnedID, -1);
        runFrames(2);
        EXPECT_EQ(watcher->talkText->isActive, !row.takenBack);
    }
}

}  // namespace
}  // namespace gorvanth
