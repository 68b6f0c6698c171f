// What the security camera does while it is on: the sweep, the drawn beams, and the host's look for intruders.
#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/turret.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/sprite_owner.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kTurnSpeed = 20;  // degrees a second
constexpr float kSweepHalf = Consts::cameraRotationAmount;
constexpr float kRestTime = 2;
constexpr float kPassInterval = 0.1f;
// Half the cone, because Sees measures the angle from the centre line to one side only.
constexpr float kViewHalfAngle = Consts::cameraSightCone / 2;
constexpr float kAlarmVolume = 4;
constexpr float kAlarmInterval = 1;
constexpr int kMaxBeamHits = 20;
constexpr int kChunkTiles = 16;
constexpr int kLockedDoorTag = 4;
// An agent with this owner ID counts as belonging to the owner of whichever camera looks at it.
constexpr int kAnyOwner = 99;

// One beam's share of the swing: phase is added inside the sine, in radians, and side mirrors the
// result with 1 or -1.
struct BeamSwing {
    float phase;
    float side;
};

// Neighbouring entries share a phase and differ in side, so beams 0 and 1 open and close like
// scissors, and so do 2 and 3. The table holds eight entries, the divisor RotateParticles uses to
// wrap the beam index.
constexpr BeamSwing kBeamSwings[] = {{0, 1},     {0, -1},     {1.5f, 1},  {1.5f, -1},
                                     {0.75f, 1}, {0.75f, -1}, {2.25f, 1}, {2.25f, -1}};

// Takes the result of spriteOwner as it comes, so a sprite without an owning object lets the beam
// through. A door stops the beam only while its sprite is enabled; a window always does.
bool stopsBeam(Ref<ObjectReal> object) {
    if (!object) {
        return false;
    }
    const bool closedDoor = object->objectName() == "Door" && object->spr && object->spr->enabled();
    return closedDoor || object->objectName() == "Window" || object->blocksView;
}

/// An agent of the camera's owner, in the camera's part of the level.
bool ownersAgent(const SecurityCam& cam, const Agent& agent) {
    const bool ownedBy = agent.ownerID == cam.owner() || agent.ownerID == kAnyOwner;
    // Sector 0 never makes a match, so a camera in sector 0 accepts only agents of its own chunk.
    const bool inArea = agent.startingChunk() == cam.startingChunk() ||
                        (cam.startingSector() != 0 && cam.startingSector() == agent.startingSector());
    return ownedBy && inArea;
}

// "NonOwners" is the exact opposite of "Owners", so an agent with the right owner ID but from
// another part of the level counts as a non-owner. A policy other than the three known strings
// lets nobody count, and the camera then sees no one.
bool passesPolicy(const SecurityCam& cam, const Agent& agent) {
    const std::string& policy = cam.targets();
    if (policy == "NonOwners") {
        return !ownersAgent(cam, agent);
    }
    if (policy == "Owners") {
        return ownersAgent(cam, agent);
    }
    return policy == "Everyone";
}

// States that hide an agent whatever the policy says. The last one covers prisoners without an
// owner, unless a player controls them.
bool neverSeen(const Agent& agent) {
    return !agent.brain->active || agent.invisible || agent.ghost || agent.objectAgent || agent.mechEmpty ||
           agent.dead() || agent.underBox || (agent.prisoner > 0 && agent.ownerID == 0 && agent.isPlayer == 0);
}

}  // namespace

// Sweep

void SecurityCam::RotateCamera() {
    // Host and clients both move zRot by their own frame time, but only the host changes the
    // turning state, in the cycle 0, 1, 2, 3 and back to 0. A client that reaches an end first is
    // held there by the clamp until the new state arrives. With 45 degrees either side, one turn
    // of 90 degrees takes 4.5 seconds at 20 degrees a second, followed by 2 seconds of rest.
    const float dt = Time::deltaTime();
    const float low = initialRotation() - kSweepHalf;
    const float high = initialRotation() + kSweepHalf;
    switch (cameraTurningState()) {
        case 0:
            zRot -= kTurnSpeed * dt;
            if (zRot <= low) {
                zRot = low;
                gc->audioHandler->Stop(this, "SecurityCamTurn");
                if (gc->serverPlayer) {
                    setCameraTurningState(1);
                }
            }
            break;
        case 2:
            zRot += kTurnSpeed * dt;
            if (zRot >= high) {
                zRot = high;
                gc->audioHandler->Stop(this, "SecurityCamTurn");
                if (gc->serverPlayer) {
                    setCameraTurningState(3);
                }
            }
            break;
        default:
            if (gc->serverPlayer) {
                pauseTime += dt;
                if (pauseTime >= kRestTime) {
                    // Cleared here so that the next rest starts from zero and lasts its full time.
                    pauseTime = 0;
                    if (!gc->cinematic) {
                        gc->audioHandler->Play(this, "SecurityCamTurn");
                    }
                    // A rest at the low end (1) leads to turning up, and any other resting state
                    // to turning down.
                    setCameraTurningState(cameraTurningState() == 1 ? 2 : 0);
                }
            }
            break;
    }
    tr->setLocalRotation(zRot);
}

// Beams

void SecurityCam::RotateParticles(int i) {
    if (i >= beam.size() || !beam[i]) {
        return;
    }
    const BeamSwing& swing = kBeamSwings[i % 8];
    // Swings 25 degrees either side of 270. When the sine is 1, beam 0 stands at 295 and beam 1 at
    // 245. A factor of 5 on the time gives one full swing in about 1.26 seconds.
    beam[i]->setLocalRotation(270 + 25 * swing.side * std::sin(5 * Time::realTime() + swing.phase));
}

// Fits beam i to the first thing that stops it: casts a ray along the beam, then sets the beam's
// scale and the particle effect's rate and length from the result. The beam lists are indexed
// together, so beamDirHelper must be as long as beam.
void SecurityCam::FindParticleShape(int i) {
    if (i >= beam.size() || !beam[i] || !beamDirHelper[i]) {
        return;
    }
    const Vec3 here = tr->position();
    beam[i]->setPosition(here);
    beamDirHelper[i]->setLocalPosition({0, blindSpotDistance, 0});
    // The helper sits off the camera along the beam, so the vector from the camera to it gives the
    // ray's direction once normalized.
    const Vec2 direction = (beamDirHelper[i]->position().xy() - here.xy()).normalized();
    hitsAlloc = physics::raycastAll(here.xy(), direction, kViewRange, myLayerMask, kMaxBeamHits);
    // Starting at the view range means that a hit whose node lies 9 units away or farther never
    // shortens the beam.
    float nearest = kViewRange;
    bool stopped = false;
    for (const RayHit& hit : hitsAlloc) {
        const bool counts =
            hit.node->tag == "Wall" || (hit.node->tag == "ObjectRealSprite" && stopsBeam(spriteOwner(hit.node)));
        if (!counts) {
            continue;
        }
        // Hits are compared by how far their node's position is from the camera, while the beam's
        // length comes from the chosen hit's distance along the ray.
        const float measured = distance(curPosition, hit.node->position().xy());
        if (measured < nearest) {
            nearest = measured;
            stoppingPointDistance = hit.distance;
            stopped = true;
        }
    }
    const float length = stopped ? stoppingPointDistance : kViewRange;
    const Vec3 scale = beam[i]->localScale();
    // The scale is half the length. A beam stopped at 6 units gets a y scale of 3, a particle rate
    // of 300 and a shape length of 6 - 0.96 = 5.04.
    beam[i]->setLocalScale({scale.x, length * 0.5f, scale.z});
    if (i < particleSystems.size() && particleSystems[i]) {
        particleSystems[i]->settings.rate = length * 50;
        particleSystems[i]->settings.shapeLength = length - blindSpotDistance;
        // The effect starts where the blind spot ends and keeps its own z, so its drawing depth
        // doesn't change.
        particles[i]->setPosition(
            Vec3(beam[i]->position().xy() + beam[i]->up() * blindSpotDistance, particles[i]->position().z));
    }
}

void SecurityCam::SpawnParticles(bool removingFirst) {
    // A camera without a type yet has no beams to draw, and nothing to tell the clients.
    if (!particles.empty() || !oneOf(securityType(), {"Turret", "Noise"})) {
        return;
    }
    // With removingFirst set, RemoveThenSpawnParticles has already told the clients, and a second
    // message would make them spawn on their own as well.
    if (gc->serverPlayer && !removingFirst) {
        machines::tellClients(*this, "SpawnParticles");
    }
    numBeams = std::max(numBeams, beam.size());
    // Only the host's detection pass fills agentsInView, so a client picks the beam effect by the
    // flag it last received.
    const bool alarmed = gc->serverPlayer ? !agentsInView.empty() : spottedSomeone;
    for (int index = 0; index < numBeams; ++index) {
        if (index >= beam.size() || !beam[index]) {
            logWarning("WTFFFFF {0}", index);
            continue;
        }
        const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect(alarmed ? "SecurityCamBeam" : "SecurityCamBeam2",
                                                                      tr->position(), tr->rotation());
        if (!effect) {
            continue;
        }
        effect->setParent(beam[index], Keep::Local);
        effect->setLocalPosition({0, 0.16f, 0});
        effect->setLocalRotation(0);
        effect->setLocalScale({1, 1, 1});
        const Ref<ParticleSystem> system = effect->get<ParticleSystem>();
        if (system) {
            // Emits nothing until FindParticleShape has measured the beam and set a real rate and
            // length.
            system->settings.rate = 0;
            system->settings.shapeLength = 0;
        }
        // The three lists grow together, even when the effect has no particle system, so one index
        // fits them all. That is why the system is checked for null wherever it is used.
        particles.add(effect);
        particlesTr.add(effect);
        particleSystems.add(system);
    }
}

void SecurityCam::RemoveParticles(bool fadeParticles, bool spawningDirectlyAfter) {
    if (particles.empty()) {
        return;
    }
    // Clients are told only of a plain removal. When a spawn follows directly,
    // RemoveThenSpawnParticles has sent one message for both steps.
    if (gc->serverPlayer && !spawningDirectlyAfter && !gc->levelTransitioning) {
        machines::tellClients(*this, "RemoveParticles");
    }
    for (int index = 0; index < particles.size(); ++index) {
        if (particleSystems[index]) {
            particleSystems[index]->stop();
            // Stopping alone lets the particles already in the air die out; clearing makes them
            // vanish at once.
            if (!fadeParticles) {
                particleSystems[index]->clear();
            }
        }
        if (gc->levelTransitioning && particles[index]) {
            pool::giveBack(particles[index]);
        }
    }
    particles.clear();
    particlesTr.clear();
    particleSystems.clear();
}

void SecurityCam::RemoveThenSpawnParticles(std::string attackOrNoClient) {
    if (gc->serverPlayer) {
        // The host ignores its argument and sends "Yes" or "No" by whether anyone is in view. A
        // client takes its argument as that answer and must store it before spawning, since
        // SpawnParticles reads it to choose the effect.
        machines::tellClients(*this, "RemoveThenSpawnParticles", {.extraString = agentsInView.empty() ? "No" : "Yes"});
    } else {
        spottedSomeone = attackOrNoClient == "Yes";
    }
    // Removal comes first because SpawnParticles returns at once while the lists still hold
    // effects.
    RemoveParticles(false, true);
    SpawnParticles(true);
}

// Switches the camera off too, so the detection loop skips it and doesn't redraw the beams. Unlike
// RemoveParticles it sends no message and gives the effects back to the pool in every case.
void SecurityCam::RemoveAllParticles() {
    setFunctional(false);
    for (int index = 0; index < particles.size(); ++index) {
        if (particleSystems[index]) {
            particleSystems[index]->stop();
        }
        if (particles[index]) {
            pool::giveBack(particles[index]);
        }
    }
    particles.clear();
    particlesTr.clear();
    particleSystems.clear();
}

// Detection, on the host

Routine SecurityCam::MyUpdate() {
    // The loop goes on while the camera is off, destroyed or inactive and merely skips the pass,
    // so a camera switched on again resumes watching without a new start.
    while (true) {
        if (functional() && !destroyed() && activeObject) {
            DetectionPass();
        }
        co_await seconds(kPassInterval);
    }
}

void SecurityCam::DetectionPass() {
    // The list is rebuilt from nothing on each pass. Turrets, alarm and beams all read it, so it
    // must be complete before they run.
    agentsInView.clear();
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> agent = gc->activeBrainAgentList[index];
        if (agent && Sees(agent)) {
            agentsInView.add(agent);
        }
    }
    if (securityType() == "Turret") {
        LinkTurrets();
    }
    if (oneOf(securityType(), {"Noise", "Turret"})) {
        if (agentsInView.empty()) {
            // An empty view resets the countdown, so the next intruder sets off the alarm at once
            // instead of waiting out the last interval.
            countdownToNoise = 0;
        } else if (countdownToNoise <= 0) {
            RaiseAlarm();
        }
    }
    const bool someone = !agentsInView.empty();
    // Beams are redrawn, and clients told, only when the view turns from empty to occupied or
    // back. A second intruder joining the first changes nothing here.
    if (someone != agentsPreviouslyInView) {
        agentsPreviouslyInView = someone;
        RemoveThenSpawnParticles("");
    }
}

// Cheap tests come first and the line of sight late, so physics is asked only about agents within
// range and inside the cone.
bool SecurityCam::Sees(Ref<Agent> agent) {
    if (neverSeen(*agent) || !passesPolicy(*this, *agent)) {
        return false;
    }
    const Shared<TileData> tile = agent->curTileData;
    if (!tile || tile->chunkID != startingChunk() || tile->floorMaterial == floorMaterialType::None) {
        return false;
    }
    const Vec2 from = tr->position().xy();
    const Vec2 to = agent->tr->position().xy();
    const float d = distance(from, to);
    // Both bounds are exclusive: an agent at exactly 0.96 or 9 units is not seen.
    if (d <= blindSpotDistance || d >= kViewRange) {
        return false;
    }
    // The camera looks along its right axis. Anything on the efficient mask between the two points
    // hides the agent.
    if (angleBetween(tr->right(), to - from) >= kViewHalfAngle || physics::linecast(from, to, myLayerMaskEfficient)) {
        return false;
    }
    // The agent must also stand on a tile of the camera's owner, so someone in view on another
    // owner's ground is ignored.
    return agent->curOwnerTile == owner() && !agent->statusEffects->hasTrait("InvisibleToCameras") && functional() &&
           !destroyed() && !destroying;
}

// Keeps this camera's entry in each turret's two lists in step with the view. The UID check
// prevents duplicates on repeated passes, and both lists must change together. Other cameras'
// entries stay untouched, so a turret can be held by several at once.
void SecurityCam::LinkTurrets() {
    const Ref<SecurityCam> self = this;
    for (const Ref<Turret>& turret : turrets) {
        if (!turret) {
            continue;
        }
        if (agentsInView.empty()) {
            if (!turret->camerasViewing.empty()) {
                turret->camerasViewing.remove(UID);
                turret->camerasViewingReal.remove(self);
            }
        } else if (!turret->camerasViewing.contains(UID)) {
            turret->camerasViewing.add(UID);
            turret->camerasViewingReal.add(self);
        }
    }
}

// Runs once for each agent in view, so two intruders give two noises. Each noise is made where the
// agent stands, not at the camera, and names that agent as the one to search for.
void SecurityCam::RaiseAlarm() {
    for (int index = 0; index < agentsInView.size(); ++index) {
        const Ref<Agent> agent = agentsInView[index];
        ChangeDoorTags();
        if (!gc->cinematic) {
            gc->audioHandler->Play(this, "SecurityCamSpot");
        }
        gc->spawnerMain->SpawnStateIndicator(this, "HighVolume");
        gc->spawnerMain->SpawnNoise(agent->tr->position(), kAlarmVolume, this, "Alarm", {.searchAgentSource = agent});
        const bool ownersOwn =
            (agent->ownerID == owner() || agent->ownerID == kAnyOwner) && agent->startingChunk() == startingChunk();
        // The owner's own people caught on a camera that watches them turn on the camera itself.
        if (oneOf(targets(), {"Everyone", "Owners"}) && ownersOwn && objectAgent) {
            agent->relationships->SetRel(objectAgent, "Hateful");
            agent->relationships->SetRelHate(objectAgent, Consts::defaultHate);
        }
        // Holds back the next alarm: DetectionPass calls again only once this has reached zero or
        // the view has emptied.
        countdownToNoise = kAlarmInterval;
    }
}

void SecurityCam::ChangeDoorTags() {
    const int prison = prisonObject();
    bool anyDoor = false;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // A camera with prison number 0 or less matches no door, so the whole method then does
        // nothing. Otherwise only doors of the same chunk and the same prison count.
        if (object->objectName() != "Door" || object->startingChunk() != startingChunk() || prison <= 0 ||
            object->prisonObject() != prison) {
            continue;
        }
        const Ref<Door> door = object.as<Door>();
        if (!door->locked()) {
            continue;
        }
        anyDoor = true;
        // The tag takes effect on the path graph only when it is applied, so setting it alone
        // would not be enough.
        if (door->graphUpdateScene) {
            door->graphUpdateScene->setTag = kLockedDoorTag;
            door->graphUpdateScene->apply();
        }
    }
    if (!anyDoor) {
        return;
    }
    // A watched prison counts as opened: its inmates no longer keep to it.
    const int side = kChunkTiles * gc->loadLevel->levelSizeAxis;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
            if (tile && tile->chunkID == startingChunk() && tile->prison == prison) {
                tile->prisonOpened = true;
            }
        }
    }
}

}  // namespace gorvanth
