#include <gtest/gtest.h>

#include "save/record_fields.h"
#include "save/record_stream.h"
#include "save/save_game_data.h"
#include "support/sample_saved_run.h"

namespace gorvanth {
namespace {

TEST(SavedRunRecordTest, ARunComesBackWithItsArraysColoursSharedTraitsAndDictionary) {
    const Shared<SaveGameData> back = readRecordStream(writeRecordStream(sampleSavedRun())).as<SaveGameData>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->randomSeedLetter, "abc");
    EXPECT_EQ((*back->agentName)[1], "Soldier");
    EXPECT_EQ((*back->agentName)[0], "");
    EXPECT_EQ((*back->health)[1], 72.5f);
    EXPECT_FALSE(back->filled) << "an absent array stays absent";
    EXPECT_EQ((*back->skinColor)[1]->r, 250);
    EXPECT_EQ((*back->skinColor)[1]->a, 255);
    EXPECT_FALSE((*back->skinColor)[0]);
    const List<Shared<Trait>>& traits = *(*back->traitList)[1];
    ASSERT_EQ(traits.size(), 2);
    EXPECT_EQ(traits[0], traits[1]) << "one trait met twice is one record";
    EXPECT_EQ(traits[0]->traitName, "Addict");
    EXPECT_FALSE((*back->traitList)[0]);
    EXPECT_EQ((*(*back->invItemList)[1])[0]->invItemName, "Banana");
    EXPECT_EQ((*back->customCharacterData)[2]->publishedFileID.m_PublishedFileId, 0x1234567890ull);
    ASSERT_TRUE(back->skinNameDic);
    EXPECT_EQ(back->skinNameDic->keys(), (List<std::string>{"p1", "p2"}));
    EXPECT_EQ((*back->skinNameDic)["p1"], "Gold");
    EXPECT_EQ(back->randomListTableObjects[0]->rName, "Guns");
    EXPECT_EQ(back->curLevel, 4);
    EXPECT_EQ(back->continues, 2);
}

TEST(SavedRunRecordTest, ARunThatIsOverCarriesNothingButItsMarkAndTheFourTableLists) {
    const auto over = makeShared<SaveGameData>();
    over->invalidate = true;
    const Shared<SaveGameData> back = readRecordStream(writeRecordStream(over)).as<SaveGameData>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->invalidate);
    EXPECT_FALSE(back->agentName);
    EXPECT_FALSE(back->randomSeedLetter);
    EXPECT_FALSE(back->skinNameDic);
    EXPECT_FALSE(back->challenges);
    EXPECT_TRUE(back->randomListTableKeys.empty());
}

TEST(SavedRunRecordTest, AnArrayOfAnotherLengthIsRefused) {
    using Codec = WireCodec<SaveGameData::Slots<int>>;
    WireValue stored;
    stored.items.resize(SaveGameData::kSlotCount - 1);
    SaveGameData::Slots<int> slots;
    EXPECT_THROW(Codec::set(slots, stored), std::exception);
    stored.items.resize(SaveGameData::kSlotCount, {.integer = 5});
    Codec::set(slots, stored);
    EXPECT_EQ((*slots)[SaveGameData::kSlotCount - 1], 5);
}

TEST(SavedRunRecordTest, ATitleStreamHoldsOneTextOrNothing) {
    EXPECT_EQ(readTextStream(writeTextStream("0;c;4;edd791e04")), "0;c;4;edd791e04");
    EXPECT_EQ(readTextStream(writeTextStream(std::nullopt)), std::nullopt);
    EXPECT_THROW(readTextStream(writeRecordStream(sampleSavedRun())), std::exception);
}

}  // namespace
}  // namespace gorvanth
