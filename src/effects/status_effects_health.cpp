// Every change of health goes through ChangeHealth: its gates, the damage modifiers, the reactions to a hit, the heal
// texts, and what follows the new health. The outcome at zero health is in status_effects_outcome.cpp.
#include <fmt/format.h>

#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/health_change.h"
#include "effects/status_effects.h"
#include "hud/widgets/health_bar.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "platform/alien_fx.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "tutorial/tutorial.h"
#include "weapons/explosion.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

// Turns a request to change health into its final effect. Each ChangeHealth overload ends in the
// longest one, which packs its arguments into a HealthStep, asks refused and then calls run. The
// damage or heal branch adjusts change.working while change.healthNum keeps the requested amount,
// then afterwards applies the result, informs the other peers and updates the displays, and
// settleHealth draws the consequences. Code that needs the old health must run before applyAmount,
// code that needs the new one after it.
constexpr int kMinAllyHitsForHostility = 4;
constexpr int kMinAllyCombatHits = 13;
constexpr int kMinAllyDamage = 10;
constexpr float kCourierPackageBreaks = 20;
constexpr float kShakedownRange = 13.44F;
constexpr int kShakedownsBeforeLowCash = 3;

bool isPlayer(const Agent& agent) {
    return agent.isPlayer >= 1;
}

bool localPlayer(const Agent& agent) {
    return agent.isPlayer >= 1 && agent.localPlayer;
}

// Submissive is left out on purpose of these friendly relations; alliesTurnHostile adds it itself
// where it matters.
bool alignedOrLoyal(relStatus relation) {
    return relation == relStatus::Aligned || relation == relStatus::Loyal;
}

// The finish of a level is recorded in several flags, set for different moments and peers, so any
// one of them is enough.
bool finishedTheLevel(const Agent& agent) {
    return agent.finishedLevel || agent.finishedLevelImmediate || agent.finishedLevelImmediateMult ||
           agent.finishedLevelRealMult || agent.oma->finishedLevel();
}

bool justGainedLevel(const Agent& agent) {
    return agent.skillPoints && agent.skillPoints->justGainedLevel;
}

/// The number of a floating damage or heal text: a decimal without trailing zeros.
std::string amountText(float amount) {
    return fmt::format("{}", amount);
}

/// One call of ChangeHealth, from the gates to the outcome.
struct HealthStep {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;
    HealthChange change;
    float shown = 0;  ///< what a local player is shown as damage; 0 shows the working amount

    bool refused() const {
        const bool gained = justGainedLevel(agent);
        // A teleporting agent takes no change except the one that comes with a new level, while a
        // ghost is denied exactly that one, as it would give the ghost health.
        if ((agent.teleporting && !gained) || (agent.ghost && gained)) {
            return true;
        }
        // The heal of a new level must not bring a corpse back, so it is refused for a dead agent
        // that is neither teleporting, nor a suicide, nor through with the level.
        if (agent.dead() && gained && !agent.teleporting && !agent.suicided && !finishedTheLevel(agent)) {
            return true;
        }
        // After the level is finished damage no longer counts but healing does. A suicide is
        // exempt, so that it can still kill.
        if (finishedTheLevel(agent) && !agent.suicided && change.healthNum < 0) {
            return true;
        }
        if (agent.butlerBot || agent.hologram || (agent.mechEmpty && change.healthNum < 0)) {
            return true;
        }
        return gc->cinematic && gc->loadLevel->LevelContainsMayor();
    }

    void run() {
        // A request of zero skips both branches but still goes through afterwards, which passes it
        // on and refreshes the bars.
        change.working = change.healthNum;
        if (change.healthNum < 0) {
            damage();
        } else if (change.healthNum > 0) {
            heal();
        }
        afterwards();
        settleHealth(effects, change);
    }

    // Damage

    void damage() {
        if (effects.hasStatusEffect("Invincible") && !effects.ignoreInvincible) {
            change.working = 0;
            // The agent loses nothing, but in debug mode the text still shows what the hit would
            // have cost.
            shown = gc->debugMode ? change.healthNum : 0;
        }
        if ((agent.oma->superSpecialAbility() || effects.hasTrait("ChargeNoHealthLoss")) && agent.chargingForward &&
            !agent.suiciding && !agent.suicided) {
            // Charging lets 40 percent through, cut toward zero: a hit of -12 becomes -4.8 and
            // then -4, and one of -2 costs nothing.
            change.working = static_cast<float>(static_cast<int>(change.working * 0.4F));
        }
        if (agent.oma->hidden() && !effects.GotStatusEffectDamage()) {
            effects.BecomeNotHidden();
        }
        if (change.damagerGiven()) {
            effects.ExitBox(true);
            if (!agent.oma->superSpecialAbility() && !effects.hasTrait("BumpsDontEndCamouflage")) {
                effects.RemoveInvisibleLimited();
            }
        }
        if (isPlayer(agent)) {
            // Strength and length grow with the damage and reach their caps at about 20 points:
            // -20 gives 0.2 + 0.05 = 0.25. Even a hit reduced to zero gives 0.05. The reduction
            // for allies comes later and is not felt here.
            const float intensity = clamp(change.working / -100.0F + 0.05F, 0.0F, 0.25F);
            const float time = clamp(change.working / -132.0F + 0.05F, 0.0F, 0.2F);
            gc->playerControl->Vibrate(agent.isPlayer, intensity, time);
        }
        hitterBlock();
        // The text must come before the critted flag is cleared, since it picks its style by that
        // flag.
        damageText();
        agent.critted = false;
        flash();
        if (gc->levelType == "Tutorial" && isPlayer(agent)) {
            gc->tutorial->LoseHealth();
            if (agent.health < 0) {
                agent.health = 1;
            }
        }
        if (isPlayer(agent)) {
            effects.timeSinceLastDamaged = 0;
        }
        startArenaFight();
        cancelUnfairFight();
        if (localPlayer(agent)) {
            courierPackage();
            // Only a real hit breaks the player's hold over others; poison and similar losses do
            // not.
            if (agent.mindControlling && !effects.GotNonHitDamage()) {
                agent.relationships->StopAgentsUnderMindControl();
            }
        }
    }

    // Handles what depends on who struck. It needs a hitter other than the agent itself and a
    // relationship in both directions; otherwise the amount stays as it is.
    void hitterBlock() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        if (!hitter || hitter == self) {
            return;
        }
        const Shared<Relationship> toHitter = agent.relationships->GetRelationship(hitter);
        const Shared<Relationship> fromHitter = hitter->relationships->GetRelationship(self);
        if (!toHitter || !fromHitter) {
            return;
        }
        allyReduction(*hitter, *toHitter, *fromHitter);
        // Luck is rolled before the hostility test, so a hit that luck cancels does not count
        // against an ally either.
        luckyZeroDamage();
        if (gc->serverPlayer) {
            if (agent.hasStealingFromAgent && agent.stealingFromAgent == hitter) {
                agent.SetDefaultGoal("WanderFar");
            }
            alliesTurnHostile(hitter, *toHitter);
        }
    }

    // Softens blows between friends. Bites, mind control, object agents, fire and explosions other
    // than the normal kind keep their full force.
    void allyReduction(Agent& hitter, const Relationship& toHitter, const Relationship& fromHitter) {
        if (hitter.objectAgent || agent.deathMethod == "Bite" || agent.oma->mindControlled() ||
            hitter.oma->mindControlled() || change.working >= 0) {
            return;
        }
        if (const Ref<PlayfieldObject> damager = change.damager) {
            const Ref<Explosion> explosion = damager.as<Explosion>();
            if ((explosion && explosion->explosionType != "Normal") || damager->playfieldObjectType == "Fire") {
                return;
            }
        }
        if (isPlayer(agent) && isPlayer(hitter) && !gc->pvp) {
            change.working = 0;
            // Between players without pvp the hit is void, not merely free of damage: the mark
            // also suppresses the text and the report to other peers.
            change.hitIgnored = true;
            return;
        }
        // A lethal blow is a marker, not an amount, so dividing it would destroy its meaning.
        const bool divisible = !agent.dead() && change.working != kLethalBlow;
        const bool byAlly = !isPlayer(agent) && alignedOrLoyal(toHitter.relTypeCode);
        // This side covers a player struck by their own follower, which byAlly leaves out because
        // it excludes player victims.
        const bool byAllysFriend = alignedOrLoyal(fromHitter.relTypeCode) && !isPlayer(hitter);
        if (divisible && (byAlly || byAllysFriend)) {
            // A third, cut toward zero, but never less than one point: -10 becomes -3, and -2
            // would become 0 but is held at -1.
            change.working = clamp(static_cast<float>(static_cast<int>(change.working / 3)), -1000.0F, -1.0F);
        }
    }

    // Unlike the void hit between players, a hit cancelled here is not marked as ignored, so it is
    // still reported to the other peers.
    void luckyZeroDamage() {
        if (agent.suicided) {
            return;
        }
        int chance = 0;
        // The stronger trait is asked first, so an agent with both gets the base of 10 and not 5.
        if (effects.hasTrait("ChanceAttacksDoZeroDamage2")) {
            chance = agent.DetermineLuck(10, "ChanceAttacksDoZeroDamage", true);
        } else if (effects.hasTrait("ChanceAttacksDoZeroDamage")) {
            chance = agent.DetermineLuck(5, "ChanceAttacksDoZeroDamage", true);
        } else {
            return;
        }
        if (gc->percentChance(chance)) {
            change.working = 0;
        }
    }

    // Decides whether a former friend has had enough. Patience applies to player hitters; quest
    // targets, certain big quest figures, agents who already asked and mind-controlled hitters
    // lead to an immediate yes.
    bool turnsHostile(const Agent& hitter, const Relationship& toHitter) const {
        const bool hitterIsParty = isPlayer(hitter) || hitter.hasEmployer;
        // The two limits are compared differently: the fifth hit outside combat is enough, or the
        // thirteenth within it. In both cases at least 10 points of damage must have added up.
        if (toHitter.damageDone >= kMinAllyDamage &&
            (toHitter.hitNumberOfTimes > kMinAllyHitsForHostility ||
             toHitter.hitNumberOfTimesInCombat >= kMinAllyCombatHits) &&
            !isPlayer(agent) && isPlayer(hitter)) {
            return true;
        }
        if (agent.killForQuest && !isPlayer(agent) && hitterIsParty) {
            return true;
        }
        if (agent.isBigQuestObject &&
            oneOf(agent.bigQuestType, {"Gangbanger", "GangbangerB", "Vampire", "Assassin", "MechPilot"})) {
            return true;
        }
        if (agent.oma->didAsk() && hitterIsParty) {
            return true;
        }
        return hitter.oma->mindControlled();
    }

    void alliesTurnHostile(const Ref<Agent>& hitter, Relationship& toHitter) {
        const relStatus relation = toHitter.relTypeCode;
        // A loyal agent counts as an ally here only while it has an employer; an aligned or
        // submissive one always does.
        const bool ally = relation == relStatus::Aligned || relation == relStatus::Submissive ||
                          (relation == relStatus::Loyal && agent.hasEmployer);
        if (change.working >= 0 || !ally || agent.oma->bodyGuarded() || agent.deathMethod == "Poison") {
            return;
        }
        // Fractions are dropped before adding, so hits below one point never build up damage.
        toHitter.damageDone += static_cast<int>(std::abs(change.working));
        // Damage by an object agent adds to the total, but it is not counted as a hit.
        if (!hitter->objectAgent) {
            if (hitter->mostRecentGoalCode == goalType::Battle) {
                toHitter.hitNumberOfTimesInCombat++;
            } else {
                toHitter.hitNumberOfTimes++;
            }
        }
        if (!turnsHostile(*hitter, toHitter)) {
            return;
        }
        // Relation and hate are set as a pair, and each direction is stored on its own side, which
        // is why the hitter's view is changed separately below.
        agent.relationships->SetRel(hitter, "Hateful");
        agent.relationships->SetRelHate(hitter, Consts::defaultHate);
        if (hitter->oma->mindControlled()) {
            hitter->relationships->SetRel(self, "Hateful");
            hitter->relationships->SetRelHate(self, Consts::defaultHate);
        }
        if (isPlayer(*hitter)) {
            hitter->relationships->SetRel(self, "Hateful");
        }
        // The mayor turns hostile alone; no witnesses are drawn in.
        if (agent.isMayor) {
            return;
        }
        for (int i = 0; i < gc->agentList.size(); i++) {
            const Ref<Agent> witness = gc->agentList[i];
            if (witness == self || witness == hitter) {
                continue;
            }
            // The harder the victim is to see from afar, the closer a witness must be: a sight
            // range of 10 with a factor of 2 leaves 5.
            const float range = witness->LOSRange / agent.hardToSeeFromDistance;
            if (distance(witness->curPosition, agent.curPosition) >= range) {
                continue;
            }
            const relStatus toVictim = witness->relationships->GetRelCode(self);
            const bool sides =
                toVictim == relStatus::Aligned ||
                (toVictim == relStatus::Loyal && !alignedOrLoyal(witness->relationships->GetRelCode(hitter)));
            // The line-of-sight test comes after the distance and relation tests, so it is made
            // only for the few witnesses left.
            if (!sides || !witness->movement->HasLOSObject360(self)) {
                continue;
            }
            witness->relationships->SetRel(hitter, "Hateful");
            witness->relationships->SetRelHate(hitter, Consts::defaultHate);
            if (isPlayer(*hitter)) {
                hitter->relationships->SetRel(witness, "Hateful");
            }
        }
    }

    void damageText() {
        // The silent and lethal values are markers that must never appear as a number above the
        // agent.
        if (change.hitIgnored || change.working == kSilentDamage || change.working == kLethalBlow) {
            return;
        }
        const bool alive = !agent.dead() || agent.fakeDead;
        if (localPlayer(agent)) {
            gc->alienFX->PlayerHurt(self);
        }
        if (!alive) {
            return;
        }
        std::string type;
        float number = 0;
        if (localPlayer(agent)) {
            // The shown value, set in debug mode by invincibility, takes precedence over the
            // reduced amount.
            number = std::abs(shown != 0 ? shown : change.working);
            type = agent.critted ? "PlayerHealthDownCrit" : "PlayerHealthDown";
        } else {
            number =
                std::abs(change.clientFinalHealthNum != kNoClientAmount ? change.clientFinalHealthNum : change.working);
            type = agent.critted ? "NPCHealthDownCrit" : "NPCHealthDown";
        }
        gc->spawnerMain->SpawnStatusText(self, type, amountText(number), {.cameFromClient = change.cameFromClient});
    }

    void flash() {
        // An object agent has no body to flash.
        if ((agent.health + change.working <= 0 && !agent.dead()) || !agent.objectSprite) {
            return;
        }
        const Ref<PlayfieldObject> damager = change.damager;
        if (damager && damager->bulletType == bulletStatus::GhostBlaster) {
            agent.objectSprite->Flash("GhostBlaster");
            return;
        }
        agent.objectSprite->Flash();
        // Only damage other than bullets, melee and explosions has its flash sent to the other
        // peers from here.
        if (gc->multiplayerMode && damager && !oneOf(change.damagerObjectName, {"Bullet", "Melee", "Explosion"})) {
            agent.objectMult->AgentFlash();
        }
    }

    // The first hit on an arena fighter starts the fight, once and on the server only. Floor
    // triggers in the same chunk that are still in their first state are set to wait for the end
    // of the fights.
    void startArenaFight() {
        if (!agent.arenaBattler || agent.arenaBattleStarted || !gc->serverPlayer) {
            return;
        }
        agent.arenaBattleStarted = true;
        for (int i = 0; i < gc->objectRealList.size(); i++) {
            const Ref<EventTriggerFloor> trigger = gc->objectRealList[i].as<EventTriggerFloor>();
            if (trigger && trigger->startingChunk() == agent.startingChunk() &&
                trigger->objectName() == "EventTriggerFloor" && trigger->triggerState() == "Initial") {
                trigger->setTriggerState("FightsOver");
            }
        }
    }

    void cancelUnfairFight() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        if (agent.challengedToFight < 1 || !hitter) {
            return;
        }
        bool unfair = false;
        // A non-player interferes when it is aligned or loyal to the agent of the challenge.
        if (!isPlayer(*hitter)) {
            unfair = alignedOrLoyal(hitter->relationships->GetRelCode(agent.challengedToFightAgent));
        } else {
            // For a player, level 1 of the challenge makes any hit unfair, while level 2 objects
            // to bullets, explosions and fire, so a melee hit is accepted.
            unfair = agent.challengedToFight == 1 ||
                     (agent.challengedToFight == 2 && oneOf(change.damagerObjectName, {"Bullet", "Explosion", "Fire"}));
        }
        if (!unfair) {
            return;
        }
        // All traces of the challenge go together, following included, so the agent does not keep
        // trailing its opponent.
        agent.challengedToFight = 0;
        agent.challengedToFightAgentID = 0;
        agent.challengedToFightAgent = {};
        agent.SetFollowing({});
        agent.SayDialogue("NotFair");
    }

    // Damage adds up over several hits: 12 and then 8 points reach 20 and break the package.
    // Non-hit damage, falls into holes and the listed traits do not count.
    void courierPackage() {
        const Ref<InvDatabase> inventory = agent.inventory;
        if (!inventory->HasItem("CourierPackage") || effects.hasTrait("NoBrokenPackages") ||
            (agent.agentName() == "Courier" && agent.oma->superSpecialAbility()) || effects.GotNonHitDamage() ||
            agent.deathMethod == "FellInHole") {
            return;
        }
        agent.courierPackageDamage += std::abs(change.working);
        if (agent.courierPackageDamage < kCourierPackageBreaks) {
            return;
        }
        // The whole package is removed before the broken one is added, which leaves its place
        // free; if there is still no room the item is dropped.
        inventory->DestroyItem(inventory->FindItem("CourierPackage"));
        const auto broken = makeShared<InvItem>();
        broken->invItemName = "CourierPackageBroken";
        broken->SetupDetails(false);
        inventory->DontPlayPickupSounds(true);
        inventory->AddItemOrDrop(broken);
        inventory->DontPlayPickupSounds(false);
        gc->audioHandler->Play(self, "CourierPackageBreak");
        gc->spawnerMain->SpawnStatusText(self, "OutOfAmmo", "CourierPackage", {.textDB = "Item"});
    }

    // Healing

    void heal() {
        // Leaving here only suppresses text and light effects. The health itself is still raised
        // in afterwards.
        if (change.working == kSilentHeal || effects.zombieResurrecting || agent.finishedLevel) {
            return;
        }
        // A heal of exactly the maximum is taken as a full one and shown as words instead of a
        // number.
        if (change.working != agent.healthMax) {
            gc->alienFX->GainHealth(self);
            gc->spawnerMain->SpawnStatusText(self, "HealthUp", amountText(change.working));
        } else if (justGainedLevel(agent)) {
            gc->spawnerMain->SpawnStatusText(self, "HealthUpSlower", "FullHealth", {.textDB = "StatusEffect"});
        } else {
            gc->alienFX->GainHealth(self);
            gc->spawnerMain->SpawnStatusText(self, "HealthUp", "FullHealth", {.textDB = "StatusEffect"});
        }
    }

    // After either

    void afterwards() {
        // Damage from a status effect, such as a tick of poison, does not interrupt a conversation
        // or end a daze unless it brings health to zero or below. A direct hit does, even one
        // reduced to zero.
        if (change.working <= 0 && (!effects.GotStatusEffectDamage() || agent.health + change.working <= 0)) {
            if (!isPlayer(agent) && agent.interactingAgent) {
                agent.StopInteraction();
            }
            if (effects.hasStatusEffect("Dizzy")) {
                effects.RemoveStatusEffect("Dizzy");
            }
            if (effects.hasStatusEffect("Electrocuted")) {
                effects.RemoveStatusEffect("Electrocuted");
            }
        }
        // The three reactions that follow compare the agent's health with thresholds, so the new
        // value must be in place first.
        applyAmount();
        bodyguardRevenge();
        shakedown();
        hateFromClientReport();
        if (!(change.working == 0 && change.hitIgnored)) {
            // Both amounts are passed on, the one asked for and the one left after the reductions.
            agent.objectMult->ChangeHealth(change.healthNum, change.damager, change.cameFromClient, change.working);
        }
        agent.SetBrainActive(true);
        // These traits tie speed to health, so it has to be worked out again after each change.
        if (effects.hasTrait("FastWhenHealthLow") || effects.hasTrait("FastWhenHealthLow2")) {
            agent.FindSpeed();
        }
        // Supercharge allows health above the maximum and ends once it is used up: with a maximum
        // of 100, a fall from 120 to 90 removes the trait, and later heals stop at 100.
        const bool supercharged = effects.hasTrait("Supercharge");
        if (agent.health > agent.healthMax && !supercharged) {
            agent.health = agent.healthMax;
        } else if (agent.health <= agent.healthMax && supercharged) {
            effects.RemoveTrait("Supercharge");
        }
        showHealth();
        if (localPlayer(agent) && change.working < 0 && change.working != kLethalBlow &&
            (!agent.dead() || agent.fakeDead)) {
            gc->stats->AddToStat(self, "DamageTaken", -static_cast<int>(change.working));
        }
        if (change.working < 0) {
            effects.UseQuickEscapeTeleporter(false);
        }
    }

    void applyAmount() {
        if (change.clientFinalHealthNum == kNoClientAmount) {
            agent.health += change.working;
            return;
        }
        // A positive amount from a client counts from zero, not from a negative balance: at -15 a
        // value of 20 gives 20 and not 5.
        if (change.clientFinalHealthNum > 0 && agent.health < 0) {
            agent.health = 0;
        }
        agent.health += change.clientFinalHealthNum;
    }

    // True for players and for hired agents. It also guarantees that a hitter exists, which
    // shakedown relies on when it uses the pointer without a test.
    bool hitterIsParty() const {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        return hitter && (isPlayer(*hitter) || hitter->hasEmployer);
    }

    void bodyguardRevenge() {
        if (!agent.oma->bodyGuarded() || !agent.bodyguardedWantsRevenge || agent.health <= 0) {
            return;
        }
        const Ref<Agent> employer = agent.employer;
        const bool bouncer = employer && employer->agentName() == "Bouncer" && employer->oma->superSpecialAbility();
        // The guarded agent turns at 30 percent of its health or less, but an employer who is a
        // Bouncer with the special ability sets it off at any health above zero.
        if ((agent.health <= 0.3F * agent.healthMax || bouncer) && !isPlayer(agent) && gc->serverPlayer &&
            hitterIsParty()) {
            agent.BodyguardedSorryMutiny();
        }
    }

    // A weakened non-player gives in to a player with the trait. With a maximum of 100 this begins
    // at 40 health and needs the agent to be alive; the server alone decides.
    void shakedown() {
        if (agent.health <= 0 || agent.health > 0.4F * agent.healthMax || isPlayer(agent) || !gc->serverPlayer ||
            !agent.CanShakeDown() || !hitterIsParty()) {
            return;
        }
        const Ref<Agent> hitter = agent.justHitByAgent2;
        for (int i = 0; i < gc->playerAgentList.size(); i++) {
            const Ref<Agent> player = gc->playerAgentList[i];
            const auto shakesDown = [](const StatusEffects& of) {
                return of.hasTrait("Shakedowner") || of.hasTrait("Shakedowner2");
            };
            if (!shakesDown(*player->statusEffects)) {
                continue;
            }
            // A hit by another player also counts if that player lacks the trait and stands close
            // to the one who has it.
            const bool near = hitter != player && isPlayer(*hitter) && !shakesDown(*hitter->statusEffects) &&
                              distance(player->curPosition, hitter->curPosition) < kShakedownRange;
            if (!(player == hitter || player == hitter->employer || near)) {
                continue;
            }
            agent.relationships->SetRel(player, "Submissive");
            agent.agentInteractions->BecomeSubmissiveWithAlliesAllInChunk(self, player);
            // The agents already shaken down are counted before this one is marked, so the three
            // needed for the low cash line are earlier victims and the fourth agent is the first
            // to say it.
            int shaken = 0;
            for (int j = 0; j < gc->agentList.size(); j++) {
                if (gc->agentList[j]->oma->shookDown()) {
                    shaken++;
                }
            }
            player->objectMult->AddShakedownPerson(self, player->objectMult->FindShakedownAmount(shaken), true);
            agent.oma->setShookDown(true);
            agent.shookDownAgent = player;
            agent.SayDialogue(shaken >= kShakedownsBeforeLowCash ? "ThreatenedShakedownLowCash" : "SubmitShakedowner");
            // The first player in the list who qualifies takes the agent; no one else shares in
            // it.
            return;
        }
    }

    void hateFromClientReport() {
        if (change.cameFromClient == 0 || change.working >= 0 || isPlayer(agent)) {
            return;
        }
        // An id that names nothing spawned on the server earns no hate.
        const Ref<Node> node = agent.objectMultPlayfield->FindServerLocalObject(change.cameFromClient);
        const Ref<Agent> reporter = node ? node->get<Agent>() : Ref<Agent>();
        if (reporter) {
            // The flag is up only while the hate is added and must fall again right after, so that
            // later changes are not taken for reported hits.
            agent.justHitByAgent3 = true;
            if (!reporter->invisible) {
                // The hate follows the damage within limits: a hit of 2 adds 5, one of 50 adds 50,
                // and none adds more than 200. An invisible reporter earns none.
                agent.relationships->AddRelHate(reporter, clamp(static_cast<int>(std::abs(change.working)), 5, 200));
            }
            agent.justHitByAgent3 = false;
        }
        change.backstabReported = change.extraVar == 1;
    }

    // A local player has a bar on the HUD, everyone else one on the agent. It runs after health is
    // capped, so no bar shows more than is allowed.
    void showHealth() {
        if (localPlayer(agent)) {
            if (effects.healthBar) {
                effects.healthBar->StartChange();
            }
        } else if (agent.agentHealthBar) {
            agent.agentHealthBar->ChangeHealth();
        }
        if (agent.mechEmpty) {
            // The health of an empty mech is kept in the session data under the player it belongs
            // to, with fractions cut off.
            gc->sessionData->mechHealth[agent.mechTiedToPlayer] = static_cast<int>(agent.health);
        }
    }
};

}  // namespace

void StatusEffects::ChangeHealth(float healthNum) {
    // In the home base this short form does nothing at all; the forms that name a damager do not
    // have this check.
    if (gc->levelType == "HomeBase") {
        return;
    }
    ChangeHealth(healthNum, {}, agent->objectMult->IsFromClient(), kNoClientAmount, "", 0);
}

void StatusEffects::ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject) {
    // The damager's name is read straight from it, so this form must not be called without one.
    ChangeHealth(healthNum, damagerObject, agent->objectMult->IsFromClient(), kNoClientAmount,
                 damagerObject->objectName(), 0);
}

void StatusEffects::ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject, std::uint32_t cameFromClient,
                                 float clientFinalHealthNum, std::string damagerObjectName, int extraVar) {
    HealthStep step{*this,
                    *agent,
                    agent,
                    {.healthNum = healthNum,
                     .damager = damagerObject,
                     .cameFromClient = cameFromClient,
                     .clientFinalHealthNum = clientFinalHealthNum,
                     .damagerObjectName = std::move(damagerObjectName),
                     .extraVar = extraVar}};
    if (!step.refused()) {
        step.run();
    }
}

// Judges by the agent's deathMethod, so callers must set that before they change the health, or
// the loss is treated as an ordinary hit.
bool StatusEffects::GotStatusEffectDamage() const {
    return oneOf(agent->deathMethod, {"Poison", "Nicotine", "Acid", "Cyanide", "Withdrawal", "ChargeLevel3",
                                      "ChargeLevel2", "ChargeLevel1"});
}

// The wider group: it holds every cause in GotStatusEffectDamage and adds losses such as given
// blood or broken glass. A cause added there usually belongs here too.
bool StatusEffects::GotNonHitDamage() const {
    return oneOf(agent->deathMethod,
                 {"Poison", "Nicotine", "Acid", "Cyanide", "Revival", "Withdrawal", "GaveBlood", "ZombieSpit",
                  "RadiationBlast", "BrokenGlass", "ChargeLevel3", "ChargeLevel2", "ChargeLevel1", "TransfuseBlood"});
}

// The hitter is remembered for a tenth of a second and then replaced by the dummy agent rather
// than by nothing.
Routine StatusEffects::EndJustHitByAgent() {
    co_await seconds(0.1F);
    agent->SetJustHitByAgent(gc->dummyAgent);
}

}  // namespace gorvanth
