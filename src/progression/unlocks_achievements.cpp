// The bridge from the unlock table to the store's or console's achievements.
#include <array>
#include <string_view>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"

namespace gorvanth {
namespace {

/// Characters and floors that are open from the start; raising them again would only repeat the first launch.
constexpr std::array<std::string_view, 16> kOpenFromStart = {
    "Cop2",   "Doctor", "Gangbanger", "Hacker",  "Hobo",  "UpperCruster",  "Soldier",   "Thief",
    "Floor1", "Guard2", "Bouncer",    "Courier", "Guard", "Demolitionist", "MechPilot", "Alien"};

// The ids take two shapes: kind, underscore and name for characters and floors, as in
// "Floor_Floor2", and the bare name for feats. Keep the size in step with the entries: with fewer
// names than 37 the rest would be blank views, and ClearAllAchievements would pass those on as
// ids.
constexpr std::array<std::string_view, 37> kClearedAlways = {
    "CompleteAnyLevel",  "CompleteLevel1",      "CompleteLevel2",    "CompleteLevel3",     "CompleteLevel4",
    "CompleteLevel5",    "CompleteLevel6",      "WinElection",       "KillMayor",          "NonViolentWin",
    "BadEnding",         "CompleteAnyBigQuest", "Floor_Floor2",      "Floor_Floor3",       "Floor_Floor4",
    "Floor_Floor5",      "CompleteTutorial",    "Agent_GangbangerB", "Agent_Zombie",       "Agent_Comedian",
    "Agent_Businessman", "Agent_Shopkeeper",    "Agent_Assassin",    "Agent_Athlete",      "Agent_Bartender",
    "Agent_Cop",         "Agent_Gorilla",       "Agent_Scientist",   "Agent_ShapeShifter", "Agent_Vampire",
    "Agent_Werewolf",    "Agent_Wrestler",      "Agent_Cannibal",    "Agent_Slavemaster",  "Agent_Firefighter",
    "Agent_Mafia",       "Agent_RobotPlayer"};

// These ids are cleared only while `gc->releaseReady` is set, so a new one belongs here if it does
// not exist before then.
constexpr std::array<std::string_view, 15> kClearedWhenReleased = {"KilledKillerRobot",      "FoundAlien",
                                                                   "RefrigeratorRun",        "KillVampireAsWerewolf",
                                                                   "FallOffLevelEdge",       "CreateCustomCharacter",
                                                                   "PutResurrectionInWater", "HaveFourStatusEffects",
                                                                   "EnslaveSlavemaster",     "WinArenaFight",
                                                                   "KillEveryoneInLevel",    "AskNPCLeaveLevel",
                                                                   "KillWithGravestone",     "GiveCyanideCocktail",
                                                                   "ElectrocuteInWater"};

// The pointer is tested first, so a game without the store object counts as not ready instead of
// being dereferenced.
bool storeReady() {
    return gc->steamGog && gc->steamGog->Initialized();
}

bool usingSteam() {
    return gc->sessionDataBig && gc->sessionDataBig->usingSteam;
}

}  // namespace

// An achievement raised while the store is not ready is dropped, not queued. That is why the first
// launch goes through WaitToSetInitialAchievements. Each success is stored at once.
void Unlocks::SetAchievement(std::string achievementName) {
    if (!CanDoUnlocks()) {
        return;
    }
    if (gc->consoleVersion) {
        gc->consoleFunctions->SetAchievement(achievementName);
    } else if (storeReady()) {
        gc->steamGog->SetAchievement(achievementName);
        gc->steamGog->StoreStats();
    }
}

// Clearing does not ask CanDoUnlocks, unlike raising.
void Unlocks::ClearAchievement(std::string achievementName) {
    if (gc->consoleVersion) {
        gc->consoleFunctions->RemoveAchievement(achievementName);
    } else if (usingSteam() && storeReady()) {
        gc->steamGog->ClearAchievement(achievementName);
        gc->steamGog->StoreStats();
    }
}

// Leaves out StoreStats, so a caller that clears many ids has to store them itself afterwards.
void Unlocks::ClearAchievementLight(std::string achievementName) {
    if (gc->consoleVersion) {
        gc->consoleFunctions->RemoveAchievement(achievementName);
    } else if (storeReady()) {
        gc->steamGog->ClearAchievement(achievementName);
    }
}

void Unlocks::ClearAllAchievements() {
    for (const std::string_view id : kClearedAlways) {
        ClearAchievementLight(std::string(id));
    }
    if (gc->releaseReady) {
        for (const std::string_view id : kClearedWhenReleased) {
            ClearAchievementLight(std::string(id));
        }
    }
    // One store call covers the whole batch, up to 37 + 15 = 52 ids, in place of one call per id.
    if (!gc->consoleVersion && usingSteam() && storeReady()) {
        gc->steamGog->StoreStats();
    }
}

// Outside the console version the call does nothing.
void Unlocks::SetPlayerStat(std::string statName, int statNum) {
    if (gc->consoleVersion) {
        gc->consoleFunctions->SetPlayerStat(statName, statNum);
    }
}

void Unlocks::SetInitialAchievements() {
    // With GOG the stats arrive some time after the request, so the raising is left to a routine
    // that waits for them; otherwise it happens within this call.
    if (gc->usingGog) {
        gc->steamGog->RequestUserStatsAndAchievements();
        start(WaitForAchievementRequest(), "WaitForAchievementRequest");
    } else {
        SetInitialAchievements2();
    }
}

void Unlocks::SetInitialAchievements2() {
    if (gc->usingGDK) {
        return;
    }
    // A copy: raising may touch the table.
    const List<Shared<Unlock>> table = gc->sessionDataBig->unlocks;
    for (const Shared<Unlock>& entry : table) {
        if (!entry || !entry->unlocked) {
            continue;
        }
        const bool characterOrFloor = entry->unlockType == "Agent" || entry->unlockType == "Floor";
        // The kind is checked along with the name, so a feat that shared a name with this list
        // would still be raised. For example, the agent "Cop2" is skipped, while an unlocked agent
        // "Cop" goes on to raiseAchievement.
        if (characterOrFloor && std::ranges::find(kOpenFromStart, entry->unlockName) != kOpenFromStart.end()) {
            continue;
        }
        raiseAchievement(*this, entry->unlockName, entry->unlockType);
    }
}

Routine Unlocks::WaitForAchievementRequest() {
    // Polls ten times a second without a time limit; whoever receives the stats has to set the
    // flag on this component.
    while (!retrievedUserStatsAndAchievementsGog) {
        co_await realSeconds(0.1F);
    }
    SetInitialAchievements2();
}

Routine Unlocks::WaitToSetInitialAchievements() {
    while (true) {
        // Readiness is sampled before the pause, so even a store that is ready at the first look
        // gets one more tenth of a second before the achievements are raised.
        const bool ready = storeReady();
        co_await realSeconds(0.1F);
        if (ready) {
            break;
        }
    }
    SetInitialAchievements();
}

}  // namespace gorvanth
