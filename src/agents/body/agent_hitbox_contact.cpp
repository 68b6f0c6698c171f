// What happens when two bodies meet, and when a flying corpse meets an item.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_collider_box.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Turns trigger contacts into game effects. A new contact goes through `HitAgent`, which sends
// items to `knockItemAway` and other agents to a short-lived `Touch`; that first decides whether
// this peer judges the contact, then applies at most one main effect and finally checks for a box.
// A lasting contact goes through `TriggerStay`, where the server nudges overlapping agents apart.
// `touchRecentlyHitAgents` spaces out repeated touch damage, and `objectList` keeps a corpse from
// hitting the same item twice. When a client's own player is the actor, squashing, shocking,
// charging and box lifting are also reported to the host.
constexpr float kTouchCooldown = 0.5F;
/// For each point of damage, or each unit of a charge's speed.
constexpr int kKnockBackFactor = 20;
constexpr int kHeavyTouchDamage = 20;
constexpr float kCorpseHitSpeed = 4;
constexpr float kCorpseKnockBackFactor = 25;

constexpr float kBump = 1.5F;
constexpr float kBumpOffPlayer = 3;
// Used in place of `kBump` when the agent doing the pushing was just knocked or is blocked by a
// door.
constexpr float kShove = 10;

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer >= 1 && agent.localPlayer;
}

bool isRemotePlayer(const Agent& agent) {
    return agent.isPlayer != 0 && !agent.localPlayer;
}

/// Empty when the node is no contact box.
Ref<ObjectSprite> spriteOfBox(Ref<Node> box) {
    const Ref<AgentColliderBox> contact = box->get<AgentColliderBox>();
    return contact ? contact->objectSprite : Ref<ObjectSprite>();
}

// One contact seen from one side: `actor` owns this hitbox and acts on `other`. `actor` is
// initialised from `body` and so must stay declared after it.
struct Touch {
    AgentHitbox& body;
    Ref<Agent> other;
    bool fromClient;
    Ref<Agent> actor = body.agent;

    /// Each contact is judged by one peer: a player's own by that player's machine.
    bool judgedHere() const {
        // The server does not judge a remote player's contact by itself; it waits for the call
        // with `fromClient` set.
        if (gc->serverPlayer && isRemotePlayer(*actor) && !fromClient) {
            return false;
        }
        if (!gc->multiplayerMode) {
            return true;
        }
        // The server leaves out an uncontrolled agent touching a remote player. On that player's
        // own machine `other` is local, so the contact is judged there. A client ignores contacts
        // without a local player.
        return gc->serverPlayer ? !(actor->isPlayer == 0 && isRemotePlayer(*other))
                                : actor->localPlayer || other->localPlayer;
    }

    // The order is a ranking: a charge over a shrunk agent squashes it and adds no knock-back. The
    // box check stands apart and follows whichever effect was chosen.
    void run() const {
        if (squashes()) {
            squash();
        } else if (actor->statusEffects->hasStatusEffect("ElectroTouch") && usableTarget()) {
            electrocute();
        } else if (hasFragileCamouflage()) {
            blowCover();
        } else if (actor->chargingForward && usableTarget()) {
            chargeInto();
        }
        if (other->underBox) {
            liftBox();
        }
    }

    // A body that has only just died still counts as a target.
    bool otherCanBeHurt() const { return (!other->dead() || other->justDied) && !other->ghost; }
    bool usableTarget() const { return otherCanBeHurt() && !other->disappeared() && actor->DontHitAlignedCheck(other); }
    bool localPlayerInvolved() const { return isLocalPlayer(*actor) || isLocalPlayer(*other); }
    bool reportsToHost() const { return !gc->serverPlayer && actor->localPlayer; }

    void makeNoise(float volume) const {
        gc->spawnerMain->SpawnNoise(body.go->position(), volume, {}, "", {.searchAgentSource = actor});
    }

    void shake(bool heavy) const {
        gc->ScreenShake(heavy ? 0.25F : 0.2F, heavy ? 160 : 80, actor->tr->position(), actor);
    }

    /// Deals the damage unless it was dealt a moment ago, or on the client. Tells whether it did.
    bool hurtOnce() const {
        if (fromClient || body.touchRecentlyHitAgents.contains(other)) {
            return false;
        }
        other->Damage(actor, false);
        body.start(body.TouchRecentlyHit(other));
        return true;
    }

    // Borrows the helper node to turn the local offset (0, 10) into a world position, then puts it
    // back at its origin, so the parent's position and rotation are already included.
    Vec2 knockToPoint() const {
        const Ref<Node> helper = actor->agentHelperTr;
        helper->setLocalPosition({0, 10, 0});
        const Vec2 point = helper->position();
        helper->setLocalPosition({});
        return point;
    }

    // The actor has to be moving: a shrunk agent that runs into someone standing still is not
    // squashed. Two shrunk agents do not squash each other either.
    bool squashes() const {
        return other->shrunk && !actor->shrunk && (actor->walking || actor->chargingForward) && otherCanBeHurt() &&
               !actor->ghost && !actor->dead() && actor->DontHitAlignedCheck(other);
    }

    // Does not use `hurtOnce`, so the cooldown does not apply and a contact passed on by a client
    // deals damage as well.
    void squash() const {
        other->Damage(actor, fromClient && !isRemotePlayer(*actor));
        shake(true);
        if (localPlayerInvolved()) {
            gc->FreezeFrames(2);
        }
        makeNoise(1);
        if (reportsToHost()) {
            actor->objectMult->CmdAgentTouchAgent(other->objectNetID);
        }
    }

    void electrocute() const {
        // Marked before the damage below, because that damage may be what kills the target.
        if (actor->zombified && other->isPlayer == 0 && !other->oma->bodyGuarded()) {
            other->zombieWhenDead = true;
        }
        // Within the cooldown, or for a client's report, no damage is dealt, but a test
        // calculation still supplies the figure for the knock-back. A damage of 15 gives a
        // strength of 300.
        const int damage = hurtOnce() ? other->damagedAmount : other->FindDamage(actor, {.testOnly = true});
        const int strength = damage * kKnockBackFactor;
        if (!fromClient) {
            other->movement->KnockBackBullet(actor->go, static_cast<float>(strength), true, actor);
        }
        if (localPlayerInvolved()) {
            shake(damage >= kHeavyTouchDamage || other->justDied);
            gc->FreezeFrames(1);
        }
        gc->audioHandler->Play(actor, "ElectroZap");
        makeNoise(1);
        if (reportsToHost()) {
            actor->objectMultPlayfield->TempDisableNetworkTransform(other);
            actor->objectMult->CmdAgentTouchAgent2(other->objectNetID, knockToPoint(), strength, other->tr->position(),
                                                   other->rb->velocity());
        }
    }

    // Checked before the charge in `run`, so while this camouflage lasts a charging actor ends up
    // in `blowCover`, even when nobody notices.
    bool hasFragileCamouflage() const {
        return actor->statusEffects->hasStatusEffect("InvisibleLimited") && !actor->oma->superSpecialAbility() &&
               !actor->statusEffects->hasTrait("BumpsDontEndCamouflage");
    }

    // Only an awake, living agent that no player controls and that has no employer can notice.
    // Friendly relations, or an attack already in progress, keep the camouflage up.
    void blowCover() const {
        const bool notices = !other->dead() && !other->disappeared() && !other->sleeping() && !other->ghost &&
                             !other->hologram && other->isPlayer == 0 && !other->hasEmployer;
        if (notices && !actor->melee->attackAnimPlaying &&
            !oneOf(actor->relationships->GetRelCode(other),
                   {relStatus::Aligned, relStatus::Loyal, relStatus::Friendly, relStatus::Submissive})) {
            actor->statusEffects->RemoveInvisibleLimited();
            makeNoise(0);
        }
    }

    void chargeInto() const {
        // The result is ignored on purpose of the flow: the knock-back below happens even when the
        // cooldown holds back the damage.
        hurtOnce();
        // Picked once and kept, so that the report to the host carries the same angle as the local
        // knock-back.
        const float angle = gc->Choose(-45.0F, -135.0F);
        const float speed = actor->rb->speed();
        if (!fromClient) {
            other->movement->KnockBackSpecificAngleFromPoint(actor->go, speed * kKnockBackFactor, angle, actor);
        }
        if (localPlayerInvolved()) {
            shake(true);
            gc->FreezeFrames(1);
        }
        gc->audioHandler->Play(actor, "MeleeHitAgentSmall");
        makeNoise(1);
        if (reportsToHost()) {
            actor->objectMultPlayfield->TempDisableNetworkTransform(other);
            actor->objectMult->CmdAgentTouchAgent3(other->objectNetID, knockToPoint(), toInt(speed) * kKnockBackFactor,
                                                   other->tr->position(), angle, other->rb->velocity());
        }
    }

    void liftBox() const {
        if (actor->ghost || actor->hologram || actor->sleeping() || actor->dead()) {
            return;
        }
        const std::string rel = actor->relationships->GetRel(other);
        // Hateful and annoyed agents lift the box in any case; a neutral one does so only when it
        // protects property.
        if (!oneOf(rel, {"Hateful", "Annoyed"}) && !(rel == "Neutral" && actor->oma->modProtectsProperty() >= 1)) {
            return;
        }
        other->statusEffects->ExitBox(true);
        gc->spawnerMain->SpawnNoise(other->tr->position(), 1, {}, "", {.searchAgentSource = other});
        if (reportsToHost()) {
            actor->objectMult->CmdAgentTouchAgent(other->objectNetID);
        }
    }
};

void knockItemAway(AgentHitbox& body, Ref<Node> itemImage) {
    const Ref<Agent> corpse = body.agent;
    if (!corpse->dead() || corpse->disappeared() || body.dontHitItems || !gc->serverPlayer || gc->cinematic) {
        return;
    }
    const float speed = corpse->rb->speed();
    // Speed is tested first, so a contact at 4 or slower does not use up the corpse's one hit on
    // this item.
    if (speed <= kCorpseHitSpeed || !body.objectList.addOnce(itemImage)) {
        return;
    }
    const Ref<Item> item = itemImage->parent()->get<Item>();
    // The item keeps a mark of its own as well: once its node is in its hitbox's list, a second
    // corpse cannot knock it away while the mark remains. A corpse at speed 8 knocks with 200.
    if (item && item->itemHitbox && item->itemHitbox->objectList.addOnce(item->itemHitbox->node())) {
        item->movement->KnockBack(corpse->go, speed * kCorpseKnockBackFactor, corpse);
    }
}

bool canBeBumped(const Agent& agent) {
    const bool pinned = agent.dead() || agent.oma->hidden() || agent.sleeping() || agent.oma->sittingDir() != 0 ||
                        agent.hasGettingBitByAgent || agent.hasGettingArrestedByAgent;
    const bool inAction = oneOf(agent.mostRecentGoalCode, {goalType::Battle, goalType::Flee, goalType::FleeDanger});
    // An agent that is not mind controlled passes only with at least one goal, which
    // `goalsAllowBump` relies on when it reads the first one.
    return !pinned && !inAction && !agent.cantBump && agent.brain->active &&
           (!agent.brain->Goals.empty() || agent.oma->mindControlled());
}

/// Guards and talkers hold their ground, and someone on a job only makes way for a colleague.
bool goalsAllowBump(const Agent& actor, const Agent& other) {
    // When either agent is mind controlled, goals no longer matter: both must be controlled or
    // players, so a controlled agent does not bump an ordinary one.
    if (actor.oma->mindControlled() || other.oma->mindControlled()) {
        const auto steered = [](const Agent& agent) { return agent.oma->mindControlled() || agent.isPlayer != 0; };
        return steered(actor) && steered(other);
    }
    const goalType mine = actor.brain->Goals.first()->goalCode;
    const goalType theirs = other.brain->Goals.first()->goalCode;
    const auto holdsGround = [](goalType goal) { return goal == goalType::Guard || goal == goalType::Interact; };
    return !holdsGround(mine) && !holdsGround(theirs) && (mine == goalType::DoJob) == (theirs == goalType::DoJob);
}

}  // namespace

void AgentHitbox::onTriggerEnter(Ref<Collider> other) {
    // Contacts found by physics are local by definition here; `fromClient` is true only when
    // `HitAgent` is called directly with it.
    HitAgent(other->node(), false);
}

void AgentHitbox::onTriggerStay(Ref<Collider> other) {
    TriggerStay(other);
}

void AgentHitbox::HitAgent(Ref<Node> hitObject, bool fromClient) {
    if (hitObject->tag == "ItemImage") {
        knockItemAway(*this, hitObject);
        return;
    }
    if (hitObject->tag != "AgentSprite" || !gc->loadComplete || gc->cinematic) {
        return;
    }
    const Ref<ObjectSprite> touched = spriteOfBox(hitObject);
    // Filters out the agent's own contact box and any agent whose node is in `objectList`, the
    // same list that holds the items hit.
    if (!touched || !touched->agent || touched->agent == agent || objectList.contains(touched->node())) {
        return;
    }
    const Touch touch{*this, touched->agent, fromClient};
    if (touch.judgedHere()) {
        touch.run();
    }
}

// While the agent is listed, `hurtOnce` refuses to damage it again; the entry is removed after
// half a second.
Routine AgentHitbox::TouchRecentlyHit(Ref<Agent> myAgent) {
    touchRecentlyHitAgents.add(myAgent);
    co_await seconds(kTouchCooldown);
    touchRecentlyHitAgents.remove(myAgent);
}

void AgentHitbox::TriggerStay(Ref<Collider> other) {
    if (other->node()->tag != "AgentSprite") {
        return;
    }
    // Called for each lasting contact with an agent's box, before the checks below rule out
    // players, ghosts and clients.
    agent->movement->ContinueBumping();
    if (agent->isPlayer != 0 || agent->ghost || !gc->serverPlayer || agent->movement->knockBackBumpedRecently) {
        return;
    }
    const Ref<ObjectSprite> touched = spriteOfBox(other->node());
    if (!touched || !touched->agent) {
        return;
    }
    const Ref<Agent> bumped = touched->agent;
    const bool player = bumped->isPlayer != 0;
    // A player can be bumped into only by a mind-controlled agent. `canBeBumped` has to pass for
    // both before `goalsAllowBump` reads their goals.
    if ((player && !agent->oma->mindControlled()) || !canBeBumped(*agent) || !canBeBumped(*bumped) ||
        !goalsAllowBump(*agent, *bumped)) {
        return;
    }
    // Each side is pushed with the other as the source. Against a player only this agent moves,
    // with 3 instead of 1.5, and the player stays put.
    if (!agent->tempDontMove) {
        agent->movement->KnockBackBump(bumped, player ? kBumpOffPlayer : kBump, bumped);
    }
    if (!bumped->tempDontMove && !player) {
        bumped->movement->KnockBackBump(agent, agent->justKnocked > 0 || agent->blockedByDoor ? kShove : kBump, agent);
    }
}

}  // namespace gorvanth
