/*
 * Writes the session's nugget count into a label, once the game events have started and only when
 * it differs from the count last handled.
 */
#include "menus/widgets/nugget_slot.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"

namespace gorvanth {

void NuggetSlot::onCreate() {
    layOutCounter(node(), "Nugget", "Nugget");
    // The image and the label are found by child position, so the order of the first two children
    // matters.
    itemImage = node()->childAt(0)->get<Image>();
    nuggetText = node()->childAt(1)->get<Label>();
    previousNuggetCount = 99999;
}

void NuggetSlot::RealStart() {
    const Ref<MainGUI> gui = gc->mainGUI;
    invInterface = gui ? gui->invInterface : Ref<InvInterface>();
}

void NuggetSlot::UpdateNuggetText() {
    if (!gc || !gc->sessionDataBig) {
        return;
    }
    const int nuggets = gc->sessionDataBig->nuggets;
    if (nuggets == previousNuggetCount) {
        return;
    }
    if (nuggetText) {
        nuggetText->text = std::to_string(nuggets);
    }
    // Kept even when there is no label, so a label bound later is first written at the next
    // change.
    previousNuggetCount = nuggets;
}

void NuggetSlot::onUpdate() {
    if (gc && gc->gameEventsStarted) {
        UpdateNuggetText();
    }
}

}  // namespace gorvanth
