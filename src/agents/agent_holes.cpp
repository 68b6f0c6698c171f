// What becomes of an agent 1.5 s after it falls into a hole: players and guarded people come back hurt on safe
// ground, everyone else dies down there and leaves its keys by the nearest living player.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/furniture/trap_door.h"
#include "world/tiles/hole.h"
#include "world/tiles/switch_floor.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kFallTime = 1.5F;
// Where the search for the nearest player starts: one at this distance or beyond is not found.
constexpr float kFarAway = 9999;

// Negative because ChangeHealth takes a signed change: the fall costs 30, or 15 under the
// challenge.
float fallDamage() {
    return gc->hasChallenge("LowHealth") ? -15.0F : -30.0F;
}

/// The fall's damage, on an agent that is still alive.
void hurtByFall(Agent& agent, bool canTakeHealth) {
    // The cause is written before the damage, so it is already in place if the fall kills. An
    // agent at 0 or below keeps its earlier cause of death.
    if (agent.health > 0) {
        agent.deathMethod = "FellInHole";
        agent.deathKiller = "Self";
    }
    if (canTakeHealth) {
        agent.statusEffects->ChangeHealth(fallDamage());
    }
}

/// The living player nearest to a point; player 1 when none is alive.
Ref<Agent> nearestLivingPlayer(Vec2 point) {
    // Player 1 is the fallback from the start, so the dead and the ghosts can be skipped freely.
    // At equal distance, the player earlier in the list stays.
    Ref<Agent> nearest = gc->playerAgent;
    float best = 1000000;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player->dead() || player->ghost) {
            continue;
        }
        const float away = distance(player->tr->position().xy(), point);
        if (away < best) {
            best = away;
            nearest = player;
        }
    }
    return nearest;
}

/// The body, colliders and looks that a returning agent gets back, dead or alive.
void restoreBody(Agent& agent) {
    agent.bulletsCanPass = false;
    agent.meleeCanPass = false;
    // A kinematic body isn't moved by forces, so this must be undone before the agent can be
    // pushed around again.
    agent.rigidBody2D->setKinematic(false);
    agent.EnableBody();
    const Ref<AgentHitbox> hitbox = agent.agentHitboxScript;
    // The fall hid the container that holds the body; the body alone would come back unseen.
    agent.agentSpriteContainer->setActive(true);
    agent.agentSpriteTransform->setActive(true);
    // The separate whole-body figure is switched off while the ordinary body is switched on, so
    // the two don't show together.
    hitbox->wholeBodyGo->setActive(false);
    hitbox->shadowGO->setActive(true);
    if (agent.lightReal) {
        agent.lightReal->node()->setActive(true);
    }
}

// Comes after enableWeapons on both return paths, so the melee weapon comes back without a live
// hitbox.
void finishBodyReturn(Agent& agent) {
    agent.bodyVanished = false;
    agent.agentHitboxScript->wholeBodyContainer->setLocalScale({1, 1, 1});
    agent.melee->meleeHitbox->SetDisabled();
}

void enableWeapons(Agent& agent) {
    agent.gun->setEnabled(true);
    agent.melee->setEnabled(true);
}

// Either source is enough: the tile's own flag or an overlapping "Hole". A missing tile alone is
// not a hole.
bool isHoleAt(Vec2 point) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(point);
    return (tile && tile->hole) || gc->tileInfo->IsOverlapping(point, "Hole");
}

/// Puts a returning agent on the safe ground it last stood on, or near it when that is a hole too.
void placeOnSafeGround(Agent& agent, bool emptyMechRule) {
    const Vec3 landing = agent.mostRecentLandPos2;
    const bool hole = isHoleAt(landing.xy());
    const NearLocationOptions options{.accountForObstacles = true};
    // An empty mech whose last landing place is still the default Vec3, with a hole there, has no
    // ground of its own to return to, so it goes near the closest player instead. Dead players
    // count as well here.
    if (emptyMechRule && agent.mechEmpty && landing == Vec3() && hole) {
        Ref<Agent> nearest;
        float best = kFarAway;
        for (const Ref<Agent>& player : gc->playerAgentList) {
            const float away = distance(player->tr->position().xy(), agent.tr->position().xy());
            if (away < best) {
                best = away;
                nearest = player;
            }
        }
        // With no player in range the agent stays where it is, since this branch returns either
        // way.
        if (nearest) {
            agent.tr->setPositionXY(gc->tileInfo->FindLocationNearLocation(nearest->tr->position().xy(),
                                                                           Ref<Agent>(&agent), 2, 5, options));
        }
        return;
    }
    if (hole) {
        agent.tr->setPositionXY(
            gc->tileInfo->FindLocationNearLocation(landing.xy(), Ref<Agent>(&agent), 2, 5, options));
    } else {
        agent.tr->setPositionXY(landing.xy());
    }
}

/// Shuts the trap doors of the hole once nobody is falling through it any more.
void closeTrapDoors(Ref<Hole> hole, Ref<TrapDoor> trapDoor) {
    if (!hole || !trapDoor) {
        return;
    }
    guarded("Trap Door FellInHole Error", trapDoor, [&] {
        // Counts on AgentFell having already taken its agent off the count. With two falling, the
        // first leaves 1 and closes nothing; the second leaves 0 and shuts the doors.
        if (hole->agentsInHole != 0) {
            return;
        }
        if (gc->serverPlayer) {
            // The server closes the open doors among the traps on this door's switch floor.
            for (const Ref<ObjectReal>& trap : trapDoor->switchFloor->myTraps) {
                const Ref<TrapDoor> door = trap->get<TrapDoor>();
                if (door && door->opened) {
                    door->CloseTrapDoor();
                }
            }
            return;
        }
        // A client goes through the whole object list instead and closes each trap door that it
        // finds open.
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            const Ref<TrapDoor> door = object->get<TrapDoor>();
            if (object->objectName() == "TrapDoor" && door && door->opened) {
                door->CloseTrapDoor();
            }
        }
    });
}

// Called after the agent has been placed, so the effect and the sound come from its new spot.
void finishReturn(Agent& agent, bool canTakeHealth) {
    if (canTakeHealth) {
        agent.SpawnParticleEffect("Spawn", agent.tr->position());
        gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "SpawnOnClients");
    }
}

/// The keys, key cards and safe combinations of an agent that is gone for good.
void dropKeys(Agent& agent) {
    for (const Shared<InvItem>& item : agent.inventory->InvItemList) {
        // Empty slots are passed over, as is anything that isn't one of these three kinds.
        if (!item || !oneOf(item->invItemName, {"Key", "KeyCard", "SafeCombination"})) {
            continue;
        }
        const Ref<Agent> player = nearestLivingPlayer(agent.tr->position().xy());
        const Vec2 spot = gc->tileInfo->FindLocationNearLocation(player->tr->position().xy(), player, 0.32F, 0.96F,
                                                                 {.accountForObstacles = true});
        const Ref<Item> dropped = gc->spawnerMain->SpawnItem(Vec3(spot), item);
        // Spawning can yield nothing; the remaining keys are still tried.
        if (!dropped) {
            continue;
        }
        dropped->SetCantPickUp(false);
        gc->spawnerMain->SpawnParticleEffect("Spawn", dropped->tr->position());
        gc->audioHandler->Play(dropped, "Spawn");
        // The routine is started on the item, not on the dead agent that dropped it.
        dropped->start(dropped->EnableCollidersAgain(), "EnableCollidersAgain");
    }
}

}  // namespace

// A client trusts its own local flag for its own player; in all other cases the shared flag
// answers. Code that ends a fall therefore has to clear both.
bool Agent::FellInHole() const {
    return !gc->serverPlayer && localPlayer ? fellInHoleLocal : fellInHole();
}

void Agent::SetOverHole(bool isOver) {
    overHole = isOver;
}

void Agent::EnableColliderIfPossible() {
    // The server acts for its own player and for NPCs, a client only for its own player. For any
    // other agent nothing happens, and the collider is never switched off here.
    const bool simulatedHere = gc->serverPlayer ? localPlayer || isPlayer == 0 : localPlayer;
    if (simulatedHere) {
        agentCollider->setEnabled(true);
    }
}

// Waits out the fall and then takes one of three ways: a player's return, an NPC's return, or
// death in the hole. Flags and health may change during the wait, so the way is chosen only
// afterwards.
Routine Agent::AgentFell(Ref<Hole> hole, Ref<TrapDoor> trapDoor) {
    if (isPlayer != 0) {
        logInfo("AgentFell: {} - {}", debugName(), health);
    }
    // False only for an agent that was already at 0 or below and has resurrect set. It is then
    // spared the damage and the return effects. Taken before the wait, so it describes the agent
    // as it fell.
    const bool canTakeHealth = !(health <= 0 && resurrect);
    co_await seconds(kFallTime);
    if (hole) {
        // Must come before closeTrapDoors, which shuts the doors only when the count has reached
        // 0.
        hole->agentsInHole -= 1;
    }

    const bool npcReturns = isPlayer == 0 && (oma->bodyGuarded() || mechEmpty) && !finishedLevel;
    const bool playerReturns = isPlayer != 0 && !finishedLevel;
    if (playerReturns) {
        logInfo("AgentFell2: {} - {}", debugName(), health);
        hurtByFall(*this, canTakeHealth);
        fakeDead = false;
        // A ghost's fall flags are cleared ahead of the exit below, which would otherwise leave a
        // ghost without health marked as fallen.
        if (ghost) {
            overHole = false;
            setFellInHole(false);
            fellInHoleLocal = false;
            fellInHoleWhileDead = false;
        }
        // A player without health stays down unless in a filled mech, and nobody returns once the
        // game is over. The body has not been restored at this point.
        if ((health <= 0 && !mechFilled) || (gc->questNotification && gc->questNotification->gameIsOver)) {
            co_return;
        }
        restoreBody(*this);
        if (isPlayer != 0 && (gc->localCoop() || gc->multiplayerMode) && playerIdentifier) {
            playerIdentifier->setActive(true);
        }
        enableWeapons(*this);
        // Also reached by a filled mech without health, which is handled further down once it
        // stands on the ground.
        setDead(false);
        finishBodyReturn(*this);
        SetOverHole(false);
        setFellInHole(false);
        fellInHoleLocal = false;
        movement->SetPhysics("Normal");
        closeTrapDoors(hole, trapDoor);
        placeOnSafeGround(*this, false);
        // Only a mech gets here without health. The server starts the change back itself and then
        // calls the "Dead" ability; a client calls only the "StartDead" one.
        if (mechFilled && health <= 0) {
            if (gc->serverPlayer) {
                statusEffects->MechTransformBackStart(true);
                objectMult->SpecialAbility("MechTransformBackDead", {});
            } else {
                objectMult->SpecialAbility("MechTransformBackStartDead", {});
            }
        }
        finishReturn(*this, canTakeHealth);
        co_return;
    }
    if (npcReturns) {
        if (gc->multiplayerMode) {
            objectMult->RpcFellInHoleReturnNPC();
        }
        // The damage comes before the return, because FellInHoleReturnNPC looks at the health that
        // is left to choose between living and dead.
        hurtByFall(*this, canTakeHealth);
        FellInHoleReturnNPC();
        closeTrapDoors(hole, trapDoor);
        placeOnSafeGround(*this, true);
        finishReturn(*this, canTakeHealth);
        co_return;
    }

    // An agent whose node is already inactive is left as it is: no death is set and no keys are
    // dropped.
    if (!node()->activeInHierarchy()) {
        co_return;
    }
    justHitByAgent2 = lastHitByAgent;
    if (health > 0) {
        deathMethod = "FellInHole";
        deathKiller = "Self";
        // Goes well past zero: at 50 health the change is -250, which taken in full leaves -200.
        statusEffects->ChangeHealth(-(health + 200));
    }
    fakeDead = false;
    setDead(true);
    const Ref<AgentHitbox> hitbox = agentHitboxScript;
    // Each animated part is optional, and its whole node is hidden, not just the animator stopped.
    for (const Ref<Animator>& part : {hitbox->headAnim, hitbox->bodyAnim, hitbox->armsAnim, hitbox->legsAnim}) {
        if (part) {
            part->node()->setActive(false);
        }
    }
    if (hitbox->body) {
        hitbox->body->node()->setActive(false);
    }
    if (butlerBot) {
        // The old bot leaves the list before its replacement is spawned.
        gc->butlerBotList.remove(Ref<Agent>(this));
        gc->spawnerMain->SpawnButlerBot();
    }
    dropKeys(*this);
}

// Gives an NPC its body back whether or not it survived. Only a living one gets its weapons and
// loses the dead mark; the fall flags are cleared in every case, and placing it is left to
// AgentFell.
void Agent::FellInHoleReturnNPC() {
    fakeDead = false;
    restoreBody(*this);
    if (health > 0) {
        enableWeapons(*this);
        setDead(false);
    } else if (resurrect) {
        // An NPC that died but may resurrect is marked for it here; one without resurrect comes
        // back as a body and stays dead.
        quickResurrect = true;
    }
    finishBodyReturn(*this);
    overHole = false;
    setFellInHole(false);
    fellInHoleLocal = false;
    fellInHoleWhileDead = false;
}

}  // namespace gorvanth
