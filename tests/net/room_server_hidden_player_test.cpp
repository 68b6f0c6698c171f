// A room server's own player hides out of play under the host's colour: the floor's rewards, texts, points and
// enemies are for the players who play, and it counts only when it is the only player.
#include <gtest/gtest.h>

#include "agents/relationships/relationships.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/widgets/clock.h"
#include "hud/widgets/status_text.h"
#include "level/level_feelings.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// Two players in the arena: the first plays, the second takes the place a room server's own player has.
class HiddenServerPlayerTest : public GameTest {
protected:
    void SetUp() override {
        startInArena("Soldier", {.players = 2});
        ASSERT_EQ(gc->playerAgentList.size(), 2);
        playing = gc->playerAgentList[0];
        hidden = gc->playerAgentList[1];
        playing->setPlayerColor(2);
        hide(true);
    }

    void hide(bool on) {
        hidden->setPlayerColor(on ? 1 : 3);
        hidden->steamID = on ? RoomServer::kServerUserId : 0;
        ASSERT_EQ(RoomServer::IsServerPlayer(*hidden), on);
    }

    /// The texts that have come up over the agent since the count of texts was `since`.
    static int textsOver(const Ref<Agent>& agent, int since) {
        int count = 0;
        for (int i = since; i < gc->statusTextList.size(); ++i) {
            count += gc->statusTextList[i]->playfieldObject == agent ? 1 : 0;
        }
        return count;
    }

    Ref<Agent> playing;
    Ref<Agent> hidden;
};

TEST_F(HiddenServerPlayerTest, AWeaponIsNoRewardWhenNoPlayerWhoPlaysCanUseOne) {
    playing->statusEffects->AddTrait("CantUseWeapons");
    SessionDataBig& session = *gc->sessionDataBig;
    const struct {
        bool hidden;
        bool offered;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& row : cases) {
        hide(row.hidden);
        session.newRewardQueue = {"Pistol"};
        gc->quests->questItemsGiven.clear();
        EXPECT_EQ(gc->quests->GetRewardItem(false) == "Pistol", row.offered) << "hidden " << row.hidden;
    }
    // Alone, its traits are the party's, as they always were.
    hidden->statusEffects->AddTrait("CantUseWeapons");
    gc->playerAgentList.remove(playing);
    session.newRewardQueue = {"Pistol"};
    gc->quests->questItemsGiven.clear();
    EXPECT_NE(gc->quests->GetRewardItem(false), "Pistol");
    gc->playerAgentList.insert(0, playing);
}

// A mission that no player earned by its tally, as a target blown up by a stray explosion, goes to a player drawn
// among the living: never to the room server's own, which would take its reward out of play.
TEST_F(HiddenServerPlayerTest, AMissionThatNobodyEarnedGoesToAPlayerWhoPlays) {
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    gc->quests->SetupQuestType("Retrieve", {}, chest, {}, {}, false);
    const Shared<Quest> quest = gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    for (const Ref<Agent>& own : {hidden, playing}) {
        // On a room server the game's own player is the hidden one.
        gc->playerAgent = own;
        for (int draw = 0; draw < 20; ++draw) {
            quest->player = {};
            gc->quests->doPlayerTally(quest);
            ASSERT_EQ(quest->player, playing) << "draw " << draw;
        }
    }
}

TEST_F(HiddenServerPlayerTest, AMissionsLatePointsAndTheClocksExtraTimeGoToThePlayersWhoPlay) {
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    gc->quests->SetupQuestType("Retrieve", {}, chest, {}, {}, false);
    const Shared<Quest> quest = gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    const int playingBefore = gc->sessionData->skillPoints[playing->isPlayer];
    const int hiddenBefore = gc->sessionData->skillPoints[hidden->isPlayer];
    gc->quests->CompleteQuest(playing, quest);
    runFor(0.5s);
    ASSERT_EQ(quest->questStatus, "Done");
    EXPECT_GT(gc->sessionData->skillPoints[playing->isPlayer], playingBefore);
    EXPECT_EQ(gc->sessionData->skillPoints[hidden->isPlayer], hiddenBefore);

    gc->clock->node()->setActive(true);
    gc->clock->timeLeft = 100;
    const int texts = gc->statusTextList.size();
    gc->clock->AddMoreTime(60, true, playing);
    runFor(0.5s);
    EXPECT_EQ(textsOver(playing, texts), 1);
    EXPECT_EQ(textsOver(hidden, texts), 0);
    gc->clock->node()->setActive(false);
}

TEST_F(HiddenServerPlayerTest, TheApeFloorsGorillaHatesOnlyThePlayersWhoPlay) {
    gc->levelFeeling = "PlanetOfApes";
    gc->levelFeelingsScript->StartLevelFeelings();
    const Ref<Agent> gorilla = gc->agentList.find([](Ref<Agent> agent) { return agent->agentName() == "Gorilla"; });
    ASSERT_TRUE(gorilla);
    EXPECT_EQ(gorilla->relationships->GetRelCode(playing), relStatus::Hostile);
    EXPECT_NE(gorilla->relationships->GetRelCode(hidden), relStatus::Hostile);
}

}  // namespace
}  // namespace gorvanth
