// The steps that the deals with people share.
#include "agents/interactions/agent_deals_steps.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "weapons/melee.h"

namespace gorvanth::deals {
namespace {

/// How far the shout of a threatened agent carries to the law, in world units.
constexpr float kThreatAlertDistance = 7.4F;
/// The grudge of a threatened agent that fights back.
constexpr int kThreatHate = Consts::defaultHate;

}  // namespace

bool commandable(relStatus relation) {
    return oneOf(relation, {relStatus::Aligned, relStatus::Loyal, relStatus::Submissive});
}

bool commandableOrFriendly(relStatus relation) {
    return commandable(relation) || relation == relStatus::Friendly;
}

// One of "Likeable", "Likeable2" or "NiceSmelling" is enough to cancel "Unlikeable"; a leader
// without "Unlikeable" gives false whatever else they have.
bool unlikeable(Ref<Agent> leader) {
    const Ref<StatusEffects> effects = leader->statusEffects;
    return effects->hasTrait("Unlikeable") && !effects->hasTrait("Likeable") && !effects->hasTrait("Likeable2") &&
           !effects->hasTrait("NiceSmelling");
}

// The count is taken before the newcomer joins. With "MoreFollowers", 2 following gives true and
// the party becomes 3; at 3 only "ZombieArmy" still gives true, up to 4 following and a party of
// 5. False means only that no trait helps; the ordinary limit is the caller's to check.
bool raisedLimitAllows(Ref<Agent> leader, int following) {
    return (following <= 2 && leader->statusEffects->hasTrait("MoreFollowers")) ||
           (following <= 4 && leader->statusEffects->hasTrait("ZombieArmy"));
}

// Handlers call this and return at once on true, so their remaining steps run on the server alone.
// Anything the pressing client must do itself has to come before the call.
bool forwardedToServer(Ref<Agent> agent, Ref<Agent> player, std::string action) {
    if (gc->serverPlayer) {
        return false;
    }
    player->objectMult->ObjectAction(agent->objectNetID, std::move(action));
    return true;
}

List<Shared<InvItem>> itemsNamed(Ref<Agent> agent, std::string_view itemName) {
    List<Shared<InvItem>> found;
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (!item->IsEmpty() && item->invItemName == itemName) {
            found.add(item);
        }
    }
    return found;
}

List<Shared<InvItem>> questItems(Ref<Agent> agent) {
    List<Shared<InvItem>> found;
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (!item->IsEmpty() && item->questItem) {
            found.add(item);
        }
    }
    return found;
}

void handOver(Ref<Agent> from, Ref<Agent> to, Shared<InvItem> item) {
    // The shared pointer taken by value keeps the record alive between leaving one inventory and
    // entering the other.
    from->inventory->DestroyItem(item);
    to->inventory->AddItemAtEmptySlot(item, false, false);
}

Shared<InvItem> moneyItem(int count) {
    const Shared<InvItem> money = makeShared<InvItem>();
    money->invItemName = "Money";
    money->ItemSetup(true);
    // The count is set after ItemSetup, so the requested amount stands whatever the setup writes
    // there.
    money->invItemCount = count;
    return money;
}

bool threatWorks(Ref<Agent> agent, Ref<Agent> player) {
    // FindThreat gives a percentage and percentChance rolls on it, so two calls for the same pair
    // can differ. Callers roll once and keep the result.
    const int chance = agent->relationships->FindThreat(player, true);
    return gc->percentChance(chance);
}

void threatFails(Ref<Agent> agent, Ref<Agent> player) {
    // The conversation ends before the agent speaks, turns "Hateful" and attacks.
    agent->StopInteraction();
    agent->SayDialogue("ThreatenedAngry", {.importantText = true});
    agent->relationships->SetRel(player, "Hateful");
    agent->relationships->SetRelHate(player, kThreatHate);
    agent->melee->Attack(Ref<PlayfieldObject>(player));
    gc->EnforcerAlertAttack(player, agent, kThreatAlertDistance);
}

void warm(Ref<Agent> agent, Ref<Agent> other) {
    if (!commandable(agent->relationships->GetRelCode(other))) {
        agent->relationships->SetRel(other, "Friendly");
    }
}

void submit(Ref<Agent> agent, Ref<Agent> other) {
    const relStatus relation = agent->relationships->GetRelCode(other);
    // Aligned and Loyal are left alone because Submissive would be a step down; every other
    // relation, hostile ones included, is overwritten.
    if (relation != relStatus::Aligned && relation != relStatus::Loyal) {
        agent->relationships->SetRel(other, "Submissive");
    }
}

void gangDone(Ref<Agent> mugger) {
    // The members are marked so that the whole gang counts as paid, then each player's gangMugging
    // is cleared, not just the payer's. Both lists may hold null entries, hence the checks.
    for (const Ref<Agent>& member : mugger->gangMembers) {
        if (member) {
            member->hasMugged = true;
        }
    }
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player) {
            player->gangMugging = 0;
        }
    }
    mugger->objectMult->SetGangMuggingOff();
    mugger->doingMugging = -1;
}

void pickSound(Ref<Agent> player) {
    gc->audioHandler->Play(player, "SelectItem");
}

}  // namespace gorvanth::deals
