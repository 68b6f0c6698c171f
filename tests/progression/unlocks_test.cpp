/*
 * Exercises the catalogue of unlocks from its building to its file: sorting entries by kind,
 * counting progress, announcing and saving new unlocks, answering for unknown names, and falling
 * back when the file cannot be read. The entries live in the session's unlocks table, and the
 * lists by kind and the static counters on Unlock must agree with it. Tests that load the
 * catalogue a second time lower loadedInitialUnlocks first. Progress and direct unlocks change the
 * entries in the table and can start a save that runs on over later frames, so tests wait for it
 * where the order matters.
 */
#include "progression/unlocks.h"

#include <regex>

#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "menus/characters/character_creation.h"
#include "progression/unlock.h"
#include "support/kept_copies.h"
#include "support/unlocks_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

TEST_F(UnlocksTest, AFreshStartBuildsTheWholeCatalogueAndFilesItByKind) {
    startInArena();
    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_EQ(session.unlocks.size(), 534);
    // Each row pairs a static counter with the size of the list it describes. Both are held
    // against the same number, so an entry that is filed but not counted, or counted but not
    // filed, fails here.
    const struct {
        int counter;
        int listSize;
        int expected;
    } kinds[] = {
        {Unlock::extraCount, session.extraUnlocks.size(), 28},
        {Unlock::floorCount, session.floorUnlocks.size(), 5},
        {Unlock::homeBaseCount, session.homeBaseUnlocks.size(), 1},
        {Unlock::challengeCount, session.challengeUnlocks.size(), 61},
        {Unlock::agentCount, session.agentUnlocks.size(), 35},
        {Unlock::bigQuestCount, session.bigQuestUnlocks.size(), 34},
        {Unlock::abilityCount, session.abilityUnlocks.size(), 20},
        {Unlock::traitCount, session.traitUnlocks.size(), 61},
        {Unlock::traitCountCharacterCreation, session.traitUnlocksCharacterCreation.size(), 120},
        {Unlock::achievementCount, session.achievementUnlocks.size(), 2},
        {Unlock::itemCount, session.itemUnlocks.size(), 82},
        {Unlock::itemCountCharacterCreation, session.itemUnlocksCharacterCreation.size(), 114},
        {Unlock::itemCountFree, session.freeItemUnlocks.size(), 113},
        {Unlock::loadoutCount, session.loadoutUnlocks.size(), 0},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.counter, kind.expected);
        EXPECT_EQ(kind.listSize, kind.expected);
    }
    EXPECT_TRUE(unlocks().IsUnlocked("Floor1", "Floor"));
    EXPECT_FALSE(unlocks().IsUnlocked("Floor2", "Floor"));
    EXPECT_TRUE(unlocks().isBigQuestCompleted("Cop2"));
    EXPECT_EQ(entry("NoGuns", "Challenge")->cancellations,
              (List<std::string>{"RocketLaunchers", "InfiniteAmmo", "InfiniteAmmoNormalWeapons"}));
    EXPECT_EQ(entry("ChanceToKnockWeapons", "Trait")->upgrade, "KnockWeapons");
    EXPECT_FALSE(entry("RegenerateHealthFaster2", "Trait"));
    EXPECT_EQ(entry("Bite", "Ability")->unlockNameType, "Item");
    EXPECT_EQ(entry("Floor3", "Floor")->unlockDescriptionType, "Unlock");
}

TEST_F(UnlocksTest, TheEditionDecidesWhichRowsTheCatalogueHolds) {
    startInArena();
    // The differences add up: without releaseReady 11 entries go, all of them challenges (534 to
    // 523 and 61 to 50). The Chinese edition loses a single entry, BloodyMess, which is also the
    // one missing from the creation traits.
    const struct {
        bool releaseReady;
        bool chineseVersion;
        int entries;
        int challenges;
        int creationTraits;
    } editions[] = {
        {true, false, 534, 61, 120},
        {false, false, 523, 50, 120},
        {true, true, 533, 61, 119},
    };
    for (const auto& edition : editions) {
        gc->releaseReady = edition.releaseReady;
        gc->chineseVersion = edition.chineseVersion;
        // The temporary table is emptied and the flag lowered so that each edition is built from
        // nothing instead of on top of the previous row's entries.
        unlocks().tempUnlocks.clear();
        unlocks().loadedInitialUnlocks = false;
        unlocks().LoadInitialUnlocks();
        EXPECT_EQ(gc->sessionDataBig->unlocks.size(), edition.entries);
        EXPECT_EQ(Unlock::challengeCount, edition.challenges);
        EXPECT_EQ(Unlock::traitCountCharacterCreation, edition.creationTraits);
        EXPECT_EQ(unlocks().HasUnlock("BloodyMess", "Trait"), !edition.chineseVersion);
        EXPECT_EQ(unlocks().HasUnlock("CannibalsDontAttack", "Challenge"), edition.releaseReady);
    }
}

TEST_F(UnlocksTest, ProgressCountsUpToItsGoalAndThenUnlocks) {
    startInArena();
    // One short of the goal, so the next call shows that 1499 + 1 = 1500 unlocks at the goal
    // itself and not only beyond it.
    unlocks().DoUnlockProgress("Shopkeeper", "Agent", 1499);
    EXPECT_FALSE(entry("Shopkeeper", "Agent")->unlocked);
    unlocks().DoUnlockProgress("Shopkeeper", "Agent", 1);
    EXPECT_TRUE(entry("Shopkeeper", "Agent")->unlocked);

    // Park comes twice on purpose. The list holds distinct names, so these five calls leave four
    // entries, and Industrial is the fifth that completes the floor.
    for (const char* floor : {"Park", "Park", "Slums", "Uptown", "Downtown"}) {
        unlocks().DoUnlockProgress("Floor3", "Floor", std::string(floor));
    }
    EXPECT_EQ(entry("Floor3", "Floor")->progressList.size(), 4);
    EXPECT_FALSE(unlocks().IsUnlocked("Floor3", "Floor"));
    unlocks().DoUnlockProgress("Floor3", "Floor", std::string("Industrial"));
    EXPECT_TRUE(unlocks().IsUnlocked("Floor3", "Floor"));

    // Progress toward what is already unlocked, or toward nothing, changes nothing.
    unlocks().DoUnlockProgress("Floor3", "Floor", std::string("HomeBase"));
    // The floor was unlocked with five names, so HomeBase is not added as a sixth.
    EXPECT_EQ(entry("Floor3", "Floor")->progressList.size(), 5);
    unlocks().DoUnlockProgress("NoSuchThing", "Agent", 5);
    // The two announcements belong to Shopkeeper and Floor3. The refused HomeBase and the unknown
    // name add none.
    EXPECT_EQ(gc->questNotification->addTimeForNotifications, 2);
}

TEST_F(UnlocksTest, AnUnlockIsAnnouncedQueuedAndSavedOnlyTheFirstTime) {
    startInArena();
    SessionDataBig& session = *gc->sessionDataBig;
    // The kind decides how the news is told: a floor raises a banner, a trait goes to the trait
    // queue and an item to the reward queue. The rows share one session, so their order counts:
    // the second Floor2 row does nothing because the first has already unlocked it.
    const struct {
        std::string_view name;
        std::string_view kind;
        bool saves;
        int banners;
        int traitsQueued;
        int rewardsQueued;
    } cases[] = {
        {"Floor2", "Floor", true, 1, 0, 0},         {"Floor2", "Floor", false, 0, 0, 0},
        {"DontHitOwnKind", "Trait", true, 0, 1, 0}, {"MachineGun", "Item", true, 0, 0, 1},
        {"Shotgun", "Item", false, 0, 0, 0},        {"NoSuchEntry", "Item", false, 0, 0, 0},
    };
    for (const auto& row : cases) {
        // An earlier row's save may still be running. Without this wait its flag would be read
        // below as a save begun by the present row.
        ASSERT_TRUE(runUntil([&] { return !unlocks().savingUnlockData; }));
        // The counts before the call are kept because the queues are not emptied between rows, so
        // only the difference belongs to this row.
        const int banners = gc->questNotification->addTimeForNotifications;
        const int traits = session.newTraitQueue.size();
        const int rewards = session.newRewardQueue.size();
        unlocks().DoUnlock(std::string(row.name), std::string(row.kind));
        EXPECT_EQ(unlocks().savingUnlockData, row.saves) << row.name;
        EXPECT_EQ(gc->questNotification->addTimeForNotifications - banners, row.banners) << row.name;
        EXPECT_EQ(session.newTraitQueue.size() - traits, row.traitsQueued) << row.name;
        EXPECT_EQ(session.newRewardQueue.size() - rewards, row.rewardsQueued) << row.name;
    }
    EXPECT_TRUE(unlocks().IsUnlocked("Floor2", "Floor"));
}

TEST_F(UnlocksTest, UnknownNamesAndCharactersAnswerAsTheRulesSay) {
    startInArena();
    // An agent without an entry counts as unlocked, while a trait without one does not.
    // IsUnlockedAndActive is stricter and refuses the unknown agent as well, so the three
    // questions cannot stand in for one another.
    EXPECT_TRUE(unlocks().IsUnlocked("NoSuchAgent", "Agent"));
    EXPECT_TRUE(unlocks().HasUnlock("NoSuchAgent", "Agent"));
    EXPECT_FALSE(unlocks().IsUnlockedAndActive("NoSuchAgent", "Agent"));
    EXPECT_TRUE(unlocks().IsUnlockedAndActive("Cop", "Agent"));
    EXPECT_FALSE(unlocks().IsUnlocked("NoSuchTrait", "Trait"));
    EXPECT_FALSE(unlocks().HasUnlock("NoSuchTrait", "Trait"));
    entry("NoGuns", "Challenge")->notActive = true;
    EXPECT_FALSE(unlocks().IsUnlockedAndActive("NoGuns", "Challenge"));
}

TEST_F(UnlocksTest, AnEntryIsFoundAsAWalkFromTheFrontWouldFindItWhateverTheTableWentThrough) {
    startInArena();
    List<Shared<Unlock>>& table = gc->sessionDataBig->unlocks;
    // The reference answer: the first entry from the front with this name and kind. The faster or
    // slower way that entry() takes must lead to the same object after each change to the table
    // below.
    const auto walk = [&](std::string_view name, std::string_view kind) {
        return table.find(
            [&](const Shared<Unlock>& unlock) { return unlock->unlockName == name && unlock->unlockType == kind; });
    };
    // Mixes names that exist, a known name under the wrong kind, and the Twin pairs, which are
    // missing at first and appear later. A lookup that remembers an earlier miss is therefore
    // caught as well.
    const std::pair<const char*, const char*> asked[] = {
        {"Cop", "Agent"},        {"Cop", "Trait"},         {"Twin", "Trait"}, {"Twin", "Item"},
        {"NoGuns", "Challenge"}, {"NoSuchTrait", "Trait"}, {"", "Trait"},
    };
    const auto expectAsWalk = [&](const std::string& when) {
        for (const auto& [name, kind] : asked) {
            EXPECT_TRUE(entry(name, kind) == walk(name, kind)) << when << ": " << name << " " << kind;
        }
    };
    expectAsWalk("the catalogue");
    const auto twin = [](const char* kind) { return makeShared<Unlock>("Twin", kind, false, 0, 0, 0); };
    const Shared<Unlock> first = twin("Trait");
    // The item comes before the traits, so a lookup by name alone would stop at the wrong Twin.
    table.add(twin("Item"));
    table.add(first);
    table.add(twin("Trait"));
    expectAsWalk("two of one name and kind, the first found");
    EXPECT_TRUE(entry("Twin", "Trait") == first);
    // Replacing in place leaves the size unchanged. A lookup that noticed changes only by the
    // number of entries would still return the old object.
    table[table.indexOf(first)] = twin("Trait");
    expectAsWalk("one replaced in place");
    // One entry is added in front and one taken from the end, so the size is again the same while
    // each remaining entry has moved up by one index.
    table.insert(0, twin("Trait"));
    table.removeAt(table.size() - 1);
    expectAsWalk("as many entries as before, moved along");
    table.removeAt(0);
    // Reversing moves the entries without adding or removing any, so remembered positions no
    // longer fit.
    table.reverse();
    expectAsWalk("turned round");
    // With no entries left, nothing found earlier may be returned.
    table.clear();
    expectAsWalk("emptied");
}

TEST_F(UnlocksTest, NothingIsEarnedInASandboxOrACustomLevel) {
    startInArena();
    gc->challenges->add("Sandbox");
    unlocks().DoUnlock("Gorilla", "Agent");
    EXPECT_FALSE(entry("Gorilla", "Agent")->unlocked);
    // The home base lifts the sandbox rule: unlocks are allowed there although the challenge is
    // still in the list.
    gc->levelType = "HomeBase";
    EXPECT_TRUE(unlocks().CanDoUnlocks());
    gc->levelType = "Normal";
    gc->challenges->remove("Sandbox");
    gc->customLevel = true;
    // A custom level blocks counted progress as well as direct unlocks, so the count stays at 0.
    unlocks().DoUnlockProgress("Cop", "Agent", 5);
    EXPECT_EQ(entry("Cop", "Agent")->progressCount, 0);
    gc->customLevel = false;
    // The same call that was refused above succeeds once both settings are gone, which shows that
    // the refusal came from them and not from the entry.
    unlocks().DoUnlock("Gorilla", "Agent");
    EXPECT_TRUE(entry("Gorilla", "Agent")->unlocked);
}

TEST_F(UnlocksTest, ThePurseIsCappedAboveAndNotBelow) {
    startInArena();
    gc->sessionDataBig->nuggets = 9999990;
    // 9999990 + 20 would be 10000010, so the sum is cut to 9999999. Subtracting has no such floor,
    // and 3 - 5 below leaves -2.
    unlocks().AddNuggets(20);
    EXPECT_EQ(gc->sessionDataBig->nuggets, 9999999);
    gc->sessionDataBig->nuggets = 3;
    unlocks().SubtractNuggets(5);
    EXPECT_EQ(gc->sessionDataBig->nuggets, -2);
}

TEST_F(UnlocksTest, CharacterCreationListsGoodTraitsCheapestFirstThenTheRestLeastBadFirst) {
    startInArena();
    // CompareTo takes its order from the state of the interface. Points decide it only with the
    // creation screen open and sorting by name switched off.
    gc->mainGUI->openedCharacterCreation = true;
    // The editor lists by name until its sort button is pressed.
    gc->mainGUI->characterCreationScript->sortByName = false;
    List<Shared<Unlock>> traits;
    // Out of order on purpose. The positive points come first and rise (1, 3), then the others
    // fall (0, -2), which neither a plain rising nor a plain falling sort would give.
    for (const int points : {3, -2, 1, 0}) {
        traits.add(makeShared<Unlock>("Trait" + std::to_string(points), "Trait", true, 0, 0, points));
    }
    traits.sort([](const Shared<Unlock>& a, const Shared<Unlock>& b) { return a->CompareTo(b) < 0; });
    List<int> order;
    for (const Shared<Unlock>& trait : traits) {
        order.add(trait->cost3);
    }
    EXPECT_EQ(order, (List<int>{1, 3, 0, -2}));
}

TEST_F(UnlocksTest, ARebuiltTableIsCountedAfreshNotAddedTo) {
    startInArena();
    // The temporary table gets the whole catalogue and one more trait. It is applied twice because
    // a single pass could not show whether the counters start again: the result must be 61 + 1 =
    // 62 both times, with the agents still at 35.
    unlocks().tempUnlocks = gc->sessionDataBig->unlocks;
    unlocks().tempUnlocks.add(makeShared<Unlock>("RetiredTrait", "Trait", true));
    unlocks().UseTemptempUnlocks();
    unlocks().UseTemptempUnlocks();
    EXPECT_EQ(Unlock::traitCount, 62);
    EXPECT_EQ(gc->sessionDataBig->traitUnlocks.size(), 62);
    EXPECT_EQ(Unlock::agentCount, 35);
}

TEST_F(UnlocksTest, AnUnreadableUnlockFileIsSetAsideAndTheDefaultsApply) {
    launchGame({});
    const std::string root = gc->MyDataPath();
    // With an empty root the write below would go to a folder at the top of the file system, so
    // the test stops here.
    ASSERT_FALSE(root.empty());
    writeFile(root + "/CloudData/GameUnlocks.dat", "not an unlock file");
    gc->unlocks->loadedInitialUnlocks = false;
    gc->unlocks->LoadUnlockData(false);
    EXPECT_TRUE(keptAny("GameUnlocks.dat"));
    // The unreadable content is kept word for word under the kept copies, while the session
    // carries on with the default catalogue.
    EXPECT_EQ(keptCopy("GameUnlocks.dat"), "not an unlock file");
    EXPECT_EQ(gc->sessionDataBig->unlocks.size(), 534);
    EXPECT_TRUE(gc->unlocks->IsUnlocked("Floor1", "Floor"));
}

// A damaged unlock file falls back to its backup, and the next write sets the damaged file aside instead of making it
// the backup in the good one's place.
TEST_F(UnlocksTest, ADamagedUnlockFileIsReadFromItsBackupAndNeverReplacesIt) {
    startInArena();
    const std::string root = gc->MyDataPath();
    unlocks().DoUnlockProgress("Shopkeeper", "Agent", 1500);
    // A write turns the file it replaces into the backup. The second save therefore moves the
    // first one's file there, and the backup is sure to hold the Shopkeeper progress.
    for (int save = 0; save < 2; ++save) {
        unlocks().SaveUnlockData();
        runFrames(10);
        // Part of the write happens in a background job, so it must be finished before the files
        // are read or overwritten by hand.
        finishBackgroundJobs();
    }
    const std::string good = readFile(root + "/BackupData/BackupGameUnlocks.dat");
    writeFile(root + "/CloudData/GameUnlocks.dat", "damaged");
    unlocks().tempUnlocks.clear();
    unlocks().loadedInitialUnlocks = false;
    unlocks().LoadUnlockData(false);
    EXPECT_TRUE(unlocks().IsUnlocked("Shopkeeper", "Agent")) << "the backup is read";

    unlocks().SaveUnlockData();
    runFrames(10);
    finishBackgroundJobs();
    // The three files end in different states: the backup is unchanged to the byte, the damaged
    // text lies among the kept copies, and the main file has been written anew.
    EXPECT_EQ(readFile(root + "/BackupData/BackupGameUnlocks.dat"), good);
    EXPECT_EQ(keptCopy("GameUnlocks.dat"), "damaged");
    EXPECT_NE(readFile(root + "/CloudData/GameUnlocks.dat"), "damaged");
}

TEST_F(UnlocksTest, UnlockInfoShowsTheProgressMadeAndChallengeNamesSayWhatTheyRemove) {
    startInArena();
    auto floor = makeShared<Unlock>("Floor3", "Floor", false);
    // The second name is no known agent type. It still counts toward the goal, giving 2 / 5, and
    // is listed as it stands.
    floor->progressList = {"Hobo", "NotAnAgentType"};
    const std::string info = unlocks().GetSpecialUnlockInfo("Floor3", floor);
    EXPECT_NE(info.find("</color>\n2 / 5\n"), std::string::npos) << info;
    EXPECT_TRUE(info.ends_with("\nNotAnAgentType")) << info;

    auto characters = makeShared<Unlock>("NewCharacterEveryLevel", "Challenge", false);
    characters->progressCount = 3;
    EXPECT_TRUE(unlocks().GetSpecialUnlockInfo("NewCharacterEveryLevel", characters).ends_with("</color>\n 3 / 5"));
    auto cop = makeShared<Unlock>("Cop", "Agent", false);
    cop->progressCount = 2;
    EXPECT_TRUE(unlocks().GetSpecialUnlockInfo("Cop", cop).ends_with("</color>\n2 / 3"));
    EXPECT_EQ(unlocks().GetSpecialUnlockInfo("Sandbox", cop), "");

    const NameDB& names = *gc->nameDB;
    EXPECT_EQ(unlocks().GetChallengeName("NoGuns"), names.GetName("NoGuns", "Unlock"));
    // This name is put together from the word for removing and the name of the level feeling, so
    // it needs no text entry of its own.
    EXPECT_EQ(unlocks().GetChallengeName("NoD_Zombies"),
              names.GetName("Remove", "Interface") + " - " + names.GetName("LevelFeelingZombies_Name", "Interface"));
}

TEST_F(UnlocksTest, NoRequirementTextLeavesASlotUnfilledInAnyLanguageOrEdition) {
    startInArena();
    // Matches a bracketed word of letters and underscores, the form of a slot still waiting for
    // its value.
    const std::regex slot(R"(\[[A-Za-z_]+\])");
    const List<Shared<Unlock>> catalogue = gc->sessionDataBig->unlocks;
    // An empty table would let the loops below succeed without looking at a single text.
    ASSERT_GT(catalogue.size(), 100);
    int withText = 0;
    for (const bool chinese : {false, true}) {
        gc->chineseVersion = chinese;
        for (const char* language :
             {"english", "schinese", "german", "spanish", "brazilian", "french", "russian", "koreana"}) {
            gc->ChangeLanguage(language);
            for (const Shared<Unlock>& entry : catalogue) {
                const std::string info = unlocks().GetSpecialUnlockInfo(entry->unlockName, entry);
                withText += info.empty() ? 0 : 1;
                EXPECT_FALSE(std::regex_search(info, slot)) << language << " " << entry->unlockName << ": " << info;
            }
        }
    }
    gc->chineseVersion = false;
    gc->ChangeLanguage("english");
    // Two editions times eight languages make 16 passes, so more than 640 texts are required, over
    // 40 a pass on average. This keeps the slot check from succeeding on empty texts.
    EXPECT_GT(withText, 16 * 40);
    // The entry is left out here, so the requirement text must be built from the name alone.
    EXPECT_NE(unlocks().GetSpecialUnlockInfo("ShapeShifter", {}).find("5 "), std::string::npos);
}

TEST_F(UnlocksTest, UnlockingEverythingBuildsAnEmptyTableFirst) {
    startInArena();
    gc->sessionDataBig->unlocks.clear();
    // The empty table and the lowered flag make UnlockEverything build the catalogue itself. The
    // size check matters because the loop after it would accept an empty table.
    unlocks().loadedInitialUnlocks = false;
    unlocks().UnlockEverything();
    EXPECT_EQ(gc->sessionDataBig->unlocks.size(), 534);
    for (const Shared<Unlock>& entry : gc->sessionDataBig->unlocks) {
        EXPECT_TRUE(entry->unlocked) << entry->unlockName;
    }
}

}  // namespace
}  // namespace gorvanth
