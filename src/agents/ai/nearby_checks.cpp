// Keeping the floor cheap away from the players: the chunks near each player, world objects switched on and off
// around them, and one agent's colliders and bodies switched with its distance.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "camera/camera_script.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "world/objects/object_real.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {

namespace {

constexpr float kNearChunk = Consts::inactiveDistanceChunks;
constexpr float kModifierNearChunkCentre = Consts::inactiveDistanceObjects;
constexpr float kModifierNearLeash = Consts::inactiveDistance;
constexpr float kNearObject = Consts::inactiveDistanceChunks;
constexpr float kPassInterval = 0.4F;
constexpr float kVisionPassInterval = 0.1F;
constexpr float kLateSleepDelay = 1;
constexpr int kTwoCellShape = 5;
constexpr int kFourCellShape = 6;

/// The leash points that count for a chunk of this shape.
List<Vec2> leashPoints(const Chunk& chunk) {
    // A chunk has one leash point by default, three when its shape is 5, and four when its shape
    // is 6.
    List<Vec2> points{chunk.chunkLeash1Tr};
    if (chunk.shape == kTwoCellShape || chunk.shape == kFourCellShape) {
        points.add(chunk.chunkLeash2Tr);
        points.add(chunk.chunkLeash3Tr);
    }
    if (chunk.shape == kFourCellShape) {
        points.add(chunk.chunkLeash4Tr);
    }
    return points;
}

// Tests a round reach with the boundary included. One point in range is enough, and an empty list
// gives false.
bool anyWithin(const List<Vec2>& points, Vec2 position, float reach) {
    for (const Vec2 point : points) {
        if (distance(point, position) <= reach) {
            return true;
        }
    }
    return false;
}

// The three helpers below accept null, so callers can pass optional colliders and bodies without
// testing each one.
void enable(Ref<Collider> collider, bool on) {
    if (collider) {
        collider->setEnabled(on);
    }
}

void simulate(Ref<RigidBody> body, bool on) {
    if (body) {
        body->setSimulated(on);
    }
}

void sleep(Ref<RigidBody> body) {
    if (body) {
        body->sleep();
    }
}

// An object can hold a danger directly or through its dangerHelper. Both are switched, since
// either may be present without the other.
void enableDangerColliders(ObjectReal& object, bool on) {
    if (object.hasDanger && object.danger) {
        enable(object.danger->get<Collider>(), on);
    }
    if (object.dangerHelper && object.dangerHelper->danger) {
        enable(object.dangerHelper->danger->get<Collider>(), on);
    }
}

void switchObjectOn(ObjectReal& object) {
    if (object.hasHitbox) {
        enable(object.objectHitbox, true);
    }
    if (object.lightTemp && object.lightTemp->animator) {
        object.lightTemp->animator->setEnabled(true);
    }
    // activeObject already holds its new value while SimulateRb runs. The assignment at the end
    // covers objects that have no body.
    if (object.rb) {
        object.activeObject = true;
        object.SimulateRb(object.simulatedRb, false);
    }
    enableDangerColliders(object, true);
    // Emission comes back only for an object whose network side reports a particle effect, whereas
    // switching off stops it unconditionally.
    if (object.myParticleSystem && object.objectMultObject && object.objectMultObject->hasParticleEffect()) {
        object.myParticleSystem->emissionEnabled = true;
    }
    // Marks that the first on or off decision has been made. ObjectPass relies on it to avoid
    // repeating the switch on later passes.
    object.setInitialActiveness = true;
    // The test keeps the active list free of duplicates, so the single remove in switchObjectOff
    // is enough to take the object out.
    if (!gc->objectRealListActive.contains(&object)) {
        gc->objectRealListActive.add(&object);
    }
    object.activeObject = true;
}

void switchObjectOff(ObjectReal& object) {
    // An object under attack keeps its hitbox even though everything else about it is switched
    // off.
    if (object.hasHitbox && !object.beingAttacked) {
        enable(object.objectHitbox, false);
    }
    if (object.lightTemp && object.lightTemp->animator) {
        object.lightTemp->animator->setEnabled(false);
    }
    if (object.rb) {
        object.activeObject = false;
        object.SimulateRb(false, false);
    }
    enableDangerColliders(object, false);
    if (object.myParticleSystem) {
        object.myParticleSystem->emissionEnabled = false;
    }
    object.setInitialActiveness = true;
    object.onCamera = false;
    gc->objectRealListActive.remove(&object);
    object.activeObject = false;
}

/// An object whose colliders stay wherever it is: only its body and dangers follow the players.
void switchLastingObject(ObjectReal& object, bool near) {
    // collidersDontDisappearActiveObject remembers the last state, so the work is done only when
    // near changes. activeObject can't serve for that here, because it is set to true at the end
    // whatever the distance.
    if (near && !object.collidersDontDisappearActiveObject) {
        object.collidersDontDisappearActiveObject = true;
        if (object.rb) {
            object.SimulateRb(object.simulatedRb, false);
        }
        enableDangerColliders(object, true);
        if (!gc->objectRealListActive.contains(&object)) {
            gc->objectRealListActive.add(&object);
        }
    } else if (!near && object.collidersDontDisappearActiveObject) {
        object.collidersDontDisappearActiveObject = false;
        if (object.rb) {
            object.SimulateRb(false, false);
        }
        enableDangerColliders(object, false);
        object.onCamera = false;
        gc->objectRealListActive.remove(&object);
    }
    object.activeObject = true;
}

}  // namespace

// The routine

Routine BrainUpdate::NearbyChecks() {
    // Runs for as long as the routine lives. The load test sits inside the loop, so a level that
    // starts loading later pauses the checks again.
    for (;;) {
        while (!gc->loadComplete) {
            co_await nextFrame();
        }
        RebuildNeighbourhoods();
        // Neighbourhoods are built as soon as loadComplete is set, but objects are not switched
        // until loadCompleteReally is set as well.
        if (gc->loadCompleteReally) {
            ObjectPass();
        }
        // The challenge list and level type are consulted once, and the answer is kept in
        // hasVeskVision until checkedVeskVision is cleared.
        if (!agent->checkedVeskVision) {
            agent->hasVeskVision = gc->challenges->contains(std::string("VeskVision")) && gc->levelType != "HomeBase";
            agent->checkedVeskVision = true;
        }
        // This also sets the pace of the whole loop: with the vision on, neighbourhoods and
        // objects are refreshed about every 0.1 seconds instead of every 0.4.
        if (agent->hasVeskVision) {
            guarded("VeskVisionChecks Error", agent, [&] { VeskVisionChecks(); });
            co_await seconds(kVisionPassInterval);
        } else {
            co_await seconds(kPassInterval);
        }
    }
}

/// The players whose neighbourhood this pass builds, besides player 1.
List<Ref<Agent>> BrainUpdate::OtherPlayersOfPass() {
    // Local co-op gives player 2 alone, players 2 and 3 when threePlayer is set within four-player
    // mode, or players 2 to 4 without it. Entries may be null, so RebuildNeighbourhoods tests each
    // one.
    List<Ref<Agent>> players;
    if (gc->localCoop()) {
        players.add(gc->playerAgent2);
        if (gc->fourPlayerMode) {
            players.add(gc->playerAgent3);
            if (!gc->sessionDataBig->threePlayer) {
                players.add(gc->playerAgent4);
            }
        }
    } else if (gc->multiplayerMode) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player != agent) {
                players.add(player);
            }
        }
    }
    return players;
}

// Empties the lists of this agent and the other players before filling any, so chunks left behind
// since the last pass drop out. With testMe set, the lists stay empty.
void BrainUpdate::RebuildNeighbourhoods() {
    const List<Ref<Agent>> others = OtherPlayersOfPass();
    agent->nearbyChunks = {};
    for (const Ref<Agent> player : others) {
        if (player) {
            player->nearbyChunks = {};
        }
    }
    if (gc->testMe) {
        return;
    }
    DoObjectChecks(agent);
    // Local co-op and the server need the surroundings of every player in the pass. A client in
    // multiplayer takes the branch below and handles one further agent at most.
    if (gc->localCoop() || (gc->multiplayerMode && gc->serverPlayer)) {
        for (const Ref<Agent> player : others) {
            if (player) {
                DoObjectChecks(player);
            }
        }
    } else if (gc->multiplayerMode) {
        // Once the local player has finished the level, the agent followed by the camera takes its
        // place, so the chunks match what is on screen. The comparison with agent avoids checking
        // the same one twice.
        const Ref<Agent> local = gc->playerAgent;
        const Ref<Agent> shown =
            local && local->finishedLevel && gc->cameraScript ? gc->cameraScript->playerAgent : local;
        if (shown && shown != agent) {
            DoObjectChecks(shown);
        }
    }
}

// Adds chunks to myAgent's list by two routes: a leash point near the agent, or an environment
// modifier that gives objects colliders. It only adds, so RebuildNeighbourhoods must have cleared
// the list first.
void BrainUpdate::DoObjectChecks(Ref<Agent> myAgent) {
    guarded("DoObjectChecks Error", myAgent, [&] {
        for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
            const List<Vec2> points = leashPoints(*chunk);
            if (anyWithin(points, myAgent->curPosition, kNearChunk) &&
                !myAgent->nearbyChunks.contains(chunk->chunkID)) {
                myAgent->nearbyChunks.add(chunk->chunkID);
            }
            for (const Ref<PlayfieldObject> modifier : gc->objectModifyEnvironmentList) {
                guarded("DoObjectChecks object error: ", modifier, [&] {
                    // This return leaves only the lambda, so the loop goes on with the next
                    // modifier.
                    if (!modifier->makeObjectsHaveColliders) {
                        return;
                    }
                    // The first test measures from the agent to the chunk's centre. The second
                    // measures from the modifier to the leash points, so a chunk beside a modifier
                    // is added however far away the agent is.
                    if (distance(myAgent->curPosition, chunk->chunkPos) <= kModifierNearChunkCentre ||
                        anyWithin(points, modifier->curPosition, kModifierNearLeash)) {
                        myAgent->nearbyChunks.add(chunk->chunkID);
                    }
                });
            }
        }
    });
}

// Compares each axis separately, which makes the area a square around the player. With a reach of
// 10, an object 9 away on both axes counts as near although its straight distance is about 12.7.
// It looks at all listed players and does not use their nearbyChunks.
bool BrainUpdate::ContainsNearbyChunksObjects(Ref<PlayfieldObject> myObject) {
    const Vec3 where = myObject->node()->position();
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && std::abs(player->curPosX - where.x) <= kNearObject &&
            std::abs(player->curPosY - where.y) <= kNearObject) {
            return true;
        }
    }
    return false;
}

void BrainUpdate::ObjectPass() {
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        if (!object) {
            continue;
        }
        guarded("NearbyChecks error updating object: ", object, [&] {
            // Static chunks, level types that are not normal and quest objects count as near at
            // any distance, so their objects are never switched off by range.
            const bool near =
                ContainsNearbyChunksObjects(object) || chunkStatic || !levelTypeNormal || object->isQuestObject;
            const bool destroyed = object->destroyed();
            // These objects follow their own path, where only bodies and dangers change with
            // distance. A destroyed one just loses its activeObject mark.
            if (object->collidersDontDisappear) {
                if (destroyed) {
                    object->activeObject = false;
                } else {
                    switchLastingObject(*object, near);
                }
                return;
            }
            if (destroyed) {
                return;
            }
            if (near) {
                // Both flags are needed to skip the work. A new object with activeObject true but
                // setInitialActiveness false is still switched on once, and a new far object is
                // switched off once by the branch below. After that, only a change of range causes
                // a switch.
                if (!(object->activeObject && object->setInitialActiveness)) {
                    switchObjectOn(*object);
                }
            } else if (object->activeObject || !object->setInitialActiveness) {
                switchObjectOff(*object);
            }
        });
    }
}

// One agent's physics

void BrainUpdate::TurnOffCollision() {
    if (oneOf(gc->levelType, {"HomeBase", "Tutorial"})) {
        return;
    }
    Agent& self = *agent;
    // Only the server does this, and only for agents that are not players; TurnOnCollision
    // reverses it under the same condition.
    if (gc->multiplayerMode && gc->serverPlayer && self.isPlayer == 0 && self.oma) {
        self.oma->setNetworkTransformOff(true);
    }
    // Cleared before the late routine is started, because TurnOffCollisionLate2 reads it to learn
    // whether the agent is still meant to be off.
    collidersEnabled = false;
    if (self.rb) {
        self.rb->setContinuous(false);
    }
    const Ref<WallDestroyDetector> detector = self.wallDestroyDetector;
    // Without a detector the work ends here: the flag is cleared and continuous collision is off,
    // but colliders and bodies keep their state.
    if (!detector) {
        return;
    }
    if (detector->rb) {
        detector->rb->setContinuous(false);
    }
    enable(self.agentCollider, false);
    self.EnableHitboxes(false);
    enable(self.agentItemCollider, false);
    enable(self.dangerDetector, false);
    enable(detector->circleCollider, false);
    enable(detector->mySmallerDetectorCollider, false);
    // The main body is stopped on the server alone; the smaller bodies below are stopped
    // everywhere.
    if (gc->serverPlayer) {
        simulate(self.rb, false);
    }
    simulate(self.agentColliderNormalRb, false);
    simulate(self.agentColliderDeadRb, false);
    simulate(self.agentItemColliderRb, false);
    simulate(detector->rb, false);
    if (!gc->consoleVersion) {
        self.SimulateMouseboxesRb(false);
    }
    // A coroutine needs an active node to run on. In a streaming world the node may be inactive,
    // and then the bodies are put to sleep at once without the delay.
    if (!gc->streamingWorld || node()->activeInHierarchy()) {
        start(TurnOffCollisionLate(), "TurnOffCollisionLate");
    } else {
        TurnOffCollisionLate2();
    }
}

Routine BrainUpdate::TurnOffCollisionLate() {
    co_await seconds(kLateSleepDelay);
    TurnOffCollisionLate2();
}

void BrainUpdate::TurnOffCollisionLate2() {
    // If the agent came back into range during the one-second delay, TurnOnCollision has set the
    // flag again, and sleeping now would undo its work.
    if (collidersEnabled) {
        return;
    }
    Agent& self = *agent;
    sleep(self.rb);
    sleep(self.agentColliderNormalRb);
    sleep(self.agentColliderDeadRb);
    sleep(self.agentItemColliderRb);
    if (self.wallDestroyDetector) {
        sleep(self.wallDestroyDetector->rb);
    }
    if (!gc->consoleVersion) {
        sleep(self.agentMouseBoxNormalRb);
        sleep(self.agentMouseBoxDeadRb);
    }
}

void BrainUpdate::TurnOnCollision() {
    Agent& self = *agent;
    if (gc->multiplayerMode && gc->serverPlayer && self.isPlayer == 0 && self.oma) {
        self.oma->setNetworkTransformOff(false);
    }
    collidersEnabled = true;
    if (self.rb) {
        self.rb->setContinuous(false);
    }
    const Ref<WallDestroyDetector> detector = self.wallDestroyDetector;
    if (detector && detector->rb) {
        detector->rb->setContinuous(true);
    }
    // A ghost gets only its hitboxes and danger detector. Its bodies are still simulated by the
    // common lines at the end.
    if (self.ghost) {
        self.EnableHitboxes(true);
        enable(self.dangerDetector, true);
    } else if (self.objectAgent || self.hologram) {
        // Object agents and holograms leave before those common lines, so their bodies are not set
        // simulating here.
        return;
    } else {
        self.EnableColliderIfPossible();
        // An agent hidden in a manhole keeps its hitboxes off, while the colliders below are still
        // handled as usual.
        const bool inManhole =
            self.oma && self.oma->hidden() && self.hiddenInObject && self.hiddenInObject->objectName() == "Manhole";
        if (!inManhole) {
            self.EnableHitboxes(true);
        }
        // The item collider stays as it was for a dead agent.
        if (!self.dead()) {
            enable(self.agentItemCollider, true);
        }
        enable(self.dangerDetector, true);
        // A giant goes through BecomeGiantLight instead of having the wall detector's circle
        // collider and body switched off. The smaller detector collider is turned off in both
        // cases.
        if (self.statusEffects->hasStatusEffect("Giant")) {
            self.statusEffects->BecomeGiantLight();
        } else if (detector) {
            enable(detector->circleCollider, false);
            simulate(detector->rb, false);
        }
        if (detector) {
            enable(detector->mySmallerDetectorCollider, false);
        }
    }
    // Bodies are set simulating last, after the colliders have been chosen.
    simulate(self.rb, true);
    simulate(self.agentColliderNormalRb, true);
    simulate(self.agentColliderDeadRb, true);
    simulate(self.agentItemColliderRb, true);
    if (!gc->consoleVersion) {
        self.SimulateMouseboxesRb(true);
    }
}

}  // namespace gorvanth
