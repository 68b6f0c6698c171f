#include <cstdint>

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

/// The sample run with random lists as a floor leaves them: bags that hold their elements once per weight, an element
/// shared by two lists, texts met again as names, gaps in a list of records, and lists of texts and numbers.
Shared<SaveGameData> runWithRandomLists() {
    const auto run = sampleSavedRun();
    const auto element = [](std::string name, int chance) {
        const auto made = makeShared<RandomElement>();
        made->rName = std::move(name);
        made->fastRNameNumber = chance > 1 ? -1 : 7;
        made->rChance = chance;
        return made;
    };
    const auto pistol = element("Pistol", 2);
    const auto shotgun = element("Shotgun", 1);
    const auto guns = run->randomListTableObjects[0];
    guns->rCategory = "Weapons";
    guns->elementListDefinition = {pistol, shotgun};
    guns->elementList = {pistol, pistol, shotgun};
    const auto street = makeShared<RandomList>();
    street->rName = "Street";
    street->rObjectType = "Guns";
    street->elementListDefinition = {shotgun, element("Guns", 3)};
    street->elementList = {street->elementListDefinition[1], shotgun};
    // Gaps, alone and in runs, as a list of records may hold them.
    const auto gaps = makeShared<RandomList>();
    gaps->rName = "Gaps";
    gaps->elementList = {nullptr, pistol, nullptr, nullptr, nullptr, shotgun, nullptr};
    run->randomListTableStaticKeys = {"Street", "Guns", "Gaps"};
    run->randomListTableStaticObjects = {street, guns, gaps};
    run->usedChunks = List<int>{4, 8, 15};
    run->challenges = List<std::string>{"NoGuns", "Pistol"};
    run->chunkPackNames.emplace();
    return run;
}

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

TEST(SavedRunRecordTest, ARunWithItsRandomListsIsWrittenByteForByteInTheStoredLayout) {
    // Saved runs written by earlier builds of the game must read the same, so the writer's output is pinned: any
    // change to the order, the references or the class descriptions shows here.
    const std::string stream = writeRecordStream(runWithRandomLists());
    EXPECT_EQ(stream.size(), 14436u);
    // Builds that named the game's library with another version wrote the same stream but for that text, and their
    // files read the same.
    const std::string library = "Gorvanth, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    ASSERT_NE(stream.find(library), std::string::npos);
    std::string earlier = stream;
    for (std::size_t at = earlier.find(library); at != std::string::npos; at = earlier.find(library, at)) {
        earlier.replace(at, library.size(), "Gorvanth, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    }
    EXPECT_EQ(fnv1a(earlier), 0x5f61604b2fca8aa9ull);
    EXPECT_EQ(writeRecordStream(readRecordStream(stream)), stream);
    EXPECT_EQ(writeRecordStream(readRecordStream(earlier)), stream);
}

TEST(SavedRunRecordTest, ATitleStreamHoldsOneTextOrNothing) {
    EXPECT_EQ(readTextStream(writeTextStream("0;c;4;edd791e04")), "0;c;4;edd791e04");
    EXPECT_EQ(readTextStream(writeTextStream(std::nullopt)), std::nullopt);
    EXPECT_THROW(readTextStream(writeRecordStream(sampleSavedRun())), std::exception);
}

}  // namespace
}  // namespace gorvanth
