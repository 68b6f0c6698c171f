// Writing the saved run at a floor's end, marking it as over, and using up one of its continues.
#include <thread>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/io/files.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_light.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "net/object_mult.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "save/save_game_slots.h"
#include "save/save_load.h"
#include "save/save_notices.h"

namespace gorvanth {
namespace {

constexpr float kBackupDelay = 1.5f;
// Both slashes count: savePath gets the name with its leading slash, and mainPath appends the
// slot's prefix directly behind the trailing one.
constexpr const char* kCloudFolder = "/CloudData/";

// Stands in front of every record name here, for files and platform saves alike, which keeps the
// save slots apart. It reads the live session data, so background work is handed a finished path
// instead.
std::string prefix() {
    return gc->sessionDataBig->GetSaveSlotText();
}

std::string mainPath(std::string_view name) {
    return std::string(kCloudFolder) + prefix() + std::string(name) + ".dat";
}

// With the prefix "P", the name "SavedGame" and the generation "2" this gives
// "/BackupData/PBackupSavedGame2.dat"; without a generation the digit is simply absent.
std::string backupPath(std::string_view name, std::string_view generation = {}) {
    return "/BackupData/" + prefix() + "Backup" + std::string(name) + std::string(generation) + ".dat";
}

// The answer comes from looking for the folder afterwards, not from whether making it succeeded.
// An exception is only logged, and a folder that is there anyway still counts as ready.
bool cloudFolderReady() {
    try {
        makeFolder(savePath(kCloudFolder));
    } catch (const std::exception& error) {
        logError(error.what());
    }
    return folderExists(savePath(kCloudFolder));
}

// True means that nothing may be written: callers return at once when debug mode or level editing
// is on, or when the level was being edited before.
bool notWhileEditing() {
    return gc->debugMode || gc->levelEditing || gc->wasLevelEditing;
}

// False in single-player as well as on the host, so the client-only fallbacks below do not run in
// either.
bool onClient() {
    return gc->multiplayerMode && !gc->serverPlayer;
}

/// A client leaves keys, key cards, safe combinations and quest items behind for the host's floor.
bool staysWithTheFloor(const InvItem& item) {
    return item.questItem || oneOf(item.invItemName, {"Key", "KeyCard", "SafeCombination"});
}

// GetStatusEffectLight returns a plain value while the saved list holds shared records, so the
// value is assigned to the StatusEffectLight base of a new record.
Shared<SavedStatusEffect> savedEffect(const SaveGame& saveGame, const Shared<StatusEffect>& effect) {
    const auto saved = makeShared<SavedStatusEffect>();
    static_cast<StatusEffectLight&>(*saved) = saveGame.GetStatusEffectLight(effect);
    return saved;
}

Shared<InvItemLight> savedItem(const SaveGame& saveGame, const Shared<InvItem>& item) {
    if (onClient() && staysWithTheFloor(*item)) {
        // A blank item takes the place of the one left behind, so the saved list keeps its length
        // and order. The blank also counts as an entry for anyEntry.
        return makeShared<InvItemLight>();
    }
    return saveGame.GetItemLight(item);
}

// The outer optional must already be filled, which is why the copy functions emplace it first. A
// slot without a list and a slot with an empty list both count as having nothing.
template <class T>
bool anyEntry(const SaveGameData::ListSlots<T>& lists) {
    for (const auto& list : *lists) {
        if (list && !list->empty()) {
            return true;
        }
    }
    return false;
}

// Covers the fields that have the same name in the session and in the save and need no conversion.
// A new field of that kind is not saved until it gets a line here.
void copySlotsOfTheSession(SaveGameData& data, const SessionData& session) {
#define GORVANTH_COPY(member) data.member = session.member;
    GORVANTH_COPY(filled)
    GORVANTH_COPY(agentName)
    GORVANTH_COPY(agentOriginalName)
    GORVANTH_COPY(gender)
    GORVANTH_COPY(firstName)
    GORVANTH_COPY(lastName)
    GORVANTH_COPY(health)
    GORVANTH_COPY(healthMax)
    GORVANTH_COPY(ghost)
    GORVANTH_COPY(zombified)
    GORVANTH_COPY(loud)
    GORVANTH_COPY(shapeShifter)
    GORVANTH_COPY(electronic)
    GORVANTH_COPY(bodyGuarded)
    GORVANTH_COPY(inhuman)
    GORVANTH_COPY(preventStatusEffects)
    GORVANTH_COPY(preventsMindControl)
    GORVANTH_COPY(wontFlee)
    GORVANTH_COPY(mustFlee)
    GORVANTH_COPY(beast)
    GORVANTH_COPY(enforcer)
    GORVANTH_COPY(firefighter)
    GORVANTH_COPY(shirtless)
    GORVANTH_COPY(pantsless)
    GORVANTH_COPY(scary)
    GORVANTH_COPY(scary2)
    GORVANTH_COPY(ownersNotHostile)
    GORVANTH_COPY(bigCollider)
    GORVANTH_COPY(hasMindControl)
    GORVANTH_COPY(bodyguardedWantsRevenge)
    GORVANTH_COPY(feelingLucky)
    GORVANTH_COPY(feelingUnlucky)
    GORVANTH_COPY(confused)
    GORVANTH_COPY(diminutive)
    GORVANTH_COPY(upperCrusty)
    GORVANTH_COPY(aboveTheLaw)
    GORVANTH_COPY(copsDontCare)
    GORVANTH_COPY(superSpecialAbility)
    GORVANTH_COPY(hardToSeeFromDistance)
    GORVANTH_COPY(timeSinceLastTookDrugs)
    GORVANTH_COPY(enduranceStatDefault)
    GORVANTH_COPY(enduranceStatMod)
    GORVANTH_COPY(speedMax)
    GORVANTH_COPY(speedStatDefault)
    GORVANTH_COPY(speedStatMod)
    GORVANTH_COPY(strength)
    GORVANTH_COPY(strengthMax)
    GORVANTH_COPY(strengthStatDefault)
    GORVANTH_COPY(strengthStatMod)
    GORVANTH_COPY(accuracyStatDefault)
    GORVANTH_COPY(accuracyStatMod)
    GORVANTH_COPY(critChance)
    GORVANTH_COPY(employerNum)
    GORVANTH_COPY(debtAmount)
    GORVANTH_COPY(revenueAmount)
    GORVANTH_COPY(investment)
    GORVANTH_COPY(specialAbilityCount)
    GORVANTH_COPY(levelsGained)
    GORVANTH_COPY(deathMethod)
    GORVANTH_COPY(deathMethodItem)
    GORVANTH_COPY(deathMethodObject)
    GORVANTH_COPY(deathKiller)
    GORVANTH_COPY(modMeleeSkill)
    GORVANTH_COPY(modGunSkill)
    GORVANTH_COPY(modToughness)
    GORVANTH_COPY(modVigilant)
    GORVANTH_COPY(skillPoints)
    GORVANTH_COPY(skillLevel)
    GORVANTH_COPY(electionScore)
    GORVANTH_COPY(electionBribedMob)
    GORVANTH_COPY(setInitialCategories)
    GORVANTH_COPY(category1)
    GORVANTH_COPY(category2)
    GORVANTH_COPY(category3)
    GORVANTH_COPY(drankAlcoholicBeverages)
    GORVANTH_COPY(firesExtinguished)
    GORVANTH_COPY(mechHealth)
    GORVANTH_COPY(usedOnlyFists)
    GORVANTH_COPY(bigQuest)
    GORVANTH_COPY(bigQuestStatusGame)
    GORVANTH_COPY(bigQuestStatusTheme)
    GORVANTH_COPY(bigQuestCountGame)
    GORVANTH_COPY(bigQuestCountTheme)
    GORVANTH_COPY(skinColorName)
    GORVANTH_COPY(hairColorName)
    GORVANTH_COPY(facialHairColorName)
    GORVANTH_COPY(hairType)
    GORVANTH_COPY(facialHairType)
    GORVANTH_COPY(headPieceType)
    GORVANTH_COPY(canHaveFacialHair)
    GORVANTH_COPY(cantShowHairUnderHeadPiece)
    GORVANTH_COPY(customCharacterData)
    GORVANTH_COPY(endStats)
#undef GORVANTH_COPY
}

// Each slot gets a list, even when the session has none for it. If a client's session yields no
// effect for any slot, the effects are read from the player agent itself and stored under its
// colour.
void copyEffects(const SaveGame& saveGame, SaveGameData& data, const SessionData& session, Ref<Agent> player) {
    data.statusEffectList.emplace();
    for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
        auto& saved = (*data.statusEffectList)[slot].emplace();
        if (const auto& effects = session.statusEffectList[slot]) {
            for (const Shared<StatusEffect>& effect : *effects) {
                saved.add(savedEffect(saveGame, effect));
            }
        }
    }
    // The order of these tests matters: player must be known to exist before its statusEffects are
    // read.
    if (!onClient() || anyEntry(data.statusEffectList) || !player || player->statusEffects->StatusEffectList.empty()) {
        return;
    }
    logInfo("Save status effects fail-safe");
    try {
        // This emplace replaces the empty list made above. If a later effect throws, those already
        // added stay in the record and the rest of the save goes on.
        auto& saved = (*data.statusEffectList)[player->playerColor()].emplace();
        for (const Shared<StatusEffect>& effect : player->statusEffects->StatusEffectList) {
            saved.add(savedEffect(saveGame, effect));
        }
    } catch (const std::exception& error) {
        logError(std::string("Save status effects data fail-safe error: ") + error.what());
    }
}

// Works like copyEffects, with savedItem choosing between the light form and a blank. A client
// holding nothing but a key saves one blank, so the fallback to the agent's inventory does not run
// for it.
void copyItems(const SaveGame& saveGame, SaveGameData& data, const SessionData& session, Ref<Agent> player) {
    data.invItemList.emplace();
    for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
        auto& saved = (*data.invItemList)[slot].emplace();
        if (const auto& items = session.invItemList[slot]) {
            for (const Shared<InvItem>& item : *items) {
                saved.add(savedItem(saveGame, item));
            }
        }
    }
    if (!onClient() || anyEntry(data.invItemList) || !player) {
        return;
    }
    logInfo("Save items fail-safe");
    try {
        auto& saved = (*data.invItemList)[player->playerColor()].emplace();
        for (const Shared<InvItem>& item : player->inventory->InvItemList) {
            saved.add(savedItem(saveGame, item));
        }
    } catch (const std::exception& error) {
        logError(std::string("Save inventory data fail-safe error: ") + error.what());
    }
}

// Traits go into the save as they are, without the light form that items and effects get. The
// fallback again applies only to a client whose session has no trait in any slot.
void copyTraits(SaveGameData& data, const SessionData& session, Ref<Agent> player) {
    data.traitList.emplace();
    for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
        auto& saved = (*data.traitList)[slot].emplace();
        if (const auto& traits = session.traitList[slot]) {
            saved = *traits;
        }
    }
    if (!onClient() || anyEntry(data.traitList) || !player || player->statusEffects->TraitList.empty()) {
        return;
    }
    logInfo("Save traits fail-safe");
    try {
        (*data.traitList)[player->playerColor()] = player->statusEffects->TraitList;
    } catch (const std::exception& error) {
        logError(std::string("Save traits data fail-safe error: ") + error.what());
    }
}

// The session is not const here because a failed copy resets its shown traits. Slots copied before
// the failure remain in the save.
void copyShownTraits(SaveGameData& data, SessionData& session) {
    data.shownTraits.emplace();
    try {
        for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
            (*data.shownTraits)[slot] = session.shownTraits[slot];
        }
    } catch (const std::exception&) {
        session.shownTraits = {};
    }
}

void copyEquipment(const SaveGame& saveGame, SaveGameData& data, const SessionData& session) {
    // Each pair names a field of the save and its counterpart in the session through member
    // pointers, so one loop serves every kind of equipment. A new kind needs only a new row in
    // kSavedEquipment.
    for (const SavedEquipmentField& kind : kSavedEquipment) {
        auto& saved = (data.*kind.saved).emplace();
        for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
            // An empty slot is skipped and keeps its default in the save. Equipment goes straight
            // to GetItemLight, so the rule about items that stay with the floor does not apply to
            // it.
            if (const Shared<InvItem>& item = (session.*kind.live)[slot]) {
                saved[slot] = saveGame.GetItemLight(item);
            }
        }
    }
}

void copyColours(const SaveGame& saveGame, SaveGameData& data, const SessionData& session) {
    for (const SavedColourField& kind : kSavedColours) {
        auto& saved = (data.*kind.saved).emplace();
        for (int slot = 0; slot < SaveGameData::kSlotCount; ++slot) {
            // Colours are held by value in the session, so there is no empty slot to skip and each
            // one is converted.
            saved[slot] = saveGame.GetColor32Light((session.*kind.live)[slot]);
        }
    }
}

// Each table is split into two parallel lists: the key at position i belongs to the object at
// position i, so the two adds must stay paired. The tables have separate try blocks, so a failure
// in the first does not cost the second.
void copyRandomTables(SaveGameData& data, const SessionData& session) {
    try {
        for (int i = 0; i < session.randomListTable.size(); ++i) {
            data.randomListTableKeys.add(session.randomListTable.keyAt(i));
            data.randomListTableObjects.add(session.randomListTable.valueAt(i));
        }
    } catch (const std::exception&) {
        logError("Couldn't Save rand data");
    }
    try {
        for (int i = 0; i < session.randomListTableStatic.size(); ++i) {
            data.randomListTableStaticKeys.add(session.randomListTableStatic.keyAt(i));
            data.randomListTableStaticObjects.add(session.randomListTableStatic.valueAt(i));
        }
    } catch (const std::exception&) {
        logError("Couldn't Save rand data 2");
    }
}

void copyRun(SaveGameData& data, const SessionData& session, const SessionDataBig& big) {
    data.gangbangersKilled = session.gangbangersKilled;
    data.gravestonesDestroyed = session.gravestonesDestroyed;
    data.timeTakenTotal = session.timeTakenTotal;
    data.stockPrice = session.stockPrice;
    data.currentStockPrice = session.currentStockPrice;
    data.syringesIdentified = session.syringesIdentified;
    data.syringeReferences = session.syringeReferences;
    data.syringeColorsAvailable = session.syringeColorsAvailable;
    data.questItemsGiven = session.questItemsGiven;
    data.usedChunks = session.usedChunks;
    // Both lists must exist by the time a save is made, since they are dereferenced here.
    data.challenges = *big.challenges;
    data.originalChallenges = *big.originalChallenges;
    data.coopMode = big.coopMode;
    data.fourPlayerMode = big.fourPlayerMode;
    data.threePlayer = big.threePlayer;
    data.multiplayerMode = big.multiplayerMode;
    // A client that has finished its floor is recorded one floor further on: with curLevel at 4 it
    // saves 5, while a host or a single player saves 4. The endless count is not raised.
    const int finished = onClient() && gc->finishedLevel ? 1 : 0;
    data.curLevel = big.curLevel + finished;
    data.curLevelEndless = big.curLevelEndless;
    data.curLevelActual = big.curLevelActual + finished;
    data.didCanalHoles = session.didCanalHoles;
    data.levelTheme = gc->levelTheme;
    data.useCustomLevelChunks = big.useCustomLevelChunks;
    // The flag alone is not enough, since the name is read from the loaded campaign; without one
    // the name is saved as an empty string.
    data.campaignName = gc->customCampaign && gc->loadLevel->customCampaign
                            ? gc->loadLevel->customCampaign->campaignName
                            : std::string();
    // Filled even when no custom chunks are in use, so the save then holds an empty list instead
    // of none. If reading the packs throws, the names gathered so far are kept.
    data.chunkPackNames.emplace();
    if (big.useCustomLevelChunks) {
        try {
            for (const Shared<ChunkPackData>& pack : gc->loadLevel->chunkPacks) {
                data.chunkPackNames->add(pack->chunkPackName);
            }
        } catch (const std::exception& error) {
            logError(error.what());
        }
    }
    data.useOnlyChunkPackChunks = big.useOnlyChunkPackChunks;
    data.loadoutsForMachine1 = big.loadoutsForMachine1;
    data.loadoutsForMachine2 = big.loadoutsForMachine2;
    data.loadoutsForMachine3 = big.loadoutsForMachine3;
    data.loadoutsForMachine4 = big.loadoutsForMachine4;
    data.characterStartingItems1 = big.characterStartingItems1;
    data.characterStartingItems2 = big.characterStartingItems2;
    data.characterStartingItems3 = big.characterStartingItems3;
    data.characterStartingItems4 = big.characterStartingItems4;
    data.skinNameDic = session.skinNameDic;
    data.continues = session.continues;
}

Shared<SaveGameData> recordOfTheRun(const SaveGame& saveGame) {
    SessionData& session = *gc->sessionData;
    const Ref<Agent> player = gc->playerAgent;
    const auto data = makeShared<SaveGameData>();
    data->randomSeedLetter = session.randomSeedLetter;
    data->randomSeedNum = session.randomSeedNum;
    // A client takes the code from its own player's network object and falls back to the session's
    // code while it has no player.
    data->gameCode = onClient() && player ? player->objectMult->gameCode() : session.gameCode;
    copySlotsOfTheSession(*data, session);
    data->playerColor = player ? player->playerColor() : 0;
    copyEffects(saveGame, *data, session, player);
    copyTraits(*data, session, player);
    copyItems(saveGame, *data, session, player);
    copyShownTraits(*data, session);
    copyEquipment(saveGame, *data, session);
    copyColours(saveGame, *data, session);
    copyRandomTables(*data, session);
    copyRun(*data, session, *gc->sessionDataBig);
    return data;
}

/// The record of a run that is over: nothing but the mark.
Shared<SaveGameData> invalidRecord() {
    const auto data = makeShared<SaveGameData>();
    data->invalidate = true;
    return data;
}

// With defer_lock the lock object starts out not holding the mutex, so one function serves both
// cases, and the mutex is released on return or on an exception. Exceptions from writing pass on
// to the caller.
void writeInvalid(std::string name, bool locked) {
    std::unique_lock<std::mutex> held(SaveGame::_thread_locker, std::defer_lock);
    if (locked) {
        held.lock();
    }
    makeFolder(savePath(kCloudFolder));
    writeFile(savePath(mainPath(name)), writeRecordStream(invalidRecord()));
}

/// A run continued from its save goes on at the floor after the one it was saved on.
void noteResumableRun(SaveGame& saveGame, const std::string& name, const SaveGameData& data) {
    if (name == "SavedGameClient") {
        return;
    }
    // A host save made with curLevel at 3 notes floor 4 and the hosted mode; ResumesOnThisFloor
    // later compares both with the live session.
    saveGame.resumesOnFloor = data.curLevel + 1;
    saveGame.resumesHosted = name == "SavedGameHost";
}

}  // namespace

// Zero stands for no run to resume, which is what Invalidate sets. The mode must match as well, so
// a noted host run does not count in single-player on the same floor.
bool SaveGame::ResumesOnThisFloor() const {
    return resumesOnFloor != 0 && resumesOnFloor == gc->sessionDataBig->curLevel &&
           resumesHosted == gc->multiplayerMode;
}

// The record is built completely before the local file is touched, so an exception while gathering
// data leaves the earlier file as it was. Exceptions from any step end in the catch at the bottom,
// which tells the player.
void SaveGame::Save() {
    if (notWhileEditing()) {
        return;
    }
    try {
        const bool folder = cloudFolderReady();
        const Ref<Agent> player = gc->playerAgent;
        if (gc->multiplayerMode && player) {
            const int slot = player->playerColor();
            // Until both names have arrived the session's slot is incomplete, and writing now
            // would replace the earlier save with a record lacking them. This case is logged
            // without a notice.
            if (gc->sessionData->agentName[slot].empty() || gc->sessionData->agentOriginalName[slot].empty()) {
                logError("Couldn't save data due to player not being ready: " + player->agentName() + " - " +
                         std::to_string(slot));
                return;
            }
        }
        if (!folder) {
            logError("Could not create directory");
            tellSaveFault("SaveFaultNotSaved", "CloudData");
            return;
        }
        const Shared<SaveGameData> data = recordOfTheRun(*this);
        std::string name = "SavedGame";
        if (gc->multiplayerMode) {
            name = gc->serverPlayer ? "SavedGameHost" : "SavedGameClient";
        }
        if (name == "SavedGameClient") {
            // Kept before anything is written, so the client's record is still at hand in memory
            // if the write fails.
            myClientData = data;
        }
        // Only the single-player run is uploaded; host and client records are not.
        if (name == "SavedGame") {
            QelvArchivesMono::Instance()->Upload(gc->sessionDataBig->saveSlot, data, name);
        }
        // Platform saves take the whole record under the prefixed name, and the local file and the
        // delayed backup are both skipped.
        if (SaveLoad::UsesPlatformSaves()) {
            SaveLoad::SaveToPlatform(data, prefix() + name);
            noteResumableRun(*this, name, *data);
            return;
        }
        std::string stream;
        {
            // The inner block ends the hold before the backup routine, which is given the same
            // mutex, is started.
            const std::lock_guard<std::mutex> held(_thread_locker);
            stream = writeKeepingBackup(mainPath(name), backupPath(name), data);
        }
        // Noted only once the write has returned, so a failed save does not move the floor on
        // which the run may be resumed.
        noteResumableRun(*this, name, *data);
        // The backup is this save itself, not the live session as it stands once the next floor has drawn from it.
        start(DelayedBackup(std::move(stream), backupPath(name), backupPath(name, "2"), kBackupDelay, &_thread_locker),
              "BackupSavedGame");
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save game data! ") + error.what());
        // The save before stays whole, and the next floor's end tries again.
        tellSaveFault("SaveFaultNotSaved", faultReason(error.what()));
    }
}

// The flag for the mode stays set until InvalidateLate clears it at the end of the frame, so
// repeated calls in one frame start a single routine. Single-player and host runs have separate
// flags and do not hold each other up.
void SaveGame::Invalidate(bool isMultiplayer) {
    bool& pending = isMultiplayer ? invalidatingHost : invalidating;
    if (pending || notWhileEditing()) {
        return;
    }
    pending = true;
    // Takes effect at once, ahead of the write. The end of a single-player run leaves the note of
    // a host run alone, and the other way round.
    if (resumesHosted == isMultiplayer) {
        resumesOnFloor = 0;
    }
    start(InvalidateLate(isMultiplayer), isMultiplayer ? RoutineName("InvalidateHost") : RoutineName("Invalidate"));
}

// Clears the flag before any early return; otherwise a client or a platform save would leave it
// set and block later calls for that mode.
Routine SaveGame::InvalidateLate(bool isMultiplayer) {
    co_await endOfFrame();
    (isMultiplayer ? invalidatingHost : invalidating) = false;
    if (!gc->serverPlayer) {
        co_return;
    }
    // Each prefix is taken now, so that the thread never reads the session.
    const std::string name = isMultiplayer ? "SavedGameHost" : "SavedGame";
    if (SaveLoad::UsesPlatformSaves()) {
        SaveLoad::SaveToPlatform(invalidRecord(), prefix() + name);
        co_return;
    }
    const std::string path = savePath(mainPath(name));
    // The path and the mode are captured by value, because the routine can finish before the
    // background work does.
    runInBackground(
        [path, isMultiplayer] {
            if (isMultiplayer) {
                ThreadInvalidateHost(path);
            } else {
                ThreadInvalidate(path);
            }
        },
        [](const std::string& error) {
            if (!error.empty()) {
                logError("Couldn't invalidate the saved run: " + error);
            }
        });
}

void SaveGame::ThreadInvalidate(std::string path) {
    const std::lock_guard<std::mutex> held(_thread_locker);
    // Cuts the path at its last slash: "/a/CloudData/PSavedGame.dat" gives the folder
    // "/a/CloudData". Only the path is needed, so the session stays out of the thread.
    makeFolder(path.substr(0, path.rfind('/')));
    writeFile(path, writeRecordStream(invalidRecord()));
}

void SaveGame::ThreadInvalidateHost(std::string path) {
    makeFolder(path.substr(0, path.rfind('/')));
    writeFile(path, writeRecordStream(invalidRecord()));
}

// Replaces the client's saved run with the mark of a finished one, which stays until a client's
// Save writes a real record over it. Failures are only logged, with no notice to the player.
void SaveGame::CreateSavedGameClient() {
    if (!cloudFolderReady()) {
        logError("Could not create directory");
        return;
    }
    try {
        writeInvalid("SavedGameClient", true);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save game data! ") + error.what());
    }
}

// With 3 continues saved, the file is rewritten with 2 and continuesAfterDepletion becomes 2. With
// 1 saved, the count reaches 0 and the run is invalidated instead of rewritten.
void SaveGame::DepleteContinue() {
    if (gc->levelEditing || gc->wasLevelEditing) {
        return;
    }
    const std::string name = gc->multiplayerMode ? "SavedGameHost" : "SavedGame";
    if (SaveLoad::UsesPlatformSaves()) {
        // Returns before depletedContinue is set. For platform saves the counting is done in
        // DepleteContinue2, once a record is delivered.
        SaveLoad::LoadFromPlatform(prefix() + name, "DepleteContinue", false);
        return;
    }
    const std::string path = savePath(mainPath(name));
    int left = 0;
    if (fileExists(path)) {
        try {
            const Shared<SaveGameData> data = readRecordStream(readFile(path)).as<SaveGameData>();
            // The cast gives null for a record of another type, which is treated like an
            // unreadable file: the run ends with 0 continues.
            if (!data) {
                fail("the saved run holds another record");
            }
            left = data->continues - 1;
            data->continues = left;
            if (left == 0) {
                // Invalidate only schedules its write, so the file still holds the old count until
                // the routine has run.
                Invalidate(gc->multiplayerMode);
            } else {
                const std::lock_guard<std::mutex> held(_thread_locker);
                writeFile(path, writeRecordStream(data));
            }
        } catch (const std::exception& error) {
            // An unreadable run cannot be continued, so it ends here.
            logError(std::string("Couldn't use up a continue: ") + error.what());
            left = 0;
            Invalidate(gc->multiplayerMode);
        }
    } else {
        Invalidate(gc->multiplayerMode);
    }
    // Reached after success and failure alike, so the flag says that the attempt is over, and the
    // count says whether a run is left: 0 means none.
    depletedContinue = true;
    continuesAfterDepletion = left;
}

// Does for a delivered platform record what DepleteContinue does for a file: 2 continues become 1
// and are saved again, 1 becomes 0 and ends the run. The mode is read again here, so it must not
// have changed since the load was asked for.
void SaveGame::DepleteContinue2(Shared<Record> delivered) {
    const Shared<SaveGameData> data = delivered.as<SaveGameData>();
    int left = 0;
    if (data) {
        left = data->continues - 1;
        data->continues = left;
        if (left == 0) {
            Invalidate(gc->multiplayerMode);
        } else {
            SaveLoad::SaveToPlatform(data, prefix() + (gc->multiplayerMode ? "SavedGameHost" : "SavedGame"));
        }
    } else {
        // Nothing found, or something that is no saved run: there is no run to go on with.
        Invalidate(gc->multiplayerMode);
    }
    depletedContinue = true;
    continuesAfterDepletion = left;
}

}  // namespace gorvanth
