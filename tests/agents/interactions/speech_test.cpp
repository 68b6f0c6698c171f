// What agents say, in the running game: stock lines, class lines, and lines nobody can follow.
#include <set>

#include "agents/agent.h"
#include "agents/interactions/dialogue_type.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "hud/widgets/talk_text.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kOwner = 7;

std::string dialogue(std::string_view key) {
    return gc->nameDB->GetName(key, "Dialogue");
}

std::string shownText(const Ref<Agent>& agent) {
    return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
}

TEST_F(GameTest, AnOwnerTellsATrespasserToGetOut) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> owner = spawnAgent("Shopkeeper", at(2));
    owner->ownerID = kOwner;
    owner->oma->setModProtectsProperty(2);
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(at(0) + Vec2(0.64F * dx, 0.64F * dy));
            tile->owner = kOwner;
            tile->chunkID = owner->startingChunk();
        }
    }
    owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
    int step = 0;
    const bool warned = runUntil(
        [&] {
            player->tr->setRotation(static_cast<float>(++step * 7 % 360));
            return !shownText(owner).empty();
        },
        5s);
    ASSERT_TRUE(warned);
    EXPECT_EQ(shownText(owner), dialogue("NA_AnnoyedGetOut")) << "a shopkeeper has no warning of its own";
}

TEST_F(GameTest, EveryLineOfAClassIsSaidOnceBeforeAnyRepeats) {
    startInArena("Soldier");
    ASSERT_TRUE(gc->sessionDataBig->loadedDialogue);
    ASSERT_EQ(gc->sessionDataBig->dialogueTypes.size(), 67);
    const Ref<Agent> soldier = spawnAgent("Soldier", at(3));
    const std::set<std::string> all = {dialogue("Soldier_Interact_1"), dialogue("Soldier_Interact_2"),
                                       dialogue("Soldier_Interact_3"), dialogue("Soldier_Interact_4")};
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> said;
        for (int i = 0; i < 4; ++i) {
            said.insert(soldier->SayDialogue("Interact"));
        }
        EXPECT_EQ(said, all) << "round " << round;
    }
    const std::string said = soldier->SayDialogue("Interact");
    EXPECT_EQ(shownText(soldier), said) << "the line is shown over the speaker";
}

TEST_F(GameTest, SpeechFallsBackAndRewritesByTheSpeakersState) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(3));
    EXPECT_EQ(shopkeeper->SayDialogue("Bought"), dialogue("Shopkeeper_Bought"));
    EXPECT_EQ(shopkeeper->SayDialogue("AnnoyedGetOut"), dialogue("NA_AnnoyedGetOut"));
    EXPECT_EQ(shopkeeper->SayDialogue("NoSuchOccasion"), "E_NoSuchOccasion");

    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(-3));
    ASSERT_TRUE(gorilla->statusEffects->hasTrait("CantSpeakEnglish"));
    EXPECT_FALSE(gorilla->CanUnderstandEachOther(player, true, false));
    EXPECT_TRUE(player->CanUnderstandEachOther(gorilla, true, false)) << "only the speaker's tongue counts";
    EXPECT_FALSE(player->CanUnderstandEachOther(gorilla, false, false));
    EXPECT_EQ(gorilla->SayDialogue("Interact"), dialogue("Gorilla_NonEnglish"));
    give(player, "Translator");
    EXPECT_TRUE(gorilla->CanUnderstandEachOther(player, true, false));
    EXPECT_NE(gorilla->SayDialogue("Thanks"), dialogue("Gorilla_NonEnglish"));

    shopkeeper->oma->setMindControlled(true);
    const std::string controlled = shopkeeper->SayDialogue("StartBattle");
    EXPECT_TRUE(controlled == dialogue("NA_MindControlInteract") || controlled == dialogue("NA_MindControlInteract2"))
        << controlled;

    const Ref<Agent> quiet = spawnAgent("Soldier", at(0, 3));
    quiet->setDead(true);
    quiet->lastSayingTime = -100;
    quiet->Say("Hello");
    EXPECT_LT(quiet->LastSayingPassed(), 1) << "the time is stamped";
    EXPECT_EQ(shownText(quiet), "") << "but the dead say nothing";
}

TEST_F(GameTest, ABubbleFollowsItsSpeakerAndClosesWhenItsTimeIsUp) {
    startInArena("Soldier");
    const Ref<Agent> speaker = spawnAgent("Soldier", at(2));
    speaker->Say("Over here.");
    runFor(1s);
    ASSERT_EQ(shownText(speaker), "Over here.");
    const Ref<TalkText> bubble = speaker->talkText;
    EXPECT_FLOAT_EQ(bubble->canvasGroup->alpha, 1);
    EXPECT_NEAR(bubble->tr->position().x, speaker->tr->position().x, 0.5F);
    EXPECT_GT(bubble->tr->position().y, speaker->tr->position().y);
    runFor(3s);
    EXPECT_FALSE(speaker->hasTalkText);
    EXPECT_FALSE(bubble->fakeActive);
    speaker->Say("Again.");
    speaker->Say("");
    runFor(1s);
    EXPECT_FALSE(speaker->hasTalkText) << "an empty line closes the bubble";
}

TEST_F(GameTest, OnlyAnotherOwnerOfTheSameGroundCountsAsAlreadySayingAStockLine) {
    startInArena("Soldier");
    const Ref<Agent> speaker = spawnAgent("Shopkeeper", at(2));
    const Ref<Agent> listener = spawnAgent("Shopkeeper", at(-2));
    ASSERT_EQ(speaker->startingChunk(), listener->startingChunk());
    speaker->strike1 = "Hands off the till.";
    speaker->ForceSay(speaker->strike1);
    EXPECT_FALSE(listener->SomeoneSaying("Strike1")) << "agents that own nothing share only the mayor's warning";
    speaker->ownerID = kOwner;
    listener->ownerID = kOwner;
    EXPECT_TRUE(listener->SomeoneSaying("Strike1"));
    EXPECT_FALSE(listener->SomeoneSaying("Strike2"));
    EXPECT_FALSE(listener->SomeoneSaying("Hello"));
    listener->ownerID = kOwner + 1;
    EXPECT_FALSE(listener->SomeoneSaying("Strike1"));
}

}  // namespace
}  // namespace gorvanth
