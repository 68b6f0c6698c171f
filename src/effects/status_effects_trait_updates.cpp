// The traits that act once a second: regenerating when low, paying for distant bodyguards, and keeping an addict's
// or a rechargeable robot's effects going.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/quests/quest_notification.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

// Runs the traits that act over time. UpdateTrait is a routine for one trait record: it picks the
// peer that may act, then once a second passes the trait's name to traitStep until the record
// leaves TraitList. traitStep chooses between healing, the bodyguard's cost and renewing an
// addict's or a robot's effects; the last two bring back time stored from before through
// restoreTime.
constexpr float kUnhurtBeforeRegenerating = 4;
constexpr float kBodyguardLeash = 13.44F;
constexpr int kNoStoredAddiction = -10;
constexpr int kStoredWithdrawal = -5;
constexpr int kLongestRestoredTime = 1000;

bool lowHealthChallenge() {
    return gc->challenges->contains("LowHealth");
}

// The limit is 20 for a player, or 40 for the stronger trait. Agents that are not players, and
// players under the LowHealth challenge, get 15 and 30. It is tested before healing, so the last
// step can pass it: 19 health with an amount of 4 becomes 23 and then healing stops.
void regenerate(StatusEffects& effects, bool stronger) {
    const Agent& agent = *effects.agent;
    const bool playerThreshold = agent.isPlayer != 0 && !lowHealthChallenge();
    const float threshold = playerThreshold ? (stronger ? 40.0F : 20.0F) : (stronger ? 30.0F : 15.0F);
    if (agent.health >= threshold || agent.health >= agent.healthMax || agent.dead() || agent.ghost ||
        effects.timeSinceLastDamaged <= kUnhurtBeforeRegenerating) {
        return;
    }
    float amount = 1;
    // The stronger speed trait is tested first, so it wins if both are held.
    if (effects.hasTrait("RegenerateHealthFaster2")) {
        amount = 4;
    } else if (effects.hasTrait("RegenerateHealthFaster")) {
        amount = 2;
    }
    effects.ChangeHealth(amount);
}

// The cost is per guard: two guards beyond the leash can take 2 health in one step. The floor is
// tested anew for each guard, so the loss stops at 20, or at 10 under the LowHealth challenge.
void payForBodyguards(StatusEffects& effects) {
    Agent& holder = *effects.agent;
    const float floor = lowHealthChallenge() ? 10.0F : 20.0F;
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> guard = gc->agentList[i];
        if (!guard->oma->bodyGuarded() || guard->employer != effects.agent) {
            continue;
        }
        if (distance(holder.tr->position(), guard->tr->position()) > kBodyguardLeash && holder.health > floor &&
            !effects.hasStatusEffect("BlockDebuffs")) {
            gc->audioHandler->Play(effects.agent, "WithdrawalDamage");
            holder.deathMethod = "Bodyguard";
            effects.ChangeHealth(-1);
        }
    }
}

/// Restores the time of every effect that matches, after a change of body.
template <class Matches>
void restoreTime(StatusEffects& effects, Matches matches, int time) {
    for (int i = 0; i < effects.StatusEffectList.size(); i++) {
        const Shared<StatusEffect> effect = effects.StatusEffectList[i];
        if (matches(effect->statusEffectName)) {
            // Keeps a restored effect between 1 and 1000: a stored 0 becomes 1, and 1500 becomes
            // 1000.
            effect->curTime = clamp(time, 1, kLongestRestoredTime);
        }
    }
    if (effects.myStatusEffectDisplay) {
        effects.myStatusEffectDisplay->RefreshStatusEffectText();
    }
}

bool aliveHere(const Agent& agent) {
    return !agent.dead() && !agent.ghost;
}

// An addict who is alive has one of the two effects at all times; this adds one when both are
// gone. A stored -5 brings back Withdrawal, -10 starts FeelingGood with the time it is given on
// being added, and other values also restore its remaining time.
void keepAddicted(StatusEffects& effects) {
    if (effects.hasStatusEffect("Withdrawal") || effects.hasStatusEffect("FeelingGood") || !aliveHere(*effects.agent)) {
        return;
    }
    // Copied before the effect is added, so the test afterwards sees the same value that chose the
    // effect.
    const int stored = effects.previousAddictTime;
    effects.AddStatusEffect(stored == kStoredWithdrawal ? "Withdrawal" : "FeelingGood",
                            {.showText = false, .dontPrevent = true});
    if (stored != kNoStoredAddiction && stored != kStoredWithdrawal) {
        restoreTime(effects, [](std::string_view name) { return name == "FeelingGood"; }, stored);
    }
}

void keepCharged(StatusEffects& effects) {
    for (const std::string_view level : {"ChargeLevel1", "ChargeLevel2", "ChargeLevel3", "ChargeLevel4"}) {
        if (effects.hasStatusEffect(level)) {
            return;
        }
    }
    if (!aliveHere(*effects.agent)) {
        return;
    }
    // With no earlier level on record the robot starts at the fourth one and keeps the time that
    // comes with it.
    if (effects.previousChargeLevel.empty()) {
        effects.AddStatusEffect("ChargeLevel4", {.showText = false, .dontPrevent = true});
        return;
    }
    effects.AddStatusEffect(effects.previousChargeLevel, {.showText = false, .dontPrevent = true});
    restoreTime(
        effects,
        [](std::string_view name) {
            // ChargeLevel1 is left out, so an agent brought back at that level keeps the time set
            // when the effect was added.
            return name.find("ChargeLevel") != std::string_view::npos && name != "ChargeLevel1";
        },
        effects.previousChargeTime);
}

// Names not listed here do nothing, though their routine goes on ticking while the trait is held.
void traitStep(StatusEffects& effects, std::string_view name) {
    if (name == "RegenerateHealthWhenLow" || name == "RegenerateHealthWhenLow2") {
        regenerate(effects, name == "RegenerateHealthWhenLow2");
    } else if (name == "Bodyguard") {
        payForBodyguards(effects);
    } else if (name == "Addict") {
        keepAddicted(effects);
    } else if (name == "Rechargeable" || name == "Rechargeable2") {
        keepCharged(effects);
    }
}

bool gameIsOver() {
    return gc->questNotification && gc->questNotification->gameIsOver;
}

}  // namespace

Routine StatusEffects::UpdateTrait(Shared<Trait> myTrait) {
    const Ref<Agent> me = agent;
    if (gc->multiplayerMode) {
        // The server acts for its own player and for agents that are not players; a client acts
        // for its own player alone. Without this split one tick would be applied on several peers.
        const bool owner = gc->serverPlayer ? (me->isPlayer <= 0 || me->localPlayer) : me->localPlayer;
        if (!owner) {
            co_return;
        }
    }
    const float countSpeed = 1;
    // The first step comes at once, before any wait. After a removal the routine ends at its next
    // wake-up, up to a second later. While the game is loading or over, steps are skipped but the
    // loop lives on.
    while (TraitList.contains(myTrait)) {
        if (gc->loadComplete && !gameIsOver() && !me->disappearedArcade) {
            traitStep(*this, myTrait->traitName);
        }
        co_await seconds(countSpeed);
    }
}

}  // namespace gorvanth
