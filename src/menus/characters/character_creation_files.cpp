// Writing the character under edit to its file, and reading a character back into the editor or, lightly, into
// character select's slot, falling back on the backup when the file is damaged.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "level/content/content_files.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_files.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "platform/console_functions.h"
#include "platform/gdk_functions.h"
#include "platform/steam_gog.h"
#include "platform/uwp_functions.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "save/save_files.h"

namespace gorvanth {

namespace {

constexpr float kBackupDelay = 1.0f;
/// How long the debugging loads wait before they go on.
constexpr float kDebugLoadDelay = 5.0f;

/// A console that keeps saves of its own, rather than files.
bool consoleSaves() {
    return gc->consoleVersion && !gc->fakeConsole;
}

/// The key under which a save service keeps a character.
std::string serviceKey(std::string_view name) {
    return "Ch_" + std::string(name);
}

std::string slotPrefix() {
    return gc->sessionDataBig->GetSaveSlotText();
}

/// A name read from a file or a slot list is joined into paths only if it cannot lead out of its folder.
bool usableName(std::string_view name) {
    return !name.empty() && isPathComponent(name);
}

/// The file a load reads: the character's own, or on the second attempt the second backup. The first backup holds
/// the very record that the file holds, written a second after it, so whatever spoilt the one may have spoilt the
/// other; the second backup is the save before, kept apart from both.
std::string loadedFile(std::string_view name, bool secondTry) {
    return secondTry ? characterBackup(name, true) : characterFile(name);
}

/// Before the first attempt, a damaged character file goes aside and the newest whole backup takes its place: the
/// first backup, the save itself once its delayed copy is written, and then the save before it.
void repairCharacterFile(const std::string& name) {
    if (!usableName(name) || gc->usingUWP || consoleSaves()) {
        return;
    }
    putNewestWholeCopyInPlace({{characterFile(name), name + ".dat"},
                               {characterBackup(name, false), "Backup" + name + ".dat"},
                               {characterBackup(name, true), name + "2.dat"}},
                              slotPrefix(),
                              [](const Shared<Record>& record) { return bool(record.as<SaveCharacterData>()); });
}

bool loadedFileExists(std::string_view name, bool secondTry) {
    return usableName(name) && fileExists(savePath(loadedFile(name, secondTry)));
}

/// The record handed over, or the one in the file; none when it cannot be read.
Shared<SaveCharacterData> readLoaded(std::string_view name, bool secondTry, const Shared<Record>& handedOver) {
    try {
        if (handedOver) {
            return handedOver.as<SaveCharacterData>();
        }
        if (gc->usingUWP || consoleSaves()) {
            return {};
        }
        return readCharacterFile(loadedFile(name, secondTry));
    } catch (const std::exception& error) {
        logInfo(std::string("Character file unreadable: ") + error.what());
        return {};
    }
}

/// Logs the failure and sets the bad file aside. True when a second attempt should follow; a save service has no
/// backup to try.
bool setAsideUnreadable(const std::string& name, bool secondTry) {
    if (secondTry || gc->usingUWP || consoleSaves()) {
        logError("Failed to Load Character Data for " + name + "!");
        gc->unlocks->CopyToCorrupted(loadedFile(name, true), name + "2.dat", slotPrefix());
        return false;
    }
    logError("Failed to Load Character Data for " + name + ", Trying Backup");
    gc->unlocks->CopyToCorrupted(loadedFile(name, false), name + ".dat", slotPrefix());
    return true;
}

void resetRowMarks(List<Shared<ButtonData>>& rows, const Sprite* normal, const Sprite* selected) {
    for (const Shared<ButtonData>& row : rows) {
        row->scrollingHighlighted = false;
        row->scrollingHighlighted2 = false;
        if (row->highlightedSprite == selected) {
            row->highlightedSprite = normal;
        }
        row->interactable = true;
    }
}

void markRows(List<Shared<ButtonData>>& rows, const std::function<bool(const std::string&)>& chosen,
              const Sprite* selected) {
    for (const Shared<ButtonData>& row : rows) {
        if (chosen(row->scrollingButtonType)) {
            row->scrollingHighlighted = true;
            row->highlightedSprite = selected;
        }
    }
}

List<std::string> unlockNames(const List<Shared<Unlock>>& unlocks) {
    List<std::string> names;
    for (const Shared<Unlock>& unlock : unlocks) {
        names.add(unlock->unlockName);
    }
    return names;
}

bool holdsUnlock(const List<Shared<Unlock>>& unlocks, std::string_view name) {
    return unlocks.any([&](const Shared<Unlock>& entry) { return entry->unlockName == name; });
}

}  // namespace

// Writing

bool CharacterCreation::SaveCharacter() {
    try {
        const Shared<SaveCharacterData> record = recordOfCharacter();
        if (!writeCharacter(record)) {
            return false;
        }
        putIntoSlot(record);
        return true;
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save character data! ") + error.what());
        noticeWriteFailure("CantSaveCharacterData");
        return false;
    }
}

Shared<SaveCharacterData> CharacterCreation::recordOfCharacter() const {
    const auto record = makeShared<SaveCharacterData>();
    record->characterName = nameChosen;
    record->characterDescription = descriptionChosen;
    record->bodyType = bodyType;
    record->bodyColorName = bodyColor;
    record->hairType = hairType;
    record->hairColorName = hairColor;
    record->facialHair = CanHaveFacialHair() ? facialHair : "None";
    record->skinColorName = skinColor;
    record->legsColorName = legsColor;
    record->eyesType = eyesType;
    record->eyesColorName = eyesColor;
    record->startingHeadPiece = CanHaveStartingHeadpiece() ? startingHeadPiece : "";
    record->endurance = endurance;
    record->strength = strength;
    record->accuracy = accuracy;
    record->speed = speed;
    record->publishedFileID.m_PublishedFileId = curPublishedFileID == kInvalidPublishedFileID ? 0 : curPublishedFileID;
    record->traits = unlockNames(traitsChosen);
    record->items = unlockNames(itemsChosen);
    record->specialAbility = abilityChosen;
    record->bigQuest = bigQuestChosen;
    record->exceededPoints = usedPoints > totalPoints || itemCount > itemLimit || traitCount > traitLimit;
    return record;
}

/// Writes the file, the former file becoming the first backup, or hands the record to the save service; false when
/// a notification has told why not.
bool CharacterCreation::writeCharacter(const Shared<SaveCharacterData>& record) {
    if (!usableName(nameChosen)) {
        throw std::runtime_error("the name cannot be a folder name");
    }
    if (consoleSaves()) {
        gc->consoleFunctions->SaveData(record, serviceKey(nameChosen));
        return true;
    }
    if (!ensureContentFolder(savePath(charactersFolder()))) {
        noticeWriteFailure("CantCreateFile");
        return false;
    }
    if (!ensureContentFolder(savePath(characterFolder(nameChosen)))) {
        noticeWriteFailure("CantCreateCharacterFile");
        return false;
    }
    if (gc->usingUWP) {
        gc->uwpFunctions->SaveData(record, serviceKey(nameChosen), serviceKey(nameChosen));
        return true;
    }
    writeCharacterFile(nameChosen, record);
    if (gc->usingGDK) {
        gc->gdkFunctions->SaveData(record, serviceKey(nameChosen), serviceKey(nameChosen));
    }
    return true;
}

/// While the character is being shared, the notice waits out the guard of the question that started the share, or
/// of the frame in which the store answered, which would drop it; it then stands for the share's result.
void CharacterCreation::noticeWriteFailure(std::string notificationType) {
    if (!submittingWorkshopContent) {
        OpenNotification(std::move(notificationType));
        return;
    }
    writeFailedWhileSharing = true;
    start(OpenWorkshopResult(std::move(notificationType)), "OpenWorkshopResult");
}

void CharacterCreation::writeCharacterFile(const std::string& name, const Shared<SaveCharacterData>& record) {
    const std::string file = characterFile(name);
    const bool existed = fileExists(savePath(file));
    writeKeepingBackup(file, characterBackup(name, false), record);
    if (existed) {
        DoBackupCharacter(name, record);
    }
    if (gc->steamGog) {
        gc->steamGog->CloudSave(savePath(file));
    }
}

void CharacterCreation::DoBackupCharacter(std::string nameChosen, Shared<SaveCharacterData> data) {
    start(BackupCharacter(std::move(nameChosen), std::move(data)), "BackupCharacter");
}

Routine CharacterCreation::BackupCharacter(std::string nameChosen, Shared<SaveCharacterData> data) {
    // The stream is made as the routine starts, with the save, so that the backup is that save.
    co_await DelayedBackup(writeRecordStream(data), characterBackup(nameChosen, false),
                           characterBackup(nameChosen, true), kBackupDelay, nullptr);
}

void CharacterCreation::putIntoSlot(const Shared<SaveCharacterData>& record) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (slotNumber >= 0 && slotNumber < session.customCharacterSlots.size()) {
        session.customCharacterSlots[slotNumber] = nameChosen;
    }
    if (slotNumber >= 0 && slotNumber < session.customCharacterSlotsDetails.size()) {
        session.customCharacterSlotsDetails[slotNumber] = record;
    }
    gc->unlocks->SaveUnlockData(true);
}

// Reading into the editor

void CharacterCreation::LoadCharacter(std::string characterName, bool secondTry) {
    if (consoleSaves()) {
        loadedCharacter = false;
        gc->consoleFunctions->LoadData(serviceKey(characterName), "LoadCharacter", secondTry);
        return;
    }
    if (gc->usingUWP) {
        gc->uwpFunctions->LoadData(serviceKey(characterName), "LoadCharacter", secondTry, 0, "");
        return;
    }
    if (gc->usingGDK) {
        gc->gdkFunctions->LoadData(serviceKey(characterName), "LoadCharacter", secondTry, 0, "",
                                   serviceKey(characterName));
        return;
    }
    if (!secondTry) {
        repairCharacterFile(characterName);
    }
    LoadCharacter2(characterName, secondTry, loadedFileExists(characterName, secondTry), {});
}

Routine CharacterCreation::Testt(std::string characterName, bool secondTry, bool foundFile,
                                 Shared<Record> mySaveObject) {
    logInfo("LOADING...");
    co_await seconds(kDebugLoadDelay);
    logInfo("LOADED!");
    LoadCharacter2(characterName, secondTry, foundFile, mySaveObject);
}

void CharacterCreation::LoadCharacter2(std::string characterName, bool secondTry, bool foundFile,
                                       Shared<Record> mySaveObject) {
    loadedCharacter = true;
    if (!foundFile) {
        return;
    }
    const Shared<SaveCharacterData> data = readLoaded(characterName, secondTry, mySaveObject);
    if (!data) {
        if (setAsideUnreadable(characterName, secondTry)) {
            LoadCharacter(characterName, true);
        } else {
            OpenNotification("CantLoadCharacterData");
        }
        return;
    }
    applyRecord(*data);
}

int CharacterCreation::SetInt(const List<std::string>& myList, std::string_view myString) {
    const int index = myList.findIndex([&](const std::string& entry) { return entry == myString; });
    return index < 0 ? 0 : index;
}

void CharacterCreation::applyRecord(const SaveCharacterData& data) {
    nameChosen = data.characterName;
    descriptionChosen = data.characterDescription;
    bodyType = data.bodyType;
    bodyColor = data.bodyColorName;
    hairType = data.hairType;
    hairColor = data.hairColorName;
    facialHair = data.facialHair;
    skinColor = data.skinColorName;
    legsColor = data.legsColorName;
    eyesType = data.eyesType;
    eyesColor = data.eyesColorName;
    startingHeadPiece = data.startingHeadPiece;
    RefreshText();
    applyLookPositions();
    endurance = data.endurance;
    strength = data.strength;
    accuracy = data.accuracy;
    speed = data.speed;
    showLevelsOnSliders();
    // The file keeps the store's invalid id, 0; the editor its own mark for none.
    curPublishedFileID =
        data.publishedFileID.m_PublishedFileId == 0 ? kInvalidPublishedFileID : data.publishedFileID.m_PublishedFileId;
    traitsChosen.clear();
    itemsChosen.clear();
    applySavedTraits(data.traits);
    applySavedItems(data.items);
    takeAbilityBigQuestAndEyes(data.specialAbility, data.bigQuest);
    showNameAndDescription();
    showAttributeAmounts();
    ShowSlotAgent();
    markChosenRows();
    CreatePointTallyText();
}

void CharacterCreation::showLevelsOnSliders() {
    // A level past the top stays as it came; the slider, which stops at the top, must not hand its value back.
    const int levels[] = {endurance, speed, strength, accuracy};
    for (int i = 0; i < 4; ++i) {
        if (Sliders[i]) {
            Sliders[i]->setValue(static_cast<float>(levels[i]), Notify::No);
        }
    }
}

void CharacterCreation::takeAbilityBigQuestAndEyes(const std::string& ability, const std::string& bigQuest) {
    abilityChosen = gc->unlocks->GetUnlock(ability, "Ability") ? ability : "";
    bigQuestChosen.clear();
    try {
        if (gc->unlocks->GetUnlock(bigQuest + "_BQ", "BigQuest")) {
            bigQuestChosen = bigQuest;
        }
    } catch (const std::exception&) {
    }
    if (eyesType.empty()) {
        eyesType = "Eyes";
    }
    if (eyesColor.empty()) {
        eyesColor = "White";
    }
}

void CharacterCreation::showNameAndDescription() {
    _last_safe_description = descriptionChosen;
    if (characterNameField) {
        characterNameField->setText(nameChosen);
    }
    if (descriptionField) {
        descriptionField->setText(descriptionChosen);
    }
}

void CharacterCreation::applyLookPositions() {
    IntbodyType = SetInt(bodyTypes, bodyType);
    IntbodyColor = SetInt(bodyColors, bodyColor);
    InthairType = SetInt(hairTypes, hairType);
    InthairColor = SetInt(hairColors, hairColor);
    IntfacialHair = SetInt(facialHairTypes, facialHair);
    IntskinColor = SetInt(skinColors, skinColor);
    IntlegsColor = SetInt(legsColors, legsColor);
    InteyesType = SetInt(eyesTypes, eyesType);
    InteyesColor = SetInt(eyesColors, eyesColor);
    IntstartingHeadPiece = SetInt(startingHeadPieces, startingHeadPiece);
}

/// An upgraded trait loads as the trait it names; unknown, retired and repeated traits are dropped.
void CharacterCreation::applySavedTraits(const List<std::string>& traits) {
    for (const std::string& name : traits) {
        Shared<Unlock> trait = gc->unlocks->GetUnlock(name, "Trait");
        if (trait && !trait->replacing.empty()) {
            trait = gc->unlocks->GetUnlock(trait->replacing, "Trait");
        }
        if (!trait || trait->removal || holdsUnlock(traitsChosen, trait->unlockName)) {
            continue;
        }
        traitsChosen.add(trait);
    }
}

void CharacterCreation::applySavedItems(const List<std::string>& items) {
    for (const std::string& name : items) {
        if (const Shared<Unlock> item = gc->unlocks->GetUnlock(name, "Item")) {
            itemsChosen.add(item);
        }
    }
}

void CharacterCreation::markChosenRows() {
    for (List<Shared<ButtonData>>* rows :
         {&buttonsDataTraits, &buttonsDataItems, &buttonsDataAbilities, &buttonsDataBigQuests}) {
        resetRowMarks(*rows, solidObjectButton, solidObjectButtonSelected);
    }
    markRows(
        buttonsDataTraits, [&](const std::string& name) { return holdsUnlock(traitsChosen, name); },
        solidObjectButtonSelected);
    markRows(
        buttonsDataItems, [&](const std::string& name) { return holdsUnlock(itemsChosen, name); },
        solidObjectButtonSelected);
    markRows(
        buttonsDataAbilities, [&](const std::string& name) { return name == abilityChosen; },
        solidObjectButtonSelected);
    markRows(
        buttonsDataBigQuests, [&](const std::string& name) { return name == bigQuestChosen; },
        solidObjectButtonSelected);
}

// Reading for character select

void CharacterCreation::LoadCharacterLight(int slotNum, bool secondTry) {
    const List<std::string>& slots = gc->sessionDataBig->customCharacterSlots;
    const std::string name = slotNum >= 0 && slotNum < slots.size() ? slots[slotNum] : std::string();
    if (consoleSaves()) {
        gc->consoleFunctions->LoadData(serviceKey(name), "LoadCharacterLight", secondTry, slotNum);
        return;
    }
    if (gc->usingUWP) {
        gc->uwpFunctions->LoadData(serviceKey(name), "LoadCharacterLight", secondTry, slotNum, "");
        return;
    }
    if (gc->usingGDK) {
        gc->gdkFunctions->LoadData(serviceKey(name), "LoadCharacterLight", secondTry, slotNum, "", serviceKey(name));
        return;
    }
    if (!secondTry) {
        repairCharacterFile(name);
    }
    LoadCharacterLight2(slotNum, secondTry, loadedFileExists(name, secondTry), {});
}

void CharacterCreation::LoadCharacterLight2(int slotNum, bool secondTry, bool foundFile, Shared<Record> mySaveObject) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (slotNum < 0 || slotNum >= session.customCharacterSlots.size()) {
        return;
    }
    const std::string name = session.customCharacterSlots[slotNum];
    const Ref<CharacterSelect> select = gc->mainGUI->characterSelectScript;
    const bool inSelect = select && slotNum < select->characterLoaded.size();
    if (inSelect) {
        select->attemptedCharacterLoad[slotNum] = true;
    }
    Shared<SaveCharacterData> data = foundFile ? readLoaded(name, secondTry, mySaveObject) : nullptr;
    if (foundFile && !data && setAsideUnreadable(name, secondTry)) {
        LoadCharacterLight(slotNum, true);
        return;
    }
    if (data && slotNum < session.customCharacterSlotsDetails.size()) {
        session.customCharacterSlotsDetails[slotNum] = data;
    }
    if (inSelect) {
        select->characterLoaded[slotNum] = static_cast<bool>(data);
    }
}

// Deleting

void CharacterCreation::DeleteCharacterData() {
    if (!usableName(curDeleting)) {
        logError("Not deleting the character " + curDeleting + ": the name is no folder name");
        return;
    }
    if (gc->usingUWP) {
        gc->uwpFunctions->DeleteIndividualDataUWP(serviceKey(curDeleting));
        return;
    }
    if (gc->usingGDK) {
        gc->gdkFunctions->DeleteIndividualDataGDK(serviceKey(curDeleting), "playerSlot_1");
        return;
    }
    const std::string folder = savePath(characterFolder(curDeleting));
    for (const std::string& file : listFiles(folder)) {
        removeFile(folder + file);
    }
    removeFolder(folder);
    removeFile(savePath(oldFlatCharacterFile(curDeleting)));
}

}  // namespace gorvanth
