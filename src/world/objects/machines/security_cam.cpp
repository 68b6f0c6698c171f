// The security camera: its set-up and placement on the wall, its buttons, switching it on and off, and its end.
#include "world/objects/machines/security_cam.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "world/objects/hazards/turret.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/named_objects.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// setCamVars finds these children by name, so "Beam" plus the index and "BeamDirHelper" must be
// spelled alike in both places.
void addBeamChildren(const ObjectParts& parts) {
    for (int index = 0; index < SecurityCam::kBeams; ++index) {
        parts.root->addChild("Beam" + std::to_string(index))->addChild("BeamDirHelper");
    }
}

const ObjectTemplate<SecurityCam> kSecurityCam("SecurityCam",
                                               {.collider = ObjectCollider::None, .extras = addBeamChildren});

constexpr int kDamageThreshold = 15;
constexpr float kShiftEW = 0.2f;
constexpr float kShiftN = 0.36f;
constexpr float kAlarmVolume = 4;
constexpr float kSideWallProbe = 0.64f;
constexpr float kWallProbeDown = 0.16f;
constexpr float kCornerShift = 0.16f;
constexpr float kNorthLift = 0.16f;
constexpr float kSouthDrop = 0.14f;
constexpr float kSweepHalf = Consts::cameraRotationAmount;

void setCamVars(SecurityCam& cam) {
    cam.numBeams = SecurityCam::kBeams;
    // Both lists are emptied first, since a recycled camera runs through here again and would
    // otherwise hold its beams twice. A missing beam is entered as an empty reference, which keeps
    // beam[i] and beamDirHelper[i] belonging together; users of the lists have to test for it.
    cam.beam.clear();
    cam.beamDirHelper.clear();
    for (int index = 0; index < cam.numBeams; ++index) {
        const Ref<Node> oneBeam = cam.node()->find("Beam" + std::to_string(index));
        cam.beam.add(oneBeam);
        cam.beamDirHelper.add(oneBeam ? oneBeam->find("BeamDirHelper") : Ref<Node>());
    }
    cam.shiftTowardWalls = true;
    cam.shiftAmountEW = kShiftEW;
    cam.shiftAmountN = kShiftN;
    cam.noShadow = true;
    cam.faceAwayFromWalls = true;
    cam.attachedToWall = true;
    cam.setHackable(true);
    cam.electronic = true;
    cam.canChargeRobot = true;
    cam.canExplosiveStimulate = true;
    cam.aimAtObject = true;
    cam.attractAutoAim = true;
    cam.hasUpdate = true;
    cam.hazardType = "NoFlee";
    cam.setDamageThreshold(kDamageThreshold);
    cam.blindSpotDistance = 0.96f;
    cam.spawnChanceSpecial = gc->levelType != "Tutorial";
    cam.rotatingCamera = true;
    cam.myLayerMask = Mask::BeamStops;
    cam.myLayerMaskEfficient = Mask::Sight;
}

bool hasWall(Vec2 position) {
    return gc->tileInfo->GetTileData(position)->wallMaterial != wallMaterialType::None;
}

/// Turns and nudges the camera to hang on its wall, and returns the angle it then faces.
float placeOnWall(SecurityCam& cam) {
    Vec3 p = cam.tr->position();
    float angle = cam.tr->rotation();
    // The probes look for a side wall one tile to the left and right and slightly lower. For a
    // camera at (10, 5) they are (9.36, 4.84) and (10.64, 4.84).
    const Vec2 westProbe{p.x - kSideWallProbe, p.y - kWallProbeDown};
    const Vec2 eastProbe{p.x + kSideWallProbe, p.y - kWallProbeDown};
    const std::string& direction = cam.direction();
    if (direction == "N" || direction == "S") {
        const bool north = direction == "N";
        angle = north ? 90.0f : 270.0f;
        // In a corner the camera moves toward the side wall and turns diagonally away from it.
        // Facing "N" at (10, 5) with a wall to the west, it gets 45 degrees and ends at (9.84,
        // 4.84). With walls on both sides the west one decides, because it is tested first.
        if (hasWall(westProbe)) {
            angle = north ? 45.0f : 315.0f;
            p.x -= kCornerShift;
        } else if (hasWall(eastProbe)) {
            angle = north ? 135.0f : 225.0f;
            p.x += kCornerShift;
        }
        p.y += north ? -kNorthLift : kSouthDrop;
    } else if (direction == "E") {
        angle = 0;
        p.x -= kCornerShift;
    } else if (direction == "W") {
        angle = 180;
        p.x += kCornerShift;
    }
    // The shift is relative to the present position, so a second call would move the camera again;
    // StartLate calls this once. A direction other than the four letters leaves both position and
    // angle unchanged.
    cam.tr->setPosition(p);
    return angle;
}

/// Every camera of a level looks for its turrets as it starts, nearly all of them in the same frame.
NamedObjects turretObjects({"Turret"});

/// Whether the camera's room holds turrets of its own group.
List<Ref<Turret>> turretsOf(const SecurityCam& cam) {
    // A turret must carry the same extraVar and share either the chunk or the sector. Sector 0
    // does not count as shared: two objects that both have sector 0 are linked only if their
    // chunks match. An empty result makes StartLate choose "Noise" as the security type.
    List<Ref<Turret>> found;
    for (const Ref<ObjectReal>& object : turretObjects.now()) {
        if (object->objectName() != "Turret" || object->extraVar != cam.extraVar) {
            continue;
        }
        const bool sameSector = cam.startingSector() != 0 && object->startingSector() == cam.startingSector();
        if (object->startingChunk() == cam.startingChunk() || sameSector) {
            found.add(object.as<Turret>());
        }
    }
    return found;
}

std::string policyMarker(const SecurityCam& cam, std::string_view policy) {
    const bool current = cam.targets() == policy;
    // On a phone every policy carries a dot and the colour alone marks the current one. Elsewhere
    // the current policy gets a star and the others get nothing.
    if (gc->phoneVersion) {
        return current ? " <color=#00ff00>⦿</color>" : " <color=#30227c>⦿</color>";
    }
    return current ? " *" : "";
}

struct PolicyKey {
    std::string_view key;
    std::string_view policy;
};

// Each key serves both as button text and as the action name sent to the host. The order matters,
// because DetermineButtons stops at the "Allies" row: the rows before it become buttons, while
// that row and those after it are reachable only through policyOf.
constexpr PolicyKey kPolicyKeys[] = {
    {"CamerasCaptureOwners", "Owners"},     {"CamerasCaptureNonOwners", "NonOwners"},
    {"CamerasCaptureEveryone", "Everyone"}, {"CamerasCaptureAllies", "Allies"},
    {"CamerasCaptureEnemies", "Enemies"},
};

// The result points into the constant table, so it stays valid. An unknown key gives nullptr,
// which callers use to tell policy names from other strings.
const PolicyKey* policyOf(std::string_view key) {
    for (const PolicyKey& row : kPolicyKeys) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Life cycle

void SecurityCam::onCreate() {
    ObjectReal::onCreate();
    setCamVars(*this);
}

void SecurityCam::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setCamVars(*this);
}

void SecurityCam::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Comes before the lists are cleared, since afterwards the particles could no longer be
    // reached through them.
    RemoveParticles(false, true);
    agentsInView.clear();
    turrets.clear();
    particles.clear();
    particlesTr.clear();
    particleSystems.clear();
    hitsAlloc.clear();
    setInitialRotation(0);
    setTargets("");
    setSecurityType("");
    setCameraTurningState(0);
    agentsPreviouslyInView = false;
    countdownToNoise = 0;
    spottedSomeone = false;
    stoppingPointDistance = 0;
    veskVisionOn = false;
    zRot = 0;
    pauseTime = 0;
    // Ends routines such as MyUpdate, so that they do not run on into the object's next use.
    stopAllRoutines();
}

void SecurityCam::onStart() {
    ObjectReal::onStart();
    // The host alone sets the starting policy and decides whether the spot is usable. On a
    // conveyor belt or a hole the camera is removed, and the early return keeps StartLate from
    // being started for it.
    if (gc->serverPlayer) {
        setTargets("NonOwners");
        const Shared<TileData> tile = gc->tileInfo->GetTileData(tr->position().xy());
        if (tile->conveyorBelt || tile->hole) {
            RemoveMe();
            return;
        }
    }
    start(StartLate(), "StartLate");
}

Routine SecurityCam::StartLate() {
    co_await machines::WaitForSetupMore(this);
    if (!gc->streamingWorld && objectHitbox) {
        objectHitbox->setOffset({0.16f, 0});
        objectHitbox->setSize({0.8f, 0.8f});
    }
    // The beams fan out around 270 degrees in steps of 12.5, from 232.5 to 307.5, with beams 2 and
    // 3 both on the middle line. The angles are local, so the fan turns with the camera. The bound
    // of 8 is the length of this table and has to grow with it.
    constexpr float kStartAngles[] = {245, 295, 270, 270, 257.5f, 282.5f, 232.5f, 307.5f};
    for (int index = 0; index < beam.size() && index < 8; ++index) {
        if (beam[index]) {
            beam[index]->setLocalRotation(kStartAngles[index]);
        }
    }
    // The host finds the turrets, picks the security type and fixes the initial rotation; a client
    // only reads the replicated rotation and turning state.
    if (gc->serverPlayer) {
        turrets = turretsOf(*this);
        setSecurityType(turrets.empty() ? "Noise" : "Turret");
        MakeFunctional();
        start(SpawnObjectAgentAtStart(), "SpawnObjectAgentAtStart");
        start(MyUpdate(), "MyUpdate");
        setInitialRotation(placeOnWall(*this));
        zRot = initialRotation();
        // The camera starts at one end of its sweep, not in the middle. If placeOnWall gave 90, it
        // begins at 90 plus kSweepHalf.
        tr->setRotation(initialRotation() + kSweepHalf);
    } else {
        // A client picks its end of the sweep from the replicated turning state: 0 and 1 mean the
        // lower end, higher values the upper one.
        const bool low = cameraTurningState() <= 1;
        tr->setRotation(initialRotation() + (low ? -kSweepHalf : kSweepHalf));
        zRot = tr->rotation();
    }
    // Taken after placeOnWall, which may have moved the camera.
    curPosition = tr->position().xy();
    veskVisionOn = gc->hasChallenge("VeskVision");
    SetTileOwner();
}

void SecurityCam::ObjectUpdate() {
    if (!functional() || destroyed() || (gc->streamingWorld && !streamingChunkLoaded)) {
        return;
    }
    // An inactive camera drops its particles but stays functional, so they come back through
    // SpawnParticles below once it is active again.
    if (!activeObject) {
        RemoveParticles(true, false);
        return;
    }
    if (!veskVisionOn || veskVisionSeen) {
        SpawnParticles(false);
        particleShapeTimer += 1;
        // Only one beam is reshaped in every fourth update, which spreads the work over time. With
        // 8 beams, timer value 4 serves beam 1 and 28 serves beam 7. The timer then goes to -1, so
        // the next update raises it to 0 and starts over with beam 0.
        if (particleShapeTimer % 4 == 0) {
            const int index = particleShapeTimer / 4;
            if (index < numBeams) {
                RotateParticles(index);
                FindParticleShape(index);
            }
            if (particleShapeTimer == 4 * numBeams - 4) {
                particleShapeTimer = -1;
            }
        }
    }
    if (rotatingCamera) {
        RotateCamera();
    }
    // The last step can carry the countdown slightly below zero, so readers should test for zero
    // or less, not for equality.
    if (countdownToNoise > 0) {
        countdownToNoise -= Time::deltaTime();
    }
}

void SecurityCam::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    // The request is merely recorded in simulatedRb. Whether the bodies are simulated follows from
    // the camera being active and not being destroyed, so passing false does not halt an active
    // camera's bodies.
    const bool simulate = node()->activeInHierarchy() && !destroying && !destroyed();
    for (const Ref<RigidBody>& body : {rb, objectSprite ? objectSprite->get<RigidBody>() : Ref<RigidBody>()}) {
        if (body) {
            body->setSimulated(simulate);
        }
    }
}

// Use

void SecurityCam::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBroken() || machines::turnAwayWithoutTechSkill(*this, agent)) {
        return;
    }
    ShowObjectButtons();
}

void SecurityCam::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!tempNoOperating) {
        HackObject(agent);
    }
}

void SecurityCam::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (!machines::usingFar(*this)) {
        // At the camera itself there is just the attempt to disarm it. The false asks for the
        // chance as a display value; the real roll in FinishedOperating passes true.
        machines::addButton(*this, "AttemptTurnOffSecurityCam",
                            " (" + std::to_string(FindDisarmPercentage(false)) + "%)");
        return;
    }
    machines::addButton(*this, functional() ? "TurnCameraOff" : "TurnCameraOn");
    for (const PolicyKey& row : kPolicyKeys) {
        if (row.policy == "Allies") {
            break;
        }
        machines::addButton(*this, std::string(row.key), policyMarker(*this, row.policy));
    }
    machines::addHackExplode(*this);
}

void SecurityCam::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    // The result is decided in FinishedOperating, which recognises this job by the
    // "TurningOffSecurityCam" string, so the two must match.
    if (buttonText == "AttemptTurnOffSecurityCam") {
        start(Operating(agent, nullptr, 2, true, "TurningOffSecurityCam"));
        return;
    }
    if (buttonText == "TurnCameraOff") {
        if (gc->serverPlayer) {
            MakeNonFunctional(nullptr);
        } else {
            machines::askHost(*this, agent, "TurnCameraOff");
        }
        RefreshButtons();
        return;
    }
    if (buttonText == "TurnCameraOn") {
        // A client asks the host and also switches on locally, so functional() is already true
        // when the buttons are refreshed. Switching off, by contrast, is left to the host.
        if (!gc->serverPlayer) {
            machines::askHost(*this, agent, "TurnCameraOn");
        }
        MakeFunctional();
        RefreshButtons();
        return;
    }
    // The button text is sent unchanged, because ObjectAction looks up the same key. As with the
    // power buttons, the menu stays open, so several settings can be changed in a row.
    if (const PolicyKey* row = policyOf(buttonText)) {
        if (!gc->serverPlayer) {
            machines::askHost(*this, agent, buttonText);
        }
        setTargets(std::string(row->policy));
        RefreshButtons();
        return;
    }
    StopInteraction();
}

void SecurityCam::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
        return;
    }
    if (operatingBarType == "TurningOffSecurityCam") {
        // The roll happens wherever the work was done. On success a client sends "TurnCameraOff";
        // on failure FailToDisable does its own asking.
        if (gc->percentChance(FindDisarmPercentage(true))) {
            if (gc->serverPlayer) {
                MakeNonFunctional(nullptr);
            } else {
                machines::askHost(*this, interactingAgent, "TurnCameraOff");
            }
        } else {
            FailToDisable();
        }
    }
    StopInteraction();
}

int SecurityCam::FindDisarmPercentage(bool doingCalculation) {
    // A "TechExpert" starts from 100 and others from 50, and DetermineLuck then has the final say.
    // Without an agent the result is simply 50.
    const bool expert = interactingAgent && interactingAgent->statusEffects->hasTrait("TechExpert");
    const int base = expert ? 100 : 50;
    return interactingAgent ? interactingAgent->DetermineLuck(base, "SecurityCam", doingCalculation) : base;
}

void SecurityCam::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        if (myAction == "TurnCameraOn") {
            MakeFunctional();
        } else if (myAction == "TurnCameraOff") {
            MakeNonFunctional(nullptr);
        } else if (myAction == "FailToDisable") {
            // FailToDisable reads interactingAgent, so the causer is put there first; otherwise
            // the alarm could be raised over someone else.
            if (causerAgent) {
                interactingAgent = causerAgent;
            }
            FailToDisable();
        } else if (const PolicyKey* row = policyOf(myAction)) {
            setTargets(std::string(row->policy));
        } else if (myAction == "RemoveParticles") {
            // The particle actions set the functional flag directly instead of going through
            // MakeNonFunctional or MakeFunctional, so SwitchOff and its unlinking of turrets do
            // not run here.
            setFunctional(false);
            RemoveParticles(true, false);
        } else if (myAction == "SpawnParticles") {
            setFunctional(true);
            SpawnParticles(false);
        } else if (myAction == "RemoveThenSpawnParticles") {
            setFunctional(true);
            RemoveThenSpawnParticles(extraString);
        }
    }
    noMoreObjectActions = false;
}

void SecurityCam::FailToDisable() {
    const Ref<Agent> agent = interactingAgent;
    if (!gc->serverPlayer) {
        machines::askHost(*this, agent, "FailToDisable");
        return;
    }
    ChangeDoorTags();
    if (!gc->cinematic) {
        gc->audioHandler->Play(this, "SecurityCamSpot");
    }
    gc->spawnerMain->SpawnStateIndicator(this, "HighVolume");
    // The noise is placed at the agent who failed, and with no agent at the camera itself. The
    // ownership check needs an agent and is left out without one.
    const Vec3 at = agent ? agent->tr->position() : tr->position();
    gc->spawnerMain->SpawnNoise(at, kAlarmVolume, this, "Alarm", {.searchAgentSource = agent});
    if (agent) {
        gc->OwnCheck(agent, go, "Security", 0);
    }
}

// Power and damage

void SecurityCam::MakeFunctional() {
    ObjectReal::MakeFunctional();
    // The base class is called on every request, but a camera that is already on does not go
    // through SwitchOn again. MakeNonFunctional mirrors this for the other direction.
    if (functional()) {
        return;
    }
    setFunctional(true);
    SwitchOn();
}

void SecurityCam::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    if (!functional()) {
        return;
    }
    setFunctional(false);
    SwitchOff();
}

void SecurityCam::ToggleFunctional() {
    if (functional()) {
        MakeNonFunctional(nullptr);
    } else {
        MakeFunctional();
    }
}

void SecurityCam::SwitchOn() {
    SpawnParticles(false);
}

// Shared by MakeNonFunctional and DestroyMe. The latter calls it whatever the state, so it has to
// tolerate a camera that is already off.
void SecurityCam::SwitchOff() {
    RemoveParticles(true, false);
    gc->audioHandler->Stop(this, "SecurityCamTurn");
    agentsInView.clear();
    UnlinkTurrets();
}

void SecurityCam::UnlinkTurrets() {
    // The turrets forget this camera, but the camera keeps its own list, so the links need not be
    // searched for when it is switched on again. Entries may be empty by now. Each turret tracks
    // its cameras twice, by UID and by reference, and both entries have to go.
    for (const Ref<Turret>& turret : turrets) {
        if (!turret) {
            continue;
        }
        turret->opponent = {};
        turret->camerasViewing.remove(UID);
        turret->camerasViewingReal.remove(Ref<SecurityCam>(this));
    }
}

void SecurityCam::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void SecurityCam::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // Must be read before setFunctional(false), or the alarm below would not sound at all. A
    // camera that had been switched off is destroyed without one. The destroying test above keeps
    // repeated calls from raising it again.
    const bool wasOn = functional();
    setFunctional(false);
    SwitchOff();
    if (wasOn) {
        if (!gc->cinematic) {
            gc->audioHandler->Play(this, "SecurityCamSpot");
        }
        // The sound is played on any machine that runs this, but the noise that draws searchers is
        // made by the host alone. It is placed at the last agent to hit the camera, or at the
        // camera if there was none.
        if (gc->serverPlayer) {
            const Ref<Agent> hitter = lastHitByAgent;
            const Vec3 at = hitter ? hitter->tr->position() : tr->position();
            gc->spawnerMain->SpawnNoise(at, kAlarmVolume, this, "Alarm", {.searchAgentSource = hitter});
        }
    }
    agentsInView.clear();
    ObjectReal::DestroyMe(damagerObject);
}

// Streamed chunks

void SecurityCam::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Of the camera's own state only the targeting policy is stored. The security type, the
    // turrets and the initial rotation are worked out anew by the host in StartLate.
    worldData->stringList[elementPosition] = targets();
}

void SecurityCam::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setTargets(worldData->stringList[elementPosition]);
}

// Replicated

const std::string& SecurityCam::targets() const {
    // Returns a reference to the string held by ora, so take a copy if the old policy is needed
    // after setTargets.
    return ora->objectString1();
}

void SecurityCam::setTargets(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

const std::string& SecurityCam::securityType() const {
    return ora->objectString2();
}

void SecurityCam::setSecurityType(std::string value) {
    ora->NetworkobjectString2(std::move(value));
}

float SecurityCam::initialRotation() const {
    return ora->objectFloat1();
}

void SecurityCam::setInitialRotation(float value) {
    ora->NetworkobjectFloat1(value);
}

// Replicated so that a client can start its sweep at the matching end; StartLate tells only 1 and
// below from higher values.
int SecurityCam::cameraTurningState() const {
    return ora->objectInt1();
}

void SecurityCam::setCameraTurningState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
