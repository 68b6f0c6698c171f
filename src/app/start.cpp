#include "app/start.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/logo_menu.h"
#include "platform/qelv_config.h"
#include "progression/game_event_manager.h"
#include "progression/unlock.h"
#include "save/save_game.h"

namespace gorvanth {

namespace {

constexpr const char* kUserIdKey = "InstallationUserId";

/// The id whose data folder this is, or nothing for a folder of anything else.
std::optional<std::string> userIdOfFolder(const std::string& name) {
    constexpr int kIdDigits = 15;
    const std::optional<std::string> id = decodeBase64Exactly(name);
    if (!id || id->size() != kIdDigits || !std::ranges::all_of(*id, [](char c) { return c >= '0' && c <= '9'; }) ||
        encodeBase64(*id) != name) {
        return std::nullopt;
    }
    return id;
}

/// When the folder or what lies in it last changed.
std::filesystem::file_time_type lastUse(const std::string& folder) {
    std::error_code error;
    std::filesystem::file_time_type latest = std::filesystem::last_write_time(folder, error);
    for (const char* inside : {"/CloudData", "/BackupData"}) {
        const std::filesystem::file_time_type written = std::filesystem::last_write_time(folder + inside, error);
        latest = error ? latest : std::max(latest, written);
    }
    return latest;
}

/// Preferences that were lost or damaged no longer name the player: their data folder is found again rather than
/// a new one begun beside it, which would leave their settings, unlocks and saved run unused.
std::optional<std::string> formerUserId() {
    std::optional<std::string> found;
    std::filesystem::file_time_type foundUse;
    int folders = 0;
    for (const std::string name : listFolders(dataFolder())) {
        const std::optional<std::string> id = userIdOfFolder(name);
        if (!id) {
            continue;
        }
        ++folders;
        const std::filesystem::file_time_type use = lastUse(dataFolder() + "/" + name);
        if (!found || use > foundUse) {
            found = id;
            foundUse = use;
        }
    }
    if (found) {
        logNotice(LogLevel::Warning,
                  folders == 1 ? "The preferences named no player: going on with the one player folder"
                               : "The preferences named no player: going on with the player folder used last, of " +
                                     std::to_string(folders));
    }
    return found;
}

/// Stands for the player until a platform says who is logged in. It names their data folder.
std::string installationUserId() {
    if (prefs::getString(kUserIdKey).empty()) {
        if (const std::optional<std::string> former = formerUserId()) {
            prefs::setString(kUserIdKey, *former);
            prefs::save();
            return *former;
        }
        std::random_device entropy;
        std::uniform_int_distribution<std::uint64_t> fifteenDigits(100'000'000'000'000, 999'999'999'999'999);
        prefs::setString(kUserIdKey, std::to_string(fifteenDigits(entropy)));
        prefs::save();
    }
    return prefs::getString(kUserIdKey);
}

/// What the controller reads as it comes up, to tell a started game from the title screen.
void presetRun(SessionDataBig& session, const StartOptions& options) {
    session.startedGame = true;
    session.nextLevelType = options.floor == kHomeBaseFloor ? "HomeBase" : "Normal";
    session.curLevel = options.floor;
    session.curLevelEndless = options.floor;
    session.curLevelActual = std::min(options.floor, 1);
    // A later floor is reached by the elevator of the one before, which is what its start waits on.
    session.comingFromElevator = options.floor >= 2;
    session.coopMode = options.players == 2;
    session.fourPlayerMode = options.players > 2;
    session.threePlayer = options.players == 3;
    // A start names the run's mutators in full, as a loaded mutator set does: what an earlier start chose in this
    // program is not carried into this run. The lists are emptied in place, as the controller shares them.
    session.challenges->clear();
    session.originalChallenges->clear();
    for (const std::string mutator : options.mutators) {
        session.challenges->addOnce(mutator);
        session.originalChallenges->addOnce(mutator);
    }
}

void checkMutators(const List<std::string>& mutators) {
    List<std::string> known;
    for (const Shared<Unlock> unlock : gc->sessionDataBig->challengeUnlocks) {
        known.add(unlock->unlockName);
    }
    for (const std::string mutator : mutators) {
        if (!known.empty() && !known.contains(mutator)) {
            throw StartError(fmt::format("unknown mutator \"{}\"; choose from {}", mutator, join(known, ", ")));
        }
    }
}

void chooseCharacters(SessionDataBig& session, const StartOptions& options) {
    session.newCharacter = options.character;
    session.newCharacter2 = "Soldier";
    session.newCharacter3 = "Gangbanger";
    session.newCharacter4 = "Thief";
}

void restoreSavedRun(SessionDataBig& session) {
    gc->saveGame->IsValid(false, false);
    if (gc->menuGUI->offlineSaveValid != MenuGUI::kSaveValid) {
        throw StartError("there is no saved run to continue");
    }
    session.restoringGame = true;
    gc->saveGame->Load(false, false);
    if (!std::exchange(gc->saveGame->loadedGame, false)) {
        throw StartError("there is no saved run to continue");
    }
    session.nextLevelType = "Normal";
    gc->sessionData->gotData = true;
    gc->loadLevel->IncreaseLevel();
}

/// The hosted run is taken up on the way to hosting; here it is only asked whether there is one.
void requireHostedRun() {
    gc->saveGame->IsValid(true, false);
    if (gc->menuGUI->onlineHostSaveValid != MenuGUI::kSaveValid) {
        throw StartError("there is no saved hosted run to continue");
    }
}

/// A later floor chosen to start on is the run's starting floor, as one chosen at the home base's elevator is: a
/// run that is started again after a death starts there again. A hosted game takes its floor from its own set-up.
void chooseStartingFloor(SessionDataBig& session, const StartOptions& options) {
    if (options.floor >= 2 && !options.hostLan && options.joinLan.empty() && !options.roomServer) {
        session.elevatorLevel = options.floor;
    }
}

void seatPlayers(SessionDataBig& session) {
    // The touch controls act as a pad.
    session.player1Controller = gc->phoneVersion ? "Gamepad" : "Keyboard";
    session.player2Controller = "Gamepad";
    for (int index = 0; session.fourPlayerMode && index < (session.threePlayer ? 3 : kMaxPlayers); ++index) {
        gc->sessionData->fourPlayerActive[index] = true;
    }
    gc->SetControllersAndLighting();
}

/// The records that outlive the scene, and the scene itself.
Ref<SessionDataBig> prepareSession() {
    QelvConfig::setUserId(installationUserId());
    const Ref<SessionDataBig> session = findOrMake<SessionDataBig>("SessionDataBig");
    session->node()->keepAcrossScenes();
    // The server clock lives as long as the program.
    findOrMake<GameEventManager>("GameEventManager");
    return session;
}

void setUpScenes(const StartOptions& options) {
    setStreamingWorldScene(options.streamingWorld);
    setChineseScene(options.chinese);
}

void loadScene(const StartOptions& options) {
    const int guardsBefore = guardsTripped();
    setUpScenes(options);
    loadMainGameScene(options.edition);
    if (!gc || !gc->didWaitForRealStart) {
        fail(fmt::format("the scene did not come up ({} errors)", guardsTripped() - guardsBefore));
    }
}

}  // namespace

namespace {

std::optional<std::string> givenUpBecause;

}  // namespace

void giveUpStart(std::string why) {
    logError("The start is given up: {}", why);
    givenUpBecause = std::move(why);
    requestQuit();
}

std::optional<std::string> startGivenUp() {
    return givenUpBecause;
}

void openTitle(const StartOptions& options) {
    prepareSession();
    setUpScenes(options);
    loadFirstScene(options.edition);
}

void launchGame(const StartOptions& options) {
    givenUpBecause.reset();
    const Ref<SessionDataBig> session = prepareSession();
    presetRun(*session, options);
    session->levelEditing = options.editor;
    loadScene(options);

    // The rest comes after the settings and unlock files, which would overwrite it, and before the first player.
    checkMutators(options.mutators);
    session->finishedTutorial = true;
    if (options.continueRun && options.hostLan) {
        // A host takes up its hosted run as the LAN panel's "resume" does, once the host has started.
        requireHostedRun();
    } else if (options.continueRun) {
        restoreSavedRun(*session);
    } else {
        // A new run gives up the one that was saved, as starting one from the menu does; a visit to the home base
        // starts none.
        if (options.floor != kHomeBaseFloor) {
            gc->saveGame->Invalidate(false);
        }
        gc->seedString = options.seed;
        chooseCharacters(*session, options);
        presetDistrictTheme(options.floor);
        chooseStartingFloor(*session, options);
    }
    seatPlayers(*session);
    startLanGame(options);
    startRoomServer(options);
    // The level fades in only once the menu is out of the way.
    gc->menuGUI->node()->setActive(false);
    // The menu has not come up, so its logo has not yet found that there is no title to play its intro on; until it
    // does, at the first opening of the pause menu, the menus would not take a pad.
    if (gc->menuGUI->logoMenu) {
        gc->menuGUI->logoMenu->finishedAnimation = true;
    }
}

bool levelIsPlayable() {
    return gc && gc->loadCompleteReally;
}

bool titleIsShowing() {
    if (!gc || !gc->menuGUI) {
        return false;
    }
    const MenuGUI& menu = *gc->menuGUI;
    return menu.titleScreen && menu.onMenuReal && (!menu.logoMenu || menu.logoMenu->finishedAnimation);
}

}  // namespace gorvanth
