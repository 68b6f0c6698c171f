// The money counter of the HUD and of the personal list menu.
#include "hud/inventory/money_slot.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {
namespace {

// Shows an agent's money as an icon and a number. onCreate makes sure the two parts exist and
// keeps hold of them, RealStart finds the agent through the surrounding menus, and
// LateUpdateMoneySlot copies the count into the label. Updates do nothing until game events have
// started and a database is set; RealStartB can set it too, but needs the agent to be known
// already.
constexpr Vec2 kIconSize{36, 36};
constexpr Vec2 kTextSize{140, 40};
constexpr float kIconToText = 8;

}  // namespace

void layOutCounter(Ref<Node> counter, std::string_view part, std::string_view icon) {
    if (counter->childCount() >= 2) {
        return;
    }
    const engine::Widget slot(counter);
    // The icon has to be made before the text, because onCreate takes child 0 as the image and
    // child 1 as the label.
    slot.image(std::string(part) + "Icon", Sprites::collection("Icon")->find(icon), kIconSize)
        .at(engine::Align::Left)
        .passive();
    // The text starts 44 from the left: 36 for the icon and 8 between.
    slot.label(std::string(part) + "Text", "0")
        .size(kTextSize)
        .at(engine::Align::Left, {kIconSize.x + kIconToText, 0})
        .fontSize(engine::theme::kTextSize)
        .bold()
        .noWrap()
        .outlined()
        .passive();
}

void MoneySlot::onCreate() {
    go = node();
    layOutCounter(node(), "Money", "Coin");
    itemImage = node()->childAt(0)->get<Image>();
    moneyText = node()->childAt(1)->get<Label>();
}

void MoneySlot::RealStart() {
    guarded("Couldn't find the owner of a MoneySlot: ", node(), [&] {
        const Ref<Node> parent = node()->parent();
        if (parent && parent->get<ScrollingMenu>()) {
            agent = node()->getInParent<MainGUI>()->agent;
        } else {
            agent = node()->getInParent<NonClickableGUI>()->agent;
        }
    });
    // Without an agent the database is left as it was; while that is empty, updates return early.
    if (agent) {
        database = agent->inventory;
        invInterface = agent->mainGUI ? agent->mainGUI->invInterface : Ref<InvInterface>();
    }
}

void MoneySlot::RealStartB() {
    guarded("Couldn't Get MoneySlot", node(), [&] {
        database = agent->inventory;
        invInterface = agent->mainGUI->invInterface;
    });
}

void MoneySlot::LateUpdateMoneySlot() {
    if (!gc->gameEventsStarted || !database) {
        return;
    }
    const Shared<InvItem> money = database->money;
    if (money) {
        // The label is written only when the count changes, not on each update.
        if (money->invItemCount != previousMoneyCount) {
            moneyText->text = std::to_string(money->invItemCount);
            previousMoneyCount = money->invItemCount;
        }
        return;
    }
    if (itemImage && itemImage->enabled()) {
        itemImage->setEnabled(false);
    }
    if (previousMoneyCount != 0) {
        moneyText->text = "0";
        previousMoneyCount = 0;
    }
}

}  // namespace gorvanth
