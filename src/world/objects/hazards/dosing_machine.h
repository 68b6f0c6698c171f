// What the air conditioner and the water pump share: both take a syringe, a cocktail or a drug and pass its effect on,
// the one to the gas vents of its chunk and the other to its lake.
#pragma once

#include <string>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_real.h"

namespace gorvanth::dosing {

inline constexpr float kInsertSeconds = 2;

/// A syringe and a cocktail carry their effect as their first content.
inline bool carriesContents(const InvItem& item) {
    return contains(item.invItemName, "Syringe") || item.invItemName == "Cocktail";
}

inline bool isDrug(const InvItem& item) {
    return item.itemType == "Consumable" && item.Categories.contains("Drugs");
}

inline bool usable(const Shared<InvItem>& item) {
    return item && (item->invItemName == "Syringe" || item->invItemName == "Cocktail" || isDrug(*item));
}

inline bool carriesUsable(Ref<Agent> agent) {
    return agent->inventory->InvItemList.any([](const Shared<InvItem>& item) { return usable(item); });
}

inline std::string firstContent(const InvItem& item) {
    return item.contents.empty() ? std::string() : item.contents.first();
}

/// A client hands the insertion to the host as the item's name, and the first content of what carries one.
inline void askHostToInsert(const PlayfieldObject& machine, Ref<Agent> agent, const InvItem& item) {
    if (carriesContents(item)) {
        machines::askHost(machine, agent, item.invItemName, {.extraString = firstContent(item)});
    } else if (isDrug(item)) {
        machines::askHost(machine, agent, item.invItemName);
    }
}

/// The host builds the client's item again from its name and first content.
inline Shared<InvItem> rebuiltItem(std::string name, const std::string& content) {
    const Shared<InvItem> item = makeShared<InvItem>();
    item->invItemName = std::move(name);
    if (!content.empty()) {
        item->contents.add(content);
    }
    item->SetupDetails(true);
    return item;
}

/// What a working machine does for whoever uses it: shows its button to one who carries something to put in, and
/// tells anyone else that there is nothing they could use on it.
inline void offerInsert(ObjectReal& machine, Ref<Agent> agent) {
    if (machine.isBroken()) {
        return;
    }
    if (carriesUsable(agent)) {
        machine.ShowObjectButtons();
        return;
    }
    agent->SayDialogue("CantUseAirConditioner");
    machine.StopInteraction();
}

/// The one button asks for the item to put in; anything else ends the use.
inline void pressedInsertButton(ObjectReal& machine, const std::string& buttonText) {
    if (buttonText == "InsertItem") {
        machine.ShowUseOn("InsertItem");
        return;
    }
    machine.StopInteraction();
}

/// The operating bar with the item; the highlighting test only asks.
inline bool useItemOn(ObjectReal& machine, const Shared<InvItem>& item, const std::string& combineType,
                      std::string barType) {
    if (!usable(item)) {
        return false;
    }
    if (combineType == "Combine") {
        machine.start(machine.Operating(machine.interactingAgent, item, kInsertSeconds, true, std::move(barType)));
    }
    return true;
}

}  // namespace gorvanth::dosing
