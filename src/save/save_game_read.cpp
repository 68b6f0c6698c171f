// Checking the saved runs for the main menu, and applying one to the session to go on with it.
#include <source_location>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "engine/io/files.h"
#include "items/inv_item.h"
#include "items/inv_item_light.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "save/save_game_slots.h"
#include "save/save_load.h"
#include "save/save_notices.h"

namespace gorvanth {
namespace {

// Finds a saved run, checks it and puts it into the session, or tells the main menu whether there
// is one to continue. On files, a run has a main copy and two backups; repairRun first restores
// the newest whole copy, then IsValid or Load goes through the copies in order. With platform
// saves these methods only send the request, and IsValid2, Load2 and LoadClient2 go on with the
// delivered record. A record has to pass checkWhole before anything of it is applied, since the
// apply functions dereference members without testing them again. A continued run replaces whole
// arrays, while a rejoining client moves its character from its saved slot to its present one,
// using the record held in myClientData.
std::string prefix() {
    return gc->sessionDataBig->GetSaveSlotText();
}

// The client flag counts only together with multiplayer: runName(false, true) still gives
// "SavedGame". Load passes no client flag, so it reads either the single player run or the hosted
// one.
std::string runName(bool isMultiplayer, bool isClient = false) {
    if (!isMultiplayer) {
        return "SavedGame";
    }
    return isClient ? "SavedGameClient" : "SavedGameHost";
}

/// An array that a record read from a file lacks makes the whole record unusable.
template <class T>
const T& present(const std::optional<T>& member, std::string_view name) {
    // The exception ends the check of this copy, and its message names the member. The reference
    // that is returned points into the record, so it is valid only as long as the record is.
    if (!member) {
        fail("the saved run has no " + std::string(name));
    }
    return *member;
}
// Passes the member and its name as text: GORVANTH_PRESENT(data, filled) becomes
// present((data).filled, "filled"), and a missing array is logged as "the saved run has no
// filled".
#define GORVANTH_PRESENT(data, member) present((data).member, #member)

/// Where a saved run is looked for, newest first: the file itself, the backup of the last save (the same save once
/// its delayed copy is written, the one before it until then), and the backup from before the last save.
using RunTry = SavedCopy;

// The order is relied on elsewhere: index 0 is the main file, and IsValid and Load treat an index
// above 0 as a backup. For "SavedGame" the third entry is looked for as "BackupSavedGame2.dat",
// with the slot prefix in front, but its damaged copy is named "SavedGame2.dat".
List<RunTry> runTries(const std::string& name) {
    return {
        {.relative = "/CloudData/" + prefix() + name + ".dat", .corruptedName = name + ".dat"},
        {.relative = "/BackupData/" + prefix() + "Backup" + name + ".dat", .corruptedName = "Backup" + name + ".dat"},
        {.relative = "/BackupData/" + prefix() + "Backup" + name + "2.dat", .corruptedName = name + "2.dat"},
    };
}

/// A list of effects, traits or items holds records only: a blank among them is a damaged file, which would
/// otherwise reach the players.
template <class T>
void noBlankEntry(const Array<std::optional<List<Shared<T>>>, SaveGameData::kSlotCount>& slots, std::string_view what) {
    // An absent list passes, because the readers turn it into an empty one. Only a null entry
    // inside a list that is there fails. Equipment is not checked this way, since an empty
    // equipment slot is valid.
    for (const std::optional<List<Shared<T>>>& list : slots) {
        for (int i = 0; list && i < list->size(); ++i) {
            if (!(*list)[i]) {
                fail("the saved run has a blank " + std::string(what));
            }
        }
    }
}

/// Everything that must be there before any of the record is applied to the session.
void checkWhole(const SaveGameData& data) {
    // Throws at the first thing missing. A run that is over throws as well, so callers for which
    // that is a normal answer test the flag beforehand. The three lists are required because
    // applyBelongings dereferences them untested; members not named here may be absent and are
    // skipped or given a default when applied.
    if (data.invalidate) {
        fail("the saved run is over");
    }
    GORVANTH_PRESENT(data, filled);
    GORVANTH_PRESENT(data, agentName);
    GORVANTH_PRESENT(data, agentOriginalName);
    GORVANTH_PRESENT(data, health);
    GORVANTH_PRESENT(data, healthMax);
    noBlankEntry(GORVANTH_PRESENT(data, statusEffectList), "status effect");
    noBlankEntry(GORVANTH_PRESENT(data, traitList), "trait");
    noBlankEntry(GORVANTH_PRESENT(data, invItemList), "item");
}

/// A record that a reader can take: a run that is over, or one whole enough to be applied.
bool usableRun(const Shared<Record>& record) {
    // There are two ways to refuse: a record of another type gives false, while an incomplete run
    // leaves through the exception of checkWhole. A run marked as over is accepted without the
    // check, since it carries no arrays that could pass it.
    const Shared<SaveGameData> data = record.as<SaveGameData>();
    if (!data) {
        return false;
    }
    if (!data->invalidate) {
        checkWhole(*data);
    }
    return true;
}

/// A damaged file goes aside and its newest whole backup takes its place, so that the run stays there for every
/// later start. Nothing whole left of a run that the file held is told to the player.
void repairRun(const std::string& name) {
    const List<RunTry> tries = runTries(name);
    // Must be asked before the repair, which may move the damaged file away. A folder under the
    // file's name counts as something there too.
    const bool there = fileExists(savePath(tries[0].relative)) || folderExists(savePath(tries[0].relative));
    // Keeps the writers of the saved runs out while copies are moved about. The mutex is not
    // recursive, so a caller must not hold it already.
    const std::lock_guard<std::mutex> held(SaveGame::_thread_locker);
    // An index of -1 can mean that no copy was whole or that the main file is simply missing; the
    // earlier look at the disk tells the two apart, so that a player who never had a run gets no
    // message.
    if (putNewestWholeCopyInPlace(tries, prefix(), usableRun) >= 0 || !there) {
        return;
    }
    tellSaveFault("SaveFaultRunLost");
    // Its copy is kept in "Corrupted": the file itself would only be told of again at every start.
    if (!damagedCopiesOf(prefix() + tries[0].corruptedName).empty()) {
        // Removed only when a kept copy exists; otherwise the damaged file stays as the last trace
        // of the run.
        removeFile(savePath(tries[0].relative));
    }
}

// Has two modes. With wholeArrays the complete arrays replace those of the session and both slot
// numbers are ignored. Without it a single entry moves: from 2 and to 0 sets session.health[0] to
// the saved health[2] and leaves the other entries alone. The caller guarantees that both numbers
// are valid slots.
void applySlots(const SaveGameData& data, SessionData& session, int from, int to, bool wholeArrays) {
// A member absent from the record leaves the session's value as it is. The macro needs the same
// member name in SaveGameData and in SessionData.
#define GORVANTH_SLOT(member)                          \
    if (data.member) {                                 \
        if (wholeArrays) {                             \
            session.member = *data.member;             \
        } else {                                       \
            session.member[to] = (*data.member)[from]; \
        }                                              \
    }
    GORVANTH_SLOT(filled)
    GORVANTH_SLOT(agentName)
    GORVANTH_SLOT(agentOriginalName)
    GORVANTH_SLOT(gender)
    GORVANTH_SLOT(firstName)
    GORVANTH_SLOT(lastName)
    GORVANTH_SLOT(health)
    GORVANTH_SLOT(healthMax)
    GORVANTH_SLOT(ghost)
    GORVANTH_SLOT(zombified)
    GORVANTH_SLOT(loud)
    GORVANTH_SLOT(shapeShifter)
    GORVANTH_SLOT(electronic)
    GORVANTH_SLOT(bodyGuarded)
    GORVANTH_SLOT(inhuman)
    GORVANTH_SLOT(preventStatusEffects)
    GORVANTH_SLOT(preventsMindControl)
    GORVANTH_SLOT(wontFlee)
    GORVANTH_SLOT(mustFlee)
    GORVANTH_SLOT(beast)
    GORVANTH_SLOT(enforcer)
    GORVANTH_SLOT(firefighter)
    GORVANTH_SLOT(shirtless)
    GORVANTH_SLOT(pantsless)
    GORVANTH_SLOT(scary)
    GORVANTH_SLOT(scary2)
    GORVANTH_SLOT(ownersNotHostile)
    GORVANTH_SLOT(bigCollider)
    GORVANTH_SLOT(hasMindControl)
    GORVANTH_SLOT(bodyguardedWantsRevenge)
    GORVANTH_SLOT(feelingLucky)
    GORVANTH_SLOT(feelingUnlucky)
    GORVANTH_SLOT(confused)
    GORVANTH_SLOT(diminutive)
    GORVANTH_SLOT(upperCrusty)
    GORVANTH_SLOT(aboveTheLaw)
    GORVANTH_SLOT(copsDontCare)
    GORVANTH_SLOT(superSpecialAbility)
    GORVANTH_SLOT(mechHealth)
    GORVANTH_SLOT(hardToSeeFromDistance)
    GORVANTH_SLOT(timeSinceLastTookDrugs)
    GORVANTH_SLOT(enduranceStatDefault)
    GORVANTH_SLOT(enduranceStatMod)
    GORVANTH_SLOT(speedMax)
    GORVANTH_SLOT(speedStatDefault)
    GORVANTH_SLOT(speedStatMod)
    GORVANTH_SLOT(strength)
    GORVANTH_SLOT(strengthMax)
    GORVANTH_SLOT(strengthStatDefault)
    GORVANTH_SLOT(strengthStatMod)
    GORVANTH_SLOT(accuracyStatDefault)
    GORVANTH_SLOT(accuracyStatMod)
    GORVANTH_SLOT(critChance)
    GORVANTH_SLOT(employerNum)
    GORVANTH_SLOT(debtAmount)
    GORVANTH_SLOT(investment)
    GORVANTH_SLOT(specialAbilityCount)
    GORVANTH_SLOT(levelsGained)
    GORVANTH_SLOT(deathMethod)
    GORVANTH_SLOT(deathMethodItem)
    GORVANTH_SLOT(deathMethodObject)
    GORVANTH_SLOT(deathKiller)
    GORVANTH_SLOT(modMeleeSkill)
    GORVANTH_SLOT(modGunSkill)
    GORVANTH_SLOT(modToughness)
    GORVANTH_SLOT(modVigilant)
    GORVANTH_SLOT(bigQuest)
    GORVANTH_SLOT(skinColorName)
    GORVANTH_SLOT(hairColorName)
    GORVANTH_SLOT(facialHairColorName)
    GORVANTH_SLOT(hairType)
    GORVANTH_SLOT(facialHairType)
    GORVANTH_SLOT(headPieceType)
    GORVANTH_SLOT(canHaveFacialHair)
    GORVANTH_SLOT(cantShowHairUnderHeadPiece)
    GORVANTH_SLOT(customCharacterData)
    GORVANTH_SLOT(endStats)
#undef GORVANTH_SLOT
}

/// The members that go over whole, for a run continued here and for a rejoining client alike.
void applyProgress(const SaveGameData& data, SessionData& session, SessionDataBig& big) {
#define GORVANTH_WHOLE(member)         \
    if (data.member) {                 \
        session.member = *data.member; \
    }
    GORVANTH_WHOLE(skillPoints)
    GORVANTH_WHOLE(skillLevel)
    GORVANTH_WHOLE(electionScore)
    GORVANTH_WHOLE(electionBribedMob)
    GORVANTH_WHOLE(setInitialCategories)
    GORVANTH_WHOLE(category1)
    GORVANTH_WHOLE(category2)
    GORVANTH_WHOLE(category3)
    GORVANTH_WHOLE(drankAlcoholicBeverages)
    GORVANTH_WHOLE(firesExtinguished)
    GORVANTH_WHOLE(usedOnlyFists)
    GORVANTH_WHOLE(bigQuestStatusGame)
    GORVANTH_WHOLE(bigQuestStatusTheme)
    GORVANTH_WHOLE(bigQuestCountGame)
    GORVANTH_WHOLE(bigQuestCountTheme)
    GORVANTH_WHOLE(revenueAmount)
    GORVANTH_WHOLE(syringesIdentified)
    GORVANTH_WHOLE(syringeReferences)
    GORVANTH_WHOLE(syringeColorsAvailable)
    GORVANTH_WHOLE(questItemsGiven)
#undef GORVANTH_WHOLE
    session.gangbangersKilled = data.gangbangersKilled;
    // These are plain numbers with no absent state, so they are copied without a test, and a 0 in
    // the record overwrites the session's value.
    session.gravestonesDestroyed = data.gravestonesDestroyed;
    session.timeTakenTotal = data.timeTakenTotal;
    session.stockPrice = data.stockPrice;
    session.currentStockPrice = data.currentStockPrice;
// The same rule as above for members that live in SessionDataBig: an absent list leaves the
// present one standing.
#define GORVANTH_BIG(member)       \
    if (data.member) {             \
        big.member = *data.member; \
    }
    GORVANTH_BIG(loadoutsForMachine1)
    GORVANTH_BIG(loadoutsForMachine2)
    GORVANTH_BIG(loadoutsForMachine3)
    GORVANTH_BIG(loadoutsForMachine4)
    GORVANTH_BIG(characterStartingItems1)
    GORVANTH_BIG(characterStartingItems2)
    GORVANTH_BIG(characterStartingItems3)
    GORVANTH_BIG(characterStartingItems4)
#undef GORVANTH_BIG
}

// Builds live lists from stored ones. An absent list becomes an empty one, so the slot never keeps
// what it held before. Entries are dereferenced untested, which relies on noBlankEntry having run
// through checkWhole. It holds a reference and must not outlive the SaveGame.
struct Copies {
    const SaveGame& saveGame;

    List<Shared<StatusEffect>> effects(const std::optional<List<Shared<SavedStatusEffect>>>& stored) const {
        List<Shared<StatusEffect>> live;
        if (stored) {
            for (const Shared<SavedStatusEffect>& effect : *stored) {
                live.add(saveGame.GetStatusEffect(*effect));
            }
        }
        return live;
    }
    List<Shared<InvItem>> items(const std::optional<List<Shared<InvItemLight>>>& stored) const {
        List<Shared<InvItem>> live;
        if (stored) {
            for (const Shared<InvItemLight>& item : *stored) {
                live.add(saveGame.GetItem(item));
            }
        }
        return live;
    }
};

// Needs a record that has passed checkWhole, as the three outer arrays are dereferenced directly.
// Effects and items are converted from their saved copies; traits are stored in their live type
// and go over without conversion.
void applyBelongings(const SaveGame& saveGame, const SaveGameData& data, SessionData& session, int from, int to) {
    const Copies copies{saveGame};
    session.statusEffectList[to] = copies.effects((*data.statusEffectList)[from]);
    session.invItemList[to] = copies.items((*data.invItemList)[from]);
    session.traitList[to] = (*data.traitList)[from].value_or(List<Shared<Trait>>());
}

/// A continued run takes all five arrays anew; a rejoining client's slot starts from blank items.
void applyEquipment(const SaveGame& saveGame, const SaveGameData& data, SessionData& session,
                    std::optional<std::pair<int, int>> oneSlot) {
    // Each table entry pairs a member pointer into SessionData with one into SaveGameData, so a
    // further kind of equipment belongs in the table and needs no code here.
    for (const SavedEquipmentField& kind : kSavedEquipment) {
        auto& live = session.*kind.live;
        const auto& saved = data.*kind.saved;
        if (oneSlot) {
            const auto [from, to] = *oneSlot;
            // The blank item is set first, so a slot with nothing saved ends up with an empty
            // InvItem rather than a null one or the item that was there before.
            live[to] = makeShared<InvItem>();
            if (saved && (*saved)[from]) {
                live[to] = saveGame.GetItem((*saved)[from]);
            }
            continue;
        }
        // Clears the array before filling it, so equipment of an earlier session does not survive
        // in slots for which the record has none.
        live = {};
        for (int slot = 0; saved && slot < SaveGameData::kSlotCount; ++slot) {
            if ((*saved)[slot]) {
                live[slot] = saveGame.GetItem((*saved)[slot]);
            }
        }
    }
}

void applyColours(const SaveGame& saveGame, const SaveGameData& data, SessionData& session, int from, int to,
                  bool wholeArrays) {
    for (const SavedColourField& kind : kSavedColours) {
        auto& live = session.*kind.live;
        const auto& saved = data.*kind.saved;
        // One loop serves both modes. For whole arrays it runs over slots 0 to 29, each going to
        // the same index; for one slot, with from 2 and to 0, it runs once with slot 2 and target
        // 0.
        for (int slot = wholeArrays ? 0 : from; slot < (wholeArrays ? SaveGameData::kSlotCount : from + 1); ++slot) {
            const int target = wholeArrays ? slot : to;
            // Reset before the test, so that a colour missing from the record comes out clear
            // instead of keeping that of the slot's previous owner.
            live[target] = Color::clear();
            if (saved && (*saved)[slot]) {
                live[target] = saveGame.GetColor32((*saved)[slot]);
            }
        }
    }
}

// Key i belongs to object i. Each table has its own try block, so a fault in the first does not
// stop the second, and entries set before an exception stay in place. The run goes on either way,
// because a failure is only logged.
void applyRandomTables(const SaveGameData& data, SessionData& session) {
    session.randomListTable.clear();
    try {
        for (int i = 0; i < data.randomListTableKeys.size(); ++i) {
            session.randomListTable.set(data.randomListTableKeys[i], data.randomListTableObjects[i]);
        }
    } catch (const std::exception&) {
        logError("Couldn't Load rand data");
    }
    session.randomListTableStatic.clear();
    try {
        for (int i = 0; i < data.randomListTableStaticKeys.size(); ++i) {
            session.randomListTableStatic.set(data.randomListTableStaticKeys[i], data.randomListTableStaticObjects[i]);
        }
    } catch (const std::exception&) {
        logError("Couldn't Load rand data 2");
    }
}

/// Which of the two places holds the content file, "" for neither. The name is one folder's name, never a path.
std::string contentFolder(const std::string& name, const char* mine, const char* downloaded) {
    // The name comes out of the saved record and becomes part of a path, so anything but a single
    // component is refused before the disk is touched.
    if (!isPathComponent(name)) {
        return {};
    }
    // The player's own folder is asked first and wins when both have the file. For a campaign
    // named "Abc" that means "/Campaigns/Abc/Abc.dat", then "/CampaignDownloads/Abc/Abc.dat".
    for (const char* folder : {mine, downloaded}) {
        if (fileExists(savePath("/" + std::string(folder) + "/" + name + "/" + name + ".dat"))) {
            return folder;
        }
    }
    return {};
}

// A campaign that is missing or unreadable does not stop the run from loading: the exception ends
// here in the log. The two custom flags are set before the search, so they hold even when no
// campaign is found.
void applyCampaign(const std::string& campaignName) {
    SessionDataBig& big = *gc->sessionDataBig;
    try {
        gc->customLevel = true;
        gc->customCampaign = true;
        const std::string folder = contentFolder(campaignName, "Campaigns", "CampaignDownloads");
        if (folder.empty()) {
            return;
        }
        const Shared<CampaignData> campaign = gc->menuGUI->LoadFileCampaign(campaignName, folder != "Campaigns");
        if (!campaign) {
            fail("the campaign file could not be read");
        }
        gc->loadLevel->customCampaign = campaign;
        if (gc->multiplayerMode) {
            big.multCampaignData = campaign;
        }
        if (!campaign->chunkPackToCampaignList.empty()) {
            big.useCustomLevelChunks = true;
            if (campaign->useOnlyChunkPacks) {
                big.useOnlyChunkPackChunks = true;
            }
            // Replaces the list of chunk packs, whereas applyChunkPacks adds to it. The campaign
            // therefore has to be applied first, or the packs named by the run would be lost.
            gc->loadLevel->chunkPacks = campaign->chunkPackToCampaignList;
        }
        logInfo("LOADED CUSTOM CAMPAIGN: " + campaignName + " - " + std::to_string(campaign->levelList.size()));
    } catch (const std::exception& error) {
        logError(std::string("Couldn't load custom campaign ") + error.what());
    }
}

void applyChunkPacks(const List<std::string>& names) {
    SessionDataBig& big = *gc->sessionDataBig;
    for (const std::string name : names) {
        if (name.empty()) {
            continue;
        }
        // The try block sits inside the loop so that one unreadable pack is logged and the
        // remaining names are still loaded.
        try {
            big.useCustomLevelChunks = true;
            const std::string folder = contentFolder(name, "ChunkPacks", "ChunkPackDownloads");
            if (folder.empty()) {
                continue;
            }
            const Shared<ChunkPackData> pack = gc->menuGUI->LoadFileChunkPack(name, folder != "ChunkPacks");
            if (!pack) {
                fail("the chunk pack could not be read");
            }
            gc->loadLevel->chunkPacks.add(pack);
            if (gc->multiplayerMode) {
                big.multChunkPackData.add(pack);
            }
            logInfo("LOADED CHUNK PACK: " + name + " - " + std::to_string(pack->chunkList.size()));
        } catch (const std::exception&) {
            logError("Couldn't load ChunkPack: " + name);
        }
    }
}

// Expects a record that checkWhole has accepted. It changes the session step by step and undoes
// nothing, so an exception on the way leaves the earlier steps applied; Load then goes on to the
// next copy, which is applied over them.
void applyRun(SaveGame& saveGame, const SaveGameData& data, bool isMultiplayer) {
    SessionData& session = *gc->sessionData;
    SessionDataBig& big = *gc->sessionDataBig;
    session.randomSeedLetter = data.randomSeedLetter.value_or("");
    session.randomSeedNum = data.randomSeedNum;
    session.gameCode = data.gameCode.value_or("");
    applySlots(data, session, 0, 0, true);
    // Slot 1 of a multiplayer run must not start with no health or as a ghost, whatever was saved.
    // This comes after applySlots, which would otherwise overwrite both values. Only a health of
    // exactly 0 is raised.
    if (isMultiplayer && session.health[1] == 0) {
        session.health[1] = 1;
    }
    if (isMultiplayer) {
        session.ghost[1] = false;
    }
    gc->loadedPlayerColor = data.playerColor;
    for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
        applyBelongings(saveGame, data, session, slot, slot);
    }
    // The shown traits are not among the members that checkWhole demands. Their absence is caught
    // here and gives empty lists, so it does not cost the player the run.
    try {
        const auto& shown = GORVANTH_PRESENT(data, shownTraits);
        for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
            session.shownTraits[slot] = shown[slot].value_or(List<std::string>());
        }
    } catch (const std::exception&) {
        session.shownTraits = {};
    }
    applyEquipment(saveGame, data, session, std::nullopt);
    // An empty or absent dictionary leaves the session's own in place.
    if (data.skinNameDic && !data.skinNameDic->empty()) {
        session.skinNameDic = *data.skinNameDic;
    }
    applyProgress(data, session, big);
    applyColours(saveGame, data, session, 0, 0, true);
    if (data.usedChunks) {
        session.usedChunks = *data.usedChunks;
    }
    *big.challenges = data.challenges.value_or(List<std::string>());
    *big.originalChallenges = data.originalChallenges.value_or(List<std::string>());
    // The lists are filled before gc receives them, and SetDailyRunText runs only when both are in
    // place.
    gc->challenges = big.challenges;
    gc->originalChallenges = big.originalChallenges;
    gc->SetDailyRunText();
    applyRandomTables(data, session);
    big.coopMode = data.coopMode;
    big.fourPlayerMode = data.fourPlayerMode;
    big.threePlayer = data.threePlayer;
    big.multiplayerMode = data.multiplayerMode;
    big.curLevel = data.curLevel;
    logInfo("CURLEVEL_20: " + std::to_string(big.curLevel));
    big.curLevelEndless = data.curLevelEndless;
    big.curLevelActual = data.curLevelActual;
    session.didCanalHoles = data.didCanalHoles;
    session.levelTheme = data.levelTheme;
    // Set before the campaign and the chunk packs, which only ever raise this flag to true;
    // setting it later could take back what they raised.
    big.useCustomLevelChunks = data.useCustomLevelChunks;
    if (data.campaignName && !data.campaignName->empty()) {
        applyCampaign(*data.campaignName);
    }
    if (data.chunkPackNames) {
        applyChunkPacks(*data.chunkPackNames);
    }
    // Set after the campaign, which may have raised the flag, so the value saved with the run
    // decides.
    big.useOnlyChunkPackChunks = data.useOnlyChunkPackChunks;
    session.continues = data.continues;
    // The extra one keeps the first floor apart from 0, which stands for no run: curLevel 0 gives
    // 1, and curLevel 4 gives 5.
    saveGame.resumesOnFloor = data.curLevel + 1;
    saveGame.resumesHosted = isMultiplayer;
    // Both flags come last, so an exception in an earlier step does not announce a run that was
    // only partly applied.
    saveGame.loadingSavedGame = true;
    saveGame.loadedGame = true;
}

// The result is 1 when there is nothing to continue and 2 when there is a run that can go on. The
// client flag is looked at only for multiplayer.
void reportValidity(bool isMultiplayer, bool isClient, int result) {
    MenuGUI& menu = *gc->menuGUI;
    if (!isMultiplayer) {
        menu.offlineSaveValid = result;
    } else if (isClient) {
        menu.onlineClientSaveValid = result;
    } else {
        menu.onlineHostSaveValid = result;
    }
}

}  // namespace

// Does not throw for an unreadable record: that is logged and gives the same empty result as a
// missing file. Callers that need to tell them apart ask fileExists first, as Load does. The lock
// covers the look for the file and the read together.
Shared<Record> ThreadFileHelper::ReadFile(const std::string& filePath, std::mutex& locker) {
    const std::lock_guard<std::mutex> held(locker);
    if (!fileExists(filePath)) {
        return {};
    }
    try {
        return readRecordStream(readFile(filePath));
    } catch (const std::exception& error) {
        logWarning(std::string("Couldn't read ") + filePath + ": " + error.what());
        return {};
    }
}

void SaveGame::IsValid(bool isMultiplayer, bool isClient) {
    const std::string name = runName(isMultiplayer, isClient);
    if (SaveLoad::UsesPlatformSaves()) {
        // Nothing is reported to the menu here; the answer follows from IsValid2 once the record
        // has been delivered.
        SaveLoad::LoadFromPlatform(prefix() + name, "IsValid", false);
        return;
    }
    int result = 1;
    repairRun(name);
    // A missing file is no saved run; a damaged one is set aside, and its backups are asked as Load would ask them.
    const List<RunTry> tries = runTries(name);
    // Without a main file the backups are not consulted, and the result stays 1.
    if (fileExists(savePath(tries[0].relative))) {
        for (int index = 0; index < tries.size(); ++index) {
            const RunTry& attempt = tries[index];
            if (!fileExists(savePath(attempt.relative))) {
                continue;
            }
            try {
                const Shared<SaveGameData> data =
                    ThreadFileHelper::ReadFile(savePath(attempt.relative), ThreadFileHelper::lockerGame)
                        .as<SaveGameData>();
                if (!data) {
                    fail("the file holds no saved run");
                }
                if (data->invalidate && index > 0) {
                    // The run's start gave up the one before it, and that mark went down the backups with the
                    // first save: an older backup may still hold this run.
                    continue;
                }
                if (!data->invalidate) {
                    checkWhole(*data);
                }
                // LoadClient reads no file of its own, so the record is kept here for LoadClient3.
                // One marked as over is kept too; LoadClient3 refuses it through checkWhole.
                if (name == "SavedGameClient") {
                    myClientData = data;
                }
                result = data->invalidate ? 1 : 2;
                break;
            } catch (const std::exception& error) {
                logError(std::string("Error in IsValid2 ") + error.what());
                // The damaged copy is kept aside and the loop goes on to the next older one. If
                // none of them can be used, the result is still 1.
                gc->unlocks->CopyToCorrupted(attempt.relative, attempt.corruptedName, prefix());
            }
        }
    }
    reportValidity(isMultiplayer, isClient, result);
}

// The delivered record is the only copy asked here, with no backups behind it. No record, a
// foreign one and an incomplete one all end as 1, and the menu gets its answer in each of these
// cases.
void SaveGame::IsValid2(bool isMultiplayer, bool isClient, Shared<Record> delivered) {
    int result = 1;
    if (delivered) {
        try {
            const Shared<SaveGameData> data = delivered.as<SaveGameData>();
            if (!data) {
                fail("the service delivered another record");
            }
            if (!data->invalidate) {
                checkWhole(*data);
            }
            if (isClient) {
                myClientData = data;
            }
            result = data->invalidate ? 1 : 2;
        } catch (const std::exception& error) {
            logError(std::string("Error in IsValid2 ") + error.what());
        }
    }
    reportValidity(isMultiplayer, isClient, result);
}

// Gives no result: success shows in loadingSavedGame and loadedGame, which applyRun sets at its
// end. When no copy can be used, the method returns after logging.
void SaveGame::Load(bool secondTry, bool isMultiplayer) {
    const std::string name = runName(isMultiplayer);
    if (SaveLoad::UsesPlatformSaves()) {
        SaveLoad::LoadFromPlatform(prefix() + name, "Load", secondTry);
        return;
    }
    if (!secondTry) {
        repairRun(name);
    }
    const List<RunTry> tries = runTries(name);
    // A second try leaves out the main file, and the repair with it, and looks at indexes 1 and 2
    // only.
    for (int index = secondTry ? 1 : 0; index < tries.size(); ++index) {
        const RunTry& attempt = tries[index];
        const std::string path = savePath(attempt.relative);
        if (!fileExists(path)) {
            logWarning(index == 0 ? "Failed to Load SavedGame (File Not Found), Trying Backup"
                                  : "The backup " + attempt.relative + " is not there either");
            continue;
        }
        try {
            const Shared<Record> record = ThreadFileHelper::ReadFile(path, ThreadFileHelper::lockerGame);
            const Shared<SaveGameData> data = record.as<SaveGameData>();
            if (!data) {
                fail(record ? "the file holds another record" : "the file cannot be read");
            }
            // In a backup the mark may belong to the run before this one, so the search goes on to
            // the older copy. In the main file it is the latest word, and the search ends there.
            if (data->invalidate && index > 0) {
                logWarning("The backup " + attempt.relative + " holds the end of an earlier run");
                continue;
            }
            if (data->invalidate) {
                // A run that is over is no damaged file: there is simply nothing to go on with.
                logWarning("The saved run is over");
                return;
            }
            // A run is checked whole before any of it goes into the session.
            checkWhole(*data);
            applyRun(*this, *data, isMultiplayer);
            if (index > 0) {
                logWarning("The saved run was taken from its backup " + attempt.relative);
            }
            return;
        } catch (const std::exception& error) {
            if (index == 0) {
                logError(std::string("Failed to Load SavedGame. Exception: ") + error.what());
                // No trace comes with a failure here; the line is where it was caught.
                logError("Stack Trace: unavailable");
                logError(fmt::format("Error occurred in {0} method at line {1}", "SaveGame::Load",
                                     std::source_location::current().line()));
            } else {
                logError("Failed to Load Saved Game!");
            }
            // Reached for an unreadable or incomplete copy and for a failure while applying it.
            // The copy is kept aside, and the loop tries the next one.
            gc->unlocks->CopyToCorrupted(attempt.relative, attempt.corruptedName, prefix());
        }
    }
}

void SaveGame::Load2(bool isMultiplayer, Shared<Record> delivered) {
    if (!delivered) {
        logWarning("Failed to Load SavedGame (File Not Found)");
        return;
    }
    try {
        const Shared<SaveGameData> data = delivered.as<SaveGameData>();
        if (!data) {
            fail("the service delivered another record");
        }
        if (data->invalidate) {
            logWarning("The saved run is over");
            return;
        }
        checkWhole(*data);
        applyRun(*this, *data, isMultiplayer);
    } catch (const std::exception& error) {
        logError(std::string("Failed to Load Saved Game! ") + error.what());
    }
}

// With files, the second-try flag has no effect, and the record must already have been put into
// myClientData by IsValid.
void SaveGame::LoadClient(bool secondTry) {
    if (SaveLoad::UsesPlatformSaves()) {
        SaveLoad::LoadFromPlatform(prefix() + runName(true, true), "LoadClient", secondTry);
        return;
    }
    LoadClient3();
}

void SaveGame::LoadClient2(Shared<Record> delivered) {
    // Replaces whatever was held before. A record of another type leaves nothing here, which
    // LoadClient3 answers with its failure flags.
    myClientData = delivered.as<SaveGameData>();
    LoadClient3();
}

void SaveGame::LoadClient3() {
    const Ref<Agent> player = gc->playerAgent;
    const Shared<SaveGameData> data = myClientData;
    const int from = data ? data->playerColor : 0;
    gc->loadedPlayerColor = from;
    gc->loadedClientData = true;
    // The record may be used only in the game it was saved in, so its code must match that of the
    // game being joined. A missing record or player makes this false before either is
    // dereferenced.
    const bool sameGame = data && player && data->gameCode.value_or("") == player->objectMult->gameCode();
    const auto named = [&](const SaveGameData::Slots<std::string>& names) {
        // The range test comes before the indexing, since the slot number is read from the record.
        // Because a usable record has to pass it, the later steps can index with this number
        // without testing it again: 29 is accepted, 30 is not.
        return names && from >= 0 && from < SaveGameData::kSlotCount && !(*names)[from].empty();
    };
    bool usable = sameGame && named(data->agentName) && named(data->agentOriginalName);
    if (usable) {
        try {
            checkWhole(*data);
        } catch (const std::exception& error) {
            logError(error.what());
            usable = false;
        }
    }
    // Every refusal ends here, before the session is touched, so the failure flag is raised with
    // the present character unchanged.
    if (!usable) {
        gc->clientRestoringCharacter = false;
        gc->clientRestoringCharacterFail = true;
        return;
    }
    SessionData& session = *gc->sessionData;
    // The player may have another slot in this game than when the record was saved. Saved in slot
    // 2 and now in slot 1, the character's entries are read at 2 and written at 1.
    const int to = player->playerColor();
    gc->sessionDataBig->restoringClientGame = true;
    applySlots(*data, session, from, to, false);
    applyBelongings(*this, *data, session, from, to);
    // The traits already offered to this player go with its other slot members, so that a level-up does not offer
    // them again.
    if (data->shownTraits) {
        session.shownTraits[to] = (*data->shownTraits)[from].value_or(List<std::string>());
    }
    applyEquipment(*this, *data, session, std::pair(from, to));
    applyProgress(*data, session, *gc->sessionDataBig);
    applyColours(*this, *data, session, from, to, false);
    player->quitOnLevel = data->curLevel;
    // Set at the end, as in applyRun, once the character is in the session.
    loadingSavedGame = true;
    loadedGame = true;
}

}  // namespace gorvanth
