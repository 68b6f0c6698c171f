// The builds that keep their records in a platform's save service: the readers ask the service and end, and its
// answer, found or not, arrives later and goes on to the second step of the reader that asked, chosen by purpose.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input_player.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "platform/console_functions.h"
#include "platform/gdk_functions.h"
#include "platform/uwp_functions.h"
#include "progression/unlock_save_data.h"
#include "progression/unlocks.h"
#include "save/save_configs.h"
#include "save/save_game.h"
#include "save/save_load.h"

namespace gorvanth {
namespace {

// In seconds. CreateFile2 waits this long before it touches the mappers.
constexpr float kControlsReloadDelay = 3.0f;
constexpr int kPlayersWithDefaultMaps = 2;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Character creation, found in the scene when the GUI does not hold it yet.
Ref<CharacterCreation> characterCreation() {
    // The component found is stored in the GUI, so later answers skip the scene search. A search
    // that finds nothing leaves the field empty and is made again at the next answer.
    if (gc->mainGUI && !gc->mainGUI->characterCreationScript) {
        gc->mainGUI->characterCreationScript = componentOf<CharacterCreation>(findInScene("CharacterCreation"));
    }
    // Empty without a GUI as well; route logs that case instead of calling through it.
    return gc->mainGUI ? gc->mainGUI->characterCreationScript : Ref<CharacterCreation>();
}

/// Where an answer goes: `found` with the record, or not found with none. The text compares whole.
void route(bool found, const Shared<Record>& o, const std::string& loadedFileName, const std::string& purposeName,
           bool secondTry, int extraNum, const std::string& extraString) {
    // Which kind of saved run an answer is about stands only in its file name; the purpose does
    // not tell it.
    const bool host = contains(loadedFileName, "SavedGameHost");
    const bool client = contains(loadedFileName, "SavedGameClient");
    // These are the same strings that the readers give to LoadFromPlatform. An answer whose
    // purpose has no branch here is dropped without a log, so a new purpose needs its own branch.
    if (purposeName == "LoadSettings") {
        gc->saveLoad->LoadSettings2(secondTry, found, o);
    } else if (purposeName == "LoadTechSettings") {
        gc->saveLoad->LoadTechSettings2(secondTry, found, o);
    } else if (purposeName == "LoadUnlockData") {
        gc->unlocks->LoadUnlockData2(secondTry, found, o.as<UnlockSaveData>());
    } else if (purposeName == "Load") {
        // Load2 is not told whether the record was found: a failure reaches it as an empty record.
        // The same holds for the other steps below that take no found flag.
        gc->saveGame->Load2(host, o);
    } else if (purposeName == "LoadClient") {
        gc->saveGame->LoadClient2(o);
    } else if (purposeName == "IsValid") {
        // The first flag says that the name is one of a saved run, the second that it is the
        // client's. "SavedGameHost" gives true and false, "SavedGameClient" true and true, another
        // name false and false.
        gc->saveGame->IsValid2(host || client, client && !host, o);
    } else if (purposeName == "DepleteContinue") {
        gc->saveGame->DepleteContinue2(o);
    } else if (oneOf(purposeName, {"RewardConfigs", "TraitConfigs", "MutatorConfigs"})) {
        // One step serves three kinds of configuration, so the purpose goes along to tell them
        // apart.
        gc->saveConfigs->LoadConfig2(purposeName, o);
    } else if (oneOf(purposeName, {"OpenLoad", "LoadCharacterLight", "LoadCharacter"})) {
        const Ref<CharacterCreation> creation = characterCreation();
        if (!creation) {
            logError("No character creation to hand the " + purposeName + " answer to");
        } else if (purposeName == "OpenLoad") {
            creation->OpenLoad2(extraNum, o);
        } else if (purposeName == "LoadCharacterLight") {
            creation->LoadCharacterLight2(extraNum, secondTry, found, o);
        } else {
            creation->LoadCharacter2(extraString, secondTry, found, o);
        }
    }
}

}  // namespace

// Any one of the three flags is enough. They are read at run time, so gc must exist before the
// first call.
bool SaveLoad::UsesPlatformSaves() {
    return gc->consoleVersion || gc->usingUWP || gc->usingGDK;
}

// The first build flag that is set and has its functions object takes the request, console before
// UWP before GDK. A flag without its object falls through to the next test and at last to the
// failure answer.
void SaveLoad::LoadFromPlatform(std::string fileName, std::string purposeName, bool secondTry, int extraNum,
                                std::string extraString) {
    if (gc->consoleVersion && gc->consoleFunctions) {
        gc->consoleFunctions->LoadData(std::move(fileName), std::move(purposeName), secondTry, extraNum,
                                       std::move(extraString));
    } else if (gc->usingUWP && gc->uwpFunctions) {
        gc->uwpFunctions->LoadData(std::move(fileName), std::move(purposeName), secondTry, extraNum,
                                   std::move(extraString));
    } else if (gc->usingGDK && gc->gdkFunctions) {
        gc->gdkFunctions->LoadData(std::move(fileName), std::move(purposeName), secondTry, extraNum,
                                   std::move(extraString));
    } else {
        // Without its service the reader would wait for ever: it hears at once that nothing was found.
        logError("No save service to ask for " + fileName);
        // This answer runs inside the call: the second step of the reader is over before
        // LoadFromPlatform returns. The name is logged first because it is moved away here.
        gc->saveLoad->ConsoleDataLoadFailed(std::move(fileName), std::move(purposeName), secondTry, extraNum,
                                            std::move(extraString));
    }
}

// Chooses the service in the same order as LoadFromPlatform. With no service the record is dropped
// and only the log tells of it, since the caller gets no result.
void SaveLoad::SaveToPlatform(Shared<Record> record, std::string fileName) {
    if (gc->consoleVersion && gc->consoleFunctions) {
        gc->consoleFunctions->SaveData(std::move(record), std::move(fileName));
    } else if (gc->usingUWP && gc->uwpFunctions) {
        gc->uwpFunctions->SaveData(std::move(record), std::move(fileName));
    } else if (gc->usingGDK && gc->gdkFunctions) {
        gc->gdkFunctions->SaveData(std::move(record), std::move(fileName));
    } else {
        logError("No save service to keep " + fileName);
    }
}

void SaveLoad::ConsoleDataLoadCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName,
                                        bool secondTry, int extraNum, std::string extraString) {
    route(true, o, loadedFileName, purposeName, secondTry, extraNum, extraString);
}

// The extra string is left out in every build, so LoadCharacter2 gets an empty one after a
// failure. Outside the GDK build OpenLoad2 and LoadCharacterLight2 get 0 as their number.
void SaveLoad::ConsoleDataLoadFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                                     std::string extraString) {
    // Only the desktop console accounts tell which slot or row the failure belongs to.
    route(false, {}, loadedFileName, purposeName, secondTry, gc->usingGDK ? extraNum : 0, {});
}

// A coroutine: the caller goes on during the wait, and the maps of both players are then loaded in
// one go. The players are looked up after the wait, so no reference is held across it.
Routine SaveLoad::CreateFile2() {
    co_await seconds(kControlsReloadDelay);
    for (int index = 0; index < kPlayersWithDefaultMaps; ++index) {
        InputPlayer& player = InputMapper::player(index);
        player.loadDefaultMaps(ControllerType::Joystick);
        player.loadDefaultMaps(ControllerType::Keyboard);
        player.loadDefaultMaps(ControllerType::Mouse);
    }
}

}  // namespace gorvanth
