/*
 * Writes unlock files to disk, loads them, and checks what survives: session totals, entries,
 * loadouts and character slots, under current, older and absent versions. Most data is built by
 * hand as UnlockSaveData, serialised as a record stream into the main file and read back through
 * LoadUnlockData, after which the expectations look at the session. Saving spans frames, so the
 * tests wait for savingUnlockData to fall before they wipe the session or read the file again. The
 * path comes from the running game, so an arena must be started first.
 */
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "menus/characters/save_character_data.h"
#include "progression/skin_quests.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "support/unlocks_test.h"

namespace gorvanth {
namespace {

class UnlockFileTest : public UnlocksTest {
protected:
    // The save slot's text is part of the path and is read on each call, so the path follows
    // whichever slot the session uses at that moment.
    static std::string mainFile() {
        return gc->MyDataPath() + "/CloudData/" + gc->sessionDataBig->GetSaveSlotText() + "GameUnlocks.dat";
    }

    /// A file as an earlier build of the game would have left it.
    static Shared<UnlockSaveData> storedFile(std::optional<std::string> version) {
        const auto data = makeShared<UnlockSaveData>();
        data->currentVersion = std::move(version);
        data->nuggets = 40;
        data->totalWins = 2;
        // The two slot lists are paired by index and must stay equally long, so a name and its
        // details are added together.
        for (int i = 0; i < 16; ++i) {
            data->customCharacterSlots.add("");
            data->customCharacterSlotsDetails.add(makeShared<SaveCharacterData>());
        }
        return data;
    }

    // Shortens both lists in step. Each removal takes the element at index count, since later ones
    // move down: from 16 to 8 it removes index 8 eight times. A count of 16 or more changes
    // nothing here.
    static void keepSlots(UnlockSaveData& data, int count) {
        while (data.customCharacterSlots.size() > count) {
            data.customCharacterSlots.removeAt(count);
            data.customCharacterSlotsDetails.removeAt(count);
        }
    }

    // The three costs of 99 are there to be recognised if they outlive a load, which should bring
    // in the catalogue's costs. The returned entry is the one in the list, so a caller can still
    // alter it before the file is written.
    static Shared<Unlock> stored(Shared<UnlockSaveData>& data, std::string name, std::string kind, bool unlocked) {
        const auto unlock = makeShared<Unlock>(std::move(name), std::move(kind), unlocked, 99, 99, 99);
        data->unlocks.add(unlock);
        return unlock;
    }

    /// Puts the file in place and loads it as the start of a session does.
    void load(const Shared<UnlockSaveData>& data) {
        writeFile(mainFile(), writeRecordStream(data));
        // Both flags are state left by earlier loads in the same session. Clearing them gives each
        // load the same starting point, which matters where a test loads several files in a row.
        unlocks().loadedInitialUnlocks = false;
        unlocks().doResetCertainAbilities = false;
        unlocks().LoadUnlockData(false);
    }
};

TEST_F(UnlockFileTest, WhatASaveWritesComesBackOnTheNextStart) {
    startInArena();
    SessionDataBig& session = *gc->sessionDataBig;
    session.nuggets = 321;
    session.totalDeaths = 4;
    session.totalWins = 1;
    session.totalGamesPlayed = 7;
    session.lastDailyRun = "20261229";
    session.finishedTutorial = true;
    session.viewedReadThis = true;
    const int slots = session.customCharacterSlots.size();
    session.customCharacterSlots[3] = "Hero";
    session.customCharacterSlotsDetails[3]->characterName = "Hero";
    entry("Floor3", "Floor")->progressList = {"Hobo", "Thief"};
    entry("Shopkeeper", "Agent")->progressCount = 700;
    entry("DontHitAligned", "Trait")->unlocked = true;
    entry("Bite", "Ability")->notActive = true;
    session.loadoutList[2] = {entry("MachineGun", "Item")};
    SkinQuests::Instance()->AddSkinQuestPoint("Zombie", 12, "缚僵艾艾", 0);
    unlocks().SaveUnlockData(false);
    // The session is wiped only after the save has ended, so the file holds the values set above
    // and not the zeros set below.
    ASSERT_TRUE(runUntil([&] { return !unlocks().savingUnlockData; }));

    session.nuggets = 0;
    session.totalDeaths = session.totalWins = session.totalGamesPlayed = 0;
    session.lastDailyRun.clear();
    session.finishedTutorial = session.viewedReadThis = false;
    session.loadoutList[2].clear();
    session.skinQuests.clear();
    unlocks().loadedInitialUnlocks = false;
    unlocks().LoadUnlockData(false);

    EXPECT_EQ(session.nuggets, 321);
    EXPECT_EQ(session.totalDeaths, 4);
    EXPECT_EQ(session.totalWins, 1);
    EXPECT_EQ(session.totalGamesPlayed, 7);
    EXPECT_EQ(session.lastDailyRun, "20261229");
    EXPECT_TRUE(session.finishedTutorial);
    EXPECT_TRUE(session.viewedReadThis);
    EXPECT_EQ(session.customCharacterSlots.size(), slots);
    EXPECT_EQ(session.customCharacterSlots[3], "Hero");
    EXPECT_TRUE(fileExists(gc->MyDataPath() + "/CloudData/" + session.GetSaveSlotText() + "Characters/Hero/Hero.dat"));
    // Stored entries are merged into the catalogue by name and kind. Appending them would raise
    // the number above 534.
    EXPECT_EQ(session.unlocks.size(), 534);
    EXPECT_EQ(entry("Floor3", "Floor")->progressList, (List<std::string>{"Hobo", "Thief"}));
    EXPECT_EQ(entry("Shopkeeper", "Agent")->progressCount, 700);
    EXPECT_TRUE(entry("DontHitAligned", "Trait")->unlocked);
    EXPECT_TRUE(entry("Bite", "Ability")->notActive);
    ASSERT_EQ(session.loadoutList[2].size(), 1);
    // Compares identity, not names: a loaded loadout must point at the entry in the table, so that
    // later changes to that entry are seen through both.
    EXPECT_TRUE(session.loadoutList[2][0] == entry("MachineGun", "Item"));
    EXPECT_EQ(SkinQuests::Instance()->GetQuest("Zombie")->Currentunlockcount, 12);
}

TEST_F(UnlockFileTest, TheStoredVersionDecidesWhatOfTheEntriesIsKept) {
    startInArena();
    // Each row loses more than the one before: the current version keeps everything, the second
    // resets the abilities, the third drops the entries but keeps the nuggets, and a file with no
    // version keeps neither.
    const struct {
        std::optional<std::string> version;
        bool entriesKept;
        bool abilitiesReset;
        bool restKept;
    } cases[] = {
        {gc->version, true, false, true},
        {"Alpha 29c", true, true, true},
        {"Alpha 9", false, false, true},
        {std::nullopt, false, false, false},
    };
    for (const auto& row : cases) {
        auto data = storedFile(row.version);
        stored(data, "Bite", "Ability", true);
        stored(data, "Laptop", "Ability", false);
        stored(data, "Cop", "Agent", false)->progressCount = 2;
        load(data);
        const std::string label = row.version.value_or("none");
        // Bite is stored as unlocked and stays so only in the first row. For Alpha 29c the entries
        // are kept but the abilities reset, so true && !true gives false.
        EXPECT_EQ(entry("Bite", "Ability")->unlocked, row.entriesKept && !row.abilitiesReset) << label;
        // Laptop is stored as locked, yet every row ends with it unlocked, so its state does not
        // depend on the file.
        EXPECT_TRUE(entry("Laptop", "Ability")->unlocked) << label;
        EXPECT_EQ(entry("Cop", "Agent")->progressCount, row.entriesKept ? 2 : 0) << label;
        EXPECT_EQ(gc->sessionDataBig->nuggets, row.restKept ? 40 : 0) << label;
        ASSERT_TRUE(runUntil([&] { return !unlocks().savingUnlockData; })) << label;
        // Loading an older file also writes it again under the current version, so the next start
        // takes the path of the first row.
        const auto rewritten = readRecordStream(readFile(mainFile())).as<UnlockSaveData>();
        ASSERT_TRUE(rewritten) << label;
        EXPECT_EQ(rewritten->currentVersion, gc->version) << label;
        // Zeroed so that the 40 nuggets of one row cannot pass for the result of the next.
        gc->sessionDataBig->nuggets = 0;
    }
}

TEST_F(UnlockFileTest, StoredEntriesTakeTheCataloguesCostsAndFlagsAndOldSlotListsGrow) {
    startInArena();
    auto data = storedFile(gc->version);
    data->nuggets = 12000000;
    keepSlots(*data, 8);
    stored(data, "ExplosionsBreakEverything", "Trait", false)->unavailable = true;
    const auto hidden = stored(data, "DontHitAligned", "Trait", true);
    hidden->unavailable = true;
    hidden->upgrade = "Retired";
    stored(data, "RetiredTrait", "Trait", true);
    load(data);

    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_EQ(session.nuggets, 9999999);
    EXPECT_EQ(session.customCharacterSlots.size(), 16);
    EXPECT_EQ(session.customCharacterSlotsDetails.size(), 16);
    EXPECT_EQ(session.unlocks.size(), 534);
    // An entry the catalogue does not know is dropped, which is why the table stays at 534
    // although the file held one more name.
    EXPECT_FALSE(entry("RetiredTrait", "Trait"));
    const Shared<Unlock> cleared = entry("ExplosionsBreakEverything", "Trait");
    EXPECT_FALSE(cleared->unavailable);
    EXPECT_TRUE(session.traitUnlocks.contains(cleared));
    const Shared<Unlock> kept = entry("DontHitAligned", "Trait");
    // The unlocked state comes from the file, while the costs of 99 give way to the catalogue's 2.
    // The entry stays unavailable and is therefore filed in neither trait list.
    EXPECT_TRUE(kept->unlocked);
    EXPECT_TRUE(kept->unavailable);
    EXPECT_EQ(kept->cost, 2);
    EXPECT_EQ(kept->cost3, 2);
    EXPECT_EQ(kept->upgrade, "");
    EXPECT_EQ(kept->categories, (List<std::string>{"Melee", "Guns", "Social"}));
    EXPECT_FALSE(session.traitUnlocks.contains(kept));
    EXPECT_FALSE(session.traitUnlocksCharacterCreation.contains(kept));
    EXPECT_EQ(Unlock::traitCount, session.traitUnlocks.size());

    // The lists are not simply filled up to 16: 8 slots grew to 16 above and 0 does so here, but
    // 12 stays 12.
    for (const int slots : {0, 12}) {
        auto other = storedFile(gc->version);
        keepSlots(*other, slots);
        load(other);
        EXPECT_EQ(gc->sessionDataBig->customCharacterSlots.size(), slots == 0 ? 16 : 12);
    }
}

}  // namespace
}  // namespace gorvanth
