// Skipping a banner: once its clip allows it, a player's press to go on ends it early.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input_player.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/player_control.h"
#include "quests/quests.h"

namespace gorvanth {
namespace {

/// The floor's own banner is still to come, which a skip must not fade into.
bool floorClearDue(const QuestNotification& banner) {
    return gc->quests->floorComplete && !banner.showedFloorComplete && gc->levelType != "Tutorial";
}

/// The players at this machine whose presses can skip a banner, as slots of the input.
int skippingSlots() {
    if (gc->fourPlayerMode) {
        return 4;
    }
    return gc->coopMode ? 2 : 1;
}

bool pressedToGoOn(PlayerControl& control, int slot) {
    engine::InputPlayer* input = control.mappedPlayer[slot];
    if (input == nullptr) {
        return false;
    }
    const auto down = [&](const PlayerControl::PerPlayer<std::string>& names) {
        return !names[slot].empty() && input->buttonDown(names[slot]);
    };
    const Ref<Agent> player = gc->player(slot + 1);
    const bool keyboard = player && player->controllerType == "Keyboard";
    return down(control.cancelStr) || down(control.interactStr) || down(control.attackStr) ||
           (slot == 0 && keyboard && down(control.specialAbilityStr));
}

}  // namespace

bool QuestNotification::skipPressed() {
    if (!canStopAnim || curAnim == "Unlock" || !gc->playerControl) {
        return false;
    }
    PlayerControl& control = *gc->playerControl;
    List<int> pressed;
    for (int slot = 0; slot < skippingSlots(); ++slot) {
        if (pressedToGoOn(control, slot)) {
            pressed.add(slot);
        }
    }
    if (pressed.empty()) {
        return false;
    }
    if (floorClearDue(*this)) {
        hideBanner();
    } else {
        start(FadeOut(), "FadeOut");
    }
    AnimationCompleted();
    for (int slot = 0; slot < skippingSlots(); ++slot) {
        const Ref<MainGUI> gui = gc->mainGUIOf(slot + 1);
        if (!gui || !gui->invInterface) {
            continue;
        }
        gui->invInterface->justPressedAttackOnInterface = true;
        engine::InputPlayer* input = control.mappedPlayer[slot];
        if (pressed.contains(slot) && input != nullptr && !control.interactStr[slot].empty() &&
            input->buttonDown(control.interactStr[slot])) {
            gui->invInterface->justPressedInteract = true;
        }
    }
    return true;
}

void QuestNotification::onUpdate() {
    skipPressed();
}

}  // namespace gorvanth
