/*
 * Builds the data-folder paths of custom characters and their backups from the save slot's prefix
 * and the character's name, and reads the file at such a path back as a character record.
 */
#include "menus/characters/character_files.h"

#include <stdexcept>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "menus/characters/save_character_data.h"
#include "save/save_files.h"

namespace gorvanth {

namespace {

// Asked afresh for every path, so paths follow the current save slot; with no session data the
// prefix is empty, just like the first slot's.
std::string slotPrefix() {
    return gc->sessionDataBig ? gc->sessionDataBig->GetSaveSlotText() : std::string();
}

}  // namespace

std::string charactersFolder() {
    return "/CloudData/" + slotPrefix() + "Characters/";
}

std::string characterFolder(std::string_view name) {
    return charactersFolder() + std::string(name) + "/";
}

// With an empty prefix, "Ann" gives "/CloudData/Characters/Ann/Ann.dat".
std::string characterFile(std::string_view name) {
    return characterFolder(name) + std::string(name) + ".dat";
}

std::string characterBackup(std::string_view name, bool second) {
    return "/BackupData/" + slotPrefix() + "Backup" + std::string(name) + (second ? "2" : "") + ".dat";
}

std::string oldFlatCharacterFile(std::string_view name) {
    return charactersFolder() + std::string(name) + ".dat";
}

Shared<SaveCharacterData> readCharacterFile(const std::string& relativePath) {
    Shared<SaveCharacterData> data = readRecordFile(relativePath).as<SaveCharacterData>();
    // A record of another type comes out of the cast empty; throwing here means callers never
    // receive an empty pointer.
    if (!data) {
        throw std::runtime_error(relativePath + " holds no character");
    }
    return data;
}

}  // namespace gorvanth
