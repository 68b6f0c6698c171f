// Three abilities that need no long hold on a target: telling a joke, lifting a thing to throw, and stomping.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "effects/status_effects.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "progression/skill_points.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Seconds between the telling and the reactions. Joke() suspends for this long, so the audience
// can move or lose interest before the outcome is worked out.
constexpr float kJokeListenTime = 2.5F;
// Measured when the punchline lands, not when the joke starts, and inclusive: a listener at
// exactly 7.4 still hears it.
constexpr float kJokeHearing = 7.4F;
constexpr float kJokeFriendsReach = 13.44F;
constexpr int kJokeChance = 50;
// Replaces the 50 when the joker has JokesMoreSuccessful. Either figure still goes through
// DetermineLuck before the roll.
constexpr int kJokeChanceBetter = 75;
constexpr int kJokeHate = Consts::defaultHate;
constexpr int kJokeStrikes = 2;
constexpr float kStompSelfDamage = 8;
constexpr float kStompSelfDamageLowHealth = 4;
constexpr float kStompAfterglow = 0.5F;
constexpr Vec3 kLampLightOffset{0, 0.25F, 0};

// Draws how many eligible listeners must be won over before one offers to join. Redrawn each time
// the count is spent, so the number needed varies.
int drawJoinThreshold() {
    return gc->Choose(2, 3, 4, 5, 6);
}

// Listeners with these relations laugh even when the roll fails.
bool likesUser(const std::string& relation) {
    return oneOf(relation, {"Aligned", "Loyal", "Submissive"});
}

void addListener(StatusEffects& effects, const Ref<Agent>& listener) {
    // A gang member can be reached both on its own and through its leader, so repeats are dropped
    // here.
    if (effects.jokeAgents.contains(listener)) {
        return;
    }
    effects.jokeAgents.add(listener);
    listener->listeningToAgentsJoke = effects.agent;
    listener->Say("");
}

void laugh(Agent& listener) {
    listener.SayDialogue("Laugh_" + std::to_string(gc->Choose(1, 2, 3, 4)));
}

void groan(Agent& listener) {
    const std::string prefix = listener.ownerID != 0 ? "JokeFailOwner_" : "JokeFail_";
    listener.SayDialogue(prefix + std::to_string(gc->Choose(1, 2, 3, 4)), {.importantText = true});
}

// The relation passed in is the one held before the joke. An Annoyed listener is therefore refused
// here even though winOver() is about to raise it to Loyal.
bool mayJoin(const Agent& listener, const Agent& user, const std::string& relation) {
    return listener.prisoner == user.prisoner && !listener.ghost && !listener.questGiverQuest &&
           !listener.questEnderQuest && !listener.rescueForQuest && !listener.isMayor && !listener.hasEmployer &&
           listener.slaveOwners.empty() && !listener.inhuman && !oneOf(relation, {"Annoyed", "Hateful"});
}

/// What one joke did to its audience.
struct JokeOutcome {
    // Rolled once per joke and shared by the whole audience, so strangers hearing their first joke
    // all like it or all dislike it.
    bool succeeded = false;
    bool anybodyJoined = false;
    bool anybodyLaughed = false;
    bool anybodyAnnoyed = false;
    // Counts first-time wins only, and becomes the amount of skill points paid. Repeat laughs add
    // nothing.
    int successes = 0;
};

/// A listener won over for the first time: it may join, lets the joker in, and likes the joker's side.
void winOver(StatusEffects& effects, Agent& listener, JokeOutcome& outcome, const std::string& relation) {
    Agent& user = *effects.agent;
    const Ref<Agent> self = effects.agent;
    const Ref<Agent> heard(&listener);
    // The count carries over between jokes and stops rising once somebody has joined during this
    // one. With a threshold of 3 and 2 already counted, the next eligible listener makes 3, starts
    // joining, and the count returns to 0 with a new threshold.
    if (!outcome.anybodyJoined && mayJoin(listener, user, relation)) {
        effects.numPeopleToldJoke++;
        if (effects.numPeopleToldJoke >= effects.numPeopleJokeBeforeJoin) {
            // A full party means nobody joins, but the count is reset all the same.
            if (user.CanHaveMoreFollowers(false)) {
                listener.relationships->start(listener.relationships->joinPartyDelay(self, ""), "joinPartyDelay");
                outcome.anybodyJoined = true;
            }
            effects.numPeopleToldJoke = 0;
            effects.numPeopleJokeBeforeJoin = drawJoinThreshold();
        }
    }
    // A listener that could be bribed for entry treats the joke as a bribe that worked.
    if (listener.agentInteractions->CanBribeEntrance(heard, self)) {
        listener.agentInteractions->SuccessfulBribe(heard, self);
    }
    if (listener.gangLeader) {
        // Winning over a gang leader clears the mugging state of every player in the list, not
        // just the joker's.
        for (const Ref<Agent> player : gc->playerAgentList) {
            player->gangMugging = 0;
        }
    }
    Relationships& rels = *listener.relationships;
    // Stays empty when the relation is not to change, as for Aligned, Submissive, or a Loyal
    // listener that fails its 30 percent roll.
    std::string newRelation;
    if (relation == "Annoyed") {
        newRelation = "Loyal";
    } else if (relation == "Neutral") {
        newRelation = gc->percentChance(10) ? "Aligned" : "Loyal";
    } else if (relation == "Friendly") {
        newRelation = gc->percentChance(20) ? "Aligned" : "Loyal";
    } else if (relation == "Loyal" && !listener.hasEmployer && gc->percentChance(30)) {
        newRelation = "Aligned";
    }
    if (!newRelation.empty()) {
        rels.SetRel(self, newRelation);
        if (relation == "Annoyed") {
            rels.SetStrikes(self, 0);
        }
    }
    // Counted before the early return, so a listener whose relation stays the same still earns the
    // joker a point.
    outcome.successes++;
    if (newRelation.empty()) {
        return;
    }
    for (const Ref<Agent> other : gc->agentList) {
        // The joker's employees benefit at any distance; other players must be within 13.44 of the
        // listener.
        const bool employed = other->employer == self && other != heard;
        const bool nearPlayer = other->isPlayer != 0 && other != self &&
                                distance(other->curPosition, listener.curPosition) < kJokeFriendsReach;
        if (!employed && !nearPlayer) {
            continue;
        }
        const relStatus code = rels.GetRelCode(other);
        // Aligned and Loyal are skipped because Friendly would lower them, and Hostile is left as
        // it is.
        if (code != relStatus::Aligned && code != relStatus::Loyal && code != relStatus::Hostile) {
            rels.SetRel(other, "Friendly");
            rels.SetStrikes(other, 0);
        }
    }
}

/// A listener hearing its first joke from the joker, and finding it bad.
void putOff(StatusEffects& effects, Agent& listener, const std::string& relation) {
    const Ref<Agent> self = effects.agent;
    Relationships& rels = *listener.relationships;
    const bool neverHate = effects.hasTrait("JokesNeverCauseHate");
    if (relation == "Annoyed") {
        // With JokesNeverCauseHate, or on the other half of the rolls, an Annoyed listener is left
        // unchanged.
        if (gc->percentChance(50) && !neverHate) {
            rels.SetRelHate(self, kJokeHate);
        }
    } else if (relation == "Neutral") {
        // A Neutral listener turns hateful in about 3 cases out of 100; otherwise, or with the
        // trait, it only has its strikes set to 2.
        if (gc->percentChance(97) || neverHate) {
            rels.SetStrikes(self, kJokeStrikes);
        } else {
            rels.SetRelHate(self, kJokeHate);
        }
    } else if (relation == "Friendly") {
        rels.SetStrikes(self, kJokeStrikes);
    }
}

// Picks one listener's reaction. The relationship record remembers the first verdict in toldJoke:
// 1 for a laugh, 2 for a groan. Only a first hearing reaches winOver() or putOff(), so repeating
// jokes cannot improve or damage a relation again.
void hearPunchline(StatusEffects& effects, Agent& listener, JokeOutcome& outcome) {
    Agent& user = *effects.agent;
    const Ref<Agent> self = effects.agent;
    bool understands = distance(listener.curPosition, user.curPosition) <= kJokeHearing;
    if (understands && listener.statusEffects->hasTrait("CantSpeakEnglish") &&
        !listener.CanUnderstandEachOther(self, true, false)) {
        listener.SayDialogue("QuestionMarks");
        understands = false;
    }
    // Tested before the result of the hearing check is used, so robots answer even from out of
    // range.
    if (listener.copBot || listener.electronic) {
        listener.SayDialogue("RobotNoJoke", {.importantText = true});
        return;
    }
    const std::string relation = listener.relationships->GetRel(self);
    const Shared<Relationship> record = listener.relationships->GetRelationship(self);
    if (!understands || relation == "Hateful" || !record) {
        return;
    }
    // Working for the joker counts as being fond of them, whatever the relation says.
    const bool fond = likesUser(relation) || listener.employer == self;
    if (record->toldJoke == 1) {
        laugh(listener);
        outcome.anybodyLaughed = true;
    } else if (record->toldJoke == 2) {
        // Somebody who groaned the first time laughs now if they have since become fond of the
        // joker. The record stays at 2.
        if (fond) {
            laugh(listener);
            outcome.anybodyLaughed = true;
        } else {
            groan(listener);
            outcome.anybodyAnnoyed = true;
        }
    } else if (outcome.succeeded || fond) {
        record->toldJoke = 1;
        laugh(listener);
        outcome.anybodyLaughed = true;
        winOver(effects, listener, outcome, relation);
    } else {
        record->toldJoke = 2;
        groan(listener);
        outcome.anybodyAnnoyed = true;
        putOff(effects, listener, relation);
    }
}

}  // namespace

// Runs in two halves around a wait: first it gathers an audience and makes a noise, then it rolls
// once and lets each listener react.
Routine StatusEffects::Joke() {
    Agent& user = *agent;
    // -1 means no threshold has been drawn yet. Later draws happen in winOver().
    if (numPeopleJokeBeforeJoin == -1) {
        numPeopleJokeBeforeJoin = drawJoinThreshold();
    }
    gc->audioHandler->Play(agent, "AgentJoke");
    user.SayDialogue("Joke_" + std::to_string(gc->Choose(1, 2, 3, 4, 5)), {.playerSayToAll = true});
    // Drops the previous joke's audience, so only agents gathered below count as listeners to this
    // one.
    jokeAgents.clear();
    makingJoke = true;
    if (gc->serverPlayer) {
        const Ref<Noise> noise =
            gc->spawnerMain->SpawnNoise(user.tr->position(), 1, agent, "Joke", {.searchAgentSource = agent});
        if (noise) {
            noise->distraction = true;
        }
    }
    for (const Ref<Agent> other : gc->agentList) {
        // Only agents that can warn are gathered directly, but a leader among them brings in its
        // living gang members whether or not they can.
        if (!other->canWarn) {
            continue;
        }
        addListener(*this, other);
        if (other->gangLeader) {
            for (const Ref<Agent> member : other->gangMembers) {
                if (member && !member->dead()) {
                    addListener(*this, member);
                }
            }
        }
    }
    co_await seconds(kJokeListenTime);

    user.Say("", true);
    JokeOutcome outcome;
    // A guaranteed joke skips both the luck adjustment and the roll.
    const bool alwaysWorks = user.objectMultAgent->superSpecialAbility() || hasTrait("JokesAlwaysSuccessful");
    int chance = hasTrait("JokesMoreSuccessful") ? kJokeChanceBetter : kJokeChance;
    if (!alwaysWorks) {
        chance = user.DetermineLuck(chance, "Joke", true);
    }
    outcome.succeeded = alwaysWorks || gc->percentChance(chance);
    for (const Ref<Agent> listener : gc->agentList) {
        // Having been gathered is not enough: the agent must still be reacting to noise, able to
        // warn, or marked as listening to this joker. The joker's employees are included without
        // any of this.
        const bool listening =
            jokeAgents.contains(listener) &&
            (listener->mostRecentGoal == "NoiseReact" || listener->canWarn || listener->listeningToAgentsJoke == agent);
        if (!listening && listener->employer != agent) {
            continue;
        }
        hearPunchline(*this, *listener, outcome);
        listener->listeningToAgentsJoke = {};
    }
    if (outcome.successes > 0) {
        user.skillPoints->AddPoints("Joke", outcome.successes);
    }
    // One sound at most for the whole audience, and a single laugh outweighs any number of groans.
    if (outcome.anybodyLaughed) {
        gc->audioHandler->Play(agent, "AgentLaugh");
    } else if (outcome.anybodyAnnoyed) {
        gc->audioHandler->Play(agent, "AgentAnnoyed");
    }
    makingJoke = false;
}

// Puts the object in the user's hand as a temporary weapon item, then shuts down the original. The
// object must not be null, as it is dereferenced at once.
void StatusEffects::Toss(Ref<ObjectReal> chosenObject) {
    Agent& user = *agent;
    ObjectReal& object = *chosenObject;
    if (gc->multiplayerMode && gc->serverPlayer) {
        user.objectMult->SpecialAbility("Toss", chosenObject);
    }
    if (gc->serverPlayer) {
        object.TossObjectPickUp();
    }
    user.hoistingObject = chosenObject;
    user.isHoisting = true;
    object.objectBeingThrown = true;
    gc->audioHandler->Play(agent, "Hoist");

    auto tossItem = makeShared<InvItem>();
    tossItem->invItemCount = 1;
    tossItem->invItemName = "TossItem";
    tossItem->SetupDetails(false);
    // Without a sprite under the object's name, the item keeps the icon it had after
    // SetupDetails().
    if (const Sprite* const* icon = gc->gameResources->objectDic.find(object.objectName())) {
        tossItem->itemIcon = *icon;
    }
    tossItem->spriteName = object.objectName();
    const Ref<AgentHitbox> hitbox = user.agentHitboxScript;
    if (hitbox && hitbox->heldItem2) {
        hitbox->heldItem2->setSprite(tossItem->itemIcon);
    }
    user.inventory->EquipWeapon(tossItem, false);

    object.notInOriginalLocation = true;
    object.tossedBy = agent;
    object.lastHitByAgent = agent;
    gc->OwnCheck(agent, object.node(), "Normal", 1);

    const Ref<Node> hand = hitbox ? hitbox->heldItem2TR : Ref<Node>();
    if (object.myParticleSystem && object.objectMultObject && object.objectMultObject->hasParticleEffect() && hand) {
        const Ref<Node> particles = object.myParticleSystem->node();
        // Taken before the particles change parent, since their world position is needed.
        // Particles at height 5 on an object at height 4 end up 1 above the hand.
        const Vec3 offset = particles->position() - object.tr->position();
        particles->setParent(hand, Keep::Local);
        particles->setLocalPosition(offset);
        particles->setLocalRotation(0);
        tossItem->particleSystem = object.myParticleSystem;
        // Emission is switched on a frame later, after the particles have moved to the hand.
        start(ReEnableTossItemParticles(tossItem), "ReEnableTossItemParticles");
    }
    if (object.objectName() == "Lamp" && hand) {
        // Reuses a light already under the hand. The pooled one below is given the same name, so
        // the next lamp finds it instead of taking another.
        if (const Ref<Node> lampLight = hand->find("LampLight")) {
            lampLight->setActive(true);
        } else if (gc->phoneVersion) {
            const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
            if (touch && touch->particleLampLight) {
                const Ref<Node> light = engine::pool::take(*touch->particleLampLight);
                light->name = "LampLight";
                light->setActive(true);
                light->setParent(hand, Keep::Local);
                light->setLocalPosition(kLampLightOffset);
                light->setLocalRotation(0);
                light->setLocalScale({1, 1, 1});
            }
        }
    }
    object.MakeNonFunctional(agent);
    object.RemoveMeLight();
    object.StopInteraction();
    user.interactionHelper->TriggerList.clear();
}

Routine StatusEffects::ReEnableTossItemParticles(Shared<InvItem> tossItem) {
    co_await nextFrame();
    if (tossItem->particleSystem) {
        tossItem->particleSystem->emissionEnabled = true;
    }
}

void StatusEffects::Stomp() {
    Agent& user = *agent;
    gc->spawnerMain->SpawnExplosion(agent, user.tr->position(), "Stomp");
    float cost = gc->hasChallenge("LowHealth") ? kStompSelfDamageLowHealth : kStompSelfDamage;
    if (hasTrait("StompLessDamage") || (user.agentName() == "Bouncer" && user.objectMultAgent->superSpecialAbility())) {
        // Halves the cost once even if both conditions hold: 8 becomes 4, or 4 becomes 2 under
        // LowHealth.
        cost /= 2;
    }
    // A stomp cannot kill its user. At health 9 the full 8 is taken, leaving 1; at health 5 only 4
    // is taken, also leaving 1.
    ChangeHealth(user.health > cost ? -cost : -(user.health - 1));
    start(Stomp2(), "Stomp2");
}

// Keeps stomping2 set for half a second after the stomp, without holding up Stomp() itself.
Routine StatusEffects::Stomp2() {
    agent->stomping2 = true;
    co_await seconds(kStompAfterglow);
    agent->stomping2 = false;
}

}  // namespace gorvanth
