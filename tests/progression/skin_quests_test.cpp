/*
 * Tests quests that unlock character skins: points are added to a quest's counters by agent and
 * title, and a full set of counters opens the skin. The quests live in one shared object, and
 * GetQuest() hands out the live quest, so a pointer fetched once shows later changes. Progress is
 * kept in the lasting session data and merged back into the current definitions on loading. The
 * last test covers only the mapping of titles and needs no running game.
 */
#include "progression/skin_quests.h"

#include "core/session_data_big.h"
#include "menus/characters/character_select_scroll_view.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class SkinQuestsTest : public GameTest {
protected:
    SkinQuests& quests() { return *SkinQuests::Instance(); }
    Shared<SkinQuest> quest(std::string_view agentName) { return quests().GetQuest(agentName); }
    /// Some rules find a quest by its title as character select maps it.
};

TEST_F(SkinQuestsTest, CountersStayInRangeAndASkinUnlocksOnceWhenAllAreFull) {
    startInArena();
    const Shared<SkinQuest> comedian = quest("Comedian");
    ASSERT_TRUE(comedian);
    // The last argument picks the counter, 0 for the first and 1 for the second. Counts are held
    // between 0 and 99999, so -5 from zero stays 0 and 150000 ends at 99999.
    quests().AddSkinQuestPoint("Comedian", -5, "街谭噩梦", 0);
    EXPECT_EQ(comedian->Currentunlockcount, 0);
    quests().AddSkinQuestPoint("Comedian", 150000, "街谭噩梦", 0);
    EXPECT_EQ(comedian->Currentunlockcount, 99999);
    EXPECT_FALSE(comedian->UnlockState) << "the second counter is not full yet";
    // Fills the second counter to exactly its target, which is enough: full means reached, not
    // exceeded.
    quests().AddSkinQuestPoint("Comedian", comedian->MaxUnlockCount1, "街谭噩梦", 1);
    EXPECT_TRUE(comedian->UnlockState);
    EXPECT_TRUE(quests().GetQuestUnlockStateFromAgentName("Comedian"));
    // Drops the first counter below its target again; the unlocked state is not worked out anew
    // from the counters.
    quests().AddSkinQuestPoint("Comedian", -100000, "街谭噩梦", 0);
    EXPECT_TRUE(comedian->UnlockState) << "a skin once unlocked stays so";
    EXPECT_TRUE(gc->sessionDataBig->skinQuests.contains(comedian)) << "the unlock file takes the live quests";

    // A skin of its own comes first, else the upper cruster shares the hobo's.
    EXPECT_EQ(quest("UpperCruster"), quest("Hobo"));
    // An agent without a quest gives an empty pointer, so callers must test the result before
    // using it.
    EXPECT_FALSE(quest("Cop"));
}

TEST_F(SkinQuestsTest, NothingCountsInASandboxAndAFloorGivesOnePointAtItsThreshold) {
    startInArena();
    gc->challenges->add("Sandbox");
    quests().AddSkinQuestPoint("Zombie", 5, "缚僵艾艾", 0);
    EXPECT_EQ(quest("Zombie")->Currentunlockcount, 0);
    gc->challenges->remove("Sandbox");

    const Shared<SkinQuest> courier = quest("Courier");
    // With a threshold of 1 the first delivery would already score, and the loop would not show
    // that deliveries are added up.
    ASSERT_GT(courier->LevelUnlockCount, 1);
    // Goes two deliveries past the threshold: the point is given once, when the count reaches it,
    // and not again for each delivery after that.
    for (int delivery = 1; delivery <= courier->LevelUnlockCount + 2; ++delivery) {
        quests().AddSkinQuestPoint("Courier", 2, 1, "videz", 0);
    }
    EXPECT_EQ(courier->Currentunlockcount, 1);

    // A new run clears the quests of one run, and only those.
    quests().AddSkinQuestPoint("Zombie", 5, "缚僵艾艾", 0);
    // The true argument marks a new run. The courier's count falls to zero, while the zombie's 5
    // points stay.
    quests().OnBeginNewLevel(true);
    EXPECT_EQ(courier->Currentunlockcount, 0);
    EXPECT_EQ(quest("Zombie")->Currentunlockcount, 5);
    // Adding 1 returns 1, so the variable kept under this number was cleared along with the run.
    EXPECT_EQ(quests().AddOrUpdateLevelVariable(2, 1), 1);
}

TEST_F(SkinQuestsTest, StoredProgressIsMergedUnderTheCurrentDefinition) {
    startInArena();
    auto stored = makeShared<SkinQuest>();
    stored->AgentName = "Gorilla";
    stored->Name = "斗战胜佛";
    stored->Currentunlockcount = 7;
    // Deliberately lower than the stored count of 7. If loading kept this old target, the quest
    // would be full and the skin would open wrongly.
    stored->MaxUnlockCount = 1;
    auto renamed = makeShared<SkinQuest>();
    renamed->AgentName = "Mafia";
    renamed->Name = "AnOldTitle";
    renamed->Currentunlockcount = 4;
    // LoadSkinQuestData() takes stored progress from this list, so it has to be replaced before
    // the call.
    gc->sessionDataBig->skinQuests = {stored, renamed};
    quests().LoadSkinQuestData();
    EXPECT_EQ(quest("Gorilla")->Currentunlockcount, 7);
    EXPECT_GT(quest("Gorilla")->MaxUnlockCount, 7) << "targets come from the definition";
    EXPECT_FALSE(quest("Gorilla")->UnlockState);
    // Stored progress needs both the agent and the title to match; the 4 points under the old
    // title are not carried over.
    EXPECT_EQ(quest("Mafia")->Currentunlockcount, 0) << "another title is another quest";
}

TEST_F(SkinQuestsTest, TheSkinsThatNoQuestEarnsAreOpenFromTheStartAndTheOthersWaitForTheirQuests) {
    startInArena();
    // The titles that the picker shows, reverse-filtered as it asks.
    for (const std::string_view title : {"引福童子", "招财童子", "图薇", "夏日特调", "冰萃柠檬", "vuzi", "柯曼德",
                                         CharacterSelectScrollView::kPellwynTitle.data()}) {
        EXPECT_TRUE(quests().GetQuestUnlockStateFromName(title)) << title;
    }
    for (const std::string_view title : {"斗战胜佛", "街谭噩梦", "缚僵艾艾", ""}) {
        // These titles belong to quests that nobody has advanced in this game, so they are still
        // closed.
        EXPECT_FALSE(quests().GetQuestUnlockStateFromName(title)) << title;
    }
}

// Every channel's title of the hacker's mascot skin leads to the one quest title; other titles stay as they are.
TEST(SkinTitlesTest, TheMascotTitlesOfEveryChannelLeadToThePlatformsTitle) {
    using View = CharacterSelectScrollView;
    for (const std::string_view title :
         {View::kPellwynTitle, View::kMorvatteTitle, View::kDraskolTitle, View::kSkelginTitle}) {
        // The platform's own title is among the inputs and maps to itself, so filtering a title
        // twice does no harm.
        EXPECT_EQ(View::PellwynSkinCNNameReverseFilter(title), View::kPellwynTitle) << title;
    }
    EXPECT_EQ(View::PellwynSkinCNNameReverseFilter("vovo"), "vovo");
    // The forward direction changes a title only for a sales channel; with none set, the title
    // comes back as it went in.
    EXPECT_EQ(View::PellwynSkinCNNameFilter(View::kPellwynTitle), View::kPellwynTitle) << "no sales channel here";
    EXPECT_EQ(View::PellwynSkinCNNameFilter("vovo"), "vovo");
}

}  // namespace
}  // namespace gorvanth
