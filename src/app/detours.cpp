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
