// Feeding on others: a vampire's bite from behind, and a cannibal's meal of a dead body.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "weapons/gun.h"

namespace gorvanth {
namespace {

constexpr float kTick = 0.1F;
constexpr float kMaxDrift = 0.64F;
// Twice the usual drift, used on a client and for a biter played on another peer.
constexpr float kMaxDriftRemote = 1.28F;
constexpr int kBiteHate = Consts::extraHate;
// Limits for an NPC biter only. The count is compared after each bite and an equal count still
// goes on: with 6, the sixth bite passes and the seventh ends the feeding.
constexpr int kPlayerBiteLimit = 6;
constexpr int kOtherBiteLimit = 8;
constexpr float kBiteDamage = 3;
constexpr float kBiteDamageLowHealth = 2;
constexpr float kBiteNoise = 0.8F;
constexpr float kMealNoise = 0;
constexpr float kAlertDistance = 7.4F;
// Ticks of 0.1 second from one bite to the next: 3 give 0.3 second, and the fast 2 give 0.2.
constexpr int kTicksBetweenBites = 3;
constexpr int kTicksBetweenBitesFast = 2;
constexpr float kBiteWitnessNear = 4.7F;
constexpr float kMealWitnessNear = 1.28F;
constexpr int kWitnessHate = Consts::defaultHate;
constexpr int kWitnessStrikes = 2;
constexpr int kMealGibsAfter = 6;
constexpr float kGibDamage = -20;

bool superSpecial(const Agent& agent) {
    return agent.objectMultAgent->superSpecialAbility();
}

bool lowHealthChallenge() {
    return gc->hasChallenge("LowHealth");
}

void refreshBody(Agent& agent) {
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->MustRefresh();
        agent.agentHitboxScript->UpdateAnim();
    }
}

void stopWalking(Agent& agent) {
    agent.pathing = 0;
    agent.movement->PathStop();
}

bool stunned(StatusEffects& effects) {
    return effects.hasStatusEffect("Electrocuted") || effects.hasStatusEffect("Frozen") ||
           effects.hasStatusEffect("Dizzy") || effects.hasStatusEffect("DizzyB");
}

/// Whether this peer gives the health itself, or sends it to the player's own peer.
bool isRemotePlayer(const Agent& agent) {
    // An NPC has isPlayer 0 and so is never remote: its health is changed directly on the peer
    // that runs this.
    return agent.isPlayer != 0 && !agent.localPlayer;
}

void giveHealth(Agent& agent, float amount) {
    if (isRemotePlayer(agent)) {
        // The cast drops fractions, but biteGain and mealGain give whole numbers, so nothing is
        // lost. A fractional gain would be cut on this path only.
        agent.objectMult->RpcChangeHealthFromServer(static_cast<int>(amount));
    } else {
        agent.statusEffects->ChangeHealth(amount);
    }
}

// Repeated values weight the draw. With even odds a plain bite gives 1.4 on average and a stronger
// one 2.8; under LowHealth these become a flat 1 and 1.4.
float biteGain(const Agent& user, bool moreTrait) {
    const bool more = moreTrait || superSpecial(user);
    if (lowHealthChallenge()) {
        return more ? static_cast<float>(gc->Choose(1, 1, 1, 2, 2)) : 1;
    }
    return static_cast<float>(more ? gc->Choose(2, 2, 3, 3, 4) : gc->Choose(1, 1, 1, 2, 2));
}

// Whole-number halving, with the burnt bonus added first. A burnt zombie under LowHealth gives 2 +
// 2 = 4, then 2, then 1. An unburnt one gives 2, then 1, then 0, which the last line lifts to 1.
float mealGain(const Agent& corpse, bool more) {
    int amount = more ? 4 : 2;
    if (corpse.burnt) {
        amount += 2;
    }
    if (corpse.zombified) {
        amount /= 2;
    }
    if (lowHealthChallenge()) {
        amount /= 2;
    }
    return static_cast<float>(amount == 0 ? 1 : amount);
}

void markHit(Agent& victim, const Ref<Agent>& user, bool killing) {
    victim.lastHitByAgent = user;
    victim.justHitByAgent2 = user;
    // Written ahead of the damage on each bite, so whichever bite kills finds the cause and the
    // killer already set.
    if (killing) {
        victim.deathMethod = "Bite";
        victim.deathKiller = user->agentName();
    }
}

// Acts only while the feeding is still the default goal, so a goal given since then is not
// overwritten.
void putBackDefaultGoal(Agent& user, goalType goal) {
    if (user.defaultGoalCode == goal) {
        user.SetDefaultGoal(user.previousDefaultGoal);
    }
}

// Does more than log: it also takes the feeding goal away from an NPC, which would otherwise keep
// it as its default. For a player it does nothing at all.
void logNPCError(Agent& user, std::string_view text, goalType goal) {
    if (user.isPlayer == 0) {
        logError("{}{}", text, user.node()->name);
        putBackDefaultGoal(user, goal);
    }
}

/// Bystanders who see a feeding and resent the feeder for it.
void witnessFeeding(Agent& user, Agent& victim, float nearSight, bool isBite) {
    const Ref<Agent> self(&user);
    const Ref<Agent> fed(&victim);
    for (const Ref<Agent> x : gc->agentList) {
        // Leaves out those who cannot or should not react: the two involved, zombies, ghosts,
        // enforcers, players, anyone hidden or under another prisoner value. sawBiteList keeps a
        // witness from reacting twice over the same victim, and for a bite, fellow biters do not
        // mind.
        if (x == self || x == fed || x->zombified || x->ghost || x->hiddenInObject || x->enforcer ||
            x->prisoner != user.prisoner || x->isPlayer != 0 || x->sawBiteList.contains(fed) ||
            (isBite && x->statusEffects->hasSpecialAbility("Bite"))) {
            continue;
        }
        const float dist = distance(x->curPosition, user.curPosition);
        // The feeder's hardToSeeFromDistance shrinks the range: with a range of 10 and a value of
        // 2, a witness 5 or more away is passed over. This cheap test comes before the
        // line-of-sight ones.
        if (dist >= x->LOSRange / user.hardToSeeFromDistance) {
            continue;
        }
        const std::string towardVictim = x->relationships->GetRel(fed);
        // Whoever already dislikes the victim does not hold the feeding against the feeder.
        if (oneOf(towardVictim, {"Hateful", "Annoyed"})) {
            continue;
        }
        const std::string towardUser = x->relationships->GetRel(self);
        // Closer than nearSight, the all-round sight test is enough; farther off, the witness must
        // pass the ordinary one.
        const bool sees = (x->movement->HasLOSAgent360(self) && dist < nearSight) || x->movement->HasLOSAgent(self);
        if (!sees) {
            continue;
        }
        if (oneOf(towardUser, {"Neutral", "Friendly"})) {
            x->sawBiteList.add(fed);
            const relStatus withVictim = x->relationships->GetRelCode(fed);
            const relStatus withUser = x->relationships->GetRelCode(self);
            const bool userAllied = withUser == relStatus::Aligned || withUser == relStatus::Loyal;
            // Only a bite can turn a witness hateful for the victim's sake, and only one who is
            // Aligned or Loyal to the victim. Otherwise the feeder gets strikes, as for any meal
            // of a corpse.
            const bool sidesWithVictim =
                isBite && ((withVictim == relStatus::Aligned && withUser != relStatus::Aligned) ||
                           (withVictim == relStatus::Loyal && !userAllied));
            if (sidesWithVictim) {
                x->relationships->SetRelHate(self, kWitnessHate);
            } else {
                x->relationships->SetStrikes(self, kWitnessStrikes);
            }
        } else if (towardUser == "Annoyed") {
            // An annoyed witness goes straight to hate, for a meal as well as a bite. Other
            // attitudes toward the feeder fall through with no reaction and are not noted in the
            // list.
            x->sawBiteList.add(fed);
            x->relationships->SetRelHate(self, kWitnessHate);
        }
    }
}

/// Where the two stood when the feeding began, once noted; neither may drift far from it.
struct Stance {
    Vec2 agentPosition;
    Vec2 myBitingAgentPosition;
    bool foundPositions = false;

    // True until positions are noted, so the first bite cannot fail on distance. After that both
    // agents must stay within maxDist of their own noted places; the gap between them is not
    // measured.
    bool held(const Agent& a, const Agent& b, float maxDist) const {
        return !foundPositions || (distance(a.curPosition, agentPosition) < maxDist &&
                                   distance(b.curPosition, myBitingAgentPosition) < maxDist);
    }
    // Called on each tick, but only the first call counts, so slow drift adds up against the same
    // starting places.
    void note(const Agent& a, const Agent& b) {
        if (!foundPositions) {
            agentPosition = a.curPosition;
            myBitingAgentPosition = b.curPosition;
            foundPositions = true;
        }
    }
};

void lockPlayerButtons(Agent& victim, bool locked) {
    if (victim.isPlayer == 0) {
        return;
    }
    if (victim.localPlayer) {
        // Player numbers start at 1 and this index at 0, so player 1 is passed as 0.
        gc->playerControl->SetCantPressGameplayButtons("Bite", locked ? 1 : 0, victim.isPlayer - 1);
    } else {
        victim.objectMult->RpcCantPressGameplayButtons(locked, "Bite");
    }
}

}  // namespace

// Sets up the state of a bite: the links between the two, the blame, and a biter who stands still
// with the gun hidden. The bites themselves come from Bite.
void StatusEffects::StartBiting(Ref<Agent> chosenAgent) {
    Agent& victim = *chosenAgent;
    victim.StopInteraction(true);
    // The host passes the start on to the other peers; StopBiting does the same for the end.
    if (gc->multiplayerMode && gc->serverPlayer) {
        agent->objectMult->SpecialAbility("StartBiting", chosenAgent);
    }
    agent->SetBitingAgent(chosenAgent);
    markHit(victim, agent, true);
    victim.SetGettingBitByAgent(agent);
    refreshBody(*agent);
    stopWalking(*agent);
    agent->gun->HideGun();
    if (victim.rigidBody2D) {
        victim.rigidBody2D->setVelocity({});
    }
    if (!agent->localPlayer) {
        gc->audioHandler->Play(agent, "Bite");
    }
}

// Runs a whole feeding: it prepares the victim, bites at once, then counts ticks down to the next
// bite while goesOn holds. At the end it gives the buttons back, dazes a survivor and calls
// StopBiting.
Routine StatusEffects::Bite(Ref<Agent> chosenAgent) {
    Agent& user = *agent;
    const Ref<Agent> myBitingAgent = chosenAgent;
    user.SetBitingAgent(myBitingAgent);
    myBitingAgent->relationships->SetRel(agent, "Hateful");
    myBitingAgent->relationships->SetRelHate(agent, kBiteHate);
    myBitingAgent->SetGettingBitByAgent(agent);
    const float maxDist = (!gc->serverPlayer || isRemotePlayer(user)) ? kMaxDriftRemote : kMaxDrift;
    int numBites = 0;
    const int npcBiteLimit = myBitingAgent->isPlayer != 0 ? kPlayerBiteLimit : kOtherBiteLimit;
    const bool fastBites = hasTrait("BiteFaster") || superSpecial(user);

    if (!guarded("Bite start", agent, [&] {
            Agent& victim = *myBitingAgent;
            refreshBody(victim);
            stopWalking(victim);
            if (victim.isPlayer != 0) {
                if (victim.localPlayer) {
                    // A victim played on this peer has its open windows closed before its buttons
                    // are locked.
                    victim.mainGUI->HideEverything();
                    victim.worldSpaceGUI->HideEverything();
                    victim.mainGUI->invInterface->HideTarget();
                }
                lockPlayerButtons(victim, true);
            }
            // A victim that was itself biting someone loses its own hold.
            victim.SetBitingAgent({});
        })) {
        logNPCError(user, "Error in NPC Bite 1: ", goalType::Bite);
    }

    Stance stance;
    int myTime = 0;
    // Decides after each bite and again after each wait whether the feeding continues. Moving
    // apart, a stun, or either side being caught up in something else ends it.
    const auto goesOn = [&] {
        if (!myBitingAgent) {
            return false;
        }
        Agent& victim = *myBitingAgent;
        // A player stops at full health unless it has the super ability or the trait. An NPC feeds
        // on regardless and is held back by its bite limit.
        const bool mayFeed =
            user.health < user.healthMax || user.isPlayer == 0 || superSpecial(user) || hasTrait("BiteFullHealth");
        return victim.health > 0 && user.bitingAgent == myBitingAgent && mayFeed && !user.dead() &&
               (user.isPlayer != 0 || npcBiteLimit >= numBites) && !victim.objectMultAgent->finishedLevel() &&
               !victim.disappeared() && !user.hasGettingBitByAgent && !user.hasGettingArrestedByAgent &&
               stance.held(user, victim, maxDist) && !stunned(*this);
    };
    const auto biteOnce = [&] {
        Agent& victim = *myBitingAgent;
        // Returns with myTime still 0. goesOn tests the same two conditions right after, so the
        // loop ends there instead of counting below zero.
        if (user.bitingAgent != myBitingAgent || !stance.held(user, victim, maxDist)) {
            return;
        }
        numBites++;
        giveHealth(user, biteGain(user, hasTrait("BiteGainMoreHealth")));
        markHit(victim, agent, true);
        if (gc->serverPlayer) {
            victim.relationships->PotentialAlignmentCheck(victim.relationships->GetRelCode(agent));
            user.relationships->FollowerAlert(myBitingAgent);
        }
        const float damage = lowHealthChallenge() ? kBiteDamageLowHealth : kBiteDamage;
        // A player on another peer gets the damage by message, and the marks below are not set for
        // it here.
        if (isRemotePlayer(victim)) {
            victim.objectMult->RpcChangeHealthFromServer(static_cast<int>(-damage));
        } else {
            // Both marks have to be set before ChangeHealth, since this bite may be the one that
            // kills.
            if (hasTrait("BloodyMess")) {
                victim.bloodyMessed = true;
            }
            if (user.zombified && victim.isPlayer == 0 && !victim.objectMultAgent->bodyGuarded()) {
                victim.zombieWhenDead = true;
            }
            victim.statusEffects->ChangeHealth(-damage);
        }
        gc->audioHandler->Play(myBitingAgent, "BloodSuck");
        victim.SpawnParticleEffect("BloodHit", victim.tr->position(), {.myAngle = user.tr->rotation() + 90});
        if (gc->serverPlayer) {
            gc->spawnerMain->SpawnNoise(user.tr->position(), kBiteNoise, myBitingAgent, "Normal",
                                        {.searchAgentSource = myBitingAgent});
        }
        // Being quiet spares the biter the enforcers and the witnesses, but the noise above is
        // made all the same.
        const bool quiet = superSpecial(user) || hasTrait("BiteNoAnnoy");
        if (!quiet) {
            gc->EnforcerAlertAttack(agent, myBitingAgent, kAlertDistance);
        }
        myTime = fastBites ? kTicksBetweenBitesFast : kTicksBetweenBites;
        if (!quiet && !user.invisible && !victim.noEnforcerAlert && victim.isPlayer == 0) {
            witnessFeeding(user, victim, kBiteWitnessNear, true);
        }
    };

    while (true) {
        if (myTime == 0) {
            if (!guarded("Bite step", agent, biteOnce)) {
                logNPCError(user, "Error in NPC Bite 2: ", goalType::Bite);
                break;
            }
        }
        // Checked straight after the bite, so a victim killed by it is released without another
        // tick of waiting.
        if (!goesOn()) {
            break;
        }
        co_await seconds(kTick);
        // The victim may have gone during the wait. This branch ends the routine here, because the
        // code after the loop uses the victim.
        if (!myBitingAgent) {
            co_await seconds(kTick);
            logNPCError(user, "Error in NPC Bite 3: ", goalType::Bite);
            StopBiting(myBitingAgent);
            co_return;
        }
        if (!goesOn()) {
            break;
        }
        stance.note(user, *myBitingAgent);
        myTime--;
    }
    Agent& victim = *myBitingAgent;
    if (victim.isPlayer != 0) {
        lockPlayerButtons(victim, false);
    }
    // Only a survivor is dazed and told who hit it.
    if (!victim.dead()) {
        victim.SetJustHitByAgent(agent);
        victim.statusEffects->AddStatusEffect("Dizzy");
    }
    StopBiting(myBitingAgent);
    refreshBody(victim);
}

void StatusEffects::StopBiting(Ref<Agent> chosenAgent) {
    if (gc->multiplayerMode && gc->serverPlayer) {
        agent->objectMult->SpecialAbility("StopBiting", chosenAgent);
    }
    if (agent->isPlayer != 0 && agent->health >= agent->healthMax && !superSpecial(*agent) &&
        !hasTrait("BiteFullHealth")) {
        agent->SayDialogue("FullOfBlood");
    }
    // The biter's own link says whom to release. If it was already cleared, which is one way a
    // bite ends, the victim passed in is released instead.
    if (agent->bitingAgent) {
        agent->bitingAgent->SetGettingBitByAgent({});
        agent->SetBitingAgent({});
    } else if (chosenAgent) {
        chosenAgent->SetGettingBitByAgent({});
    }
    refreshBody(*agent);
}

// Uses the same pair of links as a bite, so one agent cannot hold a victim and a corpse at once.
// The body is not marked with a cause of death here.
void StatusEffects::StartCannibalizing(Ref<Agent> chosenAgent) {
    if (gc->multiplayerMode && gc->serverPlayer) {
        agent->objectMult->SpecialAbility("StartCannibalizing", chosenAgent);
    }
    agent->SetBitingAgent(chosenAgent);
    chosenAgent->SetGettingBitByAgent(agent);
    refreshBody(*agent);
    stopWalking(*agent);
    agent->gun->HideGun();
    if (!agent->localPlayer) {
        gc->audioHandler->Play(agent, "BiteCannibal");
    }
}

// Eats from a body in the same rhythm as Bite, but the end is tested only after a wait, so each
// mouthful is followed by at least one tick.
Routine StatusEffects::Cannibalize(Ref<Agent> chosenAgent) {
    Agent& user = *agent;
    const Ref<Agent> corpse = chosenAgent;
    user.SetBitingAgent(corpse);
    corpse->SetGettingBitByAgent(agent);
    const bool fastMeals = hasTrait("CannibalizeFaster") || superSpecial(user);
    Stance stance;
    int myTime = 0;

    // Lets a player at full health go on eating when this body is the big quest's target and the
    // quest count is still 0.
    const auto bigQuestMeal = [&] {
        return corpse->agentName() == user.objectMult->bigQuestTarget1() && user.objectMult->bigQuestObjectCount() == 0;
    };
    const auto mouthful = [&] {
        Agent& body = *corpse;
        // These conditions are also in mealEnds, so a skipped mouthful is followed by the end of
        // the meal and not by a countdown from 0.
        if (user.bitingAgent != corpse || !stance.held(user, body, kMaxDrift) || body.disappeared()) {
            return;
        }
        giveHealth(user, mealGain(body, hasTrait("CannibalizeMoreHealth") || superSpecial(user)));
        body.lastHitByAgent = agent;
        body.justHitByAgent2 = agent;
        gc->audioHandler->Play(corpse, "BiteCannibal");
        body.SpawnParticleEffect("BloodHit", body.tr->position(), {.myAngle = user.tr->rotation() + 90});
        if (gc->serverPlayer) {
            gc->spawnerMain->SpawnNoise(user.tr->position(), kMealNoise, corpse, "Normal");
        }
        const bool quiet = superSpecial(user) || hasTrait("CannibalizeNoAnnoy");
        if (!quiet) {
            gc->EnforcerAlertAttack(agent, corpse, kAlertDistance);
        }
        myTime = fastMeals ? kTicksBetweenBitesFast : kTicksBetweenBites;
        // Unlike a bite, this does not ask whether the body was a player's.
        if (!quiet && !user.invisible && !body.noEnforcerAlert) {
            witnessFeeding(user, body, kMealWitnessNear, false);
        }
    };
    const auto mealEnds = [&] {
        Agent& body = *corpse;
        // Full health stops players only. An NPC has no count of mouthfuls either; it goes on
        // until the body is used up or something else breaks off the meal.
        const bool full = user.isPlayer != 0 && user.health >= user.healthMax && !bigQuestMeal();
        return user.bitingAgent != corpse || full || user.dead() || body.cannibalizedAmount > kMealGibsAfter ||
               !stance.held(user, body, kMaxDrift) || body.disappeared() || user.hasGettingBitByAgent ||
               user.hasGettingArrestedByAgent || stunned(*this);
    };

    while (true) {
        if (myTime == 0 && !guarded("Cannibalize step", agent, mouthful)) {
            logNPCError(user, "Error in NPC Cannibalize: ", goalType::Cannibalize);
            break;
        }
        co_await seconds(kTick);
        // The link was cleared from elsewhere during the wait. The default goal is put back, and
        // StopCannibalizing still runs after the loop.
        if (!user.bitingAgent) {
            co_await seconds(kTick);
            logError("Error in NPC Cannibalize 2: {}", user.node()->name);
            putBackDefaultGoal(user, goalType::Cannibalize);
            break;
        }
        stance.note(user, *corpse);
        myTime--;
        if (mealEnds()) {
            break;
        }
    }
    // The amount is tested again because the meal may have ended for another reason: 6 leaves the
    // body whole, 7 bursts it.
    StopCannibalizing(corpse, corpse->cannibalizedAmount > kMealGibsAfter);
}

void StatusEffects::StopCannibalizing(Ref<Agent> chosenAgent, bool doGibs) {
    const bool relay = gc->multiplayerMode && gc->serverPlayer;
    if (doGibs) {
        // Has to be set before the damage on the next line, which is what bursts the body.
        chosenAgent->statusEffects->dontDoBloodExplosion = true;
        chosenAgent->statusEffects->ChangeHealth(kGibDamage);
        gc->quests->AddBigQuestPoints(agent, chosenAgent, "Cannibalize");
        if (relay) {
            agent->objectMult->SpecialAbility("StopCannibalizing", chosenAgent);
        }
    } else if (agent->health >= agent->healthMax) {
        // Said by any eater at full health whose meal did not use up the body, NPCs included.
        agent->SayDialogue("CannibalizeFull");
        if (relay) {
            agent->objectMult->SpecialAbility("StopCannibalizingNoGibs", chosenAgent);
        }
    } else if (!agent->dead() && relay) {
        // An eater who died during the meal sends no message from here.
        agent->objectMult->SpecialAbility("StopCannibalizingNoGibs", chosenAgent);
    }
    if (agent->bitingAgent) {
        agent->bitingAgent->SetGettingBitByAgent({});
        agent->SetBitingAgent({});
    }
    refreshBody(*agent);
}

}  // namespace gorvanth
