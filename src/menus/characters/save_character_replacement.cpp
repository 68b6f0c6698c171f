#include "menus/characters/save_character_replacement.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "hud/main_gui.h"
#include "level/content/content_files.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_files.h"
#include "menus/characters/save_character_data.h"
#include "progression/unlocks.h"
#include "save/save_files.h"

namespace gorvanth {

namespace {

/// Entry `index` of a slot list, which grows to hold it.
template <class T>
T& entryOf(List<T>& list, int index) {
    while (list.size() <= index) {
        list.add(T{});
    }
    return list[index];
}

}  // namespace

void SaveCharacterReplacement::onCreate() {
    Instance = this;
}

void SaveCharacterReplacement::onDestroy() {
    if (Instance == Ref<SaveCharacterReplacement>(this)) {
        Instance = {};
    }
}

void SaveCharacterReplacement::DoCache() {
    if (!gc || !gc->sessionDataBig || !_replacements) {
        return;
    }
    while (_replacements->size() < _cache_index + 1) {
        _replacements->add({});
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    Replacement& cached = (*_replacements)[_cache_index];
    cached.index = _catch_index;
    cached.name = session.customCharacterSlots[_catch_index];
    cached.data = session.customCharacterSlotsDetails[_catch_index];
}

void SaveCharacterReplacement::DoReplacement() {
    if (!gc || !gc->sessionDataBig || !_replacements || gc->consoleVersion) {
        return;
    }
    SessionDataBig& session = *gc->sessionDataBig;
    // When the characters' folder cannot be made, neither can the first preset's, which stops there.
    ensureContentFolder(savePath(charactersFolder()));
    const Ref<CharacterCreation> editor = gc->mainGUI ? gc->mainGUI->characterCreationScript : nullptr;
    for (const Replacement& preset : *_replacements) {
        entryOf(session.customCharacterSlots, preset.index) = preset.name;
        entryOf(session.customCharacterSlotsDetails, preset.index) = preset.data;
        // The name becomes a folder; one that could lead out of the characters' folder is no folder at all.
        if (!isPathComponent(preset.name)) {
            logError("Could not create directory");
            return;
        }
        if (!ensureContentFolder(savePath(characterFolder(preset.name)))) {
            return;
        }
        if (editor && preset.data) {
            editor->writeCharacterFile(preset.name, preset.data);
        }
    }
    gc->unlocks->SaveUnlockData(true);
}

}  // namespace gorvanth
