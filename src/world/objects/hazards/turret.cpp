// The security turret: placement on its wall, the target rule, aiming and firing, and the hack that changes whom it
// shoots.
#include "world/objects/hazards/turret.h"

#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "weapons/bullet.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Turret> kTurret("Turret");

// setDamageThreshold gets this value in SetVars, and onStart replaces it with the higher one below
// for a super turret.
constexpr int kDamageThreshold = 15;
constexpr int kSuperDamageThreshold = 30;
constexpr float kShiftEW = 0.2f;
constexpr float kShiftN = 0.36f;
constexpr float kShotInterval = 0.3f;
constexpr float kSuperShotInterval = 0.2f;
// This is multiplied by the frame time to give the blend factor of the turn. At 60 frames a second
// it is 15 / 60 = 0.25, so each frame closes about a quarter of the remaining angle.
constexpr float kTurnRate = 15;
constexpr float kMuzzle = 0.48f;
// How far to the west and east of the turret onStart looks for a side wall. kProbeDown lowers both
// probe points.
constexpr float kCornerProbe = 0.64f;
constexpr float kProbeDown = 0.16f;
constexpr float kWallShift = 0.16f;
constexpr float kNorthLift = 0.16f;
constexpr float kSouthDrop = 0.14f;
constexpr int kHateOfFriends = Consts::defaultHate;
// The number travels to the clients in a float field, which holds whole numbers of this size
// exactly.
constexpr int kMaxBulletNetID = 10000;
// The starting value for the nearest-agent search. It lies far beyond kRange, so the first agent
// in view replaces it.
constexpr float kFarAway = 100000;

bool hasWall(Vec2 position) {
    return gc->tileInfo->GetTileData(position)->wallMaterial != wallMaterialType::None;
}

// True from level 7 on in a quick game and from level 10 on otherwise, because both comparisons
// are strict.
bool superTurretLevel() {
    const int level = gc->sessionDataBig->curLevelEndless;
    return gc->challenges->contains("QuickGame") ? level > 6 : level > 9;
}

// Ties the text of a button, which is also the name of the action sent over the network, to the
// rule that targets() stores.
struct TargetKey {
    std::string_view key;
    std::string_view targets;
};

// The row order is the button order. A new row also needs a branch in isOpponent, which treats a
// rule it does not know as matching nobody.
constexpr TargetKey kTargetKeys[] = {
    {"TurretAttackOwners", "Owners"},
    {"TurretAttackNonOwners", "NonOwners"},
    {"TurretAttackEveryone", "Everyone"},
};

// Returns null for a text outside the table. PressedButton and ObjectAction both use that to tell
// target rules from other input.
const TargetKey* targetKeyOf(std::string_view key) {
    for (const TargetKey& row : kTargetKeys) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Life cycle

void Turret::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void Turret::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Runs after creation and again after recycling, so a value that a former life changed must be set
// here or in RevertAllVars.
void Turret::SetVars() {
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    shiftAmountEW = kShiftEW;
    shiftAmountN = kShiftN;
    setInteractable(false);
    attachedToWall = true;
    setHackable(true);
    hazardType = "NoFlee";
    // Also takes back the raised threshold if this object was a super turret before it was
    // recycled.
    setDamageThreshold(kDamageThreshold);
    spawnChanceSpecial = gc->levelType != "Tutorial";
    electronic = true;
    canChargeRobot = true;
    canExplosiveStimulate = true;
    aimAtObject = true;
    attractAutoAim = true;
    hasUpdate = true;
    myLayerMaskEfficient = Mask::Sight;
}

void Turret::RevertAllVars() {
    ObjectReal::RevertAllVars();
    opponent = {};
    timeSinceLastBullet = 0;
    // The rule and the angle are replicated, so they are written only when they differ from their
    // defaults.
    if (!targets().empty()) {
        setTargets("");
    }
    if (initialTurretRotation() != 0) {
        setInitialTurretRotation(0);
    }
    agentsWhoObjectHates.clear();
    agentsInView.clear();
    camerasViewing.clear();
    camerasViewingReal.clear();
    superTurret = false;
    // A routine left over from the former life, such as SetClientRotation still waiting for the
    // level, must not turn the reused object.
    stopAllRoutines();
}

void Turret::onStart() {
    ObjectReal::onStart();
    // Only the host chooses the starting rule. A client reads it through the replicated string.
    if (gc->serverPlayer) {
        setTargets("NonOwners");
    }
    if (superTurretLevel()) {
        superTurret = true;
        setDamageThreshold(kSuperDamageThreshold);
        ChangeSprite("Turret2");
        ChangeObjectRealName(gc->nameDB->GetName("Turret2", "Object"));
    }
    // A turret on a dangerous tile, a belt or a hole is removed by the host. The return keeps the
    // rest of the setup, including the agent spawn below, from running on a removed object.
    if (gc->serverPlayer) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(tr->position().xy());
        if (tile->dangerousToWalk || tile->conveyorBelt || tile->hole) {
            RemoveMe();
            return;
        }
    }
    start(SpawnObjectAgentAtStart(), "SpawnObjectAgentAtStart");
    if (!gc->streamingWorld && objectHitbox) {
        objectHitbox->setOffset({0.16f, 0});
        objectHitbox->setSize({0.8f, 0.8f});
    }
    // Clients skip the wall placement. They wait for the level and then take the angle that the
    // host stored.
    if (!gc->serverPlayer) {
        start(SetClientRotation(), "SetClientRotation");
        return;
    }
    Vec3 p = tr->position();
    float angle = tr->rotation();
    const std::string& facing = direction();
    // The probes lie to both sides and slightly below the turret. They tell whether a turret
    // facing north or south stands in a corner.
    const Vec2 westProbe{p.x - kCornerProbe, p.y - kProbeDown};
    const Vec2 eastProbe{p.x + kCornerProbe, p.y - kProbeDown};
    if (facing == "N" || facing == "S") {
        const bool north = facing == "N";
        // Angles run counterclockwise from east, so north is 90 and south is 270. A side wall
        // turns the gun diagonally away from it and moves it 0.16 toward it: facing north with a
        // wall to the west gives 45 degrees. The west side is tested first and wins when both
        // sides have walls.
        angle = north ? 90.0f : 270.0f;
        if (hasWall(westProbe)) {
            angle = north ? 45.0f : 315.0f;
            p.x -= kWallShift;
        } else if (hasWall(eastProbe)) {
            angle = north ? 135.0f : 225.0f;
            p.x += kWallShift;
        }
        // Moves the turret opposite to the way it faces, down by 0.16 when facing north and up by
        // 0.14 when facing south. The east and west cases do the same along x.
        p.y += north ? -kNorthLift : kSouthDrop;
    } else if (facing == "E") {
        angle = 0;
        p.x -= kWallShift;
    } else if (facing == "W") {
        angle = 180;
        p.x += kWallShift;
    }
    tr->setPosition(p);
    tr->setRotation(angle);
    // Stored last, once the angle is final, because SetClientRotation applies this value on the
    // clients.
    setInitialTurretRotation(angle);
}

Routine Turret::SetClientRotation() {
    // With a streaming world only the turret's own chunk has to be loaded. Otherwise the wait is
    // for the whole level's early load flag.
    while (gc->streamingWorld ? !gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)
                              : !gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    tr->setRotation(initialTurretRotation());
}

// Targets

bool Turret::isOpponent(Ref<Agent> myAgent, bool brainMustBeActive) {
    // These exemptions come before the rule, so even "Everyone" spares such agents. FindOpponent
    // asks for an active brain, while SetTargetRelationships does not, so that dormant agents get
    // their relation too.
    if ((brainMustBeActive && !myAgent->brain->active) || myAgent->invisible || myAgent->ghost ||
        myAgent->objectAgent || (myAgent->prisoner >= 1 && myAgent->ownerID == 0) ||
        myAgent->statusEffects->hasTrait("InvisibleToCameras")) {
        return false;
    }
    const std::string& rule = targets();
    // A different owner ID is enough to be a target. The same ID protects only an agent that
    // started in the turret's chunk or in the same nonzero sector. With the turret in chunk 5 and
    // sector 0, an agent with its owner ID from chunk 8 is still shot at.
    if (rule == "NonOwners") {
        if (myAgent->ownerID != owner()) {
            return true;
        }
        if (myAgent->startingChunk() == startingChunk()) {
            return false;
        }
        return startingSector() == 0 || myAgent->startingSector() != startingSector();
    }
    // For agents with the turret's owner ID this is the exact opposite of "NonOwners". Agents with
    // another ID are never targets here.
    if (rule == "Owners") {
        return myAgent->ownerID == owner() &&
               (myAgent->startingChunk() == startingChunk() ||
                (startingSector() != 0 && myAgent->startingSector() == startingSector()));
    }
    // An empty rule, as RevertAllVars leaves it, matches nobody.
    return rule == "Everyone";
}

// Sight is clear when a line between the two positions hits nothing on the sight mask. The
// distance argument plays no part.
bool Turret::HasLOSObject360(Ref<PlayfieldObject> target, float /*myDist*/) {
    return !physics::linecast(tr->position().xy(), target->tr->position().xy(), myLayerMaskEfficient);
}

void Turret::FindOpponent() {
    if (!functional() || destroyed()) {
        return;
    }
    // Both results are rebuilt on each call, so an agent who left the range, the sight line or the
    // cameras' view drops out at once.
    agentsInView.clear();
    opponent = {};
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> agent = gc->activeBrainAgentList[index];
        // The tile is checked for null before its floor is read, and the line cast comes last so
        // that it runs only for agents who passed the cheaper tests. An agent at exactly kRange is
        // out of range.
        if (!agent || !isOpponent(agent, true) || !agent->curTileData ||
            agent->curTileData->floorMaterial == floorMaterialType::None ||
            (agent->curPosition - curPosition).length() >= kRange || !HasLOSObject360(agent)) {
            continue;
        }
        // Being visible to the turret is not enough: at least one linked camera must list the
        // agent as well.
        bool seen = false;
        for (const Ref<SecurityCam>& cam : camerasViewingReal) {
            seen = seen || (cam && cam->agentsInView.contains(agent));
        }
        if (seen) {
            agentsInView.add(agent);
        }
    }
    float nearest = kFarAway;
    const Vec2 self = tr->position().xy();
    for (const Ref<Agent>& agent : agentsInView) {
        const float distance = (agent->tr->position().xy() - self).length();
        // The strict comparison keeps the earlier agent when two are equally near.
        if (distance < nearest) {
            nearest = distance;
            opponent = agent;
        }
    }
}

// Aiming and firing

void Turret::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if (!gc->serverPlayer || destroyed() || !functional() || !activeObject) {
        return;
    }
    // With no camera reporting anyone, the target is dropped here, since FindOpponent would
    // otherwise be the one to clear it.
    if (camerasViewing.empty()) {
        agentsInView.clear();
        opponent = {};
    } else {
        FindOpponent();
    }
    if (!opponent) {
        return;
    }
    const float dt = Time::deltaTime();
    // Counts down only while there is an opponent, so the wait for the next shot pauses when the
    // target is lost.
    timeSinceLastBullet -= dt;
    const Vec2 toward = (opponent->tr->position().xy() - tr->position().xy()).normalized();
    const float aim = std::atan2(toward.y, toward.x) * 57.29578f;
    // The turret turns on each update with a target, also between shots, so this must stay above
    // the timer's return.
    tr->setRotation(lerpAngle(tr->rotation(), aim, dt * kTurnRate));
    if (timeSinceLastBullet > 0) {
        return;
    }
    timeSinceLastBullet = superTurret ? kSuperShotInterval : kShotInterval;
    // The host takes its target from opponent and picks the bullet number itself, so both
    // arguments are placeholders.
    FireGun(-1, 0);
    // The first shot at an agent angers that agent's friends. Remembering the victim keeps later
    // shots from adding the same hate again.
    if (opponent && !agentsWhoObjectHates.contains(opponent)) {
        agentsWhoObjectHates.add(opponent);
        for (int index = 0; index < gc->agentList.size(); ++index) {
            const Ref<Agent> other = gc->agentList[index];
            if (!other || other == opponent || !objectAgent) {
                continue;
            }
            if (oneOf(other->relationships->GetRel(opponent), {"Aligned", "Loyal", "Submissive"})) {
                other->relationships->AddRelHate(objectAgent, kHateOfFriends);
            }
        }
    }
}

void Turret::FireGun(int bulletNetID, std::uint32_t opponentID) {
    if (!functional()) {
        return;
    }
    Ref<Agent> target = opponent;
    // A client does no targeting of its own and finds the host's target by its network ID. An ID
    // of 0 means no target, and then no bullet is spawned.
    if (!gc->serverPlayer) {
        target = {};
        for (const Ref<Agent>& agent : gc->agentList) {
            if (agent && agent->objectNetID == opponentID && opponentID != 0) {
                target = agent;
            }
        }
        opponent = target;
    }
    if (!target) {
        return;
    }
    const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(tr->position(), bulletStatus::Normal, this);
    if (!bullet) {
        return;
    }
    // The bullet is aimed at the target itself, not along the barrel, which may still be turning.
    // The rotation must come before the move, since the muzzle offset follows the bullet's new
    // direction.
    bullet->movement->RotateToObjectOffsetTr(target->tr);
    bullet->movement->MoveForwardTransform(kMuzzle);
    gc->audioHandler->Play(this, "MachineGunFire");
    if (gc->multiplayerMode && gc->serverPlayer) {
        // The host draws the bullet's number and sends it along with the target's ID. The client's
        // FireGun puts the same number on its own copy, so both sides can name the same shot.
        bullet->bulletNetID = rng::range(0, kMaxBulletNetID);
        machines::tellClients(
            *this, "FireGun",
            {.extraFloat = static_cast<float>(bullet->bulletNetID), .extraObjectID = target->objectNetID});
    } else if (gc->multiplayerMode) {
        bullet->bulletNetID = bulletNetID;
    }
}

void Turret::SetTargetRelationships() {
    if (!objectAgent) {
        return;
    }
    // Brings relations in line with the current rule. Targets become Neutral, agents who share the
    // turret's owner but are not targets become Aligned, and the rest keep what they had. After a
    // switch to "Owners", for example, the owner's people from the same chunk turn Neutral.
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> agent = gc->agentList[index];
        if (!agent || agent == objectAgent) {
            continue;
        }
        std::string relation;
        if (isOpponent(agent, false)) {
            relation = "Neutral";
        } else if (agent->ownerID == owner()) {
            relation = "Aligned";
        } else {
            continue;
        }
        // Hate and strikes gathered under the former rule are wiped before the new relation is
        // set, and the relation is then set in both directions.
        agent->relationships->SetRelHate(objectAgent, 0);
        agent->relationships->SetStrikes(objectAgent, 0);
        agent->relationships->SetRel(objectAgent, relation);
        objectAgent->relationships->SetRel(agent, relation);
    }
}

// Hacking

void Turret::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!tempNoOperating) {
        HackObject(agent);
    }
}

void Turret::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // The user may have gone by the time the operation ends, so the buttons appear only if the
    // turret is still being used from afar.
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Turret::DetermineButtons() {
    ObjectReal::DetermineButtons();
    for (const TargetKey& row : kTargetKeys) {
        const bool current = targets() == row.targets;
        std::string marker;
        // On phones each row gets a dot, green for the current rule and dark for the others.
        // Elsewhere only the current rule is marked, with a star.
        if (gc->phoneVersion) {
            marker = current ? " <color=#00ff00>⦿</color>" : " <color=#30227c>⦿</color>";
        } else if (current) {
            marker = " *";
        }
        machines::addButton(*this, std::string(row.key), marker);
    }
    machines::addHackExplode(*this);
}

void Turret::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // The base class has already had its turn with the text, so one that is not a target rule just
    // ends the interaction.
    const TargetKey* row = targetKeyOf(buttonText);
    if (!row) {
        StopInteraction();
        return;
    }
    // Set before the host is asked, so that RefreshButtons marks the new choice on a client
    // without waiting for a reply.
    setTargets(std::string(row->targets));
    if (gc->serverPlayer) {
        SetTargetRelationships();
    } else {
        machines::askHost(*this, interactingAgent, buttonText);
    }
    RefreshButtons();
}

void Turret::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causer,
                          Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causer, extraObject);
    // The flag is read after the base class has run, so an action it has claimed is not handled
    // twice. It is reset below for the next action.
    if (!noMoreObjectActions) {
        if (const TargetKey* row = targetKeyOf(myAction)) {
            setTargets(std::string(row->targets));
            SetTargetRelationships();
        } else if (myAction == "FireGun") {
            // The bullet number comes back out of the float field. Without a target object the ID
            // is 0, which makes a client's FireGun do nothing.
            FireGun(static_cast<int>(extraFloat), extraObject ? extraObject->objectNetID : 0);
        }
    }
    noMoreObjectActions = false;
}

// Switching, damage and bodies

void Turret::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    MakeFunctional();
}

void Turret::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void Turret::MakeFunctional() {
    hazards::makeFunctionalThen(*this, {});
}

void Turret::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] { DestroyLightReal(); });
}

void Turret::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Turret::SimulateRb(bool isSimulated, bool changeStatus) {
    // The argument is only recorded, and only on request. The bodies themselves follow whether the
    // turret is active and intact, so a call with true does not switch on the bodies of a
    // destroyed one.
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    const bool live = activeObject && !destroying && !destroyed();
    if (rb) {
        rb->setSimulated(live);
    }
    if (objectSprite && objectSprite->rb) {
        objectSprite->rb->setSimulated(live);
    }
}

// Replicated

const std::string& Turret::targets() const {
    // The rule lives in the object's generic replicated string and the angle in its generic float,
    // so neither slot can hold anything else for a turret.
    return ora->objectString1();
}

void Turret::setTargets(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

float Turret::initialTurretRotation() const {
    return ora->objectFloat1();
}

void Turret::setInitialTurretRotation(float value) {
    ora->NetworkobjectFloat1(value);
}

}  // namespace gorvanth
