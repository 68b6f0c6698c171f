/*
 * Breaks the walls and objects that a thrown, charging, giant or wall-walking agent runs into, and
 * stops the agent at those that hold. Trigger contacts of two detector nodes and a raycast all end
 * in `collided`, which turns away agents it must not handle and gives walls and objects to a Smash
 * that lives for that one call. The detector keeps what has to outlast a contact: the speeds of
 * the last two contact frames, the count of walls broken and the objects already hit. A stop
 * starts the RevertWallDestroyDetector routine, which disarms the colliders and forgets the
 * speeds, while RevertAllVars clears the whole state.
 */
#include "world/tiles/wall_destroy_detector.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// An agent faster than this, less the break modifier, smashes on.
constexpr float kFastSpeed = Consts::objectBreakSpeed;
// Both wall thresholds are lowered by the break modifier, and the speed must exceed the result,
// not just equal it.
constexpr float kNormalWallSpeed = Consts::wallBreakSpeedNormal;
constexpr float kLightWallSpeed = Consts::wallBreakSpeedWeak;
// At this speed or below, a knock earns no break modifier.
constexpr float kModifierSpeed = 9;
constexpr int kMostWallsPerFlight = Consts::numWallsCanBeBroken;
constexpr int kRayHits = 10;
constexpr float kClientKnockWindow = 1.6F;
constexpr float kShakeTime = 0.25F;

// Size is read from the sprite's x scale, so exactly 1 is not giant, and neither is an agent
// without a sprite transform.
bool giant(const Agent& agent) {
    return agent.agentSpriteTransform && agent.agentSpriteTransform->localScale().x > 1;
}

bool superSpecial(const Agent& agent) {
    return agent.oma && agent.oma->superSpecialAbility();
}

// False without status effects, so callers need no check of their own.
bool hasTrait(const Agent& agent, std::string_view trait) {
    return agent.statusEffects && agent.statusEffects->hasTrait(trait);
}

/// The agent walks through walls under the control of its mind controller.
bool walker(const Agent& agent) {
    if (!agent.oma || !agent.oma->mindControlled() || !agent.mindControlAgent) {
        return false;
    }
    // The trait or ability that counts is the controller's, not that of the agent who touches the
    // wall.
    const Agent& controller = *agent.mindControlAgent;
    return hasTrait(controller, "MindControlledWalkThroughWalls") ||
           (superSpecial(controller) && controller.agentName() == "Alien");
}

// This is what lets a charge go through steel; see solidFor.
bool chargePower(const Agent& agent) {
    return superSpecial(agent) || hasTrait(agent, "ChargeMorePowerful");
}

// Border holds against everyone who is asked about here, steel only against those without charge
// power.
bool solidFor(const Agent& agent, wallMaterialType material) {
    return material == wallMaterialType::Border || (material == wallMaterialType::Steel && !chargePower(agent));
}

// A player hit by another player does not break walls by speed alone.
bool playerPushed(const Agent& agent) {
    return agent.isPlayer != 0 && agent.justHitByAgent && agent.justHitByAgent->isPlayer != 0;
}

float bodySpeed(const Agent& agent) {
    return agent.rigidBody2D ? agent.rigidBody2D->velocity().length() : 0;
}

/// Whether a wall stands alone enough to break: no corner of it is part of a solid 2 × 2 block.
bool thinWall(TileInfo& tiles, int x, int y) {
    // A tile is open when WallExist finds no wall there.
    const auto open = [&](int dx, int dy) { return !tiles.WallExist(x + dx, y + dy); };
    constexpr std::pair<int, int> kCorners[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const auto& [cx, cy] : kCorners) {
        // One open tile of the three is enough to clear a corner. In a straight east-west row the
        // tiles north and south are open, so all four corners pass; with walls to the east, north
        // and north-east, the corner (1, 1) fails and the wall is too thick.
        if (!(open(cx, 0) || open(0, cy) || open(cx, cy))) {
            return false;
        }
    }
    return true;
}

// Positions are shifted by half a tile before the division, so a coordinate of three tile sizes
// hands 3.5 to toInt instead of a value right on the edge at 3.
Vec2i tileOf(Vec2 position) {
    const auto index = [](float p) { return toInt((p + kHalfTileSize) / kTileSize); };
    return {index(position.x), index(position.y)};
}

void putOnLayer(Agent& agent, int layer) {
    agent.node()->setLayer(layer);
}

}  // namespace

// The detector sits on a child node: the agent and the smaller detector are found through the
// parent, the body and collider on the node itself.
void WallDestroyDetector::onCreate() {
    agent = node()->parent() ? node()->parent()->get<Agent>() : Ref<Agent>();
    rb = get<RigidBody>();
    circleCollider = get<CircleCollider>();
    if (const Ref<Node> parent = node()->parent()) {
        if (const Ref<Node> smaller = parent->find("WallDestroyDetector2")) {
            mySmallerDetectorCollider = smaller->get<CircleCollider>();
        }
    }
    // -1 means that no contact speed is recorded, since 0 is a real speed.
    previousMagnitude = previousPreviousMagnitude = -1;
}

void WallDestroyDetector2::onCreate() {
    agent = node()->parent() ? node()->parent()->get<Agent>() : Ref<Agent>();
    rb = get<RigidBody>();
    circleCollider = get<CircleCollider>();
    if (const Ref<Node> parent = node()->parent()) {
        if (const Ref<Node> larger = parent->find("WallDestroyDetector")) {
            myWallDestroyDetector = larger->get<WallDestroyDetector>();
        }
    }
}

// The last argument marks the smaller detector, whose contacts may break things even for an agent
// that is merely thrown. The larger detector's contacts with a wall still record the speed, but
// Smash::mayBreak refuses them the breaking unless the agent smashes on by itself.
void WallDestroyDetector2::onTriggerEnter(Ref<Collider> other) {
    if (myWallDestroyDetector) {
        myWallDestroyDetector->collided(other, false, true);
    }
}

void WallDestroyDetector2::onTriggerStay(Ref<Collider> other) {
    // A giant keeps reporting walls for as long as they touch, but other things only on entry.
    if (myWallDestroyDetector && (!agent || !giant(*agent) || other->node()->tag == "Wall")) {
        myWallDestroyDetector->collided(other, false, true);
    }
}

void WallDestroyDetector::onTriggerEnter(Ref<Collider> other) {
    collided(other, false, false);
}

void WallDestroyDetector::onTriggerStay(Ref<Collider> other) {
    if (!agent || !giant(*agent) || other->node()->tag == "Wall") {
        collided(other, false, false);
    }
}

// Forgetting the destroyed objects lets the same object be damaged again, and a zero
// revertingMagnitude lets a new revert begin. Colliders and bodies are left as they are.
void WallDestroyDetector::RevertAllVars() {
    wallsStop = false;
    numWallsBroken = 0;
    breakSpeedModifier = 0;
    previousPosition = previousPreviousPosition = {};
    previousMagnitude = previousPreviousMagnitude = -1;
    curFrameCount = 0;
    destroyedObjects.clear();
    revertingMagnitude = 0;
}

// Needs the agent, its `oma`, the collider and the body to be set. Under mind control the collider
// is left as it stands, but the body is simulated either way.
void WallDestroyDetector::EnableIfPossible() {
    if (!agent->oma->mindControlled()) {
        circleCollider->setEnabled(true);
    }
    rb->setSimulated(true);
    if (agent->rigidBody2D) {
        // Continuous collision keeps a fast body from passing through a thin wall between two
        // physics steps. The revert routine turns it off again.
        agent->rigidBody2D->setContinuous(true);
    }
}

void WallDestroyDetector::DisableIfPossible() {
    // Disarming always waits for RevertWallDestroyDetector, which knows whether the agent still smashes.
}

// Looks back along the path from the agent to where the knock began, for walls and objects that it
// passed without a trigger contact.
void WallDestroyDetector::RaycastCollisions() {
    previousPosition = agent->knockBackFrom;
    const Vec2 from = agent->node()->position().xy();
    const Vec2 to = agent->knockBackFrom.xy();
    const float length = distance(from, to);
    // Without a length the ray has no direction.
    if (length <= 0) {
        return;
    }
    for (const RayHit& hit : physics::raycastAll(from, to - from, length, myLayerMask, kRayHits)) {
        if (hit.node && (hit.node->tag == "Wall" || hit.node->tag == "ObjectReal")) {
            collided(hit.collider, true, false);
        }
    }
}

// Works out the modifier afresh for each contact, so an earlier knock leaves nothing behind. It
// stays 0 unless the knocker is an agent and the last one to hit was a player. It must run before
// Smash::fast, which subtracts the modifier.
void WallDestroyDetector::SetBreakModifier(float speed) {
    breakSpeedModifier = 0;
    const Ref<PlayfieldObject> knocker = agent->knockedByObject;
    const Ref<Agent> attacker = agent->lastHitByAgent;
    if (speed <= kModifierSpeed || !knocker || !knocker.as<Agent>() || !attacker || attacker->isPlayer == 0) {
        return;
    }
    if (hasTrait(*attacker, "MoreKnockingThroughWalls2")) {
        breakSpeedModifier = 2;
    } else if (hasTrait(*attacker, "MoreKnockingThroughWalls")) {
        breakSpeedModifier = 8;
    }
}

namespace {

/// One call of `collided`, with what it has found out so far.
struct Smash {
    WallDestroyDetector& detector;
    Agent& agent;
    Ref<Collider> other;
    bool isRaycast;
    bool isSmallerDetector;
    // Set by wall() or object() before anything here compares it.
    float speed = 0;

    bool isWalker() const { return walker(agent); }
    bool isGiant() const { return giant(agent); }
    bool charging() const { return agent.chargingForward; }
    // Giants and charging agents count as fast at any speed.
    bool fast() const {
        return speed > kFastSpeed - static_cast<float>(detector.breakSpeedModifier) || isGiant() || charging();
    }
    /// The callers whose report may break a wall or an object.
    bool mayBreak() const { return isRaycast || isGiant() || charging() || isWalker() || isSmallerDetector; }
    // These agents move by their own force; the others are thrown, which changes the speed used,
    // the damager, the shake and who gets the credit.
    bool smashesOn() const { return isWalker() || isGiant() || charging(); }

    /// The speed from before this contact slowed the body, for a thrown agent.
    void useSpeedBeforeContact() {
        // This replaces the measured speed even when it is lower, instead of taking the greater of
        // the two.
        if (agent.node()->layer() != Layer::SmashingAgent && agent.testingNewWallDestroy && !smashesOn()) {
            speed = agent.curWallDestroyVelocity.length();
        }
    }

    // Leaves non-player agents to the host while recentlyKnockedBack is within the window. Walkers
    // are exempt.
    bool ignoredOnClient() const {
        return !gc->serverPlayer && agent.isPlayer == 0 && !isWalker() &&
               agent.recentlyKnockedBack <= kClientKnockWindow;
    }

    // Gives a thrown agent its velocity from before the contact, so that what it broke does not
    // slow it.
    void flyOn() const {
        if (agent.testingNewWallDestroy && !smashesOn() && !isRaycast && agent.rigidBody2D) {
            agent.rigidBody2D->setVelocity(agent.curWallDestroyVelocity);
        }
    }

    void stopAgainst() const;
    void stopped() const;
    void destroyWall(const Shared<TileData>& tile, Vec2 wallPosition) const;
    void wall();
    void object();
};

void Smash::stopAgainst() const {
    detector.wallsStop = true;
    // The layer is kept only where it is Agent already, so the agent ends on that layer either
    // way.
    const bool keepLayer = agent.testingNewWallDestroy && isSmallerDetector && agent.node()->layer() == Layer::Agent;
    if (!keepLayer) {
        putOnLayer(agent, Layer::Agent);
    }
    stopped();
}

void Smash::stopped() const {
    // Not immediate, so the colliders stay armed for two more frames with the speed held in
    // revertingMagnitude.
    detector.start(detector.RevertWallDestroyDetector(false), "RevertWallDestroyDetector");
    if (!charging()) {
        return;
    }
    agent.movement->StopChargingForward();
    // The helper goes half a tile out along its parent's x axis before it is handed on as the
    // place of the knock-back.
    agent.agentHelperTr->setLocalPosition({kHalfTileSize, 0, 0});
    if (!superSpecial(agent) && !hasTrait(agent, "ChargeNoTrip")) {
        constexpr float kKnockBackPerSpeed = 30;
        // A charge at speed 10 is knocked back with a strength of 300.
        agent.movement->KnockBackCharge(agent.agentHelperTr, speed * kKnockBackPerSpeed, {});
        agent.Trip({});
    }
    gc->audioHandler->Play(&agent, "ChargeIntoSolidWall");
    gc->spawnerMain->SpawnNoise(agent.node()->position(), 1, &agent, "Normal");
    constexpr float kChargeShake = 120;
    gc->ScreenShake(kShakeTime, kChargeShake, agent.node()->position().xy(), &agent);
}

void Smash::destroyWall(const Shared<TileData>& tile, Vec2 wallPosition) const {
    // A thrown agent's contact through the larger detector ends here, with the wall intact.
    if (!mayBreak()) {
        return;
    }
    // Read before the wall is destroyed, since the record is shared and the sound and the points
    // below depend on the old material.
    const wallMaterialType material = tile->wallMaterial;
    Door::freerAgent = agent.lastHitByAgent;
    gc->tileInfo->DestroyWallTileAtPosition(
        wallPosition.x, wallPosition.y,
        {.checkPrisonWallDown = true, .lastHitByAgent = agent.lastHitByAgent, .makeNoise = true, .agentBody = &agent});
    flyOn();
    gc->audioHandler->Play(&agent, "WallDestroy");
    if (material == wallMaterialType::Glass) {
        gc->audioHandler->Play(&agent, "WallDestroyGlass");
    }
    other->node()->setLayer(Layer::Broken);
    // Noise comes from the host or from the player's own machine.
    const bool inCharge = gc->serverPlayer || agent.localPlayer;
    if (inCharge && !hasTrait(agent, "HitObjectsNoNoise")) {
        gc->spawnerMain->SpawnNoise(Vec3(wallPosition, 0), 1, &agent, "Normal");
    }
    if (material != wallMaterialType::Border) {
        gc->stats->AddDestructionQuestPoints();
        if (agent.isPlayer != 0) {
            gc->stats->AddToStat(&agent, "Destruction", 1);
        }
    }
    if (smashesOn()) {
        gc->OwnCheck(&agent, other->node(), "Normal", 0);
        constexpr float kOwnShake = 80;
        gc->ScreenShake(kShakeTime, kOwnShake, wallPosition, &agent);
    } else {
        gc->OwnCheck(&agent, other->node(), "AgentBody", 0);
        constexpr float kThrownShake = 160;
        gc->ScreenShake(kShakeTime, kThrownShake, wallPosition, &agent);
        const Ref<Agent> thrower = agent.lastHitByAgent;
        // The thrower gets the credit only if an agent did the knocking and the last to hit was a
        // player. A thrown player has already been counted above as well.
        if (agent.knockedByObject && agent.knockedByObject.as<Agent>() && thrower && thrower->isPlayer != 0) {
            gc->stats->AddToStat(thrower, "Destruction", 1);
        }
    }
    // The count rises only when the speed itself is high enough, so a slow giant or charge never
    // uses up its walls. Equality makes the limit take effect once, on the wall that reaches it.
    if (speed > kFastSpeed - static_cast<float>(detector.breakSpeedModifier) &&
        ++detector.numWallsBroken == kMostWallsPerFlight) {
        detector.wallsStop = true;
        putOnLayer(agent, Layer::Agent);
        detector.start(detector.RevertWallDestroyDetector(true), "RevertWallDestroyDetector");
    }
}

void Smash::wall() {
    const float now = bodySpeed(agent);
    // A raycast only reads the recorded speeds and takes the greater: with 4 last and 11 before
    // it, 11 counts. With nothing recorded, the body's present speed serves.
    if (isRaycast) {
        const float later = detector.previousMagnitude == -1 ? now : detector.previousMagnitude;
        const float earlier = detector.previousPreviousMagnitude;
        speed = earlier != -1 && earlier > later ? earlier : later;
    } else {
        const int frame = Time::frameCount();
        // The first contact of a frame shifts the record, and later ones in that frame can only
        // raise it. Contacts at 12 and then 7 in one frame leave 12; a contact at 5 in a later
        // frame leaves 5, with 12 as the one before.
        if (frame != detector.curFrameCount) {
            detector.previousPreviousMagnitude = detector.previousMagnitude;
            detector.previousMagnitude = now;
            detector.curFrameCount = frame;
        } else {
            detector.previousMagnitude = std::max(detector.previousMagnitude, now);
        }
        speed = detector.previousMagnitude;
    }
    // While a revert is waiting, the speed from before the stop still counts.
    speed = std::max(speed, detector.revertingMagnitude);
    detector.SetBreakModifier(speed);
    // Comes after the record is updated, so the speeds stay current even for contacts that are
    // then ignored.
    if (ignoredOnClient()) {
        return;
    }
    // The modifier was chosen from the recorded speed; the thresholds below are compared with this
    // one.
    useSpeedBeforeContact();
    if (!isWalker() && !fast()) {
        return;
    }
    const Vec2 wallPosition = other->node()->position().xy();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(wallPosition);
    const Vec2i at = tileOf(wallPosition);
    const wallMaterialType material = tile->wallMaterial;
    const float modifier = static_cast<float>(detector.breakSpeedModifier);
    // Stays -1 for materials that speed alone never breaks, such as steel and border.
    float threshold = -1;
    if (material == wallMaterialType::Normal) {
        threshold = kNormalWallSpeed;
    } else if (material == wallMaterialType::Wood || material == wallMaterialType::Glass) {
        threshold = kLightWallSpeed;
    }
    // Speed breaks only thin walls, and the modifier helps: at 2, the wall gives way at anything
    // above its threshold less 2.
    const bool bySpeed = threshold >= 0 && speed > threshold - modifier && thinWall(*gc->tileInfo, at.x, at.y) &&
                         !playerPushed(agent) && !(agent.testingNewWallDestroy && agent.arenaFighting) &&
                         gc->levelType != "Tutorial";
    // A giant needs neither speed nor a thin wall, and a charge breaks whatever solidFor does not
    // hold against it.
    if (bySpeed || (isGiant() && material != wallMaterialType::Steel) || (charging() && !solidFor(agent, material))) {
        destroyWall(tile, wallPosition);
        return;
    }
    if (isWalker() && material != wallMaterialType::Border && material != wallMaterialType::Steel) {
        destroyWall(tile, wallPosition);
        return;
    }
    const bool steelHolds = material == wallMaterialType::Steel && !chargePower(agent);
    // Giants and walkers are not stopped by what they leave standing, except by steel when they
    // lack charge power.
    if ((isGiant() || isWalker()) && !steelHolds) {
        return;
    }
    const Ref<Node> facing = agent.agentHelperTr;
    if (facing) {
        const Vec2 ahead = facing->right();
        const Vec2 here = agent.node()->position().xy();
        constexpr float kBehind = 0.72F;
        constexpr float kAhead = 0.48F;
        // A solid wall behind with none ahead means that the agent is facing away from it, so this
        // contact must not stop it.
        const bool solidBehind = solidFor(agent, gc->tileInfo->GetTileData(here - ahead * kBehind)->wallMaterial);
        const bool solidAhead = solidFor(agent, gc->tileInfo->GetTileData(here + ahead * kAhead)->wallMaterial);
        if (solidBehind && !solidAhead) {
            return;
        }
    }
    stopAgainst();
}

/// The object a collider belongs to; through its sprite, only an object that a charge may break there.
Ref<ObjectReal> objectOf(const Ref<Collider>& other) {
    // A collider tagged ObjectReal gives its object as it is; the chargeSpecialDestroy test
    // applies only to those found through a sprite.
    const Ref<Node> node = other->node();
    if (node->tag == "ObjectReal") {
        return node->get<ObjectReal>();
    }
    Ref<ObjectReal> object;
    // The object sits two levels above such a node.
    if (node->name.find("ExtraSprite") != std::string::npos) {
        const Ref<Node> parent = node->parent();
        const Ref<Node> grandParent = parent ? parent->parent() : Ref<Node>();
        object = grandParent ? grandParent->get<ObjectReal>() : Ref<ObjectReal>();
    } else if (const Ref<ObjectSprite> sprite = node->get<ObjectSprite>()) {
        object = sprite->objectReal;
    }
    return object && object->chargeSpecialDestroy ? object : Ref<ObjectReal>();
}

bool breakable(ObjectReal& object, Agent& agent) {
    bool result = false;
    // For a door its type alone decides, and cantBeDestroyed is not asked.
    if (object.objectName() == "Door") {
        const Ref<Door> door = Ref<ObjectReal>(&object).as<Door>();
        result = !door || door->doorType() != "Hard";
    } else if (!object.cantBeDestroyed) {
        // A damage threshold of 30 breaks and 31 does not, unless damage accumulates or the object
        // is a window.
        constexpr int kSoftThreshold = 31;
        result =
            object.damageThreshold() < kSoftThreshold || object.damageAccumulates() || object.objectName() == "Window";
    }
    // Not a mere question: the agent collides with a floor object here, and the answer becomes
    // true whatever was found above. Call this once per contact.
    if (object.OnFloor && agent.node()->layer() != Layer::Agent) {
        object.ObjectCollide(&agent, true);
        result = true;
    }
    return result;
}

void Smash::object() {
    // Objects go by the body's present speed and leave the recorded wall speeds alone.
    speed = bodySpeed(agent);
    detector.SetBreakModifier(speed);
    const Ref<ObjectReal> found = objectOf(other);
    if (!found) {
        return;
    }
    ObjectReal& target = *found;
    const bool canBreak = breakable(target, agent);
    if (ignoredOnClient()) {
        return;
    }
    useSpeedBeforeContact();
    if (canBreak && (isWalker() || fast())) {
        // An object hit earlier in the flight is passed over without stopping the agent.
        if (!mayBreak() || detector.destroyedObjects.contains(found)) {
            return;
        }
        // Noted before the damage, so that repeated contacts do not damage it again.
        detector.destroyedObjects.add(found);
        if (target.damageOnTouch) {
            agent.Damage(found);
        }
        const Ref<PlayfieldObject> damager =
            smashesOn() ? Ref<PlayfieldObject>(&agent) : Ref<PlayfieldObject>(agent.lastHitByAgent);
        // A thrown agent that nobody has hit does no damage.
        if (damager) {
            target.Damage(damager);
        }
        // A client may ask the host only through its own player's hub, never through the puppet's.
        if (agent.oma->mindControlled() && gc->multiplayerMode && !gc->serverPlayer && target.destroyed() &&
            gc->playerAgent && gc->playerAgent->objectMult) {
            gc->playerAgent->objectMult->CmdDestroyObjectSimple(target.node()->position().xy(), false);
        }
        // The agent flies on only if the object gave way or took damage.
        if (target.destroying || target.justDamaged) {
            if (!target.noDestroyEffects) {
                constexpr float kOwnShake = 80;
                constexpr float kThrownShake = 160;
                gc->ScreenShake(kShakeTime, smashesOn() ? kOwnShake : kThrownShake, target.node()->position().xy(),
                                &agent);
            }
            flyOn();
        }
        if (gc->serverPlayer && !target.noDamageNoise && !hasTrait(agent, "HitObjectsNoNoise")) {
            gc->spawnerMain->SpawnNoise(target.FindDamageNoisePos(target.node()->position()),
                                        static_cast<float>(target.noiseHitVol), &agent, "Normal");
        }
        // Measured again, since the damage and flyOn may have changed the velocity.
        const bool thrownFast = bodySpeed(agent) > kFastSpeed - static_cast<float>(detector.breakSpeedModifier);
        gc->OwnCheck(&agent, target.node(), thrownFast ? "AgentBody" : "Normal", 0);
        return;
    }
    // An object that could break but was hit too slowly does not end the flight; only an
    // unbreakable one does.
    if (isGiant() || isWalker() || canBreak) {
        return;
    }
    stopAgainst();
}

}  // namespace

// All contacts enter here, with the flags that tell their source apart.
void WallDestroyDetector::collided(Ref<Collider> other, bool isRaycast, bool isSmallerDetector) {
    if (!agent || !other) {
        return;
    }
    Agent& owner = *agent;
    // A player's agent is handled only where that player is local, so other machines do not smash
    // on its behalf.
    if ((owner.isPlayer != 0 && !owner.localPlayer) || !gc->loadComplete || owner.ghost) {
        return;
    }
    Smash smash{*this, owner, other, isRaycast, isSmallerDetector};
    const std::string& tag = other->node()->tag;
    if (tag == "Wall") {
        smash.wall();
        return;
    }
    if (tag == "ObjectReal" || tag == "ObjectRealSprite") {
        smash.object();
        return;
    }
    // A hole matters only to a charge, which it ends, unless a conveyor belt covers the tile.
    if (tag != "Hole" || gc->tileInfo->GetTileData(other->node()->position().xy())->conveyorBelt) {
        return;
    }
    if (owner.chargingForward) {
        putOnLayer(owner, Layer::Agent);
        start(RevertWallDestroyDetector(true), "RevertWallDestroyDetector");
        owner.movement->StopChargingForward();
    }
}

Routine WallDestroyDetector::RevertWallDestroyDetector(bool isImmediate) {
    // A value other than 0 means that another revert is still waiting, and that one will finish
    // the work.
    if (revertingMagnitude != 0) {
        co_return;
    }
    // The body's speed is never negative, so the -1 of an empty record cannot win here.
    revertingMagnitude = std::max({previousMagnitude, previousPreviousMagnitude, bodySpeed(*agent)});
    if (!isImmediate) {
        // Contacts in these two frames still see the held speed, so a wall touched just after the
        // stop can break.
        co_await nextFrame();
        co_await nextFrame();
    }
    revertingMagnitude = 0;
    previousPosition = previousPreviousPosition = {};
    const bool enlarged = giant(*agent);
    // A charging or giant agent keeps its larger detector armed, so the agent is asked only after
    // the wait.
    if (!agent->chargingForward && !enlarged) {
        circleCollider->setEnabled(false);
        // Under mind control the body stays simulated, even with the collider off.
        if (!agent->oma->mindControlled()) {
            rb->setSimulated(false);
            rb->sleep();
            if (!agent->bouncy && !agent->arenaFighting && agent->rigidBody2D) {
                agent->rigidBody2D->setContinuous(false);
            }
        }
    }
    // The immediate path disarms first and waits afterwards, so the recorded speeds last until the
    // next frame here too.
    if (isImmediate) {
        co_await nextFrame();
    }
    previousMagnitude = previousPreviousMagnitude = -1;
    // The smaller detector is switched off whether or not the agent still charges or is giant.
    if (mySmallerDetectorCollider) {
        mySmallerDetectorCollider->setEnabled(false);
    }
}

}  // namespace gorvanth
