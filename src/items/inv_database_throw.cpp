// The two throws out of an inventory: an item a player picked on the inventory screen, and the weapon in hand (a
// throwing weapon, a special ability, or a carried object being put down). Only the server makes the flying item.
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "camera/camera_script.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_marker.h"
#include "input/target.h"
#include "input/target_image.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Added after the cap in aimFlight, so a throw that earns it can pass the item's own
// throwDistance: a limit of 5 and an aim 9 away give 5 + 3 = 8.
constexpr float kExtraDistance = 3;
// Added to the measured distance to an opponent before the cap, so the throw carries past the
// opponent's position unless the limit cuts it short.
constexpr float kOpponentReach = 2;

// Drops the depth coordinate, so throw distances are measured in the plane of the level only.
Vec2 positionOf(const Ref<Node>& node) {
    return node->position().xy();
}

}  // namespace

// Needs a non-null agent. A keyboard player in trackpad mode counts as pad aiming too, and so aims
// by target and target image instead of by mouse.
bool InvDatabase::padAiming() const {
    return agent->controllerType != "Keyboard" || gc->sessionDataBig->trackpadMode;
}

// Puts a freshly spawned item into its flying state, and both throws call it before aiming.
// Continuous collision detection keeps a fast body from passing through a thin collider between
// two physics steps.
void InvDatabase::launch(const Ref<Item>& flying) {
    flying->beingThrown = true;
    flying->canHitOwner = false;
    flying->node()->setLayer(Layer::FlyingItem);
    flying->rb->setContinuous(true);
}

// The item is spawned at the thrower's own position, so without these exclusions it would collide
// with the thrower at once. An agent can have two colliders and either may be absent, so each is
// tested by itself. Both throws call this just before Movement::Throw.
void InvDatabase::ignoreThrower(const Ref<Item>& flying) {
    if (agent->myCollider2D) {
        physics::ignoreCollision(flying->myCollider2D, agent->myCollider2D);
    }
    if (agent->agentItemCollider) {
        physics::ignoreCollision(flying->myCollider2D, agent->agentItemCollider);
    }
}

// Throws a record picked on the inventory screen. With gamepadChanges a new record of one piece
// flies and one is subtracted from the stack; otherwise the record passed in flies itself, with
// its whole count. Unlike ThrowWeapon, the strength is the plain aiming distance, with no cap by
// throwDistance.
void InvDatabase::ThrowItem(Shared<InvItem> item, bool gamepadChanges) {
    if (!agent) {
        return;
    }
    takeOffEverywhere(item);
    if (agent->agentHitboxScript) {
        agent->agentHitboxScript->prevDir = "X";
        agent->agentHitboxScript->MustRefresh();
    }
    Shared<InvItem> flyingRecord = item;
    if (gamepadChanges) {
        // A separate record is needed because setting the count to 1 on the shared one would
        // change the stack still in the inventory. From a stack of 5, one piece flies and a
        // subtraction of 1 is asked for. The toolbar slot of -1 marks the flying piece as having
        // no place on the toolbar.
        flyingRecord = makeShared<InvItem>();
        flyingRecord->invItemCount = 1;
        flyingRecord->invItemName = item->invItemName;
        flyingRecord->contents = item->contents;
        flyingRecord->itemType = item->itemType;
        flyingRecord->isWeapon = item->isWeapon;
        flyingRecord->autoSortToolbarSlot = -1;
        flyingRecord->SetupDetails(true);
        const Ref<InvInterface> screen = screenOf(agent);
        // The record the screen notes as thrown takes precedence over the argument; without a
        // screen or such a record, the argument's own stack is reduced.
        SubtractFromItemCount(screen && screen->thrownItem ? screen->thrownItem : item, 1, true);
    }
    const Ref<Item> flying = gc->spawnerMain->SpawnItem(tr->position(), flyingRecord);
    // Stands before the null test, so the money check also runs when no item was spawned.
    MoneyCheck();
    if (!flying) {
        return;
    }
    flying->owner = agent;
    flying->thrower = agent;
    flying->throwerReal = agent;
    launch(flying);

    // Stays 0 when nothing supplies a distance: for a player without a target image or camera, and
    // for every agent that is not a player, whose item is only turned toward the opponent.
    float strength = 0;
    if (agent->isPlayer != 0) {
        // Direction and strength come from two different objects here: the target gives the
        // direction, the target image the distance. An image 3 across and 4 up from the thrower
        // gives a strength of 5.
        if (padAiming()) {
            if (agent->target) {
                flying->movement->RotateToObjectOffset(agent->target->node());
            }
            if (agent->targetImage) {
                strength = (positionOf(agent->targetImage->node()) - positionOf(tr)).length();
            }
        } else if (agent->agentCamera) {
            flying->movement->RotateToMouse(agent->agentCamera);
            strength = agent->movement->GetDistanceMouse(tr, agent->agentCamera);
        }
    } else if (agent->opponent) {
        flying->movement->RotateToObject(Ref<PlayfieldObject>(agent->opponent));
    }
    ignoreThrower(flying);
    flying->movement->Throw(strength);
    if (agent->melee) {
        agent->melee->Throw();
    }
    if (agent->isPlayer != 0 && agent->interactionHelper) {
        agent->interactionHelper->justThrewItem = true;
    }
    if (flyingRecord->itemType == "WeaponThrown") {
        flying->ThrowAsWeapon();
    }
}

// Common way out of ThrowWeapon when a throw can't be completed: the agent ends up carrying
// nothing, with the lamp on the held sprite off and the fist in hand. It returns an empty
// reference so that callers can return its result directly. The caller must have checked the
// agent.
Ref<Item> InvDatabase::abandonThrow() {
    agent->hoistingObject = {};
    agent->isHoisting = false;
    if (agent->agentHitboxScript && agent->agentHitboxScript->heldItem2TR) {
        if (const Ref<Node> lamp = agent->agentHitboxScript->heldItem2TR->find("LampLight")) {
            lamp->setActive(false);
        }
    }
    EquipWeapon(fist, false);
    return {};
}

// Spawns and arms the item on the server, then takes the piece from the stack or lets go of the
// carried object, then aims and releases. Count and hoisting state change on clients too, but
// there the result is empty even when the throw succeeded. Failures while spawning or arming
// return before any count is reduced.
Ref<Item> InvDatabase::ThrowWeapon(bool /*gamepadChanges*/, bool specialAbility, float clientDist,
                                   std::string thrownItemName) {
    if (!agent) {
        return {};
    }
    const Shared<InvItem> thrown = specialAbility ? equippedSpecialAbility : equippedWeapon;
    if (!thrown) {
        return {};
    }
    const bool tossing = thrown->invItemName == "TossItem";
    Ref<Item> flying;
    float limit = 0;
    if (gc->serverPlayer) {
        // A name passed in decides what flies and how far it may go, while the count, the extra
        // distance and the choice between throwing and putting down still follow the record in
        // hand.
        if (!thrownItemName.empty()) {
            const Shared<InvItem> sent = InvItem::Create(thrownItemName, 1);
            limit = static_cast<float>(sent->throwDistance);
            flying = gc->spawnerMain->SpawnItemWeapon(tr->position(), sent, agent->hoistingObject, agent);
            if (!flying) {
                logError("ThrowWeapon Safeguard 3");
                EquipWeapon(fist, false);
                return {};
            }
        } else if (tossing && !agent->hoistingObject) {
            logError("ThrowWeapon Safeguard 1");
            agent->isHoisting = false;
            EquipWeapon(fist, false);
            return {};
        } else {
            limit = static_cast<float>(thrown->throwDistance);
            flying = gc->spawnerMain->SpawnItemWeapon(tr->position(), thrown, agent->hoistingObject, agent);
            if (!flying) {
                logError("ThrowWeapon Safeguard 4");
                return abandonThrow();
            }
        }
        const bool armed = guarded("ThrowWeapon Safeguard 5", [&] {
            flying->thrower = flying->owner;
            flying->throwerReal = flying->owner;
            launch(flying);
        });
        // The item already exists in the level at this point, so it must be destroyed before the
        // throw is given up.
        if (!armed) {
            flying->DestroyMe(true);
            return abandonThrow();
        }
    }

    bool noMoreLeft = false;
    bool puttingDown = false;
    // A TossItem stands for the carried object, so its count is not reduced here. With a count
    // below 2 the object is let go; with 2 or more the item still flies, but the agent goes on
    // hoisting.
    if (!tossing) {
        noMoreLeft = takeOneThrown(thrown);
    } else if (thrown->invItemCount < 2) {
        puttingDown = true;
        if (!putDownCarried(thrown, flying)) {
            if (flying) {
                flying->DestroyMe(true);
            }
            return abandonThrow();
        }
    }
    // Something being put down gets the extra distance regardless of its record's throwExtraDist.
    if (gc->serverPlayer && flying) {
        aimFlight(flying, limit, clientDist, puttingDown || thrown->throwExtraDist);
    }
    // Runs on clients as well, and only after the count was examined, because it is told whether
    // the last piece has gone.
    if (agent->melee) {
        agent->melee->Throw(noMoreLeft, thrown);
    }
    // Once the object has left the hands, the weapon held before it comes back. Its equipped flag
    // is cleared before EquipWeapon is called. If a TossItem is still in hand afterwards, the fist
    // replaces it, since there is no object left to toss.
    if (puttingDown) {
        if (lastEquippedWeapon) {
            lastEquippedWeapon->equipped = false;
        }
        EquipWeapon(lastEquippedWeapon, false);
        if (isNamed(equippedWeapon, "TossItem")) {
            logError("ThrowWeapon Safeguard 2");
            EquipWeapon(fist, false);
        }
    }
    return flying;
}

/// Takes one off the stack in hand. Returns whether that was the last one.
bool InvDatabase::takeOneThrown(const Shared<InvItem>& thrown) {
    // Tested before the subtraction: a count of 1 is the last piece, while a count of 2 leaves one
    // and returns false.
    const bool last = thrown->invItemCount < 2;
    if (last) {
        gc->spawnerMain->SpawnStatusText(agent, "OutOfAmmo", thrown->invItemName, {.textDB = "Item"});
        // The marker of an arsonist who is not a player goes with the last MolotovCocktail. The
        // server destroys its own marker, and in multiplayer names the agent by its net ID so that
        // the marker can be removed elsewhere.
        if (gc->serverPlayer && agent->isPlayer == 0 && agent->arsonist && thrown->invItemName == "MolotovCocktail") {
            if (agent->nonQuestObjectMarker) {
                destroy(agent->nonQuestObjectMarker->node());
            }
            if (gc->multiplayerMode && gc->playerAgent && gc->playerAgent->objectMult) {
                gc->playerAgent->objectMult->RpcDestroyQuestMarker(agent->objectNetID);
            }
        }
        // A client has shown the text on its own screen only, so for a player it also passes the
        // message on through the network object.
        if (!gc->serverPlayer && agent->isPlayer != 0 && agent->objectMultPlayfield) {
            agent->objectMultPlayfield->SpawnStatusText("OutOfAmmo", thrown->invItemName, "Item", agent->objectNetID,
                                                        "", "");
        }
    }
    SubtractFromItemCount(thrown, 1, true);
    return last;
}

// Hands the carried object over to the flying item and clears the hoisting state. Clients do only
// the clearing and the change of sprite, as they have no flying item. A false result makes
// ThrowWeapon destroy the item and abandon the throw.
bool InvDatabase::putDownCarried(const Shared<InvItem>& thrown, const Ref<Item>& flying) {
    return guarded("ThrowWeapon Safeguard 6", [&] {
        // Kept in a local because the agent's reference is emptied below.
        const Ref<ObjectReal> carried = agent->hoistingObject;
        if (gc->serverPlayer && flying) {
            flying->hasItemObject = true;
            flying->mouseable = false;
            flying->itemObject = carried;
        }
        agent->hoistingObject = {};
        agent->isHoisting = false;
        const Ref<AgentHitbox> body = agent->agentHitboxScript;
        if (body && body->heldItem2TR) {
            if (const Ref<Node> lamp = body->heldItem2TR->find("LampLight")) {
                lamp->setActive(false);
            }
        }
        if (body && body->heldItem2) {
            body->heldItem2->setSprite(gc->spawnerMain->itemSprites->get(thrown->spriteName));
        }
        if (gc->serverPlayer && flying && thrown->particleSystem) {
            // Read before the change of parent and written back after it, so the effect keeps its
            // offset relative to the flying item.
            const Vec3 local = thrown->particleSystem->node()->localPosition();
            thrown->particleSystem->node()->setParent(flying->node(), Keep::Local);
            thrown->particleSystem->node()->setLocalPosition(local);
            thrown->particleSystem->node()->setLocalRotation(0);
        }
    });
}

// Chooses direction and distance by who is throwing, then caps the distance at the limit. With a
// limit of 5, an opponent 2 away gives 2 + 2 = 4, and one 6 away gives 8, cut to 5. Where no
// branch sets a distance, the full limit is used.
void InvDatabase::aimFlight(const Ref<Item>& flying, float limit, float clientDist, bool extra) {
    const Ref<Movement> mover = flying->movement;
    float distance = limit;
    // The server has no mouse or pad of a remote player to read, so it relies on the distance
    // passed in and on the attack position held by the melee part.
    const bool remotePlayer = agent->isPlayer != 0 && !agent->localPlayer;
    if (agent->isPlayer == 0) {
        if (agent->opponent) {
            mover->RotateToObjectOffsetTr(agent->opponent->node());
            distance = (positionOf(agent->opponent->node()) - positionOf(tr)).length() + kOpponentReach;
        } else if (agent->oma && agent->oma->mindControlled()) {
            flying->node()->setRotation(agent->node()->rotation() - 90);
        }
    } else if (remotePlayer) {
        if (agent->melee) {
            mover->RotateToPositionOffsetTr(agent->melee->attackPosition);
        }
        distance = clientDist;
    } else if (padAiming()) {
        // Without a target to attack toward, the gun's pad angle sets the direction and the
        // distance stays at the limit, even if a target image exists.
        const bool aimed = agent->target && agent->target->AttackTowardTarget();
        if (aimed) {
            flying->node()->setRotation(agent->target->node()->rotation());
        } else if (agent->gun) {
            flying->node()->setRotation(agent->gun->FindWeaponAngleGamepad() - 90);
        }
        if (aimed && agent->targetImage) {
            distance = (positionOf(agent->targetImage->node()) - positionOf(tr)).length();
        }
    } else if (agent->agentCamera) {
        mover->RotateToMouseTr(agent->agentCamera);
        distance = agent->movement->GetDistanceMouse(tr, agent->agentCamera);
    }
    // The cap comes first and the extra after it; the other way round, a throw already at its
    // limit would gain nothing.
    const float strength = std::min(limit, distance) + (extra ? kExtraDistance : 0);
    ignoreThrower(flying);
    mover->Throw(strength);
}

}  // namespace gorvanth
