// Where the game would open a screen that is not built yet, it goes on sensibly instead of waiting for it.
// Each definition is weak, so the real one takes its place as soon as it exists; then delete it here.
#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/scene/frame.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/ending.h"

namespace gorvanth {

namespace {

/// About as long as the credits would take to roll past.
constexpr float kCreditsGlance = 8;

/// A restart keeps the characters unless others were chosen.
void restartAt(int floor) {
    if (!gc->loadLevel->restartingGame) {
        gc->loadLevel->RestartGame(floor);
    }
}

}  // namespace

/// The saved characters would be read into the select screen's slots; there are none to read, so the slots are
/// ready at once for whatever waits on them.
[[gnu::weak]] void CharacterSelect::LoadCharacters() {
    notBuilt();
    allSlotsLoaded = true;
}

/// The character select would open; the players keep the characters they have. A game that is over starts a new
/// run with them; on a floor of a run that goes on, such as a co-op run taken up from its saved run, they play on,
/// and a player hidden while the choice would have been made comes back as it was.
[[gnu::weak]] void MainGUI::ShowCharacterSelect() {
    notBuilt();
    const bool over = questNotification && questNotification->gameIsOver;
    if (gc->levelType != "HomeBase" && !over) {
        if (agent && agent->disappeared()) {
            agent->SetInvisible(false);
            agent->statusEffects->Reappear();
        }
        return;
    }
    restartAt(std::max(gc->sessionDataBig->elevatorLevel, 1));
}

/// The home base's elevator leads straight into a run.
[[gnu::weak]] void CharacterSelect::SelectInitialAgent() {
    notBuilt();
    gc->mainGUI->HideCharacterSelect();
    restartAt(std::max(gc->sessionDataBig->elevatorLevel, 1));
}

/// After an ending the credits would roll and then start a new game from the home base.
[[gnu::weak]] void CreditsList::RollCredits() {
    notBuilt();
    rollingCredits = true;
    callLater("RollCredits", kCreditsGlance, [] {
        if (gc->ending->endingState > 0) {
            restartAt(kHomeBaseFloor);
        }
    });
}

}  // namespace gorvanth
