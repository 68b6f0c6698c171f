// The ticks of timed effects, and their removal one by one or in bulk.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The check is strictly greater than this, so knock-out comes at tranqTime 11. Counting up from 0,
// the tick shows 9 when tranqTime is 1 and 1 when it is 9, nothing at 10, and raises 10 to 11 in
// the pass that ends in the knock-out.
constexpr int kTranqKnockOut = 10;
constexpr float kFollowerHealRange = Consts::partyBenefitDistance;
// This is a change handed to ChangeHealth, not a health value, so the health worth keeping has to
// be saved before it is applied.
constexpr float kLethalBlow = -200;

/// What one pass of an effect's tick routine may change for the passes after it.
struct TickState {
    // The wait reads this after the action has run, so a tick that sets 2 already stretches its
    // first wait. As curTime falls by one per pass, each unit of it then lasts two seconds.
    float period = 1;  ///< seconds between passes
    bool showTextOnRemoval = true;
    // Cleared at the end of every pass, including one in which the agent was paused and no action
    // ran.
    bool firstTick = true;
};

using TickAction = void (*)(StatusEffects&, StatusEffect&, TickState&);

bool lowHealth() {
    return gc->challenges->contains("LowHealth");
}

/// The health above which withdrawal and a low charge still hurt.
float painFloor() {
    // Callers compare with "greater than", so at a floor of 20 an agent with 21 health drops to 20
    // and then loses no more.
    return lowHealth() ? 10.0F : 20.0F;
}

// The loop lowers curTime before it runs the action, so one is added back to show the time the
// pass began with: 5 falls to 4 and "5" is shown. A limit of 4 therefore gives a countdown from 5
// to 1.
void countdownText(StatusEffects& effects, const StatusEffect& effect) {
    gc->spawnerMain->SpawnStatusText(effects.agent, "PrivateBuff", std::to_string(effect.curTime + 1));
}

/// Credits the effect's damage to whoever caused it.
void killerBookkeeping(StatusEffects& effects, const StatusEffect& effect, std::string method) {
    // The ticks call this before ChangeHealth, so that if the damage kills, the cause of death is
    // already recorded. Without a causing agent the two hit fields become empty, while deathKiller
    // keeps its earlier value.
    Agent& agent = *effects.agent;
    agent.lastHitByAgent = effect.causingAgent;
    agent.justHitByAgent2 = effect.causingAgent;
    agent.deathMethod = std::move(method);
    if (effect.causingAgent) {
        agent.deathKiller = effect.causingAgent->agentName();
    }
}

void tickChargeLevel1(StatusEffects& effects, StatusEffect& /*effect*/, TickState& state) {
    state.period = 2;
    // The first pass only sets the period, so the pain starts one wait after the effect does.
    // BlockDebuffs suppresses the damage but not the countdown, which belongs to the loop.
    if (!state.firstTick && effects.agent->health > painFloor() && !effects.hasStatusEffect("BlockDebuffs")) {
        gc->audioHandler->Play(effects.agent, "WithdrawalDamage");
        effects.agent->deathMethod = "ChargeLevel1";
        effects.ChangeHealth(-1);
    }
}

void tickHigherCharge(StatusEffects& /*effects*/, StatusEffect& /*effect*/, TickState& state) {
    state.showTextOnRemoval = false;
}

void tickDeliverPackage(StatusEffects& effects, StatusEffect& effect, TickState& state) {
    if (effect.curTime <= 4) {
        countdownText(effects, effect);
    }
    // Overrides whatever the caller of UpdateStatusEffect asked for, so running out is announced
    // once this tick has run.
    state.showTextOnRemoval = true;
}

void tickFeelingGood(StatusEffects& effects, StatusEffect& effect, TickState& state) {
    state.showTextOnRemoval = false;
    if (effects.hasStatusEffect("Nicotine")) {
        // Gives back the unit the loop has just taken, which freezes the effect while Nicotine
        // lasts: 6 becomes 5 in the loop and 6 again here. No countdown is shown in that case.
        effect.curTime++;
    } else if (effect.curTime <= 9) {
        countdownText(effects, effect);
    }
}

void tickShortCountdown(StatusEffects& effects, StatusEffect& effect, TickState& /*state*/) {
    if (effect.curTime <= 4) {
        countdownText(effects, effect);
    }
}

void tickOnFire(StatusEffects& effects, StatusEffect& effect, TickState& /*state*/) {
    killerBookkeeping(effects, effect, "Fire");
    effects.ChangeHealth(-5);
}

void tickPoisoned(StatusEffects& effects, StatusEffect& effect, TickState& /*state*/) {
    effects.agent->hasSecretKiller = true;
    killerBookkeeping(effects, effect, "Poison");
    // Skips the sound on the opening pass, though the damage is still dealt. With a startTime of
    // 10 and curTime starting there, the first pass arrives with 9, and 9 + 1 equals 10.
    if (effect.curTime + 1 != effect.startTime) {
        gc->audioHandler->Play(effects.agent, "WithdrawalDamage");
    }
    effects.ChangeHealth(lowHealth() ? -1.0F : -2.0F);
}

void tickRegenerateHealth(StatusEffects& effects, StatusEffect& /*effect*/, TickState& /*state*/) {
    effects.ChangeHealth(lowHealth() ? 1.0F : 2.0F);
    if (!effects.hasTrait("HealthItemsGiveFollowersExtraHealth") &&
        !effects.hasTrait("HealthItemsGiveFollowersExtraHealth2")) {
        return;
    }
    const Ref<Agent> leader = effects.agent;
    // Followers are healed directly only on the server. Elsewhere the request goes out as a
    // command and the loop below is not run.
    if (!gc->serverPlayer) {
        leader->objectMult->CmdGiveFollowersHealth(1);
        return;
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> follower = gc->agentList[i];
        // A follower counts if this agent employs it, it is alive and it stands strictly inside
        // the range. It gains 1 whether or not LowHealth halves the leader's own gain.
        if (follower->employer == leader && !follower->dead() &&
            distance(follower->tr->position(), leader->tr->position()) < kFollowerHealRange) {
            follower->statusEffects->ChangeHealth(1);
        }
    }
}

void tickTranquilized(StatusEffects& effects, StatusEffect& /*effect*/, TickState& /*state*/) {
    Agent& agent = *effects.agent;
    if (agent.tranqTime >= 1 && agent.tranqTime <= 9) {
        const std::string shown = std::to_string(kTranqKnockOut - agent.tranqTime);
        if (agent.isPlayer > 0) {
            gc->spawnerMain->SpawnStatusText(effects.agent, "BuffSend", shown, {.cameFromClient = agent.objectNetID});
        } else {
            gc->spawnerMain->SpawnStatusText(effects.agent, "Buff", shown);
        }
    }
    // Raised on every pass that runs the tick, with or without text. The loop calls
    // tranquilizerCheck straight afterwards, so the new value counts in the same pass.
    agent.tranqTime++;
}

void tickWerewolf(StatusEffects& effects, StatusEffect& effect, TickState& /*state*/) {
    if (effect.curTime <= 4 && !effects.agent->oma->secretWerewolf()) {
        countdownText(effects, effect);
    }
}

void tickWithdrawal(StatusEffects& effects, StatusEffect& /*effect*/, TickState& state) {
    state.period = 2;
    if (!state.firstTick && effects.agent->health > painFloor() && !effects.hasStatusEffect("Nicotine") &&
        !effects.hasStatusEffect("BlockDebuffs")) {
        gc->audioHandler->Play(effects.agent, "WithdrawalDamage");
        effects.agent->deathMethod = "Withdrawal";
        effects.ChangeHealth(-1);
    }
}

struct TickRow {
    std::string_view name;
    TickAction action;
};

// Names must match statusEffectName exactly. An effect without a row still counts down and expires
// in the loop; it just has no action of its own.
constexpr TickRow kTicks[] = {
    {"ChargeLevel1", tickChargeLevel1},
    {"ChargeLevel2", tickHigherCharge},
    {"ChargeLevel3", tickHigherCharge},
    {"ChargeLevel4", tickHigherCharge},
    {"DeliverPackage", tickDeliverPackage},
    {"FeelingGood", tickFeelingGood},
    {"InvisibleLimited", tickShortCountdown},
    {"OnFire", tickOnFire},
    {"Poisoned", tickPoisoned},
    {"RegenerateHealth", tickRegenerateHealth},
    {"Tranquilized", tickTranquilized},
    {"WerewolfEffect", tickWerewolf},
    {"Withdrawal", tickWithdrawal},
};

TickAction tickAction(std::string_view name) {
    for (const TickRow& row : kTicks) {
        if (row.name == name) {
            return row.action;
        }
    }
    return nullptr;
}

/// The level a charge falls back to when its time runs out; empty for anything else.
std::string_view lowerChargeLevel(std::string_view name) {
    if (name == "ChargeLevel4") {
        return "ChargeLevel3";
    }
    if (name == "ChargeLevel3") {
        return "ChargeLevel2";
    }
    if (name == "ChargeLevel2") {
        return "ChargeLevel1";
    }
    // "ChargeLevel1" ends up here too, so the chain 4, 3, 2, 1 stops and the last level simply
    // expires.
    return {};
}

/// A tranquilizer that has built up past its limit knocks the agent out, unless it is invincible or dead.
void tranquilizerCheck(StatusEffects& effects) {
    Agent& agent = *effects.agent;
    // The loop calls this after each active pass of any effect, not just "Tranquilized", so the
    // usual case is to leave here.
    if (agent.tranqTime <= kTranqKnockOut) {
        return;
    }
    if (effects.hasStatusEffect("Invincible") || agent.dead()) {
        agent.tranqTime = 0;
        effects.RemoveStatusEffect("Tranquilized");
        return;
    }
    const Ref<Agent> tranqer = agent.tranqer;
    agent.setKnockedOut(true);
    agent.knockedOutLocal = true;
    gc->tileInfo->DirtyWalls();
    agent.lastHitByAgent = tranqer;
    agent.justHitByAgent2 = tranqer;
    // Must come before the lethal change below, which alters health. Resurrect reads this value
    // back when it is told that the agent was knocked out.
    agent.healthBeforeKnockout = agent.health;
    agent.deathMethod = "Tranquilized";
    agent.hasSecretKiller = true;
    if (tranqer) {
        agent.deathKiller = tranqer->agentName();
    }
    effects.ChangeHealth(kLethalBlow);
    // Starts the build-up afresh; left above the limit, it would trigger the knock-out again on
    // the next active pass.
    agent.tranqTime = 0;
    if (!tranqer) {
        return;
    }
    const relStatus relation = agent.relationships->GetRelCode(tranqer);
    if (relation != relStatus::Aligned && relation != relStatus::Submissive) {
        agent.relationships->SetRel(tranqer, "Hateful");
        // The dead flag is lifted only while SetRelHate runs, so that call sees a living agent,
        // and is set again right after it.
        agent.setDead(false);
        agent.relationships->SetRelHate(tranqer, Consts::defaultHate);
        agent.setDead(true);
    }
}

bool listedInArmor(const Shared<InvItem>& armor, std::string_view name) {
    return armor && armor->contents.contains(name);
}

}  // namespace

// One such routine runs per effect record. Each pass first decides whether the effect is over,
// then counts down, runs the tick from kTicks and checks the tranquilizer, and finally waits for
// the period the tick chose. With curTime 3 the action runs at 2, 1 and 0, and the fourth pass
// removes the effect.
Routine StatusEffects::UpdateStatusEffect(Shared<StatusEffect> myStatusEffect, bool showTextOnRemoval) {
    const Ref<Agent> me = agent;
    // In multiplayer only one side may count an effect down: the machine of a local player, or the
    // server for agents that are not players. Other machines leave at once, or the ticks would be
    // applied twice.
    if (gc->multiplayerMode && !(me->localPlayer || (gc->serverPlayer && me->isPlayer == 0))) {
        co_return;
    }
    const std::string name = myStatusEffect->statusEffectName;
    const TickAction action = tickAction(name);
    TickState state{.showTextOnRemoval = showTextOnRemoval};
    while (true) {
        if (!state.firstTick) {
            if (name == "FeelingGood") {
                state.showTextOnRemoval = false;
                // Covers Nicotine taken during the wait after curTime reached 0. Raising it to 1
                // keeps the expiry test below from ending the effect.
                if (hasStatusEffect("Nicotine") && myStatusEffect->curTime == 0) {
                    myStatusEffect->curTime = 1;
                }
            } else if (!lowerChargeLevel(name).empty()) {
                state.showTextOnRemoval = false;
            }
        }
        const bool held = me->FellInHole() || me->teleporting;
        const bool gone = me->disappeared() && !held;
        const bool over =
            myStatusEffect->curTime < 1 || !hasStatusEffect(name) || (gone && !me->oma->notReadyToEnterLevel());
        // A fall, a teleport or a knock-out suspends the effect: it neither expires nor counts
        // down, even with no time left, but the routine keeps waiting and looks again.
        const bool paused = held || me->KnockedOut();
        if (over && !paused) {
            // Only a charge the agent still holds steps down, so one that was removed elsewhere
            // leaves no lower level behind. When "ChargeLevel3" runs out, "ChargeLevel2" is added
            // before the old record is removed.
            if (const std::string_view lower = lowerChargeLevel(name); !lower.empty() && hasStatusEffect(name)) {
                AddStatusEffect(std::string(lower), {.showText = true, .dontPrevent = true});
            }
            // Here the routine ends but the record stays. A dead agent's "Resurrection" has to
            // remain in the list, because Resurrect looks it up to set the health and removes it
            // itself.
            if (myStatusEffect->infiniteTime || gone || (me->dead() && name == "Resurrection")) {
                co_return;
            }
            // Raised around this one call, so code reached from it can tell an expiry from a
            // removal ordered elsewhere.
            removeStatusEffectOnUpdate = true;
            RemoveStatusEffect(name, {.showText = state.showTextOnRemoval});
            removeStatusEffectOnUpdate = false;
            co_return;
        }
        if (!paused && gc->loadComplete && !gc->cinematic) {
            if (!myStatusEffect->infiniteTime) {
                myStatusEffect->prevTime = myStatusEffect->curTime;
                // Has to precede the action, since the ticks' countdowns and the poison sound rely
                // on the lowered value.
                myStatusEffect->curTime--;
            }
            if (action) {
                action(*this, *myStatusEffect, state);
            }
            tranquilizerCheck(*this);
        }
        if (me->isPlayer > 0 && me->localPlayer && !myStatusEffect->infiniteTime && myStatusEffectDisplay) {
            myStatusEffectDisplay->RefreshStatusEffectText();
        }
        state.firstTick = false;
        co_await seconds(state.period);
    }
}

void StatusEffects::RemoveStatusEffect(std::string statusEffectName, RemoveEffectOptions options) {
    const std::uint32_t cameFromClient = options.cameFromClient.value_or(agent->objectMult->IsFromClient());
    // Sent before the list is searched, so it goes out even when this agent holds no such effect
    // here.
    agent->objectMult->RemoveStatusEffect(statusEffectName, options.showText, cameFromClient);
    const bool localPlayer = agent->isPlayer > 0 && agent->localPlayer;
    for (int i = 0; i < StatusEffectList.size(); i++) {
        const Shared<StatusEffect> effect = StatusEffectList[i];
        if (effect->statusEffectName != statusEffectName) {
            continue;
        }
        // The routine is stopped before its record leaves the list, and the handle is cleared so
        // that it cannot be stopped a second time.
        if (effect->effectCoroutine) {
            stopRoutine(effect->effectCoroutine);
            effect->effectCoroutine = {};
        }
        StatusEffectList.removeAt(i);
        RemoveTrait(statusEffectName);
        if (localPlayer && myStatusEffectDisplay) {
            myStatusEffectDisplay->RemoveDisplayPiece(effect, {});
            myStatusEffectDisplay->RefreshStatusEffectText();
        }
        // A dead agent gets no text except for "Resurrection", and "WerewolfEffect" ends silently.
        // The sound depends on the same test and plays only for a local player.
        if (options.showText && (!agent->dead() || statusEffectName == "Resurrection") &&
            statusEffectName != "WerewolfEffect") {
            if (gc->serverPlayer || agent->localPlayer) {
                CreateDebuffText(statusEffectName, cameFromClient);
            }
            if (options.playSound && agent->isPlayer >= 1 && agent->localPlayer) {
                gc->audioHandler->Play(agent, "LoseStatusEffect");
            }
        }
        // Removes just the first record of that name; a duplicate further back stays. Leaving here
        // also means the shifted list is not walked on.
        break;
    }
    if (localPlayer && myStatusEffectDisplay) {
        myStatusEffectDisplay->RefreshStatusEffectText();
    }
}

void StatusEffects::RemoveAllStatusEffects(bool showText) {
    removingAllStatusEffects = true;
    // An effect survives if the agent is dead or a ghost and it is one of the two revival effects,
    // if it is flagged to outlast death, or if a knocked-out player holds it and it is not flagged
    // for removal on knock-out.
    const auto survivesDeath = [&](const StatusEffect& effect) {
        const bool deadOrGhost = agent->dead() || agent->ghost;
        return (deadOrGhost && (effect.statusEffectName == "Resurrection" || effect.statusEffectName == "ExtraLife")) ||
               effect.dontRemoveOnDeath || (!effect.removeOnKnockout && agent->KnockedOut() && agent->isPlayer != 0);
    };
    // Armour protects the effects listed in its contents only while the agent is marked to
    // resurrect. An empty armour slot protects nothing.
    const auto stays = [&](const StatusEffect& effect) {
        const Ref<InvDatabase> inventory = agent->inventory;
        const bool keptByArmor =
            agent->resurrect && (listedInArmor(inventory->equippedArmor, effect.statusEffectName) ||
                                 listedInArmor(inventory->equippedArmorHead, effect.statusEffectName));
        return keptByArmor || (effect.statusEffectName == "AboveTheLaw" && !gc->finishedLevel);
    };
    // Records that outlive death, or that could not be removed, are passed over; after each removal the walk starts
    // again. The first record that stays ends the whole operation, and everything behind it stays with it.
    List<Shared<StatusEffect>> passedOver;
    for (int i = 0; i < StatusEffectList.size();) {
        const Shared<StatusEffect> effect = StatusEffectList[i];
        if (passedOver.contains(effect) || survivesDeath(*effect)) {
            i++;
            continue;
        }
        if (stays(*effect)) {
            break;
        }
        const std::string name = effect->statusEffectName;
        const auto remove = [&] { RemoveStatusEffect(name, {.showText = showText}); };
        if (!guarded("Error removing status effect", name, remove)) {
            guarded("Error removing status effect 2", name, remove);
        }
        // Without this note a record that resists removal would be tried again forever, because
        // the index goes back to 0 after each attempt.
        if (StatusEffectList.contains(effect)) {
            passedOver.add(effect);
        }
        i = 0;
    }
    removingAllStatusEffects = false;
}

void StatusEffects::RemoveAllStatusEffectsNotBetweenLevels() {
    removingAllStatusEffects = true;
    List<Shared<StatusEffect>> passedOver;
    for (int i = 0; i < StatusEffectList.size();) {
        const Shared<StatusEffect> effect = StatusEffectList[i];
        // Both conditions are needed: a record flagged to be kept but with no time left is removed
        // as well.
        if (passedOver.contains(effect) || (effect->keepBetweenLevels && effect->curTime > 0)) {
            i++;
            continue;
        }
        RemoveStatusEffect(effect->statusEffectName);
        if (StatusEffectList.contains(effect)) {
            passedOver.add(effect);
        }
        i = 0;
    }
    removingAllStatusEffects = false;
}

}  // namespace gorvanth
