// Steps that several of the deals with people share: handing items over, the threat roll and its angry end, a paid
// gang walking off, and the small relation upgrades. Only the agent_deals sources include this.
#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::deals {

/// Aligned, Loyal and Submissive: the relations that already take orders.
bool commandable(relStatus relation);
bool commandableOrFriendly(relStatus relation);

/// A leader whom nobody likes, and who has nothing to make up for it.
bool unlikeable(Ref<Agent> leader);
/// The traits that raise the party limit let a party below that limit grow by one more.
bool raisedLimitAllows(Ref<Agent> leader, int following);

/// On a client the deal travels to the server by name through the player's network component; true when it did.
bool forwardedToServer(Ref<Agent> agent, Ref<Agent> player, std::string action);

/// Every entry of the agent's inventory with that name, in slot order, copied so that moving them is safe.
List<Shared<InvItem>> itemsNamed(Ref<Agent> agent, std::string_view itemName);
List<Shared<InvItem>> questItems(Ref<Agent> agent);
/// Takes the record from one inventory and puts the very same record into the other.
void handOver(Ref<Agent> from, Ref<Agent> to, Shared<InvItem> item);

/// A "Money" record as the catalogue makes it, with the given count.
Shared<InvItem> moneyItem(int count);

/// Whether a threat works this time, from the two sides' strength and the player's luck.
bool threatWorks(Ref<Agent> agent, Ref<Agent> player);
/// The threatened agent takes offence: it turns on the player and the law hears of it.
void threatFails(Ref<Agent> agent, Ref<Agent> player);

/// Friendly unless the agent already takes orders from the other.
void warm(Ref<Agent> agent, Ref<Agent> other);
/// Submissive unless the agent is Aligned or Loyal to the other.
void submit(Ref<Agent> agent, Ref<Agent> other);

/// A paid mugging ends for the whole gang, and no player is mugged any more.
void gangDone(Ref<Agent> mugger);

/// The sound of taking something.
void pickSound(Ref<Agent> player);

}  // namespace gorvanth::deals
