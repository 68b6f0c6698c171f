// The buttons that heal or cost health: a doctor's care, blood bags and blood, transfusions and revivals. The cost of
// a revival or a transfusion never kills the one who pays it.
#include "agents/agent.h"
#include "agents/interactions/agent_dispatch.h"
#include "agents/interactions/agent_interactions.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

// Looks a pressed key up in a table and hands the whole Press to the matching handler. A handler
// runs its refusals first, usually with a spoken line for each, so nothing is charged, consumed or
// revived until they have all passed. Handlers that cost the presser health set deathMethod before
// the loss and raise ignoreInvincible around it. They close the interaction themselves, except
// where a failed payment has already done so or a helmet-removal bar has just been started.
constexpr int kBloodBagHealth = 20;
constexpr int kTransfusionCost = 10;
// Replaces the cost of 10 when takesLessHealth holds for the giver.
constexpr int kTransfusionCostLess = 5;
constexpr int kBodyguardReviveCost = 30;
// Limits for reviveTakeHealth. The comparison is strict, so a player with exactly 20 health, or 10
// under the low health challenge, may still revive.
constexpr float kTooWeakToRevive = 20;
constexpr float kTooWeakToReviveLowHealth = 10;

bool oil(const Agent& agent) {
    return agent.statusEffects->hasTrait("OilRestoresHealth");
}

// Either the trait or a Bouncer whose super special ability is on gets the lower costs.
// Transfusions and bodyguard revivals ask this; reviveTakeHealth doesn't, since it takes a share
// of health instead of a fixed cost.
bool takesLessHealth(const Agent& agent) {
    return agent.statusEffects->hasTrait("MusicianTakesLessHealth") ||
           (agent.oma->superSpecialAbility() && agent.agentName() == "Bouncer");
}

/// A cost that would leave less than 1 health takes all but that.
int boundedCost(const Agent& agent, int cost) {
    // With 12 health and a cost of 15 the result is 11, which leaves 1. With 40 health the full 15
    // is taken.
    return agent.health <= static_cast<float>(cost) ? static_cast<int>(agent.health) - 1 : cost;
}

/// Takes health from the payer, even through invincibility.
void takeHealth(Agent& payer, int amount) {
    // The flag is raised for this one change only and is false afterwards, whatever it was before
    // the call.
    payer.statusEffects->ignoreInvincible = true;
    payer.statusEffects->ChangeHealth(static_cast<float>(-amount));
    payer.statusEffects->ignoreInvincible = false;
}

// Speaks the refusal as well as answering, so a caller must not add a line of its own and should
// ask once per press. A player running on oil gets one of two lines, depending on mechFilled.
bool refusesBlood(const Press& p) {
    const Agent& player = *p.interactingAgent;
    if (oil(player)) {
        p.playerSays(player.mechFilled ? "CantMechUseAugmentationBooth" : "CantReviveNoBlood");
        return true;
    }
    return false;
}

// The payment is the last condition in the chain, so a player who can't be healed or is already at
// full health is never charged.
void heal(const Press& p) {
    Agent& player = *p.interactingAgent;
    if (oil(player)) {
        p.say("CantHealOil");
    } else if (player.statusEffects->hasTrait("BloodRestoresHealth")) {
        p.say("CantHealVampire");
    } else if (player.electronic) {
        p.say("CantHealElectronic");
    } else if (player.health == player.healthMax) {
        p.say("CantHeal");
    } else if (p.pay()) {
        p.say("Healed");
        player.statusEffects->ChangeHealth(player.healthMax);
        gc->audioHandler->Play(p.agent, "Heal");
        p.votes();
    } else {
        // A failed pay() has already closed the interaction, so this skips the close below.
        return;
    }
    p.close();
}

// Needs both a bag in the presser's inventory and the price. The bag is removed only after pay()
// succeeds, so a presser who can't pay keeps it.
void useBloodBag(const Press& p) {
    Agent& player = *p.interactingAgent;
    if (!player.inventory->HasItem("BloodBag")) {
        p.cantDo(p.interactingAgent);
    } else if (oil(player)) {
        p.say("CantHealOil");
    } else if (player.electronic) {
        p.say("CantHealElectronic");
    } else if (player.health == player.healthMax) {
        p.say("CantHeal");
    } else if (p.pay()) {
        player.inventory->SubtractFromItemCount(player.inventory->FindItem("BloodBag"), 1);
        p.say("HealedBlood");
        player.statusEffects->ChangeHealth(kBloodBagHealth);
        gc->audioHandler->Play(p.agent, "Heal");
    } else {
        return;
    }
    p.close();
}

// Refuses oil and electronic players here and leaves the rest to the menu's AdministerBloodBag. No
// price is taken in this handler.
void administerBloodBag(const Press& p) {
    if (oil(*p.interactingAgent)) {
        p.say("CantHealOil");
    } else if (p.interactingAgent->electronic) {
        p.say("CantHealElectronic");
    } else {
        p.menu.AdministerBloodBag(p.agent, p.interactingAgent);
        p.votes();
    }
    p.close();
}

void giveBlood(const Press& p) {
    if (p.interactingAgent->electronic) {
        p.say("CantHealElectronic");
    } else if (!refusesBlood(p)) {
        p.menu.GiveBlood(p.agent, p.interactingAgent);
        p.votes();
    }
    p.close();
}

// Moves health from the presser to the agent. A presser at 1 health or less is turned away first,
// because boundedCost would have nothing left to take.
void transfuseBlood(const Press& p) {
    Agent& player = *p.interactingAgent;
    if (player.electronic) {
        p.playerSays("CantReviveNoBlood");
    } else if (refusesBlood(p)) {
        // The refusal has been said.
    } else if (p.agent->health == p.agent->healthMax) {
        p.say("HealthFullCantUseItem");
    } else if (player.health <= 1) {
        p.cantDo(p.agent);
    } else {
        // A giver with 8 health and the normal cost of 10 loses 7 and keeps 1.
        const int cost = boundedCost(player, takesLessHealth(player) ? kTransfusionCostLess : kTransfusionCost);
        player.statusEffects->ignoreInvincible = true;
        player.deathMethod = "TransfuseBlood";
        player.statusEffects->ChangeHealth(static_cast<float>(-cost));
        // The amount passed on is 10 even when the giver lost less. The flag stays raised across
        // this call too, which is why takeHealth isn't used here.
        p.menu.TransfuseBlood(p.agent, p.interactingAgent, kTransfusionCost);
        player.statusEffects->ignoreInvincible = false;
        gc->audioHandler->Play(p.agent, "UseSyringe");
    }
    p.close();
}

void announceRevival(const Press& p) {
    p.interactingAgent->objectMult->SendChatAnnouncement("RevivedAgent", p.agent->playerUniqueID(),
                                                         std::to_string(p.agent->playerColor()));
}

// In multiplayer the return goes through objectMult as well as the local status effects, both with
// the same health.
void returnGhost(const Press& p, int health) {
    if (gc->multiplayerMode) {
        p.agent->objectMult->ReturnFromGhost(health);
    }
    p.agent->statusEffects->ReturnFromGhost(health);
}

// Revival for a price, at the agent's full health. Room is checked before pay(), so no one pays
// for a revival that can't take place.
void revive(const Press& p) {
    if (!p.menu.HasSpaceToRevive(p.agent, p.interactingAgent)) {
        p.say("CantReviveNoRoom");
        p.cantDo(p.interactingAgent);
        p.close();
        return;
    }
    if (!p.pay()) {
        return;
    }
    returnGhost(p, static_cast<int>(p.agent->healthMax));
    p.interactingAgent->deathMethod = "Revival";
    p.interactingAgent->statusEffects->start(p.interactingAgent->statusEffects->ReturnFromGhost2(), "ReturnFromGhost2");
    announceRevival(p);
    p.close();
}

// Revival paid with half of the presser's health. Unlike the fixed costs it needs no boundedCost:
// the weakness check guarantees at least 10 health, so half always leaves some.
void reviveTakeHealth(const Press& p) {
    Agent& player = *p.interactingAgent;
    const bool lowHealth = p.lowHealthChallenge();
    if (player.shapeShifter && player.possessing) {
        p.playerSays("CantRevivePossessing");
    } else if (player.health < (lowHealth ? kTooWeakToReviveLowHealth : kTooWeakToRevive)) {
        p.playerSays("CantReviveWeak");
        if (!lowHealth) {
            p.cantDo(p.interactingAgent);
        }
    } else if (!p.menu.HasSpaceToRevive(p.agent, p.interactingAgent)) {
        p.say("CantReviveNoRoom");
        p.cantDo(p.interactingAgent);
    } else {
        // The fraction is dropped, and the same number is given and taken: at 45 health the agent
        // returns with 22 and the presser keeps 23.
        const int half = static_cast<int>(player.health * 0.5F);
        returnGhost(p, half);
        player.deathMethod = "Revival";
        takeHealth(player, half);
        player.statusEffects->start(player.statusEffects->ReturnFromGhost2(), "ReturnFromGhost2");
        announceRevival(p);
    }
    p.close();
}

// The bodyguard is revived first and the cost is taken afterwards, so a weak presser isn't refused
// but pays what boundedCost allows.
void reviveBodyguard(const Press& p) {
    Agent& player = *p.interactingAgent;
    if (player.shapeShifter && player.possessing) {
        p.playerSays("CantRevivePossessing");
    } else if (refusesBlood(p)) {
        // The refusal has been said.
    } else if (player.electronic) {
        p.playerSays("CantReviveNoBlood");
    } else {
        p.menu.ReviveBodyguard(p.agent, p.interactingAgent);
        const bool lowHealth = p.lowHealthChallenge();
        // The cost is 30, or 15 under the low health challenge. A presser who loses less pays 15
        // or 7 instead.
        int cost = lowHealth ? kBodyguardReviveCost / 2 : kBodyguardReviveCost;
        if (takesLessHealth(player)) {
            cost = lowHealth ? 7 : 15;
        }
        player.deathMethod = "Revival";
        takeHealth(player, boundedCost(player, cost));
    }
    p.close();
}

// Costs one shampoo and no health, so the blood and electronic refusals of reviveBodyguard don't
// apply.
void reviveBodyguardShampoo(const Press& p) {
    Agent& player = *p.interactingAgent;
    if (!player.inventory->HasItem("ResurrectionShampoo")) {
        p.cantDo(p.agent);
    } else if (player.shapeShifter && player.possessing) {
        p.playerSays("CantRevivePossessing");
    } else {
        p.menu.ReviveBodyguard(p.agent, p.interactingAgent);
        player.inventory->SubtractFromItemCount(player.inventory->FindItem("ResurrectionShampoo"), 1);
        player.deathMethod = "Revival";
    }
    p.close();
}

/// The helmet-removal bar takes 2 seconds and makes noise; its end is the agent's to handle.
void removeHelmet(const Press& p) {
    // The tool's item name is the rest of the key: "RemoveHelmetSaw" gives "Saw". Any key routed
    // here must therefore start with "RemoveHelmet" and end in an item name.
    const std::string tool = p.key.substr(std::string_view("RemoveHelmet").size());
    const Shared<InvItem> item = p.interactingAgent->inventory->FindItem(tool);
    if (!p.helmetWorn() || !item) {
        p.close();
        return;
    }
    // The interaction stays open while the bar runs, so there is no close on this path.
    p.agent->start(p.agent->Operating(p.interactingAgent, item, 2.0F, true, "Removing"), "Operating");
}

using HealthKey = void (*)(const Press&);

struct HealthRow {
    const char* key;
    HealthKey press;
};

// Keys are compared whole, so "Revive" doesn't catch "ReviveBodyguard" and the order of rows is
// free. The three helmet rows share a handler that reads the tool from the key.
const HealthRow kHealthRows[] = {
    {"Heal", heal},
    {"UseBloodBag", useBloodBag},
    {"AdministerBloodBag", administerBloodBag},
    {"GiveBlood", giveBlood},
    {"TransfuseBlood", transfuseBlood},
    {"Revive", revive},
    {"ReviveTakeHealth", reviveTakeHealth},
    {"ReviveBodyguard", reviveBodyguard},
    {"ReviveBodyguardShampoo", reviveBodyguardShampoo},
    {"RemoveHelmetWrench", removeHelmet},
    {"RemoveHelmetSaw", removeHelmet},
    {"RemoveHelmetSlaveHelmetRemover", removeHelmet},
};

}  // namespace

// True means the key was found, even if the handler then refused the press.
bool pressHealthKey(const Press& press) {
    for (const HealthRow& row : kHealthRows) {
        if (press.key == row.key) {
            row.press(press);
            return true;
        }
    }
    return false;
}

}  // namespace gorvanth
