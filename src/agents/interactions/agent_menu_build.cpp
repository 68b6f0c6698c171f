// The phrases that the menu rules are written in: what the agent says, its relation to the talker, and the ways
// a button is added.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/agent_menu.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

// Phrases of the menu rules

relStatus MenuBuild::rel() const {
    // The relation runs one way, as the agent regards the talker, and GetRelCode is asked again on
    // every call, so a rule that runs after a change of relation sees the new one.
    return agent->relationships->GetRelCode(interactingAgent);
}

std::string MenuBuild::relName() const {
    return agent->relationships->GetRel(interactingAgent);
}

bool MenuBuild::commandable() const {
    // Friendly is missing on purpose of this list's contrast with friendly(): a Friendly agent
    // passes friendly() but fails here, while whatever passes here passes there too.
    return oneOf(rel(), {relStatus::Aligned, relStatus::Loyal, relStatus::Submissive});
}

bool MenuBuild::friendly() const {
    return oneOf(rel(), {relStatus::Aligned, relStatus::Loyal, relStatus::Friendly, relStatus::Submissive});
}

bool MenuBuild::onClient() const {
    // False in single player and on the server, so rules that fall back on synced flags use them
    // only on a joined machine.
    return gc->multiplayerMode && !gc->serverPlayer;
}

void MenuBuild::says(std::string type) const {
    agent->SayDialogue(std::move(type));
}

void MenuBuild::talk() const {
    gc->audioHandler->Play(agent, "AgentTalk");
}

void MenuBuild::facesPlayer() const {
    agent->movement->RotateToObject(interactingAgent->node());
}

void MenuBuild::add(std::string key) const {
    menu.AddButton(std::move(key));
}

void MenuBuild::add(std::string key, int price) const {
    menu.AddButton(std::move(key), price);
}

void MenuBuild::add(std::string key, std::string extra) const {
    menu.AddButton(std::move(key), std::move(extra));
}

void MenuBuild::addAtPrice(std::string key, std::string_view priceKey) const {
    // The agent, not the talker, works out the cost, and the price key may differ from the button
    // key: the hotel's "BuyKeyHotel" is priced as "BuyKey".
    menu.AddButton(std::move(key), agent->determineMoneyCost(priceKey));
}

void MenuBuild::addHirePrice(std::string key, std::string_view priceKey) const {
    // The voucher button takes a copy of the key because the call below moves it away. With a
    // voucher the menu gets the same key twice, first at 6666 and then at the money price.
    if (talkerHas("HiringVoucher")) {
        menu.AddButton(key, kHiringVoucherPrice);
    }
    addAtPrice(std::move(key), priceKey);
}

void MenuBuild::addShopButtons() const {
    // Without a special inventory there is nothing to sell, so the voucher button is dropped along
    // with "Buy".
    if (!agent->hasSpecialInvDatabase) {
        return;
    }
    add("Buy");
    if (talkerHas("FreeItemVoucher")) {
        add("UseVoucher");
    }
}

void MenuBuild::addLoanButton() const {
    if (talkerTrait("CanBorrowMoney")) {
        add("BorrowMoney");
    }
}

bool MenuBuild::has(std::string_view key) const {
    // Compares the whole key, case included, with the agent's current buttons; an empty list gives
    // false.
    for (const std::string& button : agent->buttons) {
        if (button == key) {
            return true;
        }
    }
    return false;
}

void MenuBuild::addOnce(std::string key) const {
    // The lookup has to come before the move, which may leave the key empty.
    if (!has(key)) {
        add(std::move(key));
    }
}

std::string MenuBuild::chanceText(int percent) {
    // Starts with a space so that it can follow a label directly: 35 becomes " (35%)". The number
    // is not clamped.
    return " (" + std::to_string(percent) + "%)";
}

int MenuBuild::threat() const {
    return agent->relationships->FindThreat(interactingAgent, false);
}

bool MenuBuild::talkerHas(std::string_view itemName) const {
    return interactingAgent->inventory->HasItem(itemName);
}

bool MenuBuild::agentHas(std::string_view itemName) const {
    return agent->inventory->HasItem(itemName);
}

bool MenuBuild::talkerTrait(std::string_view trait) const {
    return interactingAgent->statusEffects->hasTrait(trait);
}

bool MenuBuild::talkerMugger() const {
    return talkerTrait("Mugger") || talkerTrait("Mugger2");
}

bool MenuBuild::holdsKey() const {
    // The inventory is asked first, and the synced flag counts only on a client. On the server or
    // in single player the inventory alone decides.
    return agentHas("Key") || (onClient() && agent->oma->hasKey());
}

bool MenuBuild::holdsCombination() const {
    return agentHas("SafeCombination") || (onClient() && agent->oma->hasSafeCombination());
}

std::string MenuBuild::chunkKind() const {
    return agent->startingChunkRealDescription();
}

}  // namespace gorvanth
