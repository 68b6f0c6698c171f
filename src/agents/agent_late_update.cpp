// An agent's after-frame work: the tile under it, water edges and what lakes hold, ice, walls and danger underfoot,
// the placing of its upright body, the relation marker over non-players, and whether it is on screen at all.
#include <array>
#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "world/objects/hazards/water.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// AgentLateUpdate takes the agent's position, refreshes its cached tile when it has moved, and
// then runs a fixed chain of helpers for water, tile hazards, sprite placement, marker and network
// links. The helpers talk through the agent's own fields, mainly curPosLateUpdate and curTileData,
// so one that moves the agent writes the transform and curPosLateUpdate together. The water
// helpers read justLanded and tileState clears it, which fixes their order. AgentOnCamera sets
// onCamera, and several drawing steps are skipped while it is false.
constexpr float kEdge = 0.32F;
constexpr float kDeep = 0.48F;
constexpr float kTile = 0.64F;
constexpr float kShake = 0.04F;
// Counted down with the frame time, so this is in seconds.
constexpr float kMarkerHold = 2;
// Starting value and upper limit of the agent's light alpha, on a scale of 255; nearby lights and
// agents only lower it.
constexpr float kNoAlpha = 96;

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

// A point that yields no tile counts as dry, so to an agent in the water it looks like shore.
bool waterAt(Vec2 point) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(point);
    return tile && tile->water;
}

/// Whether this peer moves the agent itself.
bool movedHere(const Agent& agent) {
    // On the host this is false for a player who sits at another machine, and on a client it is
    // false for non-players.
    return agent.localPlayer || (gc->serverPlayer && agent.isPlayer == 0);
}

// Compares before writing, so a limb already at rest costs no transform change.
void putBack(Ref<Node> part) {
    if (part && (part->localPosition() != Vec3() || part->localRotation() != 0)) {
        part->setLocalPosition({});
        part->setLocalRotation(0);
    }
}

// Brings the water state in line with the tile without any hop. It acts only when underWater() and
// the tile disagree, so EnterWater and ExitWater are not repeated while they match. A ghost player
// skips both calls and has only overHole changed.
void followWaterTile(Agent& agent) {
    const bool ghostPlayer = agent.isPlayer != 0 && agent.ghost;
    const bool onWater = agent.curTileData && agent.curTileData->water;
    const Ref<AgentHitbox> hitbox = agent.agentHitboxScript;
    if (!agent.underWater() && onWater) {
        if (!ghostPlayer) {
            hitbox->EnterWater(!agent.teleporting);
        }
        agent.overHole = true;
    } else if (agent.underWater() && !onWater) {
        if (!ghostPlayer) {
            hitbox->ExitWater();
        }
        agent.overHole = false;
    }
}

/// At a shore the agent hops in or out; right after a landing it is nudged instead.
void hopAtShore(Agent& agent) {
    // The probes use the position of this frame, while the check of the agent's own tile uses the
    // cached curTileData.
    const Vec2 at = agent.curPosLateUpdate;
    const bool in = agent.underWater();
    const bool current = agent.curTileData && agent.curTileData->water;
    struct Edge {
        bool condition;
        Vec2 shift;
    };
    // In the water an edge is a dry probe, on land it is a wet one; either way the shift points
    // away from it, so a nudge keeps the agent on the side where it landed. The order is below,
    // own tile, left, right, and the first match wins. On land at (1.00, 2.00) with water at
    // (1.00, 1.68), the first entry matches and its shift leads to (1.00, 2.32).
    const std::array<Edge, 4> edges =
        in ? std::array<Edge, 4>{Edge{!waterAt(at + Vec2(0, -kDeep)), {0, kEdge}}, Edge{!current, {0, -kEdge}},
                                 Edge{!waterAt(at + Vec2(-kEdge, 0)), {kEdge, 0}},
                                 Edge{!waterAt(at + Vec2(kEdge, 0)), {-kEdge, 0}}}
           : std::array<Edge, 4>{Edge{waterAt(at + Vec2(0, -kEdge)), {0, kEdge}}, Edge{current, {0, -kEdge}},
                                 Edge{waterAt(at + Vec2(-kEdge, 0)), {kEdge, 0}},
                                 Edge{waterAt(at + Vec2(kEdge, 0)), {-kEdge, 0}}};
    for (const Edge& edge : edges) {
        if (!edge.condition) {
            continue;
        }
        // Without this case an agent that came down near the edge would jump again at once. The
        // flag is still set here because tileState clears it later in the same frame.
        if (agent.justLanded) {
            agent.curPosLateUpdate = at + edge.shift;
            // The cached tile is not refreshed here; the new position differs from
            // previousPosTileDataCheck, so the next update that may look up tiles does it.
            agent.tr->setPositionXY(agent.curPosLateUpdate);
        } else {
            agent.Jump();
        }
        return;
    }
}

// Chooses between a hop decided on this peer and simply following the tile. The dead and the plain
// copies on a client follow the tile; the others may hop if they are near or in water and this
// peer has a say over them.
void waterEdges(Agent& agent) {
    const bool nearOrIn = agent.nearWater || agent.underWater();
    bool allowed = nearOrIn && !(agent.isPlayer != 0 && agent.ghost);
    // A non-player controlled by this machine's player counts as handled here, even on a client.
    const bool mindControlledHere =
        agent.oma->mindControlled() && agent.mindControlAgent && agent.mindControlAgent->localPlayer;
    // In multiplayer the host hops another machine's player only during a client battle, and a
    // client hops a foreign agent only in such a battle or under its own mind control. The brain
    // must also be active, a condition that single player does not have.
    if (gc->multiplayerMode) {
        if (gc->serverPlayer && agent.isPlayer != 0 && !agent.localPlayer) {
            allowed = allowed && agent.combat->clientBattle;
        } else if (!gc->serverPlayer && !agent.localPlayer) {
            allowed = allowed && (agent.combat->clientBattle || mindControlledHere);
        }
        allowed = allowed && agent.brain->active;
    }
    // A copy that has already jumped is left out, so followWaterTile does not switch its water
    // state in the middle of the hop.
    const bool remoteCopy =
        !gc->serverPlayer && !agent.localPlayer && !agent.jumped && !agent.combat->clientBattle && !mindControlledHere;
    if (agent.dead() || remoteCopy) {
        followWaterTile(agent);
        return;
    }
    if (allowed && !agent.jumped && !agent.Tripped()) {
        hopAtShore(agent);
    }
}

/// Gives one effect that a lake holds; true when it was given.
bool takeFromWater(Agent& agent, const std::string& effect, bool fromSyringe) {
    // An effect already present is refused, which keeps a lake from adding it again on each frame
    // the agent stays in.
    if (agent.preventStatusEffects || agent.statusEffects->hasStatusEffect(effect)) {
        return false;
    }
    // Only plain effects respect the pause after a recent one; syringe contents go through
    // regardless.
    if (!fromSyringe && agent.recentlyAddedStatusEffect) {
        return false;
    }
    // "BlockDebuffs" stops an effect only if IsAntidoteEffect accepts it. For a syringe it must
    // also be identified already, so an unknown one still takes effect.
    const bool blocked = agent.statusEffects->hasStatusEffect("BlockDebuffs") &&
                         StatusEffects::IsAntidoteEffect(effect) &&
                         (!fromSyringe || gc->syringesIdentified.contains(effect));
    if (blocked) {
        return false;
    }
    // The host passes a plain effect on to the machine that owns the player instead of adding it
    // here, and starts the pause routine on its own copy.
    if (!fromSyringe && gc->serverPlayer && agent.playerColor() != 0 && !agent.localPlayer && agent.objectMult) {
        agent.objectMult->RpcAddStatusEffectSpecial(effect, agent.objectNetID, true, 0, false);
        agent.start(agent.RecentlyAddedStatusEffect(), "RecentlyAddedStatusEffect");
        return true;
    }
    // Needs curTileData and its waterReal to be set; whatTheWaterHolds checks both before it
    // calls.
    agent.statusEffects->AddStatusEffectSpecial(effect, {}, agent.curTileData->waterReal->causerAgent, false);
    return true;
}

void fillWaterPistol(Agent& agent, const std::string& content) {
    if (agent.isPlayer == 0) {
        return;
    }
    const Shared<InvItem> pistol = agent.inventory->FindItem("WaterPistol");
    if (!pistol) {
        return;
    }
    if (agent.localPlayer) {
        // A pistol that already counts as a weapon is left alone, so staying in the lake does not
        // add to it every frame.
        if (!pistol->isWeapon) {
            ItemFunctions::AddToWaterPistol(pistol, Ref<Agent>(&agent), content, true, true);
        }
        return;
    }
    // Another machine's player has its pistol filled by the host, which alone may tell that machine.
    if (!gc->serverPlayer || !gc->multiplayerMode || !agent.objectMult) {
        return;
    }
    // Spaces out the messages, since this is reached every frame in the water. After a send the
    // counter is 1; with 0.25 taken off per call it reaches 0 after four calls and the fifth sends
    // again. A fresh landing sends at once.
    if (agent.fillWaterPistolClientTime <= 0 || agent.justLanded) {
        agent.objectMult->RpcFillWaterPistol(content);
        agent.fillWaterPistolClientTime = 1;
    } else {
        agent.fillWaterPistolClientTime -= Time::deltaTime();
    }
}

// Runs every frame for a living agent in a lake and relies on the checks in takeFromWater and
// fillWaterPistol to keep effects and refills from piling up. Syringe contents are handled before
// plain effects.
void whatTheWaterHolds(Agent& agent) {
    if (agent.dead() || !agent.underWater() || agent.ghost || agent.objectAgent || agent.hologram ||
        !agent.brain->active || !agent.curTileData || !agent.curTileData->waterReal) {
        return;
    }
    const Ref<Water> water = agent.curTileData->waterReal;
    for (const std::string& content : water->syringeContents) {
        // Drinking from the lake, or being spared it by "BlockDebuffs", tells what it holds; an agent shielded from
        // effects, or already under this one, learns nothing.
        if (agent.preventStatusEffects || agent.statusEffects->hasStatusEffect(content)) {
            continue;
        }
        // The result is not looked at: whether the effect was given or blocked, the syringes in
        // this lake are identified next.
        takeFromWater(agent, content, true);
        for (const std::string& name : water->syringeContents) {
            agent.statusEffects->IdentifySyringe(name);
        }
    }
    if (!water->syringeContents.empty()) {
        // Only the first entry of a list goes into the pistol, however many the lake holds.
        fillWaterPistol(agent, water->syringeContents[0]);
    }
    for (const std::string& content : water->effectContents) {
        takeFromWater(agent, content, false);
    }
    if (!water->effectContents.empty()) {
        fillWaterPistol(agent, water->effectContents[0]);
    }
    // Only a lake with nothing in it refills the cannon, back to its initial count.
    if (water->syringeContents.empty() && water->effectContents.empty() && agent.specialAbility == "WaterCannon") {
        if (const Shared<InvItem> cannon = agent.inventory->equippedSpecialAbility) {
            cannon->invItemCount = cannon->initCount;
        }
    }
}

// Counts materials 1 to 5 by their enum value, so reordering wallMaterialType would change which
// walls hold an agent. A destroyed wall is not solid.
bool solidWall(const TileData& tile) {
    const int material = static_cast<int>(tile.wallMaterial);
    return ((material >= 1 && material <= 5) || tile.wallMaterial == wallMaterialType::LockdownWall) &&
           !tile.destroyedWall;
}

/// An agent stuck inside solid wall is put back where it last stood safely.
void rescueFromWall(Agent& agent, const TileData& tile) {
    // Leaving solid wall resets the count, so only an unbroken stay leads to a rescue.
    if (!solidWall(tile)) {
        agent.timeInWall = 0;
        return;
    }
    try {
        const Shared<TileData> below = gc->tileInfo->GetTileData(agent.curPosLateUpdate + Vec2(0, -kTile));
        // With a broken window in the tile below, the agent is neither marked as over a wall nor
        // counted. Row 0 has no tile below it to consider.
        if (tile.posY != 0 && below && below->destroyedWindow) {
            return;
        }
        agent.overWall = true;
        const bool lockdown = tile.wallMaterial == wallMaterialType::LockdownWall;
        // Ghosts may stay in walls without being counted. A lockdown wall counts only while it has
        // just gone up, which is when it can close over someone.
        if (!agent.ghost && (!lockdown || tile.lockdownWallJustWentUp)) {
            agent.timeInWall += 1;
        }
        const float scale = Time::timeScale();
        // Must come before the division below, which a paused game would turn into a division by
        // zero. A zero landing position is taken as none recorded, and moving there would throw
        // the agent to the origin.
        if (scale == 0 || agent.mostRecentLandPosLight2 == Vec3()) {
            return;
        }
        // timeInWall counts updates, not seconds, so the limit grows as time slows: at half speed
        // it is 10 updates instead of 5, and 120 instead of 60 for a border wall.
        const float limit = tile.wallMaterial == wallMaterialType::Border ? 60 / scale : 5 / scale;
        if (static_cast<float>(agent.timeInWall) < limit) {
            return;
        }
        // The agent is moved only when all eight tiles around are walled. A single open, destroyed
        // or absent one ends the rescue, as the agent may get out by itself.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                const Shared<TileData> around =
                    gc->tileInfo->GetTileData(agent.curPosLateUpdate + Vec2(dx * kTile, dy * kTile));
                if (!around || around->wallMaterial == wallMaterialType::None || around->destroyedWall) {
                    return;
                }
            }
        }
        agent.tr->setPositionXY(agent.mostRecentLandPosLight2.xy());
        // Kept equal to the transform, because previousPositionTick is taken from this field later
        // in the same update.
        agent.curPosLateUpdate = agent.mostRecentLandPosLight2.xy();
    } catch (const std::exception&) {
        // A probe beyond the grid leaves the agent where it is.
    }
}

void waterHurtsRobots(Agent& agent, const TileData& tile) {
    // Only the peer that moves the agent deals the damage, so it is not dealt once per machine.
    if (!(agent.copBot || agent.killerRobot || agent.electronic) || !movedHere(agent) || agent.dead() || agent.ghost ||
        agent.jumped || agent.disappeared()) {
        return;
    }
    const bool deep = agent.underWater();
    if (!deep && !tile.spillWater) {
        return;
    }
    // Wet time adds up over the frames and goes back to 0 only after a hit, so damage comes a
    // little over a second of wet time apart.
    agent.timeInWater += Time::deltaTime();
    if (Time::timeScale() == 0 || agent.timeInWater <= 1) {
        return;
    }
    // Clearing the last attackers and naming the cause come before ChangeHealth, so that a fatal
    // hit finds the water, not an earlier opponent, on record.
    agent.lastHitByAgent = {};
    agent.justHitByAgent2 = {};
    if (!agent.dead()) {
        agent.deathMethod = "Water";
        agent.deathKiller = "Nature";
    }
    // Spilled water costs 1, deep water 2, and under the "LowHealth" challenge both cost 1.
    const float damage = deep && !gc->hasChallenge("LowHealth") ? 2.0F : 1.0F;
    agent.statusEffects->ChangeHealth(-damage);
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "WithdrawalDamage");
    agent.timeInWater = 0;
}

// Applies what the current tile does to the agent. Without a tile it returns at once and leaves
// every flag as it was, justLanded included.
void tileState(Agent& agent) {
    const Shared<TileData> tile = agent.curTileData;
    if (!tile) {
        return;
    }
    if (tile->water) {
        agent.overHole = true;
    }
    agent.overDanger =
        tile->dangerousToWalk || tile->hole || tile->conveyorBelt || tile->incinerator || tile->futureHole;
    // onIce remembers which physics is set, so SetPhysics is called only on a change. An agent
    // that turns into a ghost on ice gets normal physics back even though the tile is still ice.
    if (tile->ice) {
        if (!agent.onIce && !agent.ghost && !agent.teleporting) {
            agent.onIce = true;
            agent.movement->SetPhysics("Ice");
        } else if (agent.onIce && agent.ghost) {
            agent.onIce = false;
            agent.movement->SetPhysics("Normal");
        }
    } else if (agent.onIce) {
        agent.onIce = false;
        agent.movement->SetPhysics("Normal");
    }
    agent.justLanded = false;
    const bool movedByThisPeer = gc->serverPlayer ? agent.isPlayer == 0 || agent.localPlayer : agent.localPlayer;
    // In debug mode players are exempt, so they can stand in walls. With its colliders off an
    // agent may cross ordinary walls, but a lockdown wall is still checked.
    const bool checkWalls =
        movedByThisPeer && !(gc->debugMode && agent.isPlayer != 0) &&
        (agent.brainUpdate->collidersEnabled || tile->wallMaterial == wallMaterialType::LockdownWall);
    if (checkWalls) {
        rescueFromWall(agent, *tile);
    }
    waterHurtsRobots(agent, *tile);
}

void uprightSprites(Agent& agent) {
    // Off camera the rotation still matters in battle and during loading; otherwise the work is
    // saved.
    const bool needed = agent.onCamera || agent.mostRecentGoalCode == goalType::Battle || !gc->loadCompleteReally;
    // The container's rotation stands for all the parts: if it is already 0, none of the others is
    // touched.
    if (!needed || !agent.agentSpriteContainer || agent.agentSpriteContainer->rotation() == 0) {
        return;
    }
    for (const Ref<Node>& part : {agent.agentSpriteContainer, agent.agentSpriteTransform, agent.agentItemColliderTr}) {
        if (part) {
            part->setRotation(0);
        }
    }
    if (!gc->consoleVersion && agent.agentMouseBoxTr) {
        agent.agentMouseBoxTr->setRotation(0);
    }
    if (agent.isPlayer != 0 && agent.interactionHelper) {
        agent.interactionHelper->node()->setRotation(0);
    }
}

void placeBody(Agent& agent) {
    try {
        // A paused game stops the shaking, which would otherwise go on because this runs on every
        // update.
        const bool shaking = !agent.dead() &&
                             (agent.electrocuted || agent.objectMult->chargingSpecialLunge ||
                              agent.objectMult->gettingBitByAgent || agent.aboutToCombust) &&
                             !agent.zombified && !agent.frozen && !agent.hasGettingArrestedByAgent &&
                             Time::timeScale() != 0;
        Vec2 shake;
        if (shaking) {
            shake.x = rng::range(-kShake, kShake);
            shake.y = rng::range(-kShake, kShake);
        }
        const Vec3 at = agent.tr->position();
        const float scale = agent.agentSpriteTransform->localScale().x;
        // Raises a scaled body to make up for its size: scale 1 gives about 0, scale 2 gives about
        // 0.333.
        const float lift = scale / 3 - 0.33333F;
        // Depth follows the height on the level, so agents sort against each other: y = 0.08 gives
        // -2 and y = 10.08 gives -1.99.
        const float depth = (at.y - 0.08F) * 100 / 100000 - 2;
        agent.agentSpriteContainer->setPosition({at.x + shake.x, at.y + 0.08F + shake.y + lift, depth});
        if (!gc->consoleVersion && agent.agentMouseBoxTr) {
            // An enlarged body takes its mouse box along in lift and size. At scale 1 or below the
            // box keeps full size without lift, so a shrunken agent stays as easy to point at.
            if (scale > 1) {
                agent.agentMouseBoxTr->setPosition({at.x + shake.x, at.y + 0.08F + shake.y + lift, depth - 0.02F});
                agent.agentMouseBoxTr->setLocalScale(agent.agentSpriteTransform->localScale());
            } else {
                agent.agentMouseBoxTr->setPosition({at.x + shake.x, at.y + 0.08F + shake.y, depth - 0.02F});
                agent.agentMouseBoxTr->setLocalScale({1, 1, 1});
            }
        }
    } catch (const std::exception&) {
        // A body that is being taken apart is left as it is.
    }
}

/// The marker over a non-player that tells a player whether it is on their side or against them.
void relationMarker(Agent& agent) {
    if (!agent.playerIdentifier) {
        return;
    }
    Ref<Agent> player = gc->playerAgent;
    // In local co-op the nearest player counts. While the same one stays nearest the hold is
    // renewed; a different one takes over only when the time has run out, so the marker does not
    // flicker between two players at similar distances.
    if (gc->localCoop()) {
        Ref<Agent> nearest;
        float best = 9999;
        for (const Ref<Agent>& candidate : gc->playerAgentList) {
            const float away = distance(candidate->tr->position().xy(), agent.tr->position().xy());
            if (away < best) {
                best = away;
                nearest = candidate;
            }
        }
        if (nearest && (nearest->agentID == agent.previousIdentifierAgentID || agent.previousIdentifierTime <= 0)) {
            player = nearest;
            agent.previousIdentifierAgentID = nearest->agentID;
            agent.previousIdentifierTime = kMarkerHold;
        } else {
            agent.previousIdentifierTime -= Time::deltaTime();
        }
    }
    if (!player) {
        return;
    }
    const relStatus relation = agent.relationships->GetRelCode(player);
    const bool onSide =
        relation == relStatus::Aligned || relation == relStatus::Loyal || relation == relStatus::Submissive;
    const bool shown = (onSide || relation == relStatus::Hostile) && !agent.dead() && !agent.fellInHole() &&
                       !agent.disappeared() && !agent.invisible && !agent.veskVisionInvisible && !gc->cinematic;
    const Ref<SpriteRenderer> sprite = agent.playerIdentifier->get<SpriteRenderer>();
    // identifierRel records what is on display, with Neutral for a hidden marker, so the node and
    // its sprite are touched only when that changes. Aligned, Loyal and Submissive all end up as
    // Aligned here.
    if (!shown) {
        if (agent.identifierRel != relStatus::Neutral) {
            agent.identifierRel = relStatus::Neutral;
            agent.playerIdentifier->setActive(false);
        }
        return;
    }
    const relStatus wanted = onSide ? relStatus::Aligned : relStatus::Hostile;
    if (agent.identifierRel != wanted) {
        agent.identifierRel = wanted;
        agent.playerIdentifier->setActive(true);
        if (sprite) {
            sprite->setSprite(onSide ? "PlayerIdentifierAligned" : "PlayerIdentifierHostile");
        }
    }
}

// Sends each link only when it differs from the last one sent, as a network id with 0 for none.
// The previous value must be updated too, or the same link would go out every frame.
void sendLinks(Agent& agent) {
    const Ref<ObjectMult> mult = agent.objectMult;
    if (agent.opponent != agent.previousOpponent) {
        agent.SetPreviousOpponent(agent.opponent);
        mult->NetworkopponentID(agent.opponent ? agent.opponent->objectNetID : 0);
    }
    if (agent.employer != agent.previousEmployer) {
        agent.previousEmployer = agent.employer;
        mult->NetworkemployerID(agent.employer ? agent.employer->objectNetID : 0);
    }
    if (agent.following != agent.previousFollowing) {
        agent.previousFollowing = agent.following;
        mult->NetworkfollowingID(agent.following ? agent.following->objectNetID : 0);
    }
}

bool inView(Ref<Agent> player, Vec2 at) {
    if (!player || !player->agentCamera || !player->agentCamera->originalCamera) {
        return false;
    }
    // The view spans 0 to 1 on both axes, and a margin of 0.1 is added on each side: an agent at x
    // = 1.05 still counts as seen, so it is ready before it enters the picture.
    const Vec2 view = player->agentCamera->originalCamera->worldToViewport(at);
    return view.x > -0.1F && view.x < 1.1F && view.y > -0.1F && view.y < 1.1F;
}

bool asleepOnServer(const Agent& agent) {
    return gc->serverPlayer && !agent.brain->active && !agent.dead() && !agent.frozen && !agent.wasPossessed2;
}

}  // namespace

void Agent::AgentLateUpdate() {
    if (!tr) {
        return;
    }
    curPosLateUpdate = tr->position().xy();
    // Cleared on each update and set again by rescueFromWall while the agent is inside solid wall.
    overWall = false;
    const bool isDead = dead();
    // The lookup is skipped for an agent that has not moved or whose brain rests, unless it is
    // dead. The tile of the last lookup then stays in use.
    if ((brain->active || isDead) && (brainUpdate->slowAIWait == 0 || agentActive) &&
        curPosLateUpdate != previousPosTileDataCheck) {
        previousPosTileDataCheck = curPosLateUpdate;
        curTileData = gc->tileInfo->GetTileDataAndNearWater(this, curPosLateUpdate);
        if (curTileData) {
            curChunk = curTileData->chunkID;
            curOwnerTile = curTileData->owner;
        }
    }
    // Placed after the lookup, so an object agent still gets its tile, chunk and owner but none of
    // the steps below.
    if (objectAgent) {
        return;
    }
    const Ref<AgentHitbox> hitbox = agentHitboxScript;
    if (onCamera && hitbox) {
        putBack(hitbox->armsTr);
        putBack(hitbox->legsTr);
    }
    if (hasLight && onCamera) {
        // Spreads the costly light sum over frames: the counter runs 0, 1 and back, giving every
        // second update, or every fourth on a console.
        if (lightBrightnessTiming == 0) {
            SetLightBrightness(isDead);
        }
        lightBrightnessTiming += 1;
        if (lightBrightnessTiming > (gc->consoleVersion ? 3 : 1)) {
            lightBrightnessTiming = 0;
        }
    }
    if (hitbox) {
        waterEdges(*this);
        whatTheWaterHolds(*this);
    }
    tileState(*this);
    uprightSprites(*this);
    previousPositionTick = Vec3(curPosLateUpdate);

    if (onCamera && agentSpriteContainer && agentSpriteTransform) {
        placeBody(*this);
    }
    if (onCamera && isPlayer == 0 && !gc->sessionDataBig->noShowNPCIdentifier) {
        relationMarker(*this);
    }
    // A client turns sprites even for inactive brains, while the host does so only for active
    // ones.
    if ((onCamera || gc->multiplayerMode) && !isDead && gc->loadComplete && (brain->active || !gc->serverPlayer)) {
        SetImageAngle();
    }
    if (gc->multiplayerMode && gc->serverPlayer && isPlayer == 0) {
        sendLinks(*this);
    }
}

bool Agent::AgentOnCamera() {
    if (isPlayer != 0) {
        onCamera = true;
        return true;
    }
    bool seen = false;
    // A sleeping non-player on the host is taken as unseen without asking a camera. Mind control,
    // loading and the first moments of a level are exceptions, when the cameras are asked after
    // all.
    if (asleepOnServer(*this) && !oma->mindControlled() && gc->loadCompleteReally &&
        !gc->loadLevel->recentlyStartedLevel) {
        seen = false;
    } else if (!objectAgent) {
        const Vec2 at = tr->position().xy();
        seen = inView(gc->playerAgent, at);
        if (!seen && gc->localCoop()) {
            seen = inView(gc->playerAgent2, at);
        }
        if (!seen && gc->fourPlayerMode) {
            seen = inView(gc->playerAgent3, at) || (!gc->sessionDataBig->threePlayer && inView(gc->playerAgent4, at));
        }
    }
    onCamera = seen;
    return seen;
}

// Asks one camera only and leaves onCamera unchanged. Players 2 to 4 are tested with their own
// camera; anything else, null included, falls back to the main player.
bool Agent::AgentOnCameraQuick(Ref<Agent> playerAgent) {
    if (asleepOnServer(*this) || objectAgent) {
        return false;
    }
    const bool otherPlayer = playerAgent && playerAgent->isPlayer >= 2 && playerAgent->isPlayer <= 4;
    return inView(otherPlayer ? playerAgent : gc->playerAgent, tr->position().xy());
}

void Agent::OnCameraFirstTime() {
    onCameraOnce = true;
    if (isActiveAndEnabled()) {
        start(OnCameraFirstTime2(), "OnCameraFirstTime2");
    }
}

Routine Agent::OnCameraFirstTime2() {
    if (objectSprite) {
        objectSprite->MouseOrTargetExit(this);
    }
    co_await nextFrame();
    // Set one frame after onCameraOnce, so other code can tell the first frame in view from later
    // ones.
    onCameraOnce2 = true;
    co_await nextFrame();
    co_await until([] { return gc->loadComplete; });
}

void Agent::SetLightBrightness(bool isDead) {
    if ((!brain->active && !isDead) || isDummy || !onCamera || !lightReal) {
        return;
    }
    float alpha = kNoAlpha;
    const Shared<TileData> here = curTileData;
    for (const Ref<LightReal>& light : gc->lightRealsAmbientList) {
        if (!light || !here || light->startingChunk != here->chunkID) {
            continue;
        }
        const Vec2 at = light->tr->position().xy();
        // A cheap box test that spares the exact distance for lights far away.
        if (std::abs(at.x - curPosX) >= 12 || std::abs(at.y - curPosY) >= 12) {
            continue;
        }
        const float away = distance(at, curPosLateUpdate);
        if (away >= 12) {
            continue;
        }
        const float reach = light->tr->localScale().x == 6 ? 2.5F : 5.0F;
        const float share = clamp(away / reach * 100, 0.0F, kNoAlpha);
        // Each ambient light takes off what its share lacks to 96. At distance 2 with reach 5 the
        // share is 40, so 96 drops by 56 to 40; a second such light brings it to 0. From 4.8 on, a
        // light of that reach takes nothing.
        alpha = static_cast<float>(toInt(clamp(alpha - std::abs(share - kNoAlpha), 0.0F, kNoAlpha)));
    }
    int neighbours = 0;
    for (const Ref<Agent>& other : gc->agentList) {
        if (other->invisible || other->objectAgent || other->agentID == agentID || !other->onCamera) {
            continue;
        }
        const Vec2 offset = other->curPosLateUpdate - curPosLateUpdate;
        if (std::abs(offset.x) >= 3.2F || std::abs(offset.y) >= 3.2F) {
            continue;
        }
        const float away = offset.length();
        if (away >= 2.56F) {
            continue;
        }
        neighbours += 1;
        const float share = clamp(away * 0.5F * 100, 0.0F, alpha);
        // Close neighbours dim the light too, but the nth one by at most 6 times n. From 96, two
        // agents at distance 1 have a share of 50 each, so the limit decides: 90 after the first,
        // 78 after the second.
        alpha = static_cast<float>(
            toInt(clamp(alpha - std::abs(share - alpha), alpha - 6 * static_cast<float>(neighbours), alpha)));
    }
    if (isLocalPlayer(*this)) {
        // Looked up once, and only after loading is complete.
        if (gc->loadComplete && !checkedVeskVision) {
            hasVeskVision = gc->hasChallenge("VeskVision") && gc->levelType != "HomeBase";
            checkedVeskVision = true;
        }
        if (hasVeskVision && veskLight) {
            // The range is narrow: an alpha of 96 would give about 0.28 and is held at 0.25, and
            // 40 would give about 0.12 and is raised to 0.175.
            veskLight->color.a = clamp(alpha / 255 * 0.75F, 0.175F, 0.25F);
        }
    }
    const int whole = toInt(alpha);
    // The color is written only when the whole number changes. Without a fancyLight the old value
    // is not updated, so the write happens once the light exists.
    if (whole != oldLightAlpha && lightReal->fancyLight) {
        oldLightAlpha = whole;
        lightReal->fancyLight->color.a = static_cast<float>(whole) / 255;
    }
}

}  // namespace gorvanth
