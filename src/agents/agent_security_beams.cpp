// The cop robot's four sweeping view beams: drawn as particle lines that stop at walls, and the spotting and accosting
// of players who carry what the robot's kind of security forbids.
#include "agents/agent_security_beams.h"

#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/objects/sprite_owner.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Has to match the child nodes Beam0 to Beam3 that set-up looks up, the four start angles and the
// index range ParticleUpdate steps through.
constexpr int kBeams = 4;
constexpr float kBeamLength = Consts::securityBotSightRange;
// Distance from the robot's centre at which the particles begin while it stands still.
// FindParticleShape adds to it with speed.
constexpr float kBlindSpot = 0.96F;
constexpr int kMaxBeamHits = 20;
// Half the cone, because the angle is measured from the robot's facing axis, which is the middle
// of the cone.
constexpr float kViewHalfAngle = Consts::securityBotSightCone / 2;
// Degrees a beam swings to either side of 270, so its angle stays between 245 and 295.
constexpr float kSweep = 25;
constexpr float kOffScreenX = 20;
constexpr float kOffScreenY = 16;

// Pairs a kind of security with the particle effect its beams use while nobody is being accosted.
// Alert beams use one common effect instead.
struct SecurityKind {
    const char* name;
    const char* effect;
};

// The first row doubles as the fallback of beamEffectOf, so Normal has to stay at the top.
constexpr SecurityKind kSecurityKinds[] = {
    {"Normal", "SecurityCamBeam4"}, {"ID", "SecurityCamBeam5"},           {"Weapons", "SecurityCamBeam3"},
    {"Laptop", "SecurityCamBeam6"}, {"MayorTrigger", "SecurityCamBeam6"},
};

const char* beamEffectOf(std::string_view kind) {
    for (const SecurityKind& row : kSecurityKinds) {
        // The right side is a string_view, so this compares the characters and not two pointers.
        if (row.name == kind) {
            return row.effect;
        }
    }
    return kSecurityKinds[0].effect;
}

/// Whether the player carries what this kind of security is looking for.
bool carriesForbidden(std::string_view kind, Agent& player) {
    if (kind == "Normal") {
        return player.inventory->HasDrugsAndAlcohol();
    }
    // Nothing carried matters here: a player matches unless upperCrusty or possessing is set.
    if (kind == "ID") {
        return !player.upperCrusty && !player.possessing;
    }
    if (kind == "Weapons") {
        return player.inventory->HasNonStandardWeapons();
    }
    // Judged by ability or quest, not by the inventory, so dropping an item cannot clear the
    // player.
    if (kind == "Laptop") {
        return player.specialAbility == "Laptop" || player.bigQuest == "Hacker";
    }
    // MayorTrigger matches whoever is asked about, while a kind not named above matches nobody.
    return kind == "MayorTrigger";
}

// During these goals ParticleUpdate turns particlesOn back on every frame, even when the beams are
// disabled on the network component.
bool wandering(goalType goal) {
    return goal == goalType::Investigate || goal == goalType::Wander || goal == goalType::WanderFar;
}

/// Far-off wanderers are drawn only while some local player's camera is near.
bool nearAnyCamera(const Agent& robot) {
    const Vec2 at = robot.tr->position().xy();
    for (const Ref<Agent>& player : gc->playerAgentList) {
        // Without split screen only the camera of gc->playerAgent counts; with it, the camera of
        // any local player does.
        if (!player->localPlayer || !player->agentCamera || (!gc->splitScreen && player != gc->playerAgent)) {
            continue;
        }
        const Vec2 camera = player->agentCamera->node()->position().xy();
        // The limits are half extents, giving a window 40 wide and 32 high around the camera. A
        // robot 19 across and 15 up is near; one exactly 20 across is not.
        if (std::abs(camera.x - at.x) < kOffScreenX && std::abs(camera.y - at.y) < kOffScreenY) {
            return true;
        }
    }
    return false;
}

bool stopsBeam(Ref<ObjectReal> object) {
    if (!object) {
        return false;
    }
    const std::string& name = object->objectName();
    // A door counts by name only while its sprite is enabled, so an opened one can let the beam
    // through. It still stops the beam if its blocksView is set.
    const bool shownDoor = name == "Door" && object->spr && object->spr->enabled();
    return shownDoor || oneOf(name, {"Window", "Bars", "BarbedWire"}) || object->blocksView;
}

}  // namespace

// Set-up and every update go through these three links, so this has to run before either of them.
void AgentSecurityBeams::onCreate() {
    agent = get<Agent>();
    tr = node();
    beamsObject = node()->find("AgentSecurityBeams");
}

void AgentSecurityBeams::onUpdate() {
    ParticleUpdate();
}

// Returns the component to its state before set-up. SetupParticleStuff appends to the per-beam
// lists, so they must be emptied here, or a second set-up would leave eight entries while numBeams
// says four.
void AgentSecurityBeams::RevertAllVars() {
    if (const Ref<ObjectMultAgent> oma = agent->oma) {
        oma->setSecurityTargets(0);
        oma->setSecurityType(0);
        oma->setBeamsEnabled(false);
    }
    particlesOn = false;
    particlesChanging = false;
    beam.clear();
    beamDirHelper.clear();
    particles.clear();
    particlesTr.clear();
    particleSystems.clear();
    beamMovement.clear();
    beamDirection.clear();
    agentsInView.clear();
    hitsAlloc.clear();
    numBeams = 0;
    blindSpotDistance = 0;
    particleShapeTimer = 0;
    countdownToNoise = 0;
    spottedSomeone = false;
    agentsPreviouslyInView = false;
    veskVisionOn = false;
    curAgentPos = {};
    stoppingPointDistance = 0;
    // Ends a RemoveParticlesSmallDelay still waiting, which would otherwise wake after the reset
    // and switch particlesOn off for the next use.
    stopAllRoutines();
}

// Fills the per-beam lists in step, so that one index means the same beam in each of them. Only
// the server writes the shared beam state on the network component.
void AgentSecurityBeams::SetupParticleStuff() {
    hitsAlloc.clear();
    numBeams = kBeams;
    blindSpotDistance = kBlindSpot;
    const Ref<ObjectMultAgent> oma = agent->oma;
    if (gc->serverPlayer) {
        oma->setBeamsEnabled(true);
        oma->setSecurityTargets(1);
        // Zero means that no kind has been chosen yet. A kind set before this call is kept, and
        // only an unset one becomes Normal.
        if (oma->securityType() == 0) {
            oma->setSecurityType(ObjectMultAgent::convertSecurityTypeToInt("Normal"));
        }
    }
    particlesOn = true;
    beamsObject->setActive(true);
    for (int index = 0; index < numBeams; ++index) {
        const Ref<Node> oneBeam = beamsObject->find("Beam" + std::to_string(index));
        beam.add(oneBeam);
        beamDirHelper.add(oneBeam->find("BeamDirHelper"));
        beamMovement.add(oneBeam->get<Movement>());
        beamDirection.add(0);
    }
    SetupBeams();
    veskVisionOn = gc->hasChallenge("VeskVision");
    agent->ambientAudio = "CopBotCam";
}

// Gives the beams a fanned-out start around 270, which holds until RotateParticles first reaches
// each beam.
void AgentSecurityBeams::SetupBeams() {
    constexpr float kStartAngles[kBeams] = {245, 295, 270, 270};
    for (int index = 0; index < beam.size() && index < kBeams; ++index) {
        beam[index]->setLocalRotation(kStartAngles[index]);
    }
}

// Runs once a frame in two stages. First it settles particlesOn from the goal and the network
// state; then it either spawns and advances the beams or removes them. Both outcomes can repeat
// each frame, because SpawnParticles returns at once when particles exist and RemoveParticles when
// there are none.
void AgentSecurityBeams::ParticleUpdate() {
    if (!gc->loadCompleteReally) {
        return;
    }
    const goalType goal = agent->mostRecentGoalCode;
    // Away from the server, the accosting mark is kept only while the robot follows someone.
    if (!gc->serverPlayer && goal != goalType::Follow) {
        agent->doingMugging = -1;
    }
    // Wandering, or being played by a person, overrides beamsEnabled. In Follow and NoiseReact
    // with the beams enabled, neither branch runs and particlesOn keeps its value; other goals
    // lead to the switch-off.
    if (wandering(goal) || agent->isPlayer != 0) {
        particlesOn = true;
    } else if (!agent->oma->beamsEnabled() ||
               !(wandering(goal) || goal == goalType::Follow || goal == goalType::NoiseReact)) {
        // particlesChanging is set while the delay runs, so the 0.2 second wait is not started
        // anew on each frame.
        if (!particlesChanging && particlesOn) {
            start(RemoveParticlesSmallDelay(), "RemoveParticlesSmallDelay");
        }
        if (agent->doingMugging != -1) {
            ReleaseAccosted();
        }
    }
    // Only WanderFar and Investigate depend on a nearby camera; in other goals the beams are drawn
    // wherever the robot is.
    const bool offScreenAllowed =
        !(goal == goalType::WanderFar || goal == goalType::Investigate) || nearAnyCamera(*agent);
    const bool veskHidden = veskVisionOn && agent->veskVisionInvisible;
    if (!agent->dead() && agent->brain->active && offScreenAllowed && particlesOn && node()->activeInHierarchy() &&
        !gc->cinematic && !veskHidden) {
        guarded("AgentSecurityBeams ParticleUpdate Error: ", agent, [&] {
            // Comes before the shaping below, which needs the particle systems to exist before it
            // can give them a rate and length.
            SpawnParticles(false);
            particleShapeTimer += 1;
            // Spreads the work so that at most one beam is turned and measured per frame. The
            // timer starts at 0 and is raised first, so beams 1, 2 and 3 get their turn at 4, 8
            // and 12. At 12, 4 * 4 equals 12 + 4 and the timer drops to -1; the next frame makes
            // it 0, which serves beam 0. A full round thus takes 13 frames.
            if (particleShapeTimer % 4 == 0) {
                const int index = particleShapeTimer / 4;
                RotateParticles(index);
                FindParticleShape(index);
                if (numBeams * 4 == particleShapeTimer + 4) {
                    particleShapeTimer = -1;
                }
            }
            // Runs down only while the beams are being drawn, so the pause before the next
            // accosting stands still when they are hidden.
            if (countdownToNoise > 0) {
                countdownToNoise -= Time::deltaTime();
            }
        });
        return;
    }
    RemoveParticles(true, false);
}

/// Lets go of everyone this robot was accosting.
void AgentSecurityBeams::ReleaseAccosted() {
    for (const Ref<Agent>& other : gc->agentList) {
        // Compares with this robot's id, so players held by another robot keep their state.
        if (other->copBotAccosting != agent->agentID) {
            continue;
        }
        other->copBotAccosting = -1;
        if (const Shared<Relationship> relationship = agent->relationships->GetRelationship(other)) {
            relationship->annoyedCountdown = 10;
        }
        other->objectMult->SetCopBotAccostingOff();
    }
    agent->doingMugging = -1;
}

void AgentSecurityBeams::RotateParticles(int i) {
    const float side = i % 2 == 0 ? 1.0F : -1.0F;
    const float phase = i < 2 ? 0.0F : 1.5F;
    beam[i]->setLocalRotation(270 + side * kSweep * std::sin(5 * Time::realTime() + phase));
}

// Gives two results: the returned position, and the length left in stoppingPointDistance. It reads
// curAgentPos and the beam's present place and rotation, so FindParticleShape has to set the
// position first.
Vec3 AgentSecurityBeams::FindStoppingPoint(int beamNum) {
    // Pushes the helper out along the beam's own axis, so the line from robot to helper is the
    // beam's direction. blindSpotDistance must be above zero, or the two points would coincide and
    // give no direction.
    beamDirHelper[beamNum]->setLocalPosition({0, blindSpotDistance, 0});
    const Vec2 direction = (beamDirHelper[beamNum]->position().xy() - tr->position().xy()).normalized();
    hitsAlloc = physics::raycastAll(curAgentPos.xy(), direction, kBeamLength, myLayerMask, kMaxBeamHits);
    float best = kBeamLength;
    Vec3 stoppingPoint;
    for (int index = 0; index < hitsAlloc.size(); ++index) {
        const RayHit& hit = hitsAlloc[index];
        float measured = 0;
        if (hit.node->tag == "Wall") {
            measured = distance(curAgentPos.xy(), hit.node->position().xy());
        } else if (hit.node->tag == "ObjectRealSprite" && stopsBeam(spriteOwner(hit.node))) {
            measured = distance(agent->curPosition, hit.node->position().xy());
        } else {
            // Whatever is neither a wall nor a sight-blocking object is passed through, so the
            // search goes on behind it.
            continue;
        }
        if (measured < best) {
            stoppingPoint = hit.node->position();
            // Keeps the distance at which the ray met the object, so the beam ends at its near
            // face and not at its centre.
            best = hit.distance;
        }
    }
    stoppingPointDistance = best;
    return stoppingPoint;
}

// Moves one beam to the robot, measures how far it reaches, then fits the beam's scale and its
// particle system to that length. RotateParticles must have run before it, as the ray follows the
// beam's current angle.
void AgentSecurityBeams::FindParticleShape(int i) {
    curAgentPos = tr->position();
    beam[i]->setPosition(curAgentPos);
    const Vec3 stoppingPoint = FindStoppingPoint(i);
    // A moving robot pushes the start of the particles further ahead: at speed 4 it is 0.96 + 1 =
    // 1.96.
    blindSpotDistance = kBlindSpot + 0.25F * agent->rigidBody2D->speed();
    const bool stopped = stoppingPoint != Vec3();
    const float length = stopped ? stoppingPointDistance : kBeamLength;
    const Vec3 scale = beam[i]->localScale();
    beam[i]->setLocalScale({scale.x, length * 0.5F, scale.z});
    // The list is empty before a spawn and shorter than the beams if an effect could not be
    // spawned.
    if (i < particleSystems.size()) {
        // Rate grows with length, so a short beam looks as dense as a long one: length 6 gives
        // 300, length 3 gives 150.
        particleSystems[i]->settings.rate = length * 50;
        // The particles start past the blind spot, so that stretch is taken off to keep the far
        // end in place: 6 becomes 5.04 at rest.
        particleSystems[i]->settings.shapeLength = length - blindSpotDistance;
        particles[i]->setPosition(
            Vec3(beam[i]->position().xy() + beam[i]->up() * blindSpotDistance, particles[i]->position().z));
    }
}

// Creates one effect per beam, in the alert look or the look of the security kind. A filled list
// ends the call, so removal has to come before any change of look.
void AgentSecurityBeams::SpawnParticles(bool removingFirst) {
    if (!particles.empty()) {
        return;
    }
    // Skipped during a swap, where RemoveThenSpawnParticles sends its own message and the ambient
    // sound is not started again.
    if (gc->serverPlayer && !removingFirst) {
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->ObjectAction(agent->objectNetID, "SecurityBeamSpawnParticles");
        }
        agent->start(agent->WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    }
    // The server goes by its own accosting mark; elsewhere the answer is the flag set by
    // RemoveThenSpawnParticles.
    const bool alert = gc->serverPlayer ? agent->doingMugging != -1 : spottedSomeone;
    const std::string kind = ObjectMultAgent::convertIntToSecurityType(agent->oma->securityType());
    bool switchOffStarted = false;
    for (int index = 0; index < beam.size(); ++index) {
        const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect(alert ? "SecurityCamBeam" : beamEffectOf(kind),
                                                                      tr->position(), tr->rotation());
        if (!effect) {
            continue;
        }
        // Alert beams last 0.2 seconds. One delay removes the whole set, hence the flag that stops
        // later beams from starting more.
        if (alert && !switchOffStarted) {
            start(RemoveParticlesSmallDelay(), "RemoveParticlesSmallDelay");
            switchOffStarted = true;
        }
        effect->setParent(beam[index], Keep::Local);
        effect->setLocalPosition({0, 0.16F, 0});
        effect->setLocalRotation(0);
        effect->setLocalScale({1, 1, 1});
        const Ref<ParticleSystem> system = effect->get<ParticleSystem>();
        // With no rate and no length the effect emits nothing until FindParticleShape has measured
        // its beam.
        system->settings.rate = 0;
        system->settings.shapeLength = 0;
        particles.add(effect);
        particlesTr.add(effect);
        particleSystems.add(system);
    }
}

// Stops the effects and forgets them; during a level change it also hands their nodes back to the
// pool. Announcing the removal is left out when a spawn follows directly, because the swap has a
// message of its own.
void AgentSecurityBeams::RemoveParticles(bool fadeParticles, bool spawningDirectlyAfter) {
    if (particles.empty()) {
        return;
    }
    gc->audioHandler->StopSoundsOnDeath(agent);
    if (gc->serverPlayer && !spawningDirectlyAfter && gc->multiplayerMode) {
        gc->playerAgent->objectMult->ObjectAction(agent->objectNetID, "SecurityBeamRemoveParticles");
    }
    for (int index = 0; index < particles.size(); ++index) {
        if (particleSystems[index]) {
            particleSystems[index]->stop();
        }
        if (gc->levelTransitioning && particles[index]) {
            pool::giveBack(particles[index]);
        }
    }
    particles.clear();
    particlesTr.clear();
    particleSystems.clear();
    // Outside a level change, effects are dropped from the lists while still parented to their
    // beams. This sweep finds such leftovers by their component.
    if (gc->levelTransitioning) {
        for (const Ref<Node>& oneBeam : beamsObject->children()) {
            for (const Ref<Node>& child : oneBeam->children()) {
                if (child->get<ParticleEffect>()) {
                    destroy(child);
                }
            }
        }
    }
}

// Replaces the effects so that the beams change look at once. The server tells the others whether
// someone is being accosted, and they store the answer before SpawnParticles reads it. On the
// server the argument has no influence, which is why DoAccost can pass an empty string.
void AgentSecurityBeams::RemoveThenSpawnParticles(std::string attackOrNoClient) {
    if (gc->serverPlayer) {
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->ObjectAction(agent->objectNetID, "SecurityBeamRemoveThenSpawnParticles",
                                                      {.extraString = agent->doingMugging != -1 ? "Yes" : "No"});
        }
    } else {
        spottedSomeone = attackOrNoClient == "Yes";
    }
    RemoveParticles(false, true);
    SpawnParticles(true);
}

// Leaves the beams visible for 0.2 seconds, then clears particlesOn so that ParticleUpdate does
// not spawn them again. If the robot is wandering, the next update sets the flag once more and the
// beams return.
Routine AgentSecurityBeams::RemoveParticlesSmallDelay() {
    particlesChanging = true;
    co_await seconds(0.2F);
    particlesOn = false;
    particlesChanging = false;
    spottedSomeone = false;
    RemoveParticles(true, false);
}

void AgentSecurityBeams::SwitchOn() {
    SpawnParticles(false);
}

void AgentSecurityBeams::SwitchOff() {
    spottedSomeone = false;
    RemoveParticles(true, false);
}

// Holds for Follow and NoiseReact, where ParticleUpdate consults beamsEnabled. A wandering or
// player-run robot gets its beams back on the next update.
void AgentSecurityBeams::DisableBeams() {
    agent->oma->setBeamsEnabled(false);
    spottedSomeone = false;
    RemoveParticles(true, false);
}

bool AgentSecurityBeams::HasLOSObjectNormal(Ref<PlayfieldObject> playfieldObject, float myDist) {
    const Vec2 from = tr->position().xy();
    const Vec2 to = playfieldObject->tr->position().xy();
    // The cone is tested before the line is cast, so targets outside it cost no physics query. A
    // target exactly on the edge counts as unseen.
    if (angleBetween(tr->right(), to - from) >= kViewHalfAngle) {
        return false;
    }
    return !physics::linecast(from, to, myLayerMaskEfficient);
}

// Returns true only for the kinds that lead to accosting: Normal, ID and Weapons. For Laptop and
// MayorTrigger it acts on the relationship itself and still returns false, so a call can have
// effects whatever it answers.
bool AgentSecurityBeams::CheckAccost(Ref<Agent> myAgent) {
    if (!myAgent->brain->active || myAgent->invisible || myAgent->ghost || myAgent->objectAgent || myAgent->dead() ||
        (myAgent->prisoner > 0 && myAgent->ownerID == 0) || myAgent->underBox || myAgent->copsDontCare) {
        return false;
    }
    const Ref<ObjectMultAgent> oma = agent->oma;
    const std::string kind = ObjectMultAgent::convertIntToSecurityType(oma->securityType());
    if (oma->securityTargets() != 1) {
        return false;
    }
    // A player is held by one robot at a time: -1 means nobody has them, and this robot's own id
    // lets it carry on.
    const bool free = myAgent->copBotAccosting == -1 || myAgent->copBotAccosting == agent->agentID;
    if (myAgent->isPlayer == 0 || !free || !carriesForbidden(kind, *myAgent)) {
        return false;
    }
    if (gc->cinematic || distance(myAgent->tr->position().xy(), tr->position().xy()) >= kBeamLength ||
        !HasLOSObjectNormal(myAgent, 0) || myAgent->statusEffects->hasTrait("InvisibleToCameras")) {
        return false;
    }
    // Robot and player must stand on tiles with the same owner, so someone seen across a property
    // border is left alone. A position without tile data counts as no match.
    const Shared<TileData> robotTile = gc->tileInfo->GetTileData(tr->position().xy());
    const Shared<TileData> agentTile = gc->tileInfo->GetTileData(myAgent->tr->position().xy());
    if (!robotTile || !agentTile || robotTile->owner != agentTile->owner) {
        return false;
    }
    // DoAccost sets the countdown to 1, so for about a second of visible beams the robot accosts
    // nobody.
    if (oneOf(kind, {"Normal", "ID", "Weapons"})) {
        return countdownToNoise <= 0;
    }
    const relStatus relation = agent->relationships->GetRelCode(myAgent);
    // Agents already aligned or hostile get neither the line nor a changed relationship.
    if (relation != relStatus::Aligned && relation != relStatus::Hostile) {
        std::string line = "MayorTrigger";
        if (kind == "Laptop") {
            line = myAgent->specialAbility == "Laptop" ? "LaptopDetected" : "LaptopDetected2";
        }
        agent->SayDialogue(line, {.importantText = true});
        agent->relationships->SetRel(myAgent, "Hateful");
        agent->relationships->SetRelHate(myAgent, Consts::defaultHate);
    }
    return false;
}

// Marks both sides, player and robot, and flashes the alert beams. The first check keeps the sound
// and indicator from repeating while this robot already holds the player.
void AgentSecurityBeams::DoAccost(Ref<Agent> myAgent) {
    if (myAgent->copBotAccosting == agent->agentID && agent->doingMugging != -1) {
        return;
    }
    gc->spawnerMain->SpawnStateIndicator(agent, "HighVolume");
    if (!gc->cinematic) {
        gc->audioHandler->Play(myAgent, "CopBotDetect");
    }
    // Both marks must be set before the beams are swapped, since the swap reads doingMugging to
    // choose the alert look and to inform the other machines.
    myAgent->copBotAccosting = agent->agentID;
    agent->doingMugging = myAgent->agentID;
    countdownToNoise = 1;
    RemoveThenSpawnParticles("");
}

// Reacts only when the item belongs to what this kind forbids. Alcohol dropped before a Weapons
// robot changes nothing, and ID, Laptop and MayorTrigger have no matching items at all.
void AgentSecurityBeams::DroppedItem(Shared<InvItem> item, Ref<Agent> otherAgent) {
    if (!gc->serverPlayer || !item) {
        return;
    }
    const std::string kind = ObjectMultAgent::convertIntToSecurityType(agent->oma->securityType());
    const auto& categories = item->Categories;
    if ((kind == "Normal" && (categories.contains("Drugs") || categories.contains("Alcohol"))) ||
        (kind == "Weapons" && categories.contains("NonStandardWeapons"))) {
        DroppedItemReaction(otherAgent);
    }
}

// Ends the accosting of this one player and turns the robot's feelings to hate, whereas
// ReleaseAccosted lets everyone go without that.
void AgentSecurityBeams::DroppedItemReaction(Ref<Agent> otherAgent) {
    agent->relationships->SetRelHate(otherAgent, Consts::defaultHate);
    otherAgent->copBotAccosting = -1;
    if (const Shared<Relationship> relationship = agent->relationships->GetRelationship(otherAgent)) {
        relationship->annoyedCountdown = 10;
    }
    agent->objectMult->SetCopBotAccostingOff();
    agent->doingMugging = -1;
    agent->SayDialogue("DroppedItemAccosting", {.importantText = true});
}

}  // namespace gorvanth
