// Sizing up another agent: the wish to fight it or to flee from it, the allies at hand, and the chances that the
// interaction menus offer for threats, favours and the mayor's hat.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

/// How long a team size counted in battle is trusted.
constexpr float kTeamSizeLife = 0.4F;
/// Allies count within this many units on both axes.
constexpr float kTeamReach = 10;
/// Only the first player among the allies adds to a team.
constexpr int kPlayersThatCount = 3;

// A weapon adds a hundredth of its itemValue, held between 0 and 1.5, so 80 gives 0.8 and 300
// gives 1.5. No inventory, no equipped weapon or one in the "NotRealWeapon" category adds 0.
float weaponBonus(Agent& someone) {
    const Shared<InvItem> weapon = someone.inventory ? someone.inventory->equippedWeapon : Shared<InvItem>();
    if (!weapon || weapon->Categories.contains("NotRealWeapon")) {
        return 0;
    }
    return clamp(static_cast<float>(weapon->itemValue) / 100.0F, 0.0F, 1.5F);
}

// In battle an ally that is not fighting still counts if it is bodyguarded or a player. The reach
// is a square with strict edges, so an ally exactly 10 units off on one axis is out. An ally
// without goals does not count, player or not.
bool countsAsAlly(const Agent& holder, Agent& ally, bool inBattle) {
    const bool dead = gc->serverPlayer ? ally.oma->dead() : ally.dead();
    return ally.brain->Goals.size() > 0 && (ally.brain->active || ally.isPlayer != 0) &&
           ally.agentID != holder.agentID && !dead && !ally.ghost && !ally.objectAgent &&
           (!inBattle || ally.mostRecentGoalCode == goalType::Battle || ally.oma->bodyGuarded() ||
            ally.isPlayer != 0) &&
           ally.prisoner == holder.prisoner && holder.curPosX > ally.curPosX - kTeamReach &&
           holder.curPosX < ally.curPosX + kTeamReach && holder.curPosY > ally.curPosY - kTeamReach &&
           holder.curPosY < ally.curPosY + kTeamReach;
}

}  // namespace

float Relationships::AssessBattle(Ref<Agent> otherAgent, int teamSize, int otherTeamSize, float dist, float relHate,
                                  Shared<Relationship> rel) {
    // With a team of 2, hate 5, health 100, modToughness 0, distance 4 and one opponent, the
    // result is 2 * 5 * 200 * 1 / (4 * 2.5 * 1) = 200. A modToughness of 1 makes this factor 5 and
    // the result 1000.
    const int toughness = 4 * agent->modToughness + 1;
    // A distance of 0 gives an infinite wish, and 0 hate over 0 distance NaN, both compared as floats by the caller.
    return static_cast<float>(teamSize) * relHate * (agent->health + agent->health) * static_cast<float>(toughness) /
           (dist * 100.0F / 40.0F * static_cast<float>(otherTeamSize));
}

float Relationships::AssessFlee(Ref<Agent> otherAgent, int teamSize, int otherTeamSize, float dist, float relHate,
                                Shared<Relationship> rel) {
    // The floor of 1 keeps the product from dropping to 0 merely because the agent is unhurt.
    const float wounds = clamp(agent->healthMax - agent->health, 1.0F, 1000.0F);
    const Shared<InvItem> weapon = agent->inventory ? agent->inventory->equippedWeapon : Shared<InvItem>();
    const bool outgunned = rel->sawProjectileWeapon && !(weapon && weapon->itemType == "WeaponProjectile");
    // This factor divides, so 0.5 doubles the wish to flee. With 40 health lost, hate 5, distance
    // 4, one agent on either side, no scare and modToughness 0, the result is 40 * 5 / 10 = 20, or
    // 40 when outgunned.
    const float gunFactor = outgunned ? 0.5F : 1.0F;
    // The first flag wins: an agent with both counts 2.5, not 4.
    const float scare = otherAgent->scary ? 2.5F : otherAgent->scary2 ? 4.0F : 1.0F;
    const auto toughness = static_cast<float>(1 - agent->modToughness / 4);
    return wounds * (scare * static_cast<float>(otherTeamSize) * relHate) * toughness /
           (dist * 100.0F / 40.0F * static_cast<float>(teamSize) * gunFactor);
}

int Relationships::GetTeamSize(bool inBattle) {
    // A battle call reuses the last count until the timer runs out, whichever kind of call made
    // that count. A call outside battle counts afresh and restarts the timer.
    if (inBattle && timeSinceLastTeamSizeCheck > 0) {
        return curTeamSize;
    }
    timeSinceLastTeamSizeCheck = kTeamSizeLife;
    int size = 1;
    int players = 1;
    for (int index = 0; index < alignedLoyalList.size(); ++index) {
        const Ref<Agent> ally = alignedLoyalList[index];
        if (!ally || !countsAsAlly(*agent, *ally, inBattle)) {
            continue;
        }
        // The player counter starts at 1, so the first allied player raises it to 2 and adds to
        // the team, while the second raises it to 3 and does not. Two ordinary allies and two
        // players give 1 + 2 + 1 = 4.
        if (ally->isPlayer == 0) {
            size++;
        } else if (++players < kPlayersThatCount) {
            size++;
        }
    }
    curTeamSize = size;
    return size;
}

int Relationships::FindThreat(Ref<Agent> otherAgent, bool doingCalculation) {
    int mine = 0;
    int theirs = 0;
    // A client does not count the teams here but takes both sizes from fields of the holder.
    if (gc->serverPlayer) {
        mine = GetTeamSize(false);
        theirs = otherAgent->relationships->GetTeamSize(false);
    } else {
        mine = agent->clientTeamSize;
        theirs = agent->clientOtherTeamSize;
    }
    float weight = 1.5F;
    if (otherAgent->statusEffects->hasTrait("Mugger2") ||
        (otherAgent->agentName() == "Mafia" && otherAgent->oma->superSpecialAbility())) {
        weight = 5.5F;
    } else if (otherAgent->statusEffects->hasTrait("Mugger")) {
        weight = 3.5F;
    }
    // The added 1 keeps the divisor above 0 even when both team sizes are 0. With one agent on
    // each side and no weapons, 1.5 / (2.5 + 1.5) gives 37.5, cut to 37; a weight of 5.5 gives 5.5
    // / 8 and so 68.
    const float defence = static_cast<float>(mine) * 1.5F + 1.0F + weaponBonus(*agent);
    const float attack = weight * static_cast<float>(theirs) + weaponBonus(*otherAgent);
    const auto percentage = static_cast<int>(attack / (defence + attack) * 100.0F);
    return otherAgent->DetermineLuck(percentage, "FindThreat", doingCalculation);
}

int Relationships::FindAskPercentage(Ref<Agent> otherAgent, bool doingCalculation) {
    int chance = 0;
    switch (GetRelCode(otherAgent)) {
        case relStatus::Aligned:
            chance = 100;
            break;
        case relStatus::Loyal:
            chance = 70;
            break;
        case relStatus::Friendly:
            chance = 50;
            break;
        case relStatus::Submissive:
            // A submissive agent agrees fully unless it has slave owners, which brings the chance
            // down to 0.
            chance = agent->slaveOwners.size() == 0 ? 100 : 0;
            break;
        default:
            break;
    }
    return otherAgent->DetermineLuck(chance, "FindAskPercentage", doingCalculation);
}

// The relation read is the holder's toward the asker. Here Submissive ranks above Aligned, and
// slave owners make no difference. Relations not listed start from 0 but still pass through the
// asker's luck.
int Relationships::FindAskMayorHatPercentage(Ref<Agent> otherAgent, bool doingCalculation) {
    int chance = 0;
    switch (GetRelCode(otherAgent)) {
        case relStatus::Aligned:
            chance = 30;
            break;
        case relStatus::Loyal:
            chance = 20;
            break;
        case relStatus::Friendly:
            chance = 10;
            break;
        case relStatus::Submissive:
            chance = 100;
            break;
        default:
            break;
    }
    return otherAgent->DetermineLuck(chance, "FindAskMayorHatPercentage", doingCalculation);
}

}  // namespace gorvanth
