/*
 * Pins the byte layout of the record streams that saves are kept in, and checks that reading
 * undoes writing. The helpers lengthPrefixed, int32 and littleEndian put streams together by hand,
 * so that a test can compare the writer's bytes with a fixed layout or give the reader a form of
 * its own choosing. sampleUnlockFile supplies a filled record that the tests write, extend, damage
 * and read back. Equality is often asked of the stream as well as of the members, because two
 * records can look alike in memory and still differ in shared entries or in absent texts.
 */
#include "save/record_stream.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/math/random.h"
#include "engine/ui/text/utf8.h"
#include "items/inv_item_light.h"
#include "level/content/spawner_basic.h"
#include "progression/high_score.h"
#include "progression/skin_quests.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "save/record_fields.h"
#include "save/save_configs.h"
#include "support/sample_saved_run.h"

namespace gorvanth {
namespace {

// The length takes a single byte, which the format allows up to 127; from 128 on it spreads a
// length over several bytes. The type name of the string list used below is exactly 127 bytes
// long, so a longer name would need another helper. An empty text gives one zero byte.
std::string lengthPrefixed(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

// Lowest byte first, and four bytes whatever the value: int32(1) gives 01 00 00 00 and int32(-1)
// gives ff ff ff ff.
std::string int32(int value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast to unsigned gives a negative value its two's complement bits, and the mask
        // leaves one byte of them per step.
        bytes.push_back(static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xff));
    }
    return bytes;
}

// Covers the awkward cases in one record: an entry reached from two places, null entries, an empty
// inner list, empty texts, negative numbers and a second item that stays unset. Several tests
// compare with these exact values, so a change here has to be carried into them.
Shared<UnlockSaveData> sampleUnlockFile() {
    auto data = makeShared<UnlockSaveData>();
    auto first = makeShared<Unlock>("Soldier", "Agent", true, 10, 2, 3);
    first->cancellations = {"NoGuns", ""};
    data->unlocks = {first, makeShared<Unlock>("Floor2", "Floor", false)};
    // The first loadout holds the same object as the unlock list, not a copy, and three null
    // slots; the second loadout is empty.
    data->loadoutList = {{first, nullptr, nullptr, nullptr}, {}};
    data->customCharacterSlots = {"", "Hero"};
    data->storedItem = makeShared<InvItemLight>();
    data->storedItem->invItemName = "Pistol";
    data->storedItem->weaponCode = weaponType::WeaponProjectile;
    data->storedItem->hierarchy = 2.5f;
    data->storedItem->chunks = {3, -4};
    data->nuggets = -7;
    data->finishedTutorial = true;
    data->currentVersion = "Alpha 28d";
    return data;
}

// Ids are given out in the order in which things are first met: 1 the root, 2 the library, 3 "A",
// 4 the empty type, 5 the list, 6 its item array, 7 "x". The list is only referred to inside the
// root and follows after it, and its array follows in the same way. The leading zero byte needs a
// string built with an explicit length, since a plain literal would end there.
TEST(RecordStreamTest, AConfigurationIsWrittenInTheStandardLayout) {
    auto config = makeShared<ConfigSaveData>();
    config->configName = "A";
    config->activeElements = {"x", ""};
    const std::string list =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    // The empty type and the empty item are one text, written once and referred to again.
    const std::string expected =
        std::string("\x00", 1) + int32(1) + int32(-1) + int32(1) + int32(0) +  // header
        "\x0c" + int32(2) + lengthPrefixed("Gorvanth, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") +  //
        "\x05" + int32(1) + lengthPrefixed("ConfigSaveData") + int32(3) + lengthPrefixed("configName") +
        lengthPrefixed("configType") + lengthPrefixed("activeElements") + "\x01\x01\x03" + lengthPrefixed(list) +
        int32(2) +  // the root's members
        "\x06" + int32(3) + lengthPrefixed("A") + "\x06" + int32(4) + lengthPrefixed("") + "\x09" +
        int32(5) +  // values
        "\x04" + int32(5) + lengthPrefixed(list) + int32(3) + lengthPrefixed("_items") + lengthPrefixed("_size") +
        lengthPrefixed("_version") + std::string("\x06\x00\x00\x08\x08", 5) + "\x09" + int32(6) + int32(2) +
        int32(2) +                                                                                    // the list
        "\x11" + int32(6) + int32(2) + "\x06" + int32(7) + lengthPrefixed("x") + "\x09" + int32(4) +  // its items
        "\x0b";
    // The comparison covers every byte, so a change in the order of members or in the numbering of
    // ids fails here even if the reader would still accept the result.
    EXPECT_EQ(writeRecordStream(config), expected);
}

TEST(RecordStreamTest, AnUnlockFileComesBackWholeWithItsSharedEntries) {
    const auto read = readRecordStream(writeRecordStream(sampleUnlockFile())).as<UnlockSaveData>();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->unlocks.size(), 2);
    EXPECT_EQ(read->unlocks[0]->unlockName, "Soldier");
    EXPECT_EQ(read->unlocks[0]->cost, 10);
    EXPECT_EQ(read->unlocks[0]->cancellations, (List<std::string>{"NoGuns", ""}));
    EXPECT_FALSE(read->unlocks[1]->unlocked);
    ASSERT_EQ(read->loadoutList.size(), 2);
    EXPECT_EQ(read->loadoutList[0].size(), 4);
    // Identity matters here, not equal content: if the reader made a second object for the
    // reference, a later change to the unlock would not reach the loadout.
    EXPECT_TRUE(read->loadoutList[0][0] == read->unlocks[0]);
    EXPECT_FALSE(read->loadoutList[0][3]);
    EXPECT_TRUE(read->loadoutList[1].empty());
    EXPECT_EQ(read->customCharacterSlots, (List<std::string>{"", "Hero"}));
    ASSERT_TRUE(read->storedItem);
    EXPECT_FALSE(read->storedItem2);
    EXPECT_EQ(read->storedItem->invItemName, "Pistol");
    EXPECT_EQ(read->storedItem->weaponCode, weaponType::WeaponProjectile);
    EXPECT_EQ(read->storedItem->hierarchy, 2.5f);
    EXPECT_EQ(read->storedItem->chunks, (List<int>{3, -4}));
    EXPECT_EQ(read->nuggets, -7);
    EXPECT_TRUE(read->finishedTutorial);
    EXPECT_EQ(read->currentVersion, "Alpha 28d");
    // The sample does not set this text, so it has to come back empty rather than fail the read.
    EXPECT_EQ(read->lastDailyRun, "");

    // The version can be absent altogether, which differs from an empty text; the absence has to
    // survive the round trip.
    auto noVersion = sampleUnlockFile();
    noVersion->currentVersion.reset();
    EXPECT_FALSE(readRecordStream(writeRecordStream(noVersion)).as<UnlockSaveData>()->currentVersion);
}

TEST(RecordStreamTest, SkinQuestsAreNamedAsTheNestedClassTheyAreAndOldFilesStillRead) {
    auto data = sampleUnlockFile();
    auto quest = makeShared<SkinQuest>();
    quest->AgentName = "Zombie";
    quest->Currentunlockcount = 12;
    data->skinQuests = {quest};
    const std::string stream = writeRecordStream(data);
    const std::string library = "Gorvanth, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The list's type name carries the class name inside it, so a renamed class shows up in two
    // forms: here within the brackets, and alone in the class's own record.
    const auto listOf = [&](std::string_view name) {
        return lengthPrefixed("System.Collections.Generic.List`1[[" + std::string(name) + ", " + library + "]]");
    };
    ASSERT_NE(stream.find(listOf("SkinQuests+SkinQuest")), std::string::npos);
    ASSERT_NE(stream.find(lengthPrefixed("SkinQuests+SkinQuest")), std::string::npos);

    // A file written while the class still went by its own name alone.
    std::string old = stream;
    // Each replacement swaps the length byte together with the name, because the new text is
    // shorter: 20 becomes 9 for the class name, and 122 becomes 111 for the list. Swapping the
    // name alone would make the reader take following bytes as part of the text.
    for (const auto& [now, before] : {std::pair{listOf("SkinQuests+SkinQuest"), listOf("SkinQuest")},
                                      std::pair{lengthPrefixed("SkinQuests+SkinQuest"), lengthPrefixed("SkinQuest")}}) {
        old.replace(old.find(now), now.size(), before);
    }
    for (const std::string& file : {stream, old}) {
        const auto read = readRecordStream(file).as<UnlockSaveData>();
        ASSERT_TRUE(read);
        ASSERT_EQ(read->skinQuests.size(), 1);
        EXPECT_EQ(read->skinQuests[0]->AgentName, "Zombie");
        EXPECT_EQ(read->skinQuests[0]->Currentunlockcount, 12);
        // Whichever name came in, the nested one goes out, so an old file turns into the current
        // form at its next save.
        EXPECT_EQ(writeRecordStream(read), stream);
    }
}

// The sample has two unlocks and this test adds a third, so two records have to find their members
// through the description given with the first. The member name "cancellations" stands in for that
// description: one occurrence means that it was written once.
TEST(RecordStreamTest, AClassIsDescribedOnceAndItsLaterRecordsReferToThatDescription) {
    auto data = sampleUnlockFile();
    data->unlocks.add(makeShared<Unlock>("Floor3", "Floor", true));
    const std::string stream = writeRecordStream(data);
    const auto count = [&](std::string_view text) {
        int found = 0;
        // The search resumes one byte after the last hit, so overlapping hits would count too.
        for (std::size_t at = stream.find(text); at != std::string::npos; at = stream.find(text, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("cancellations"), 1);
    const auto read = readRecordStream(stream).as<UnlockSaveData>();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->unlocks.size(), 3);
    EXPECT_EQ(read->unlocks[1]->unlockName, "Floor2");
    EXPECT_EQ(read->unlocks[2]->unlockName, "Floor3");
    EXPECT_TRUE(read->unlocks[2]->unlocked);
    EXPECT_EQ(writeRecordStream(read), stream);
}

TEST(RecordStreamTest, ThousandsOfRecordsMetAgainAndAgainComeBackSharedAsTheyWere) {
    // More than any saved run holds, so that the writer's tables grow whatever stream it wrote last.
    constexpr int kEntries = 20000;
    auto data = makeShared<UnlockSaveData>();
    for (int i = 0; i < kEntries; ++i) {
        data->unlocks.add(makeShared<Unlock>("Entry" + std::to_string(i), "Trait", i % 2 == 0, i, 0, 0));
    }
    // Spreads the references over the whole list instead of running through it in order. Loadout
    // 1, slot 2 gives 7919 + 209458 = 217377, and modulo 20000 that is entry 17377. The four slots
    // of a loadout land on different entries, and the largest sum, about 39.9 million, stays well
    // within an int.
    const auto pick = [](int loadout, int slot) { return (loadout * 7919 + slot * 104729) % kEntries; };
    // 5000 loadouts of four slots make 20000 references to entries that the unlock list already
    // holds.
    for (int loadout = 0; loadout < kEntries / 4; ++loadout) {
        data->loadoutList.add({});
        for (int slot = 0; slot < 4; ++slot) {
            data->loadoutList.last().add(data->unlocks[pick(loadout, slot)]);
        }
    }
    const std::string stream = writeRecordStream(data);
    const auto read = readRecordStream(stream).as<UnlockSaveData>();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->unlocks.size(), kEntries);
    EXPECT_EQ(read->unlocks[14321]->unlockName, "Entry14321");
    EXPECT_EQ(read->unlocks[14321]->cost, 14321);
    ASSERT_EQ(read->loadoutList.size(), kEntries / 4);
    for (int loadout = 0; loadout < kEntries / 4; ++loadout) {
        for (int slot = 0; slot < 4; ++slot) {
            // An assertion rather than an expectation, so that one broken reference table stops
            // the test at its first wrong slot instead of reporting thousands.
            ASSERT_TRUE(read->loadoutList[loadout][slot] == read->unlocks[pick(loadout, slot)])
                << loadout << " " << slot;
        }
    }
    EXPECT_EQ(writeRecordStream(read), stream);
}

/// A text met again is referred to, and texts alike in all but one character, or in their first eight, stay apart.
TEST(RecordStreamTest, EachTextIsWrittenOnceAndNeverTakenForAnother) {
    // The entries have to differ from one another, since the size check below counts one full text
    // for each. The one that ends in a zero byte is built with its length of 8; without it the
    // text would stop at "Soldier" and repeat an earlier entry.
    const List<std::string> texts{"",
                                  "a",
                                  "b",
                                  "Slot",
                                  "Slot2",
                                  "Slot3",
                                  "SlotSlot",
                                  "SlotSlotA",
                                  "SlotSlotB",
                                  "Alpha 28dA",
                                  "Alpha 28dB",
                                  "aAlpha 28d",
                                  "Soldier",
                                  "Soldier ",
                                  std::string("Soldier\0", 8),
                                  std::string(40, 'x') + "1",
                                  std::string(40, 'x') + "2"};
    const auto streamOf = [](const List<std::string>& slots) {
        auto data = makeShared<UnlockSaveData>();
        data->customCharacterSlots = slots;
        return writeRecordStream(data);
    };
    // The second half repeats the first in the same order, so by then each text has an id to refer
    // to.
    List<std::string> twice = texts;
    twice.addAll(texts);
    const std::string stream = streamOf(twice);
    const auto read = readRecordStream(stream).as<UnlockSaveData>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->customCharacterSlots, twice);
    constexpr std::size_t kReference = 5;  // a kind byte and the id
    // With 17 texts the doubled list may be larger by 17 * 5 = 85 bytes and no more. The sum works
    // out because counts and ids have a fixed width: a longer list changes their values but not
    // their size.
    EXPECT_EQ(stream.size(), streamOf(texts).size() + texts.size() * kReference)
        << "the second time, each is referred to";
}

TEST(RecordStreamTest, MembersThatTheStreamLacksReadAsZero) {
    // A configuration whose class knows only its name: the list stays empty.
    const std::string stream = std::string("\x00", 1) + int32(1) + int32(-1) + int32(1) + int32(0) + "\x0c" + int32(2) +
                               lengthPrefixed("Old") + "\x05" + int32(1) + lengthPrefixed("ConfigSaveData") + int32(1) +
                               lengthPrefixed("configName") + "\x01" + int32(2) + "\x06" + int32(3) +
                               lengthPrefixed("Mine") + "\x0b";
    const auto read = readRecordStream(stream).as<ConfigSaveData>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->configName, "Mine");
    EXPECT_TRUE(read->activeElements.empty());
}

TEST(RecordStreamTest, DamagedAndForeignStreamsAreRefused) {
    const std::string good = writeRecordStream(sampleUnlockFile());
    // Cuts the stream at every length from nothing up to one byte short. The last of these lacks
    // only the closing record, so a reader that stopped once the root was complete would fail
    // here.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_ANY_THROW(readRecordStream(std::string_view(good).substr(0, length))) << length;
    }
    std::string foreign = writeRecordStream(makeShared<ConfigSaveData>());
    // Both names are 14 bytes long, so the length byte in front stays right and the unknown class
    // is the only thing wrong with the stream.
    foreign.replace(foreign.find("ConfigSaveData"), 14, "SomeOtherClass");
    EXPECT_ANY_THROW(readRecordStream(foreign));
    std::string huge = writeRecordStream(makeShared<ConfigSaveData>());
    // The last 0x11 byte opens the record of the list's item array. One byte of kind and four of
    // id come before its length, hence the offset of 5. The array then claims 2147483647 items
    // that the stream does not hold, and the reader has to refuse it.
    huge.replace(huge.rfind('\x11') + 5, 4, int32(0x7fffffff));
    EXPECT_ANY_THROW(readRecordStream(huge));
}

TEST(RecordStreamTest, AClassRecordInsideAnotherUnderItsIdIsRefused) {
    // The member of the configuration is a second class record that takes the outer one's id while the outer one is
    // still being read.
    const std::string header =
        std::string("\x00", 1) + int32(1) + int32(-1) + int32(1) + int32(0) + "\x0c" + int32(2) + lengthPrefixed("Old");
    // Takes id 1, which the outer record below already holds. The outer one declares its member as
    // a plain object, so a whole class record may stand where the text would be.
    const std::string inner = "\x05" + int32(1) + lengthPrefixed("ConfigSaveData") + int32(1) +
                              lengthPrefixed("configName") + "\x01" + int32(2) + "\x06" + int32(3) +
                              lengthPrefixed("x");
    const std::string outer = "\x05" + int32(1) + lengthPrefixed("ConfigSaveData") + int32(1) +
                              lengthPrefixed("configName") + "\x02" + int32(2) + inner + "\x0b";
    try {
        readRecordStream(header + outer);
        // Reached only if the read returned, which means that the repeated id went unnoticed.
        ADD_FAILURE() << "the stream was taken";
    } catch (const std::exception& error) {
        // The message is compared because another refusal, such as one over the member's type,
        // would also throw and hide a lost check on ids.
        EXPECT_TRUE(contains(error.what(), "an object id appears twice")) << error.what();
    }
}

TEST(RecordStreamTest, ATextThatIsNotUtf8ReadsWithReplacementCharactersAndIsWrittenAsUtf8) {
    // Holds sequences of two, three and four bytes, all of which have to pass through unchanged.
    const std::string valid = "Gr\xc3\xbc\xc3\x9f \xe4\xbd\xa0 \xf0\x9f\x98\x80";
    // One case for each way to break the encoding: a byte that never occurs, a lead byte without
    // its continuation, an overlong form, a surrogate, a value above the highest code point, and a
    // continuation byte without a lead.
    const std::string invalid[] = {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80x"};
    const auto withName = [](const std::string& name) {
        auto data = makeShared<ConfigSaveData>();
        data->configName = name;
        return data;
    };
    EXPECT_EQ(readRecordStream(writeRecordStream(withName(valid))).as<ConfigSaveData>()->configName, valid);
    for (const std::string& bad : invalid) {
        // A file written by another hand, with the bytes as they came: the rest of the file is still read.
        std::string stream = writeRecordStream(withName("a" + std::string(bad.size(), '#') + "b"));
        // The placeholder has as many bytes as the damaged text that takes its place, so the
        // length in front still fits: a bad text of two bytes goes in for "##". Only the encoding
        // is wrong after that, not the structure.
        stream.replace(stream.find(std::string(bad.size(), '#')), bad.size(), bad);
        const auto read = readRecordStream(stream).as<ConfigSaveData>();
        ASSERT_TRUE(read) << testing::PrintToString(bad);
        // The letters on both sides have to survive, so a replacement may not swallow a valid
        // neighbour. This matters where the bad text ends in an unfinished sequence and "b"
        // follows directly.
        EXPECT_TRUE(read->configName.starts_with("a") && read->configName.ends_with("b"));
        // These three bytes are the replacement character U+FFFD in UTF-8.
        EXPECT_NE(read->configName.find("\xef\xbf\xbd"), std::string::npos) << testing::PrintToString(bad);
        EXPECT_TRUE(engine::isValidUtf8(read->configName));
        // What the game writes of such a text is readable, the bytes replaced.
        const auto back = readRecordStream(writeRecordStream(withName("a" + bad + "b"))).as<ConfigSaveData>();
        ASSERT_TRUE(back) << testing::PrintToString(bad);
        EXPECT_NE(back->configName.find("\xef\xbf\xbd"), std::string::npos) << testing::PrintToString(bad);
    }
}

// A null record and an empty text both read as "" in memory. What tells them apart has to be
// remembered beside the members, or a file would change merely by being loaded and saved.
TEST(RecordStreamTest, ATextThatIsNotThereAndAnEmptyOneStayApartThroughAReadAndAWrite) {
    const std::string list =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    // A configuration in the format's standard layout, as the format's other writers leave it: no name, an empty
    // type, and a list of no text, an empty text and "x".
    const std::string fixture =
        std::string("\x00", 1) + int32(1) + int32(-1) + int32(1) + int32(0) + "\x0c" + int32(2) +
        lengthPrefixed("Gorvanth, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") + "\x05" + int32(1) +
        lengthPrefixed("ConfigSaveData") + int32(3) + lengthPrefixed("configName") + lengthPrefixed("configType") +
        lengthPrefixed("activeElements") + "\x01\x01\x03" + lengthPrefixed(list) + int32(2) + "\x0a" + "\x06" +
        int32(3) + lengthPrefixed("") + "\x09" + int32(4) + "\x04" + int32(4) + lengthPrefixed(list) + int32(3) +
        lengthPrefixed("_items") + lengthPrefixed("_size") + lengthPrefixed("_version") +
        std::string("\x06\x00\x00\x08\x08", 5) + "\x09" + int32(5) + int32(3) + int32(3) + "\x11" + int32(5) +
        int32(3) + "\x0a" + "\x09" + int32(3) + "\x06" + int32(6) + lengthPrefixed("x") + "\x0b";
    const auto read = readRecordStream(fixture).as<ConfigSaveData>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->configName, "");
    // The first item was null and the second a reference to the empty text with id 3, yet both
    // look the same here; only the comparison of the written stream below shows the difference.
    EXPECT_EQ(read->activeElements, (List<std::string>{"", "", "x"}));
    EXPECT_TRUE(writeRecordStream(read) == fixture) << "written again, each text keeps its form";

    // A text that the game fills in is written as it is now.
    read->configName = "Mine";
    // The name was null in the file but is filled now. The remembered form must not win over the
    // current value, or the new name would be lost at the next save.
    const auto again = readRecordStream(writeRecordStream(read)).as<ConfigSaveData>();
    EXPECT_EQ(again->configName, "Mine");
    // A record that no stream gave writes its empty texts as empty texts.
    const auto fresh = makeShared<ConfigSaveData>();
    // Id 3 is the first one free after the root and the library, so this finds the empty name
    // written out as a text of its own.
    EXPECT_NE(writeRecordStream(fresh).find("\x06" + int32(3) + lengthPrefixed("")), std::string::npos);
}

// Follows the null or empty state of a text through TextsNotThere, which is asked by the field's
// index in the registered class rather than by its name.
TEST(RecordStreamTest, ANewSpawnerLeavesOutTheTextsThatItHasNotAndKeepsThoseThatAFileHeldEmpty) {
    const auto fresh = makeShared<SpawnerBasic>();
    const auto read = readRecordStream(writeRecordStream(fresh)).as<SpawnerBasic>();
    ASSERT_TRUE(read);
    const RecordClass& fields = RecordRegistry::instance().of(*read);
    // Looks the position up by name, so the test does not depend on the order in which the class
    // registers its fields; an unknown name gives -1.
    const auto indexOf = [&](std::string_view name) {
        for (int i = 0; i < std::ssize(fields.fields); ++i) {
            if (fields.fields[static_cast<std::size_t>(i)].name == name) {
                return i;
            }
        }
        return -1;
    };
    for (const char* name :
         {"extraVarString", "extraVarString2", "extraVarString3", "extraVarString4", "direction", "defaultGoal"}) {
        EXPECT_EQ(TextsNotThere::howRead(*read, indexOf(name), -1), TextsNotThere::Read::Null) << name;
    }
    EXPECT_NE(TextsNotThere::howRead(*read, indexOf("spawnerName"), -1), TextsNotThere::Read::Null)
        << "a text that the class gives as empty stays empty";

    // A file that holds one of them as an empty text keeps it so.
    const auto marked = makeShared<SpawnerBasic>();
    // A marker makes the text easy to find in the stream. Left alone, the member would be written
    // as null and there would be no text to alter.
    marked->extraVarString = "#";
    std::string stream = writeRecordStream(marked);
    // The two bytes of "#" with its length, 01 23, become the single byte 00. The stream gets
    // shorter by one and stays readable, since its records refer to one another by id and not by
    // position.
    stream.replace(stream.find(lengthPrefixed("#")), 2, lengthPrefixed(""));
    const auto held = readRecordStream(stream).as<SpawnerBasic>();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->extraVarString, "");
    // A second round trip shows that the writer kept the empty form, and that the neighbouring
    // text, which the file left null, was not changed along with it.
    const auto again = readRecordStream(writeRecordStream(held)).as<SpawnerBasic>();
    EXPECT_EQ(TextsNotThere::howRead(*again, indexOf("extraVarString"), -1), TextsNotThere::Read::Empty);
    EXPECT_EQ(TextsNotThere::howRead(*again, indexOf("extraVarString2"), -1), TextsNotThere::Read::Null);
}

// A stream may still read after the damage, so success and a thrown std::exception both count as
// passing. A crash or an exception of another type fails the test.
TEST(RecordStreamTest, FlippedBytesNeverCrashTheReader) {
    const std::string good = writeRecordStream(sampleUnlockFile());
    // The fixed seed lets a failing round be repeated.
    engine::Random random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string bad = good;
        const int flips = random.range(1, 4);
        for (int i = 0; i < flips; ++i) {
            // The upper bound of range is exclusive: the position stays below the size, the flips
            // number one to three, and the new byte may take any value from 0 to 255, at times the
            // one already there.
            const int at = random.range(0, static_cast<int>(bad.size()));
            bad[static_cast<std::size_t>(at)] = static_cast<char>(random.range(0, 256));
        }
        try {
            readRecordStream(bad);
        } catch (const std::exception&) {
        }
    }
}

/// The bytes of a number as the stream stores it, lowest first.
std::string littleEndian(std::uint64_t bits, int width) {
    // For example, 0x8000 with a width of 2 gives 00 80. Bits above the width are dropped, so a
    // width of 8 is needed to carry a double whole.
    std::string bytes;
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    return bytes;
}

TEST(RecordStreamTest, SmallerAndWiderNumbersOfOtherWritersReadIntoTheGamesMembersAndAreWrittenAgainAsRead) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Gives one number in the type of another writer together with what it has to become in each
    // of the game's member types. The expected single is kept as a double and converted at the
    // comparison; rows beyond the range of a float therefore hold infinity already, as converting
    // 1e300 itself would be undefined.
    struct Row {
        const char* what;
        char code;  // the stream's type code of the number
        int width;
        std::uint64_t bits;
        int whole;      // in a whole-number member
        double single;  // in a single-precision member
    };
    const auto doubleBits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    // The rules behind the expected values: a fraction is cut towards zero, so -2.75 becomes -2; a
    // whole number out of range stops at the nearest limit, so 1e10 becomes 2147483647; not a
    // number becomes 0 in a whole-number member and stays as it is in a single; a double too large
    // for a single becomes infinity.
    const Row rows[] = {
        {"SByte lowest", '\x0a', 1, 0x80, -128, -128},
        {"SByte highest", '\x0a', 1, 0x7f, 127, 127},
        {"SByte -1", '\x0a', 1, 0xff, -1, -1},
        {"Int16 lowest", '\x07', 2, 0x8000, -32768, -32768},
        {"Int16 highest", '\x07', 2, 0x7fff, 32767, 32767},
        {"Char lowest", '\x03', 2, 0x0000, 0, 0},
        {"Char highest", '\x03', 2, 0xffff, 65535, 65535},
        {"Double with a fraction", '\x06', 8, doubleBits(-2.75), -2, -2.75},
        {"Double beyond a whole number's highest", '\x06', 8, doubleBits(1e10), 2147483647, 1e10},
        {"Double beyond a whole number's lowest", '\x06', 8, doubleBits(-1e10), -2147483648, -1e10},
        {"Double beyond a single's range", '\x06', 8, doubleBits(1e300), 2147483647, kInfinity},
        {"Double highest", '\x06', 8, doubleBits(std::numeric_limits<double>::max()), 2147483647, kInfinity},
        {"Double smallest", '\x06', 8, doubleBits(std::numeric_limits<double>::denorm_min()), 0, 0},
        {"Double not a number", '\x06', 8, doubleBits(nan), 0, nan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Used three times in the stream below. The first and third members have their type code
        // in the class description, so their bytes stand bare; the object member has no code there
        // and carries its own in front of the number.
        const std::string number = littleEndian(row.bits, row.width);
        // A high score whose whole numbers and time are stored in the row's type: the points and the time as typed
        // members, the level as an object member that holds a typed number.
        const std::string stream = std::string("\x00", 1) + int32(1) + int32(-1) + int32(1) + int32(0) + "\x0c" +
                                   int32(2) + lengthPrefixed("Another writer") + "\x05" + int32(1) +
                                   lengthPrefixed("HighScore") + int32(3) + lengthPrefixed("skillPoints") +
                                   lengthPrefixed("skillLevel") + lengthPrefixed("timeTaken") +
                                   std::string("\x00\x02\x00", 3) + row.code + row.code + int32(2) + number + "\x08" +
                                   row.code + number + number + "\x0b";
        const Shared<HighScore> read = readRecordStream(stream).as<HighScore>();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->skillPoints, row.whole);
        EXPECT_EQ(read->skillLevel, row.whole);
        // Not a number never equals itself, so that row needs a test of its own; an equality check
        // would fail even on a right result.
        const auto expectSingle = [&](float value) {
            if (std::isnan(row.single)) {
                EXPECT_TRUE(std::isnan(value)) << value;
            } else {
                EXPECT_EQ(value, static_cast<float>(row.single));
            }
        };
        expectSingle(read->timeTaken);
        // The game writes them in its own types, and reads them back as they were.
        const Shared<HighScore> again = readRecordStream(writeRecordStream(read)).as<HighScore>();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->skillPoints, row.whole);
        EXPECT_EQ(again->skillLevel, row.whole);
        expectSingle(again->timeTaken);
        // A number cut short is refused.
        EXPECT_ANY_THROW(readRecordStream(stream.substr(0, stream.size() - 2)));
    }
}

/// What the read of the bytes gives: "taken", or the words it refuses them with.
template <class Read>
std::string outcome(const Read& read, std::string_view bytes) {
    // Turns success and refusal into one text, so that two functions can be compared with a single
    // equality, wording included.
    try {
        read(bytes);
        return "taken";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The check and the read have to agree on each stream, both on whether it is taken and on the
// reason given. A rule added to one of them alone shows up here as soon as a sample or a damaged
// stream touches it.
TEST(RecordStreamTest, TheCheckOfAFileTakesAndRefusesWhatItsReadDoesWithTheSameWords) {
    const auto read = [](std::string_view bytes) { readRecordStream(bytes); };
    const auto check = [](std::string_view bytes) { checkRecordStream(bytes); };
    // These two have to stay in front, because the loop that makes damaged streams takes the first
    // two as its models. The corpus files are added after them.
    std::vector<std::string> streams{writeRecordStream(sampleUnlockFile()), writeRecordStream(sampleSavedRun())};
    const std::string corpus = engine::assetPath("../tools/record_fuzz/corpus");
    for (const std::string& file : engine::listFiles(corpus)) {
        streams.push_back(engine::readFile(corpus + "/" + file));
    }
    engine::Random random(11);
    // Works on copies of the two models: the loop appends to streams, and growing that vector
    // would invalidate references into it. Two models at 1500 rounds each add 3000 damaged
    // streams.
    for (const std::string& good : std::vector<std::string>(streams.begin(), streams.begin() + 2)) {
        for (int round = 0; round < 1500; ++round) {
            std::string bad = good;
            for (int flips = random.range(1, 4); flips > 0; --flips) {
                bad[static_cast<std::size_t>(random.range(0, static_cast<int>(bad.size())))] =
                    static_cast<char>(random.range(0, 256));
            }
            streams.push_back(bad);
        }
    }
    int taken = 0;
    for (const std::string& stream : streams) {
        const std::string readGives = outcome(read, stream);
        EXPECT_EQ(outcome(check, stream), readGives);
        taken += readGives == "taken" ? 1 : 0;
    }
    // Both kinds were asked.
    EXPECT_GT(taken, 3);
    // Agreement alone would also hold if both functions refused everything or took everything. The
    // two bounds ask for at least 4 streams taken and more than 100 refused.
    EXPECT_LT(taken, std::ssize(streams) - 100);
}

}  // namespace
}  // namespace gorvanth
