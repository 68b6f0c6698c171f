// Teleporting: at once, or by vanishing for 1.2 s and reappearing, with the followers brought along.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/player_indicator.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/screens/fader.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Half a second out of sight before the move and 0.7 s after it make up the full teleport.
constexpr float kVanishTime = 0.5F;
constexpr float kReturnTime = 0.7F;
// Measured from where the leader stands when bringFollowers runs; a follower exactly at this
// distance still counts as near.
constexpr float kFollowerReach = 6;
constexpr float kIndicatorTime = 3;
/// The search for a free spot beside a taken one goes round it in rings this far apart, a little more than the
/// clearance, as far as the last ring.
constexpr float kBesideStep = 0.5F;
// Four rings reach out to a distance of 2. They hold 8, 16, 24 and 32 spots, 80 in all, because
// the count per ring grows with the radius and so keeps the gaps between neighbouring spots about
// equal.
constexpr int kBesideRings = 4;
constexpr int kSpotsPerRing = 8;
/// The step along the way from a taken spot to one beside it at which a wall between them is looked for.
constexpr float kWallProbeStep = 0.16F;

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

/// A wait of so much real time, however fast the game runs; a paused game waits that long in game time.
Wait realTimeWait(float duration) {
    // seconds() runs on game time, so the duration is scaled to cancel that: at half speed 0.5 s
    // becomes 0.25 game seconds, which last 0.5 real ones. The scale is read once, and a change
    // during the wait is not followed.
    const float scale = Time::timeScale();
    return seconds(scale == 0 ? duration : duration * scale);
}

// Empty when the agent has no GUI, so callers test the result instead of checking mainGUI
// themselves.
Ref<InvInterface> inventoryScreen(const Agent& agent) {
    return agent.mainGUI ? agent.mainGUI->invInterface : Ref<InvInterface>();
}

/// What a local player holds up on the inventory screen goes away when it leaves.
void putAwayHeldItems(const Agent& agent) {
    if (const Ref<InvInterface> screen = inventoryScreen(agent)) {
        screen->HideTarget();
        if (agent.controllerType == "Keyboard") {
            screen->PutDraggedItemBack();
        } else {
            screen->HideThrownItem();
        }
    }
}

/// A courier's package does not survive a teleport.
void breakCourierPackage(Agent& agent) {
    // Without a package nothing happens. Otherwise the item is destroyed and a single broken one
    // takes its place, dropped if it cannot be added.
    const Shared<InvItem> package = agent.inventory->FindItem("CourierPackage");
    if (!package) {
        return;
    }
    agent.inventory->DestroyItem(package);
    auto broken = makeShared<InvItem>();
    broken->invItemName = "CourierPackageBroken";
    broken->SetupDetails(false);
    broken->invItemCount = 1;
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "CourierPackageBreak");
    gc->spawnerMain->SpawnStatusText(Ref<PlayfieldObject>(&agent), "OutOfAmmo", "CourierPackage", {.textDB = "Item"});
    // Pickup sounds are off just around the add, so that the replacement does not sound like a
    // find. They have to be turned on again afterwards, or later pickups would stay silent.
    agent.inventory->DontPlayPickupSounds(true);
    agent.inventory->AddItemOrDrop(broken);
    agent.inventory->DontPlayPickupSounds(false);
}

/// Followers close by, or guarding this agent, come along through their own teleports.
void bringFollowers(Agent& leader, Vec3 position) {
    const Vec2 from = leader.tr->position().xy();
    for (const Ref<Agent>& follower : gc->agentList) {
        // Skips the leader, the dead and anyone employed by somebody else.
        if (follower == Ref<Agent>(&leader) || follower->dead() || follower->employer != Ref<Agent>(&leader)) {
            continue;
        }
        const bool near = distance(follower->tr->position().xy(), from) <= kFollowerReach;
        if (!near && !follower->oma->bodyGuarded()) {
            continue;
        }
        // A follower busy with a job other than "Follow" stays behind, even when it is near or
        // guarding.
        if (follower->mostRecentGoalCode == goalType::DoJob && !follower->job.empty() && follower->job != "Follow") {
            continue;
        }
        const Vec2 spot = gc->tileInfo->FindLocationNearLocation(
            position.xy(), {}, 0.32F, 1.28F, {.accountForObstacles = true, .notInside = true, .teleporting = true});
        // Passing true for bringOthers lets a follower bring its own followers in turn. Each of
        // them vanishes and returns with its own delay, even if the leader moved at once.
        follower->Teleport(Vec3(spot), true, false);
    }
}

/// Where the other players of the floor stand, or land when they are on their way there (out of sight, they pass for
/// dead meanwhile). A room server's own player hides out of play, and ghosts and the dead take no room.
List<Vec2> spotsOfOtherPlayers(const Agent& agent) {
    List<Vec2> taken;
    for (const Ref<Agent>& other : gc->playerAgentList) {
        if (!other || other.get() == &agent || other->ghost || RoomServer::IsServerPlayer(*other)) {
            continue;
        }
        // The landing spot is looked at before dead(), because a vanished player passes for dead
        // and would be skipped. Two players sent to one place in quick succession thus still avoid
        // each other.
        if (other->teleportLandingSpot) {
            taken.add(*other->teleportLandingSpot);
        } else if (!other->dead()) {
            taken.add(other->tr->position().xy());
        }
    }
    return taken;
}

// A spot at exactly the clearance distance is clear, and so is any spot when the list is empty.
bool clearOf(Vec2 spot, const List<Vec2>& taken) {
    for (const Vec2 other : taken) {
        if (distance(spot, other) < Agent::kPlayerClearance) {
            return false;
        }
    }
    return true;
}

/// No wall stands on the way from one spot to the other, so that the spot beside is on the same side.
bool sameSide(Vec2 from, Vec2 to) {
    // Adding one keeps the count above zero, even for two equal spots, and the real step below the
    // probe length: a distance of 0.5 gives 4 steps of 0.125.
    const int steps = static_cast<int>(distance(from, to) / kWallProbeStep) + 1;
    // Starts at 1, so the end of the way is tested but its start is not; a place without a tile
    // counts as a wall.
    for (int step = 1; step <= steps; ++step) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(lerp(from, to, static_cast<float>(step) / steps));
        if (!tile || tile->wallMaterial != wallMaterialType::None) {
            return false;
        }
    }
    return true;
}

/// The frame waits and the wait of a teleport step; local co-op and online players wait in real time.
Routine teleportWait(bool playerTogether, float duration) {
    // The two frames are extra to the real-time wait. Everyone else simply waits in game time.
    if (playerTogether) {
        co_await nextFrame();
        co_await nextFrame();
        co_await realTimeWait(duration);
    } else {
        co_await seconds(duration);
    }
}

void logTeleportEnd(const Agent& agent, std::string_view heading) {
    const Ref<PlayerControl> control = gc->playerControl;
    // isPlayer counts from 1 and the array from 0, so this must be called for players only.
    logInfo("{}{}{}{} - {} - {}", heading, agent.debugName(), control->cantPressGameplayButtonsP[agent.isPlayer - 1],
            control->cantPressGameplayButtons, agent.teleporting, agent.dead());
}

}  // namespace

// Ignored once the level is finished for this agent or while another teleport is under way. The
// immediate form has moved the agent by the time it returns; the other one only starts Teleport2,
// so the agent is still at its old place after the call.
void Agent::Teleport(Vec3 position, bool bringOthers, bool immediate) {
    if (finishedLevel || finishedLevelImmediate || finishedLevelImmediateMult || teleporting) {
        return;
    }
    // Our departure from the exact spot: players sent to one place all stood stacked on one tile, so a player lands
    // beside the others instead. The game that moves the player picks the spot; a copy goes where that game sends it.
    if (isPlayer != 0 && (!gc->multiplayerMode || localPlayer)) {
        // Done before either branch, so that the move, the reserved landing spot, the message to
        // other games and the followers all use the same corrected place. Non-players go exactly
        // where they are sent.
        position = Vec3(LandingSpotBesidePlayers(position.xy()), position.z);
    }
    if (immediate) {
        if (!toiletTeleporting) {
            gc->audioHandler->Play(this, "Spawn");
        }
        // The effect is shown twice, once at the old place and once at the new, which is why the
        // position is set between the two calls. A toilet teleport leaves out only the first
        // sound.
        SpawnParticleEffect("Spawn", tr->position());
        tr->setPositionXY(position.xy());
        // Clears the old motion, so that the agent does not drift or charge on from its new place.
        rigidBody2D->setVelocity({});
        movement->StopChargingForward();
        SetBitingAgent({});
        gc->audioHandler->Play(this, "Spawn");
        SpawnParticleEffect("Spawn", tr->position());
        gc->tileInfo->DirtyWalls();
        putAwayHeldItems(*this);
    } else {
        // Reserves the destination for the time the agent is out of sight; spotsOfOtherPlayers
        // reads it, and TeleportReturnEffects releases it.
        teleportLandingSpot = position.xy();
        if (isLocalPlayer(*this)) {
            mainGUI->HideEverything();
            worldSpaceGUI->HideEverything();
            if (const Ref<InvInterface> screen = inventoryScreen(*this)) {
                screen->HideTarget();
                screen->HideDraggedItem();
            }
        }
        if (!gc->multiplayerMode) {
            // With a single game running there is nobody to decide between, so the routine simply
            // starts.
            start(Teleport2(position), "Teleport2");
        } else if ((isPlayer == 0 && gc->serverPlayer) || (isPlayer != 0 && localPlayer)) {
            // In multiplayer the server moves the non-players and each game its own player. The
            // message carries both the destination and the present position, which Teleport2
            // changes only after the vanishing wait.
            objectMult->Teleport(position, tr->position(), bringOthers, enteringBuilding);
            start(Teleport2(position), "Teleport2");
        } else {
            logInfo("<color=red>{0} Entered this place !!!! did nothing!!!!</color>", debugName());
        }
    }
    if (isLocalPlayer(*this)) {
        breakCourierPackage(*this);
    }
    relationships->StopAgentsUnderMindControl();
    // Only the server brings followers along, since it is the one that moves non-players.
    if (bringOthers && gc->serverPlayer) {
        bringFollowers(*this, position);
    }
}

// Returns the wanted spot itself when no other player is too close. Otherwise it tries rings of
// growing radius, so that the player lands as near to it as the rings allow.
Vec2 Agent::LandingSpotBesidePlayers(Vec2 spot) const {
    const List<Vec2> taken = spotsOfOtherPlayers(*this);
    if (clearOf(spot, taken)) {
        return spot;
    }
    // Indoors is acceptable only if the wanted spot is indoors too, so a player sent outside does
    // not end up in a building.
    const NearLocationOptions free{
        .accountForObstacles = true, .notInside = !gc->tileInfo->IsIndoors(spot), .teleporting = true};
    for (int ring = 1; ring <= kBesideRings; ++ring) {
        const float reach = kBesideStep * static_cast<float>(ring);
        const int count = kSpotsPerRing * ring;
        for (int index = 0; index < count; ++index) {
            // Spreads the spots evenly round the circle: the first ring has 8, 45 degrees apart at
            // a distance of 0.5, the second 16 at a distance of 1.
            const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
            const Vec2 beside = spot + reach * Vec2(std::cos(angle), std::sin(angle));
            // The distance check runs first and spares the tile lookups for spots that another
            // player already takes.
            if (clearOf(beside, taken) && sameSide(spot, beside) && gc->tileInfo->IsFreeNearSpot(beside, {}, free)) {
                return beside;
            }
        }
    }
    // With all 80 spots ruled out the player lands on the wanted one after all; standing close
    // together is preferred to not arriving.
    return spot;
}

// The delayed teleport from start to end: vanish, wait, move unseen, wait again, reappear. The
// state that TeleportEffects sets up is undone by TeleportReturnEffects, so a path that leaves
// between them leaves the agent hidden.
Routine Agent::Teleport2(Vec3 position) {
    logInfo("Teleport");
    TeleportEffects(tr->position());
    const bool together = isPlayer != 0 && (gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode);
    co_await teleportWait(together, kVanishTime);

    // Disabled once more after the wait, so that a hitbox switched on in the meantime is not
    // carried to the new place.
    melee->meleeHitbox->SetDisabled();
    tr->setPositionXY(position.xy());
    if (gc->loadComplete && gc->localCoop()) {
        start(DisplayPlayerIndicator(kIndicatorTime), "DisplayPlayerIndicator");
    }
    co_await teleportWait(isPlayer != 0 && (gc->coopMode || gc->multiplayerMode), kReturnTime);

    justTeleported = false;
    if (gc->streamingWorld && gc->coopMode) {
        const auto streaming = [] {
            const Ref<Fader> fader = gc->mainGUI->faderP1Real;
            return fader && (fader->fadingOutStreaming || fader->fadedOutStreaming || fader->fadingInStreaming);
        };
        // While the first player's screen is fading for streaming, the return is held back so that
        // the agent does not reappear behind the fade. The wait after it is counted from the end
        // of the fade.
        co_await until([streaming] { return !streaming(); });
        co_await nextFrame();
        co_await nextFrame();
        co_await realTimeWait(kReturnTime);
    }
    // The level may have ended during the waits. The agent then does not reappear, and only its
    // reserved spot is given up, so that others no longer keep clear of it.
    if (finishedLevel) {
        teleportLandingSpot.reset();
        co_return;
    }
    TeleportReturnEffects(position);
    if (isLocalPlayer(*this)) {
        RemoveTypicalCantPressGameplayButtons();
    }
    start(TeleportEndFailSafe(), "TeleportEndFailSafe");

    // A teleporting first player passes for dead, so that case is left out; otherwise the second
    // player would take its part in the minimap step for the length of a teleport.
    const bool firstPlayerAway =
        gc->playerAgent && (gc->playerAgent->dead() || gc->playerAgent->ghost) && !gc->playerAgent->teleporting;
    if (localPlayer && !teleporting && (isPlayer == 1 || (isPlayer == 2 && firstPlayerAway))) {
        co_await seconds(2);
        mainGUI->HideMinimap(true);
    }
    // Wakes the non-player whose brain TeleportEffects switched off. Its goals were cleared there,
    // so it starts over instead of resuming an old plan.
    if (isPlayer == 0) {
        brainUpdate->activeNextUpdate = true;
        SetBrainActive(true);
        AgentOnCamera();
        AgentLateUpdate();
    }
    // Another teleport may have begun during the two seconds above; its flag must then stay set.
    if (!teleporting) {
        justTeleportedLonger = false;
    }
}

// Takes the agent out of play without moving it: motion, goals, held items and the sight others
// have of it all end here. The position is used only for the effect and for the message to other
// games.
void Agent::TeleportEffects(Vec3 position) {
    if (gc->multiplayerMode) {
        objectMult->TeleportEffects(position);
    }
    Say("");
    if (!toiletTeleporting) {
        gc->audioHandler->Play(this, "Spawn");
    }
    SpawnParticleEffect("Spawn", position);

    rigidBody2D->setVelocity({});
    movement->StopChargingForward();
    if (stateIndicator) {
        stateIndicator->StateIndicatorDisappear();
    }
    gc->tileInfo->DirtyWalls();
    if (const Ref<InvInterface> screen = inventoryScreen(*this)) {
        screen->justClosedInterface = false;
        screen->justPressedInteract = false;
    }
    // A path planned from the old place would lead nowhere useful from the new one.
    pathing = 0;
    movement->PathStop();

    if (isPlayer == 0 && gc->serverPlayer) {
        SetBrainActive(false);
        // The goal's subgoals are removed and the goal is ended before the list is cleared, so
        // that its own clean-up still runs. An empty list is skipped, because there is no first
        // entry to read.
        if (!brain->Goals.empty()) {
            const Shared<Goal> goal = brain->Goals[0];
            brain->RemoveAllSubgoals(goal);
            goal->Terminate();
        }
        brain->Goals.clear();
        inCombat = false;
        inFleeCombat = false;
    } else if (isLocalPlayer(*this)) {
        putAwayHeldItems(*this);
    }

    agentHitboxScript->wholeBodyMode = 0;
    agentCollider->setEnabled(false);
    statusEffects->Disappear();
    rigidBody2D->setKinematic(false);
    if (isLocalPlayer(*this)) {
        if (const Ref<InvInterface> screen = inventoryScreen(*this)) {
            screen->PutDraggedItemBack();
        }
    }
    // Sight is stored with the one who sees, so every other agent's relationship to this one has
    // to be changed. Left alone, they would still count it as visible at its old place.
    for (const Ref<Agent>& other : gc->agentList) {
        if (other == Ref<Agent>(this)) {
            continue;
        }
        if (const Shared<Relationship> relationship = other->relationships->GetRelationship(this)) {
            relationship->hasLOS = false;
            relationship->hasLOS360 = false;
        }
    }

    // Borrows the state of a fresh death for the vanishing. The flags are set before
    // JustDiedChange is started, so that the routine finds them in place.
    justDied = true;
    justDied2 = true;
    statusEffects->start(statusEffects->JustDiedChange(), "JustDiedChange");
    gun->gunContainer2Tr->setLocalPosition({});
    if (gun->visibleGun) {
        gun->HideGun();
    }
    statusEffects->ExitBox(false);
    statusEffects->RemoveInvisibleLimited();
    melee->meleeHitbox->SetDisabled();
    // These two, fakeDead and teleporting are taken back together in TeleportReturnEffects; a new
    // flag set here needs its counterpart there.
    bulletsCanPass = true;
    meleeCanPass = true;
    fakeDead = true;
    agentSpriteTransform->setActive(true);
    // From here on a second Teleport call on this agent is turned away until the return clears the
    // flag.
    teleporting = true;
    // Outlasts teleporting: it is cleared at the very end of Teleport2, after the two-second
    // minimap delay where there is one.
    justTeleportedLonger = true;
}

// Expects the agent to stand at its destination already, because the water check reads the tile
// under its present position.
void Agent::TeleportReturnEffects(Vec3 position) {
    // The player now stands there itself, so others can go by its real position again.
    teleportLandingSpot.reset();
    if (gc->multiplayerMode) {
        objectMult->TeleportReturnEffects(position);
    }
    if (toiletTeleporting) {
        gc->audioHandler->Play(this, "ToiletTeleportOut");
        // Cleared after choosing the sound, so that it holds for one teleport only.
        toiletTeleporting = false;
    } else {
        gc->audioHandler->Play(this, "Spawn");
    }
    SpawnParticleEffect("Spawn", position);
    if (stateIndicator) {
        stateIndicator->StateIndicatorReappear();
    }
    gc->tileInfo->DirtyWalls();
    // Hits land again from here, before the agent is shown.
    bulletsCanPass = false;
    meleeCanPass = false;
    statusEffects->Reappear();
    gun->setEnabled(true);
    melee->setEnabled(true);
    bodyVanished = false;
    agentHitboxScript->wholeBodyMode = 1;
    agentHitboxScript->wholeBodyContainer->setLocalScale({1, 1, 1});
    if (isPlayer != 0) {
        tr->setRotation(270);
    }
    fakeDead = false;
    teleporting = false;
    // Whatever the agent was in the middle of at the old place, such as a trip, a jump, a fall
    // into a hole or being over a wall, must not go on at the new one.
    UnTrip();
    UnJump();
    overHole = false;
    movement->SetPhysics("Normal");
    setFellInHole(false);
    fellInHoleLocal = false;
    fellInHoleWhileDead = false;
    overWall = false;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(tr->position().xy());
    // Arriving on a water tile does not pass through the usual walk into it, so the body is put in
    // the water here; a missing tile counts as dry.
    if (tile && tile->water) {
        agentHitboxScript->EnterWater(false);
    }
}

// Clears leftovers for a local player, so that no lock taken before or during the teleport keeps
// the controls blocked. justEndedTeleport stays set for two frames, for every agent.
Routine Agent::TeleportEndFailSafe() {
    justEndedTeleport = true;
    melee->meleeHitbox->SetDisabled();
    co_await nextFrame();
    const bool local = isLocalPlayer(*this);
    if (local) {
        // Sets each known reason back to 0. A new reason that can be pending during a teleport has
        // to join this list.
        for (const char* reason : {"Teleport", "Trip", "Jump", "FellInHole", "Charge", "Bite", "Frozen", "Electrocuted",
                                   "Dizzy", "DizzyB", "All"}) {
            gc->playerControl->SetCantPressGameplayButtons(reason, 0, isPlayer - 1);
        }
        teleporting = false;
    }
    co_await nextFrame();
    justEndedTeleport = false;
    if (!local) {
        co_return;
    }
    // Three entries on successive frames show whether a lock or a flag comes back shortly after
    // the clean-up.
    logTeleportEnd(*this, "Teleport End 1: ");
    co_await nextFrame();
    logTeleportEnd(*this, "Teleport End 2: ");
    co_await nextFrame();
    logTeleportEnd(*this, "Teleport End 3: ");
}

// Moves this player beside another at once. In two-player co-op that is the partner; otherwise it
// is the player asked for, then the first one alive, then any other. With nobody found, or without
// an indicator, nothing happens.
void Agent::TeleportToOtherPlayer(Ref<Agent> specificPlayer) {
    Ref<Agent> other;
    if (gc->coopMode) {
        other = isPlayer == 2 ? gc->playerAgent : gc->playerAgent2;
    } else if (gc->fourPlayerMode || gc->multiplayerMode) {
        other = specificPlayer;
        const Vec2 here = tr->position().xy();
        const auto firstPlayer = [&](bool mustBeAlive) {
            for (const Ref<Agent>& player : gc->playerAgentList) {
                // A room server's own player is never in play: nobody is brought beside where it was left.
                if (player == Ref<Agent>(this) || distance(player->tr->position().xy(), here) >= 9999 ||
                    RoomServer::IsServerPlayer(*player)) {
                    continue;
                }
                if (!mustBeAlive || (!player->dead() && !player->ghost)) {
                    return player;
                }
            }
            return Ref<Agent>();
        };
        if (!other) {
            other = firstPlayer(true);
        }
        // Second round: dead players and ghosts are accepted too, so that there is still somebody
        // to go to when nobody is alive.
        if (!other) {
            other = firstPlayer(false);
        }
    }
    if (!other || !playerIndicator) {
        return;
    }
    playerIndicator->tr->setPosition(tr->position() + Vec3(0, 0.64F, 0));
    const Vec2 spot = gc->tileInfo->FindLocationNearLocation(other->tr->position().xy(), other, 0.32F, 0.96F,
                                                             {.accountForObstacles = true, .teleporting = true});
    // Goes at once and without followers. Teleport may shift the spot once more to keep the
    // clearance from other players.
    Teleport(Vec3(spot), false, true);
    if (gc->loadComplete) {
        start(DisplayPlayerIndicator(kIndicatorTime), "DisplayPlayerIndicator");
    }
}

// Waits a tenth of a second before showing the indicator; the move itself has to be done by the
// caller.
Routine Agent::JustTeleportedToOtherPlayer() {
    co_await seconds(0.1F);
    start(DisplayPlayerIndicator(kIndicatorTime), "DisplayPlayerIndicator");
}

}  // namespace gorvanth
