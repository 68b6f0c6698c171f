// A world item's solid collider meeting agents, objects and walls: the noise, who is hurt and pushed, the shake, the
// strike against the thrower, and the damage the item itself takes. The server resolves everything but the touches
// of a client's own player.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "tutorial/tutorial.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

// A speed at or below this counts as lying still, and the contact is then ignored.
constexpr float kMovingAtAll = 0.001f;
// Shared by two tests: an item that slides must be faster than this to knock, and a wall hit must
// be faster to knock and count as a touch.
constexpr float kLoudHit = 4;
constexpr float kFreshSpawn = 0.1f;
constexpr float kHitCauserMemory = 2;
constexpr float kPushThrownObject = 12;
constexpr float kPushItem = 6;
constexpr float kPadBuzz = 0.1f;
constexpr float kPadBuzzTime = 0.075f;

// Accepts a null agent and answers false, so callers can pass a thrower that may not be set.
bool playerHere(const Ref<Agent>& agent) {
    return agent && agent->isPlayer != 0 && agent->localPlayer;
}

// Decides which machine resolves a hit: the server for non-players, and for a player the machine
// where that player is local. It reads the agent before any null test, so callers check for null
// first.
bool handledHere(const Ref<Agent>& agent) {
    return (agent->isPlayer == 0 && gc->serverPlayer) || playerHere(agent);
}

// An agent with no network part counts as not sitting, since the sitting direction is read only
// when `oma` exists.
bool canBePushed(const Ref<Agent>& agent) {
    return !agent->disappeared() && !agent->sleeping() && !(agent->oma && agent->oma->sittingDir() != 0);
}

}  // namespace

void Item::onCollisionEnter(const Collision& collision) {
    if (!gc->loadComplete) {
        return;
    }
    // Comes before the speed test, so even a contact too slow to matter ends the time in which the
    // item passes through its owner.
    SetCanHitOwner();
    const float speed = rb->speed();
    if (speed <= kMovingAtAll || justSpilled() || !isRealItem) {
        return;
    }
    // Flight is told by the layer and not by speed, so a slow item still on the flying layer does
    // full damage to what it meets.
    const bool flying = node()->layer() == Layer::FlyingItem;
    const Ref<Node> other = collision.node;
    const bool agentBox = other && other->tag == "AgentItemCollider";
    const bool quietOnAgents = agentBox && invItem && invItem->noSoundOnAgentHit;
    // Stays null on a client, which is why `hitObject` tests it before moving it.
    Ref<Noise> noise;
    if (gc->serverPlayer) {
        // A flying item makes a noise of volume 1 and any other one of volume 0. The thrower goes
        // along as the agent to search for.
        noise = gc->spawnerMain->SpawnNoise(node()->position(), flying ? 1.0f : 0.0f, {}, "",
                                            {.searchAgentSource = thrower});
        // A flying item always knocks; one sliding along only when it is fast and not just spawned. Either way it
        // has touched something, which sets off a lit bottle.
        if (!quietOnAgents && (flying || (speed > kLoudHit && timeSinceSpawn > kFreshSpawn))) {
            gc->audioHandler->Play(this, "ItemHitItem");
        }
        TouchAnything({});
    }
    if (!other) {
        return;
    }
    const std::string& tag = other->tag;
    if (tag == "Agent") {
        const Ref<Agent> agent = other->get<Agent>();
        // The floor-hazard touch is skipped for agents in a jump, for the dead, and for those
        // whose trait spares them. The null test has to stay ahead of `handledHere`.
        if (agent && handledHere(agent) && !agent->statusEffects->hasTrait("DontTriggerFloorHazards") &&
            !agent->jumped && !agent->dead()) {
            TouchMe(agent, "Agent");
        }
    } else if ((tag == "ObjectReal" || tag == "MovingObjectItemCollider") && gc->serverPlayer) {
        // A moving object carries its item collider on a child node, so the object itself is
        // looked up on the parent.
        const Ref<Node> objectNode = tag == "ObjectReal" ? other : other->parent();
        hitObject(objectNode ? objectNode->get<ObjectReal>() : nullptr, noise, flying);
    } else if (agentBox && other->parent()) {
        // There is no server test here because `hitAgent` makes its own choice through
        // `handledHere`; a client must still resolve hits on its local player.
        hitAgent(other->parent()->get<Agent>(), speed);
    } else if (tag == "Wall" && gc->serverPlayer) {
        if (flying) {
            // A wall is no playfield object, so the source is null. In `Damage` that allows
            // special damage but rules out the incendiary kind.
            Damage(Ref<PlayfieldObject>());
        }
        if (speed > kLoudHit) {
            gc->audioHandler->Play(this, "ItemHitItem");
            TouchAnything({});
        }
    }
}

void Item::hitObject(const Ref<ObjectReal>& object, const Ref<Noise>& noise, bool flying) {
    if (!object) {
        return;
    }
    // Done before the early return below, so the noise moves to the object's chosen spot even when
    // the item then has no effect on it.
    if (noise) {
        noise->node()->setPosition(object->FindDamageNoisePos(node()->position()));
    }
    // Things that bullets pass through are ignored, except a window, which can be touched and
    // broken like a solid object.
    if (object->notRealObject || (object->bulletsCanPass && object->objectName() != "Window")) {
        return;
    }
    TouchMe(object, "ObjectReal");
    if (flying) {
        object->Damage(this);
        // The effects come only when the blow counted; the shake and the frozen frame are further
        // limited to a thrower who plays on this machine.
        if (object->destroying || object->justDamaged) {
            gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", object->node()->position(), node()->rotation());
            if (playerHere(thrower)) {
                gc->ScreenShake(0.2f, 80, object->node()->position().xy(), thrower);
                gc->FreezeFrames(1);
            }
        }
    }
    // A window that lets bullets pass is damaged above but does not wear the item.
    if (!object->bulletsCanPass) {
        Damage(object);
    }
    if (thrower) {
        gc->OwnCheck(thrower, object->node(), "Normal", 1);
    }
}

void Item::hitAgent(const Ref<Agent>& agent, float speed) {
    if (!agent || !handledHere(agent) || agent->ghost || (invItem && invItem->itemType == "NonItem")) {
        return;
    }
    // An item without a thrower can hit anyone; otherwise the thrower's alignment check decides. A
    // refused hit does no damage, yet the push further down still happens.
    const bool canHit = !thrower || thrower->DontHitAlignedCheck(agent);
    if (canHit && !agent->dead()) {
        TouchMe(agent, "AgentItemCollider");
    }
    // Tested before the damage is dealt, so a blow that kills still gives the push meant for the
    // living.
    if (!agent->dead()) {
        if (canHit) {
            agent->Damage(this);
            if (isRealItem && invItem && !invItem->noSoundOnAgentHit) {
                gc->audioHandler->Play(this, "MeleeHitAgentSmallClients");
            }
            // `Explode` is called as part of the test. Only when it answers false does the item
            // break up here, so it does not do both.
            if (thrower && thrower->statusEffects->hasStatusEffect("KillerThrower") && !Explode()) {
                gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", node()->position());
                DestroyMeFromClient();
            }
        }
        if (canBePushed(agent)) {
            agent->movement->KnockBackItem(node(), itemObject ? kPushThrownObject : kPushItem, this);
            if (agent->isPlayer != 0) {
                gc->playerControl->Vibrate(agent->isPlayer, kPadBuzz, kPadBuzzTime);
            }
        }
    } else if (canBePushed(agent)) {
        // A body is pushed by 12.5 times the speed, up to 150: speed 4 gives 50, and from speed 12
        // on the push stays at 150.
        agent->movement->KnockBack(node(), clamp(speed * 0.25f * 50, 0.0f, 150.0f), agent);
    }
    if (owner) {
        const bool seen = playerHere(agent) || playerHere(owner);
        // A kill shakes harder and freezes two frames instead of one; neither happens unless the
        // victim or the owner plays on this machine.
        if (agent->justDied && seen) {
            gc->ScreenShake(0.25f, 160, agent->node()->position().xy(), thrower);
            gc->FreezeFrames(2);
        } else if (seen) {
            gc->ScreenShake(0.2f, 80, agent->node()->position().xy(), thrower);
            gc->FreezeFrames(1);
        }
    }
    if (canHit) {
        Damage(agent);
    }
    // Strikes do not depend on `canHit`. An invisible thrower earns none, and in the tutorial a
    // thrown rock is reported to the tutorial instead.
    if (!agent->dontHate && agent != thrower && thrower && agent->isPlayer == 0) {
        if (gc->levelType != "Tutorial") {
            if (!thrower->invisible) {
                agent->relationships->AddStrikes(thrower, 1);
            }
        } else if (invItem && invItem->invItemName == "Rock" && gc->tutorial) {
            gc->tutorial->RockedResistanceLeader(agent);
        }
    }
    // The pardon lasts for one resolved hit; hits turned away at the top of the method leave it
    // set.
    agent->dontHate = false;
}

void Item::TouchAnything(Ref<PlayfieldObject> playfieldObject) {
    // A null object is not a window, so callers that pass nothing let the bottle explode.
    const bool window = playfieldObject && playfieldObject->objectName() == "Window";
    if (!window && !gc->cinematic && invItem && invItem->invItemName == "MolotovCocktail" && cantPickUp()) {
        Explode();
    }
}

// Works once per flag: it turns the ignored collisions with the owner back on and then sets
// `canHitOwner`, even if there was no owner or collider to treat.
void Item::SetCanHitOwner() {
    if (canHitOwner) {
        return;
    }
    if (owner && myCollider2D) {
        if (owner->myCollider2D) {
            physics::ignoreCollision(myCollider2D, owner->myCollider2D, false);
        }
        if (owner->agentItemCollider) {
            physics::ignoreCollision(myCollider2D, owner->agentItemCollider, false);
        }
    }
    canHitOwner = true;
}

void Item::Damage(Ref<PlayfieldObject> damagerObject) {
    Damage(damagerObject, false);
}

void Item::Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) {
    if (!invItem) {
        return;
    }
    if (invItem->specialDamage) {
        SpecialDamage(damagerObject);
    }
    // The item is tested again because `SpecialDamage` has run in between and may have taken the
    // record away.
    if (!invItem || !invItem->incendiaryDamage || !damagerObject) {
        return;
    }
    // Fire, explosions and bullets set off only an item that is dangerous already or whose sprite
    // is flashing.
    const bool armed = dangerous() || (objectSprite && objectSprite->flashingRepeatedly);
    const std::string& tag = damagerObject->node()->tag;
    if (armed && (tag == "Explosion" || tag == "Fire" || tag == "Bullet")) {
        IncendiaryDamage(damagerObject);
    }
}

Routine Item::HitCauserCoroutine(Ref<Agent> causerAgent) {
    hitCauser = causerAgent;
    co_await seconds(kHitCauserMemory);
    // Clears only its own entry. If A hits at 0 seconds and B at 1, A's routine finds B at 2
    // seconds and leaves it, and B's routine clears it at 3.
    if (hitCauser == causerAgent) {
        hitCauser = {};
    }
}

void Item::LandOnGround() {
    if (!gc->cinematic && invItem && invItem->invItemName == "MolotovCocktail" && cantPickUp()) {
        Explode();
    }
}

Routine Item::EnableCollidersAgain() {
    co_await nextFrame();
    itemCollider->setEnabled(true);
    if (objectSprite && objectSprite->itemHitbox) {
        objectSprite->itemHitbox->setEnabled(true);
    }
    // The body goes back to physics last, once the colliders are on, so it cannot start moving
    // while nothing would stop it.
    rb->setKinematic(false);
}

}  // namespace gorvanth
