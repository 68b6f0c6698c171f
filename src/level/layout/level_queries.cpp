// What the rest of the game asks about the level and its players.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/content/level_data.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "net/network_manager_b.h"

namespace gorvanth {

// The answer is frozen only by a call made once loading is complete. Until then each call looks
// again, but a yes is kept even if the agent has since left the list.
bool LoadLevel::LevelContainsMayor() {
    if (setLevelContainsMayor) {
        return levelContainsMayor;
    }
    if (gc->customLevel) {
        levelContainsMayor = levelContainsMayor || (customLevel && customLevel->levelFeatures.contains("Mayor")) ||
                             gc->agentList.any([](Ref<Agent> agent) { return agent->agentName() == "Mayor"; });
    } else if (gc->levelTheme == LevelTheme::MayorVillage) {
        levelContainsMayor = true;
    }
    setLevelContainsMayor = gc->loadCompleteReally;
    return levelContainsMayor;
}

// Counts the players beyond the first. The order of the tests matters, since the first mode that
// is set decides: a demo has none even in multiplayer.
int LoadLevel::FindExtraPlayers() const {
    if (gc->demoMode) {
        return 0;
    }
    if (gc->multiplayerMode) {
        return std::max(gc->networkManagerB->FindNumPlayers() - 1, 0);
    }
    if (gc->coopMode) {
        return 1;
    }
    if (gc->fourPlayerMode) {
        return gc->sessionDataBig->threePlayer ? 2 : 3;
    }
    return 0;
}

int LoadLevel::settleDifficulty(int debugBonusFloor) {
    constexpr int kFloorsPerTheme = 3;
    constexpr int kMaxDifficulty = 10;
    // A machine that is not the server keeps the clientDifficulty it already holds.
    if (gc->serverPlayer) {
        // A debug game may open in any theme, and then plays like that theme's floors.
        const bool skippedThemes = gc->debugMode && debugBonusFloor <= kFloorsPerTheme && gc->levelTheme >= 1;
        const int bonus = skippedThemes ? kFloorsPerTheme * gc->levelTheme : 0;
        const int base = std::min(baseDifficulty(), kMaxDifficulty);
        // The cap applies again after the additions: base 4 in theme 2 with the debug bonus of 6
        // and one extra player makes 11, which becomes 10.
        clientDifficulty = std::min(base + bonus + FindExtraPlayers(), kMaxDifficulty);
    }
    return clientDifficulty;
}

int LoadLevel::baseDifficulty() const {
    // A custom difficulty of 0 means that none was set.
    if (gc->customLevel && customLevel->levelDifficulty != 0) {
        return customLevel->levelDifficulty;
    }
    return gc->sessionDataBig->curLevelEndless;
}

}  // namespace gorvanth
