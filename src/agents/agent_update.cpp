// An agent's work each frame and each physics step: timers, hazards underfoot, ghosts kept in bounds, the highlights
// of objects on which a player could use an item, the jump and water looks, wall smashing and walking.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

constexpr float kButlerPatience = 20;
constexpr float kWerewolfReach = 9;
constexpr float kGhostLeash = 13.44F;
constexpr float kBreakSpeed = Consts::objectBreakSpeed;
constexpr float kChargePush = 54;
constexpr float kGhostBoundsHigh = 104;
constexpr float kGhostBoundsLow = -3;

// The last step may take a timer slightly below zero, so timers are tested with "> 0" and not
// compared with 0.
void countDown(float& timer) {
    if (timer > 0) {
        timer -= Time::deltaTime();
    }
}

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

/// What an inventory holds, each record marked with the slot it holds, beyond the slots at -1.
List<Shared<InvItem>> heldRecords(const InvDatabase& inventory) {
    List<Shared<InvItem>> held;
    for (int slot = 0; slot < inventory.InvItemList.size(); ++slot) {
        if (!inventory.InvItemList[slot]->IsEmpty()) {
            inventory.InvItemList[slot]->slotNum = slot;
            held.add(inventory.InvItemList[slot]);
        }
    }
    for (const Shared<InvItem>& item : inventory.failsafeItemList) {
        item->slotNum = -1;
        held.add(item);
    }
    return held;
}

/// A copy of another peer's player that came before this peer knew it for a player was set up as one of the floor's
/// people, without its character's kit, and the player's choice of character came before the copy did: it takes up
/// its character now, as that choice would have made it.
void takeUpMissedCharacter(Agent& agent) {
    // Applies only on a client, to its copy of somebody else's player. The server and a machine's
    // own player leave here.
    if (gc->serverPlayer || agent.isPlayer <= 0 || agent.localPlayer || !agent.inventory) {
        return;
    }
    // Runs before the test for an owed kit, so a head piece is dealt with even when no kit is
    // owed.
    agent.inventory->CarryOwedHeadPiece();
    if (!agent.inventory->OwesCopyKit() || agent.agentName().empty() || !gc->loadCompleteEarly || agent.dead()) {
        return;
    }
    agent.inventory->TakeAPlayersSlots();
    // A copy that has taken the server's word of what the player holds on this floor keeps that, and the health it
    // was told, and not the kit and the health that its character gives it.
    const bool told = agent.objectMult && agent.objectMult->serversPlayerInventoryFloor == gc->sessionDataBig->curLevel;
    List<Shared<InvItem>> held;
    const float health = agent.health;
    const float healthMax = agent.healthMax;
    // The held items are noted before TransformAgent runs, since the character's own kit would
    // otherwise take their place.
    if (told) {
        held = heldRecords(*agent.inventory);
    }
    // The flag is raised only around the transformation, so that call alone sees it.
    agent.justStartedGameClient = true;
    gc->spawnerMain->TransformAgent(Ref<Agent>(&agent), agent.agentName());
    agent.justStartedGameClient = false;
    agent.inventory->SettleCopyKit();
    if (told) {
        agent.inventory->TakeServersRecords(held);
        agent.healthMax = healthMax;
        agent.health = health;
    }
}

void multiplayerBookkeeping(Agent& agent) {
    const float dt = Time::deltaTime();
    if (RoomServer::IsServerPlayer(agent)) {
        RoomServer::KeepOutOfSight(agent);
    }
    if (agent.isPlayer <= 0) {
        // Either outcome ends this case: a coloured agent gets an isPlayer above 0, and an
        // uncoloured one gets another name. The branch is therefore not entered again on the next
        // frame.
        if (!gc->serverPlayer && agent.node()->name == "PlayerrX") {
            if (agent.playerColor() != 0) {
                if (!gc->playerAgentList.contains(Ref<Agent>(&agent))) {
                    gc->playerAgentList.add(Ref<Agent>(&agent));
                }
                agent.isPlayer = 99;
                agent.start(agent.WaitToGetNewClientInfo(), "WaitToGetNewClientInfo");
            } else {
                agent.node()->name = fmt::format("{} ({})", agent.agentName(), agent.objectNetID);
            }
        }
        // For an agent steered by a player on another machine, the server judges walking by the
        // distance covered: 0.01 in 0.02 s is a speed of 0.5, above the 0.1 limit. The test of dt
        // keeps a paused frame from dividing by zero.
        if (gc->serverPlayer && agent.oma->mindControlled() && agent.mindControlAgent &&
            !agent.mindControlAgent->localPlayer && dt > 0) {
            const float moved = distance(agent.tr->position().xy(), agent.previousPositionMindControlled.xy());
            agent.walking = moved / dt > 0.1F;
        }
    } else if (agent.node()->name == "PlayerrX" && agent.playerUniqueNum() != 0) {
        // Once the unique number has arrived it replaces the placeholder, so number 3 becomes
        // "Playerr3".
        agent.node()->name = "Playerr" + std::to_string(agent.playerUniqueNum());
    }
    takeUpMissedCharacter(agent);
}

/// A butler robot that has not cleaned for 20 s calls a replacement and leaves.
bool replaceIdleButler(Agent& agent) {
    agent.timeSinceCleaned += Time::deltaTime();
    // The flag keeps one robot from calling more than one replacement, and a robot that has fallen
    // or disappeared calls none.
    if (agent.timeSinceCleaned <= kButlerPatience || agent.spawnedAnotherButlerBot || agent.fellInHole() ||
        agent.disappeared()) {
        return false;
    }
    gc->spawnerMain->SpawnButlerBot();
    agent.spawnedAnotherButlerBot = true;
    agent.SpawnParticleEffect("Spawn", agent.tr->position());
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "SpawnOnClients");
    agent.DestroyMe(true);
    // True tells AgentUpdate to stop at once, since the agent has just been destroyed.
    return true;
}

// Shows the sign over local, living players who have the trait, and repeats it faster the closer
// the agent is.
void warnOfWerewolf(Agent& agent) {
    if (!agent.oma->secretWerewolf() || agent.dead() || agent.transforming || gc->cinematic || agent.zombified) {
        return;
    }
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (!player->statusEffects->hasTrait("WerewolfAwareness") || !player->localPlayer || player->dead() ||
            player->ghost) {
            continue;
        }
        agent.timeSinceWerewolfAlert += Time::deltaTime();
        const float away = distance(player->tr->position().xy(), agent.tr->position().xy());
        // The wait is a third of the distance, but at least half a second: 2 s at a distance of 6,
        // and 0.5 s at a distance of 1. The reach of 9 keeps it below 3 s.
        if (away < kWerewolfReach && agent.timeSinceWerewolfAlert >= clamp(away / 3, 0.5F, 5.0F)) {
            gc->spawnerMain->SpawnStateIndicator(player, "WerewolfAwareness");
            agent.timeSinceWerewolfAlert = 0;
        }
    }
}

void stayIndoors(Agent& agent) {
    if (!agent.retreatIndoorsCheck || gc->tileInfo->IsIndoors(agent.tr->position().xy(), false)) {
        return;
    }
    // Once the retreat has taken hold, a fleeing agent is sent back to its starting position, and
    // its path is worked out anew for that goal.
    agent.RetreatIndoors();
    if (agent.mostRecentGoalCode == goalType::FleeDanger && agent.retreatedIndoors) {
        agent.SetFinalDestPosition(Vec3(agent.startingPosition()));
        agent.pathfindingAI->rePath = true;
    }
}

/// Spilled ooze hurts 3 a second, and sends non-players running indoors.
void oozeUnderfoot(Agent& agent) {
    const Shared<TileData> tile = agent.curTileData;
    if (!tile || !tile->spillOoze) {
        // Off the ooze, an agent that has retreated keeps running until it is indoors.
        if (agent.retreatedIndoors) {
            agent.tempRun = !gc->tileInfo->IsIndoors(agent.tr->position().xy(), false);
        }
        // The time is still above zero only on the first frame off the ooze, so the run started
        // there is ended once.
        if (agent.oozeTime > 0) {
            agent.tempRun = false;
        }
        agent.oozeTime = 0;
        return;
    }
    // Each victim is handled on one machine: the server takes the non-players and its own player,
    // and a client takes only its own player. Otherwise the damage would be dealt several times.
    const bool affected = !agent.ghost && !agent.disappeared() && !agent.preventStatusEffects && !agent.jumped &&
                          (agent.isPlayer == 0 || agent.localPlayer) && (gc->serverPlayer || agent.localPlayer);
    if (!affected) {
        return;
    }
    agent.oozeTime += Time::deltaTime();
    if (agent.isPlayer == 0 && gc->serverPlayer) {
        agent.tempRun = true;
        agent.agentActive = true;
        const bool homeIndoors = agent.startingChunk() != 0 && gc->tileInfo->IsIndoors(agent.startingPosition(), false);
        if (!homeIndoors) {
            // Agents whose starting place is already indoors are not sent looking for shelter.
            agent.RetreatIndoors();
        }
    }
    // Damage falls each time more than a second has built up, and the clock then starts again from
    // zero.
    if (agent.oozeTime <= 1) {
        return;
    }
    // The last attackers are cleared and the cause of death is written before the health changes,
    // because this very tick may kill the agent and the death should count for the ooze.
    agent.lastHitByAgent = {};
    agent.justHitByAgent2 = {};
    if (!agent.dead()) {
        agent.deathMethod = "Ooze";
        agent.deathKiller = "Nature";
    }
    agent.statusEffects->ChangeHealth(gc->hasChallenge("LowHealth") ? -1.0F : -3.0F);
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "WithdrawalDamage");
    agent.oozeTime = 0;
}

void endHologram(Agent& agent) {
    agent.hologramTime -= Time::deltaTime();
    if (agent.hologramTime > 0 || agent.dead()) {
        return;
    }
    // Being dead makes the test above return on later frames, so the hologram vanishes only once
    // although its time keeps falling.
    agent.setDead(true);
    agent.statusEffects->Disappear();
    if (gc->multiplayerMode) {
        agent.objectMult->Disappear();
    }
    agent.SpawnParticleEffect("Spawn", agent.tr->position());
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "SpawnOnClients");
}

void keepGhostInBounds(Agent& agent) {
    // The server goes by the flag in oma, the other machines by the agent's own field.
    const bool ghost = gc->serverPlayer ? agent.oma->ghost() : agent.ghost;
    if (ghost) {
        const float size = gc->loadLevel->levelSizePixels;
        Vec3 position = agent.tr->position();
        position.x = clamp(position.x, 0.0F, size);
        position.y = clamp(position.y, 0.0F, size);
        // The position is written only when the clamp has changed it, so a ghost inside the level
        // is not touched.
        if (position != agent.tr->position()) {
            agent.tr->setPosition(position);
        }
    }
    if (!agent.ghost || agent.isPlayer < 1) {
        return;
    }
    if (gc->coopMode) {
        const Ref<Agent> other = agent.isPlayer == 2 ? gc->playerAgent : gc->playerAgent2;
        // A ghost more than 13.44 from its partner is brought back to it, unless one of the two
        // has already finished the level.
        if (other && distance(other->tr->position().xy(), agent.tr->position().xy()) > kGhostLeash &&
            !agent.finishedLevel && !other->finishedLevel) {
            agent.TeleportToOtherPlayer();
        }
    }
    const Vec3 at = agent.tr->position();
    if (at.x > kGhostBoundsHigh || at.x < kGhostBoundsLow || at.y > kGhostBoundsHigh || at.y < kGhostBoundsLow) {
        agent.TeleportToOtherPlayer();
    }
}

/// The player slot lists of the usable-item check, by player number.
List<Shared<InvItem>>& previousSlots(Agent& agent, int player) {
    switch (player) {
        case 2:
            return agent.prevItemList2;
        case 3:
            return agent.prevItemList3;
        case 4:
            return agent.prevItemList4;
        default:
            return agent.prevItemList;
    }
}

Ref<Agent> playerOf(int number) {
    switch (number) {
        case 2:
            return gc->playerAgent2;
        case 3:
            return gc->playerAgent3;
        case 4:
            return gc->playerAgent4;
        default:
            return gc->playerAgent;
    }
}

int highlightedPlayers() {
    if (gc->fourPlayerMode) {
        return 4;
    }
    return gc->coopMode ? 2 : 1;
}

// A slot past the end or without an item gives an empty name, so lists of different lengths can be
// compared slot by slot.
std::string slotName(const List<Shared<InvItem>>& slots, int index) {
    return index < slots.size() && slots[index] ? slots[index]->invItemName : std::string();
}

/// Scans one player's slots for items the object accepts, and marks the object's view slot.
/// Most objects take no item, so their name is read only once one is found usable.
bool markUsableItems(ObjectReal& object, ObjectSprite& sprite, Agent& player, int view) {
    bool any = false;
    bool door = false;
    bool safe = false;
    // By index, which spares a copy of each item's handle: the player's items are asked of every object on the floor.
    const List<Shared<InvItem>>& items = player.inventory->InvItemList;
    for (int index = 0; index < items.size(); ++index) {
        const Shared<InvItem>& item = items[index];
        if (!item || !object.playerHasUsableItem(item)) {
            continue;
        }
        if (!any) {
            door = object.objectName() == "Door";
            safe = object.objectName() == "Safe";
        }
        any = true;
        sprite.useWithItem[view] = true;
        // One usable item settles the matter for other objects. Doors and safes search on, because
        // a key or a combination further back earns the second mark.
        if (!door && !safe) {
            break;
        }
        if ((door && item->isKey) || (safe && item->isSafeCombination)) {
            sprite.useWithItemB[view] = true;
            break;
        }
    }
    return any;
}

void switchOffStaleHighlight(ObjectSprite& sprite, int view) {
    if (sprite.curShader[view] == "UseWithItem" || sprite.curShader[view] == "UseWithItemB") {
        sprite.curShader[view] = "Off";
        sprite.mustRefreshColor = true;
        sprite.RefreshRenderer();
    }
}

void checkObject(ObjectReal& object) {
    const Ref<ObjectSprite> sprite = object.objectSprite;
    // Objects that are burning, destroyed or in use keep their marks as they are.
    if (!sprite || object.destroyed() || object.fire || object.interactingAgent) {
        return;
    }
    // View 0 belongs to player 1, and view 1 is shared by the other local players. Both are
    // cleared first, since the scan only ever sets marks.
    for (int view = 0; view < 2; ++view) {
        sprite->useWithItem[view] = false;
        sprite->useWithItemB[view] = false;
    }
    bool any = gc->playerAgent && markUsableItems(object, *sprite, *gc->playerAgent, 0);
    if (gc->localCoop()) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player->isPlayer != 1) {
                // The scan stands before "|| any" on purpose: the other way round, a first hit
                // would skip the marks of the players after it.
                any = markUsableItems(object, *sprite, *player, 1) || any;
            }
        }
    }
    if (any) {
        return;
    }
    switchOffStaleHighlight(*sprite, 0);
    if (gc->localCoop()) {
        switchOffStaleHighlight(*sprite, 1);
    }
    if (gc->fourPlayerMode) {
        switchOffStaleHighlight(*sprite, 2);
        switchOffStaleHighlight(*sprite, 3);
    }
}

void refillPreviousSlots(Agent& agent) {
    for (int number = 1; number <= highlightedPlayers(); ++number) {
        const Ref<Agent> player = playerOf(number);
        previousSlots(agent, number) = player ? player->inventory->InvItemList : List<Shared<InvItem>>();
    }
}

/// Keeps the highlights of the objects on which a player could use a carried item up to date.
void usableItemHighlights(Agent& agent) {
    // An empty list is taken as the first run, so the lists are filled and a full check is asked
    // for.
    if (agent.prevItemList.empty()) {
        refillPreviousSlots(agent);
        agent.checkUseWithItemsAgain = true;
    }
    const List<Shared<InvItem>>& slots = agent.inventory->InvItemList;
    for (int index = 0; index < slots.size(); ++index) {
        for (int number = 1; number <= highlightedPlayers(); ++number) {
            const Ref<Agent> player = playerOf(number);
            // Only names are compared, so a change in an item's count does not start a new check.
            if (player &&
                slotName(player->inventory->InvItemList, index) != slotName(previousSlots(agent, number), index)) {
                agent.checkUseWithItemsAgain = true;
            }
        }
    }
    List<Ref<ObjectReal>> examined;
    // A full pass over the floor's objects is made only after a change of items or, on a client,
    // when the glow is marked dirty. Otherwise only the listed objects are examined, and on a
    // quiet frame none.
    if (gc->multiplayerMode && !gc->serverPlayer && agent.glowDirty) {
        examined = gc->objectRealList;
        agent.checkUseWithItemsAgain = true;
    } else if (agent.checkUseWithItemsAgain) {
        examined = gc->objectRealList;
    } else if (!agent.objectRealCheckList.empty()) {
        examined = agent.objectRealCheckList;
        agent.checkUseWithItemsAgain = true;
    }
    for (const Ref<ObjectReal>& object : examined) {
        if (object) {
            checkObject(*object);
        }
    }
    agent.objectRealCheckList.clear();
    agent.checkUseWithItemsAgain = false;
    agent.glowDirty = false;
    // The lists are refilled after the check, so the next frame compares with what was just
    // examined.
    refillPreviousSlots(agent);
}

// Takes the synced angle only for agents turned by another machine. The server does so for remote
// players. A client does so for agents other than its own player, but once clientControlling is
// set only for players.
void networkRotation(Agent& agent) {
    bool turned = false;
    if (gc->serverPlayer) {
        turned = agent.isPlayer != 0 && !agent.localPlayer;
    } else if (!agent.localPlayer) {
        turned = !gc->clientControlling || agent.isPlayer != 0;
    }
    if (turned) {
        agent.rigidBody2D->setRotation(Movement::FindRotationFromByte(agent.syncAngle()));
    }
}

void jumpAndWaterLooks(Agent& agent) {
    const Ref<AgentHitbox> hitbox = agent.agentHitboxScript;
    // A jump is handled first and returns, so the water looks are left alone while the agent is in
    // the air.
    if (agent.jumped) {
        agent.agentSpriteAnimator->setEnabled(true);
        agent.agentSpriteAnimator->play(agent.stomping ? "AgentSpriteStomp" : "AgentSpriteJump");
        return;
    }
    // The active mask serves as the memory of being in water, so entering and leaving normally run
    // once per change and not each frame.
    const bool maskShown = agent.depthMask && agent.depthMask->activeSelf();
    if (agent.underWater()) {
        if (!maskShown) {
            hitbox->EnterWater();
        } else if (gc->multiplayerMode && agent.onCamera && agent.agentSpriteAnimator->isInState("AgentSpriteNoAnim")) {
            hitbox->EnterWater(false);
        }
    } else if (maskShown) {
        hitbox->ExitWater();
    }
}

/// Leaves smash mode: back on the agent layer, the detector off, and its colliders put back in a moment.
void leaveSmashMode(Agent& agent) {
    agent.node()->setLayer(Layer::Agent);
    agent.wallDestroyDetector->DisableIfPossible();
    agent.start(agent.wallDestroyDetector->RevertWallDestroyDetector(false), "RevertWallDestroyDetector");
}

// Runs each physics step. An agent that is bouncy or charging may break walls: the detector looks
// for hits, and the agent then enters or leaves smash mode by its speed.
void smashWalls(Agent& agent) {
    const Ref<WallDestroyDetector> detector = agent.wallDestroyDetector;
    if (!detector) {
        return;
    }
    const bool onSmashLayer = agent.node()->layer() == Layer::SmashingAgent;
    if (!agent.bouncy && !agent.chargingForward) {
        if (onSmashLayer) {
            leaveSmashMode(agent);
        }
        return;
    }
    const Vec2 velocity = agent.rigidBody2D->velocity();
    agent.curWallDestroyVelocity = velocity;
    const float speed = velocity.length();
    const float threshold = kBreakSpeed - static_cast<float>(detector->breakSpeedModifier);
    // Earlier speeds count as well, because a body that has just hit a wall has already lost the
    // speed it hit with. A larger modifier lowers the speed needed.
    if (speed > threshold || detector->previousMagnitude > threshold ||
        detector->previousPreviousMagnitude > threshold || detector->revertingMagnitude > threshold) {
        detector->RaycastCollisions();
    }
    // The agent's previousPosition still holds the last step here, as AgentFixedUpdate renews it
    // only after this function.
    detector->previousPreviousPosition = Vec3(agent.previousPosition);
    detector->previousPosition = agent.tr->position();

    // Entering the mode uses the unmodified break speed. A charge counts at any speed, while a
    // special lunge never does.
    if ((speed > kBreakSpeed || agent.chargingForward) && !(agent.melee && agent.melee->specialLunge)) {
        // A wall that stopped the agent keeps it out of smash mode until it slows down, when the
        // branch below clears the flag.
        if (detector->wallsStop) {
            leaveSmashMode(agent);
            return;
        }
        if (!agent.testingNewWallDestroy) {
            agent.node()->setLayer(Layer::SmashingAgent);
        }
        agent.wallDestroyDetectorCollider->setEnabled(true);
        if (const Ref<RigidBody> detectorBody = detector->get<RigidBody>()) {
            detectorBody->setSimulated(true);
        }
        if (detector->mySmallerDetectorCollider) {
            detector->mySmallerDetectorCollider->setEnabled(true);
        }
        const bool remote = gc->serverPlayer ? agent.isPlayer != 0 && !agent.localPlayer : !agent.localPlayer;
        if (agent.recentlyKnockedBack > 0 && remote) {
            agent.agentCollider->setEnabled(true);
        }
        // Continuous collision keeps a fast body from passing through a thin wall between two
        // steps.
        agent.rigidBody2D->setContinuous(true);
    } else if (detector->wallsStop || onSmashLayer || agent.wallDestroyDetectorCollider->enabled()) {
        detector->wallsStop = false;
        leaveSmashMode(agent);
    }
}

}  // namespace

// Shared state comes first, so the steps below see this frame's player number and walking flag.
// Two steps can destroy the agent, and both return at once.
void Agent::AgentUpdate() {
    if (gc->multiplayerMode) {
        multiplayerBookkeeping(*this);
        if (gc->serverPlayer) {
            if (walking != multWalking()) {
                setMultWalking(walking);
            }
            // An empty mech goes away when the player it is tied to is no longer in the list.
            if (mechEmpty && mechTiedToPlayer != 0) {
                bool found = false;
                for (const Ref<Agent>& player : gc->playerAgentList) {
                    found = found || player->isPlayer == mechTiedToPlayer;
                }
                if (!found) {
                    DestroyMe(true);
                    return;
                }
            }
        } else if (!localPlayer && (playerColor() != 0 || !gc->clientControlling)) {
            walking = multWalking();
        }
    }

    const float dt = Time::deltaTime();
    timeSinceSpawn += dt;
    // Zero still counts down, so a pause that has run out rests below zero.
    if (pause >= 0) {
        pause -= dt;
    }
    countDown(recentlyKnockedBack);
    countDown(cantShowHealthBar);
    if (investigatingCrime) {
        crimeInvestigationTime += dt;
    }
    countDown(justKnocked);
    countDown(fireChunkTime);

    // Read once, before the hazards: an agent that the ooze kills in this frame is treated as dead
    // further down only from the next frame.
    const bool isDead = dead();
    if (gc->serverPlayer && needArsonist > 0) {
        ArsonistSelectionUpdate();
    }
    if (gc->serverPlayer && oma->bodyGuarded() && employer && !gc->loadLevel->LevelContainsMayor() &&
        !employer->dead() && !isDead) {
        BodyguardedUpdate();
    }
    if (gc->serverPlayer && butlerBot && replaceIdleButler(*this)) {
        return;
    }
    warnOfWerewolf(*this);
    stayIndoors(*this);
    oozeUnderfoot(*this);
    if (inCombatRecentlyTime > 0) {
        inCombatRecentlyTime -= dt;
    }
    if (inCombatRecentlyTime <= 0) {
        inCombatRecently = false;
    }
    if (gc->serverPlayer && hologram) {
        endHologram(*this);
    }
    keepGhostInBounds(*this);
    // Only player 1 does this work, as one pass already covers all the local players.
    if (isPlayer == 1 && !gc->objectGlowDisabled) {
        usableItemHighlights(*this);
    }
    if (gc->multiplayerMode) {
        networkRotation(*this);
    }
    if (agentHitboxScript) {
        jumpAndWaterLooks(*this);
    }
    // A body still sliding faster than 4 goes on ignoring items; once it slows, the list is
    // emptied and items can be hit again.
    if (isDead && agentHitboxScript && agentHitboxScript->dontHitItems && rigidBody2D->speed() <= 4) {
        agentHitboxScript->objectList.clear();
        agentHitboxScript->dontHitItems = false;
    }
    if (!setInitialJustHitByAgent) {
        if (!justHitByAgent && gc->dummyAgent) {
            justHitByAgent = gc->dummyAgent;
        }
        setInitialJustHitByAgent = true;
    }
    if (combat->specialAttackTime > 0) {
        statusEffects->HeldSpecialAbility();
    }
}

void Agent::AgentFixedUpdate() {
    const bool isDead = dead();
    // An agent without an active brain does nothing here, except that the newly dead go on for one
    // second.
    if (!brain->active && !(isDead && deadTime < 1)) {
        return;
    }
    if (!ghost) {
        smashWalls(*this);
    }
    // Must come after smashWalls, which still needs the position of the step before.
    previousPosition = tr->position().xy();
    // Dizziness takes the place of normal movement, so the method ends here. Being arrested or
    // bitten comes before it.
    if (!isDead && dizzy && !fakeDead && !frozen && !hasGettingArrestedByAgent && !hasGettingBitByAgent &&
        (gc->serverPlayer || clientOutOfControl)) {
        movement->DizzyMovement();
        return;
    }
    // Dead agents and non-players get no steering here. The one push is for a charging non-player
    // on the server.
    if (isDead || isPlayer == 0) {
        if (isPlayer == 0 && gc->serverPlayer && chargingForward) {
            rigidBody2D->addForce(chargeDirection * kChargePush);
            chargeDirection = tr->right();
        }
    } else if (!fakeDead && isLocalPlayer(*this)) {
        movement->PlayerMovement();
    }
}

void Agent::onCollisionEnter(const Collision& collision) {
    if (!wallDestroyDetector || !collision.collider) {
        return;
    }
    const Ref<RigidBody> detectorBody = wallDestroyDetector->get<RigidBody>();
    // A simulated detector body means that smash mode has switched it on; mind-controlled agents
    // count as well.
    const bool smashing = (detectorBody && detectorBody->simulated()) || oma->mindControlled();
    const std::string& tag = collision.node->tag;
    // Agents already on the smashing layer are left out, so this passes on only the hits of an
    // agent that has not moved to that layer.
    if (smashing && node()->layer() != Layer::SmashingAgent &&
        (tag == "Wall" || tag == "ObjectReal" || tag == "ObjectRealSprite")) {
        wallDestroyDetector->collided(collision.collider, false, true);
    }
}

}  // namespace gorvanth
