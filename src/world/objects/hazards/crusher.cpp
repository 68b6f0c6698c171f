// The crusher: its template, set-up, wall search, triggers, switching and end. The cycle itself is in
// crusher_cycle.cpp.
#include "world/objects/hazards/crusher.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using hazards::kTile;

// Builds the crusher and gets it ready to run. The template adds the arm parts, onCreate finds
// them by name, and SetVars puts everything in the hidden, retracted state. StartLate then has the
// host search for the wall and publish where the head rests, where it stops and where the wall was
// met, while clients work from those replicated values. Traps, actions and buttons all end in
// Crush, and destruction goes through StopCrushing first.
constexpr int kDamageThreshold = 300;
constexpr int kHazardDamage = 30;
// Replaces kHazardDamage under the LowHealth challenge.
constexpr int kLowHealthDamage = 20;
// Bounds the wall search, so that it also ends when nothing stands in the way.
constexpr int kMaxWallSteps = 100;

void addCoil(const ObjectParts& parts) {
    const Ref<Node> coil = parts.root->addChild("CrusherCoil");
    coil->setLayer(Layer::Object);
    addSolidBox(coil, {kTile, kTile})->setEnabled(false);
    const Ref<Node> picture = coil->addChild("CrusherCoilSprite");
    picture->setLayer(Layer::Default);
    picture->add<SpriteRenderer>()->setSprite("Objects", "CrusherCoil");
    // Ten lengths of arm, one of which stands behind the head at a time.
    const Ref<Node> colliders = parts.root->addChild("CrusherCoilColliders");
    colliders->setLayer(Layer::Object);
    // The nodes are named 0 to 9, the names that onCreate looks up. Each box is 1 by 1, so the
    // scale that SetupColliders gives a node is also the size of its box.
    for (int index = 0; index < Crusher::kCoilColliders; ++index) {
        const Ref<Node> part = colliders->addChild(std::to_string(index));
        part->setLayer(Layer::Object);
        addSolidBox(part, {1, 1});
    }
    // The parent switches the whole set: ShowHead turns it on for a crush, and SetCoilCollider
    // picks the one child that counts.
    colliders->setActive(false);
}

const ObjectTemplate<Crusher> kCrusher("Crusher", {.shape = kTileShape,
                                                   .moves = true,
                                                   .pathingHelper = true,
                                                   .dangerHelper = true,
                                                   .itemCollider = true,
                                                   .extras = addCoil});

void setSizeIfDifferent(Ref<BoxCollider> box, Vec2 size, Vec2 offset) {
    if (!box) {
        return;
    }
    if (box->size() != size) {
        box->setSize(size);
    }
    if (box->offset() != offset) {
        box->setOffset(offset);
    }
}

}  // namespace

// Life cycle

void Crusher::onCreate() {
    ObjectReal::onCreate();
    // The item collider is optional, and its later uses test for it. The coil parts below are used
    // without a test, so the template must have made them.
    if (const Ref<Node> item = node()->find("MovingObjectItemCollider")) {
        movingObjectItemCollider = item->get<BoxCollider>();
        movingObjectItemColliderRb = item->get<RigidBody>();
    }
    hazards::findHelpers(*this, true);
    crusherCoil = node()->find("CrusherCoil");
    crusherCoilCollider = crusherCoil->get<BoxCollider>();
    crusherCoilRenderer = crusherCoil->find("CrusherCoilSprite")->get<SpriteRenderer>();
    coilColliders = node()->find("CrusherCoilColliders");
    coilCollider.clear();
    for (int index = 0; index < kCoilColliders; ++index) {
        coilCollider.add(coilColliders->find(std::to_string(index)));
    }
    // Runs last because it disables the colliders found above; any earlier, its null checks would
    // pass over them.
    SetVars();
}

void Crusher::SetVars() {
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    fourDirection = true;
    setInteractable(false);
    setHackable(true);
    noInterest = true;
    noWreckage = true;
    attachedToWall = true;
    setFireProof(true);
    setNoLight(true);
    setHazardDamage(kHazardDamage);
    setDamageThreshold(kDamageThreshold);
    setDamageAccumulates(false);
    collidersDontDisappear = true;
    setCantMakeFollowersAttack(true);
    agentsCanMove = true;
    needsObjectCollideStay = true;
    timeToNextstate = state0Time;
    // The head is hidden between crushes, so its colliders start off. ShowHead turns them on when
    // Crush begins.
    if (objectCollider) {
        objectCollider->setEnabled(false);
    }
    if (movingObjectItemCollider) {
        movingObjectItemCollider->setEnabled(false);
    }
    if (crusherCoilCollider) {
        crusherCoilCollider->setEnabled(false);
    }
    if (coilColliders) {
        coilColliders->setActive(false);
    }
    // RevertAllVars leaves state alone, so a crusher recycled in mid-crush becomes retracted again
    // here.
    state = 0;
    state0Time = 3.5f;
    state1Time = 2;
    crushSpeed = 12;
    hasUpdate = true;
    powerBoxShutDown = true;
}

void Crusher::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this);
}

void Crusher::RevertAllVars() {
    ObjectReal::RevertAllVars();
    causerAgent = {};
    crushing = false;
    // A crusher handed back in the middle of its rest would otherwise rest short, and spare whom it meets at the
    // wall, on its first crush once handed out again.
    stateTime = 0;
    // A zero vector stands for unset, and Crush relies on that to refuse a crusher without a wall.
    // The comparisons skip replicated writes that would change nothing.
    if (originalPosition() != Vec3{}) {
        setOriginalPosition({});
    }
    if (finalPosition() != Vec3{}) {
        setFinalPosition({});
    }
    if (blockerPos() != Vec3{}) {
        setBlockerPos({});
    }
    myCollisionObjects.clear();
    myBlocker = {};
    continuous = false;
    if (continuousState() != 0) {
        setContinuousState(0);
    }
    previousContinuousState = 0;
    timeSinceLastPathChange = 0;
    // FindFinalPosition counts on from the present value, so a leftover count would start the next
    // search too far out.
    stepCount = 0;
    stopAllRoutines();
    hazards::revertHelpers(*this);
    continuousCrushRoutine = {};
}

void Crusher::onStart() {
    ObjectReal::onStart();
    start(StartLate(), "StartLate");
}

Routine Crusher::StartLate() {
    co_await machines::WaitForSetupMore(this);
    // Only the blocker's position is replicated, not its node, so a client looks the node up for
    // itself. The host must store the resting position before the search, because the search ends
    // in SetupColliders, which measures the travel from it.
    if (!gc->serverPlayer) {
        start(FindBlockerAfterStart(), "FindBlockerAfterStart");
        SetupColliders();
    } else {
        setOriginalPosition(tr->position());
        FindFinalPosition();
    }
    const Vec3 base = originalPosition();
    const Vec3 end = finalPosition();
    if (dangerHelper) {
        // The helper sits halfway along the travel: between y 1 and y 5 it lies at y 3.
        dangerHelper->tr->setPositionXY((base.xy() + end.xy()) * 0.5f);
    }
    setSizeIfDifferent(crusherCoilCollider, {kTile, kTile}, {});
    if (!gc->streamingWorld) {
        setSizeIfDifferent(objectCollider, {kTile, kTile}, {});
        setSizeIfDifferent(objectHitbox, {kTile, kTile}, {});
    }
    const float along = static_cast<float>(stepCount - 2);
    if (hazards::alongY(direction())) {
        if (dangerHelper && dangerHelper->tr->localScale() != Vec3{1, along, 1}) {
            dangerHelper->tr->setLocalScale({1, along, 1});
        }
        crusherCoil->setLocalRotation(0);
        ChangeSprite("Crusher");
    } else {
        if (dangerHelper && dangerHelper->tr->localScale() != Vec3{along, 1, 1}) {
            dangerHelper->tr->setLocalScale({along, 1, 1});
        }
        // UpdateCoil stretches the coil along its local y, and this quarter turn makes that length
        // run sideways.
        crusherCoil->setLocalRotation(90);
        ChangeSprite(direction() == "E" ? "CrusherE" : "CrusherW");
    }
    const Vec3 head = tr->position();
    crusherCoil->setPosition({(base.xy() + head.xy()) * 0.5f, head.z - 0.001f});
    ShowHead(false);
    if (gc->challenges->contains("LowHealth")) {
        setHazardDamage(kLowHealthDamage);
    }
    // On these themes the crusher runs without a trigger. The host publishes state 1 as the
    // starting point, and clients watch for changes from there in ContinuousCrush.
    if (gc->levelTheme == 1 || gc->levelTheme == 2) {
        continuous = true;
        if (gc->serverPlayer) {
            setContinuousState(1);
        }
        continuousCrushRoutine = start(ContinuousCrush(), "ContinuousCrush");
    }
    // Has to follow the wall search and the helper's scaling, because SetupDanger needs myBlocker
    // and cancels that scale in the zone.
    if (gc->serverPlayer && continuous) {
        guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
    }
    start(GetShadowRenderer(), "GetShadowRenderer");
}

Routine Crusher::FindBlockerAfterStart() {
    // The wall can be found only once its surroundings are loaded: the crusher's own chunk in a
    // streaming world, the whole level otherwise. The lookup is made once, and myBlocker is empty
    // if it finds nothing.
    while (gc->streamingWorld ? !gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)
                              : !gc->loadComplete) {
        co_await nextFrame();
    }
    myBlocker = gc->tileInfo->IsOverlapping(blockerPos().xy(), "Wall");
}

Routine Crusher::GetShadowRenderer() {
    // The shadow may not exist yet at start. Once it does, it is hidden, as the head rests out of
    // sight.
    while (!objectShadow) {
        co_await nextFrame();
    }
    shadowRenderer = objectShadow;
    shadowRenderer->setEnabled(false);
}

// The wall search

namespace {

/// The two probes of one step, and where the head stops when they find the wall.
struct WallProbe {
    // Added to the step's distance along the facing; a negative value probes nearer than the full
    // count of tiles.
    float first;
    float second;
    // Added to one tile less than the step's distance, so the head stops short of the blocker.
    float stop;
};

WallProbe probeOffsets(std::string_view direction) {
    if (direction == "N") {
        return {0.08f, -0.32f, 0.08f};
    }
    if (direction == "S") {
        return {0, 0.12f, 0.08f};
    }
    return {0.12f, 0.24f, 0.12f};
}

}  // namespace

// Walks outward a tile at a time, with up to two probes a step, until a blocker is met or
// kMaxWallSteps is reached. Facing N with the hit on step 5, the probes lie 5 tiles plus 0.08 and
// 5 tiles minus 0.32 away, and the head stops 4 tiles plus 0.08 away. With no hit, finalPosition
// stays unset and Crush does nothing.
void Crusher::FindFinalPosition() {
    const Vec2 p = tr->position().xy();
    const Vec2 step = hazards::stepOf(direction());
    const WallProbe offsets = probeOffsets(direction());
    while (stepCount < kMaxWallSteps) {
        ++stepCount;
        const float n = static_cast<float>(stepCount);
        Vec2 probe = p + step * (n * kTile + offsets.first);
        myBlocker = gc->tileInfo->IsOverlappingBlocker(probe);
        if (!myBlocker) {
            probe = p + step * (n * kTile + offsets.second);
            myBlocker = gc->tileInfo->IsOverlappingBlocker(probe);
        }
        if (myBlocker) {
            // The probe holds whichever of the two points hit, and clients look for the wall at
            // that same point.
            setBlockerPos({probe, 0});
            setFinalPosition({p + step * ((n - 1) * kTile + offsets.stop), 0});
            break;
        }
    }
    SetupColliders();
}

void Crusher::SetupColliders() {
    const std::string& facing = direction();
    if (facing == "S") {
        return;
    }
    const Vec3 base = originalPosition();
    const Vec3 end = finalPosition();
    // Travel comes out positive for N, E and W alike, which is why W subtracts the other way
    // round.
    float travel = end.y - base.y;
    if (facing == "E") {
        travel = end.x - base.x;
    } else if (facing == "W") {
        travel = base.x - end.x;
    }
    const float factor = travel / kTile + kTile;
    for (int k = 1; k <= kCoilColliders; ++k) {
        // Box 1 gets the full length, box 4 seven tenths and box 10 one tenth. Each is then
        // centred half its length behind the head, so that its front end stays at the head.
        const float length = factor * kTile * static_cast<float>(11 - k) / 10;
        const Ref<Node> part = coilCollider[k - 1];
        if (facing == "N") {
            part->setLocalScale({kTile, length, 1});
            part->setLocalPosition({0, -length / 2, 1});
        } else {
            part->setLocalScale({length, kTile, 1});
            part->setLocalPosition({facing == "E" ? -length / 2 : length / 2, 0, 1});
        }
    }
}

// Turns on the one box that fits the share of the travel done. At 0.25 the floor is 2, so box 8 is
// on, which SetupColliders made three tenths long. From 0.9 upwards it is box 1, the full length,
// and a negative share counts as 0.
void Crusher::SetCoilCollider(float myScale) {
    // A travel of no length makes UpdateCoil divide 0 by 0; the boxes then stay as they are.
    if (std::isnan(myScale)) {
        return;
    }
    int active = 1;
    if (myScale < 0.9f) {
        active = kCoilColliders - std::max(0, static_cast<int>(std::floor(10 * myScale)));
    }
    for (int k = 1; k <= kCoilColliders; ++k) {
        coilCollider[k - 1]->setActive(k == active);
    }
}

// Triggers

void Crusher::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    // The request goes to the host, and the crush also starts on this peer at once.
    machines::askHost(*this, myAgent, "Crush");
    Crush(myAgent);
}

void Crusher::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causer,
                           Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causer, extraObject);
    // The flag holds back a single action: it is tested here and cleared below, whatever the
    // action was.
    if (!noMoreObjectActions && myAction == "Crush") {
        Crush(causer);
    }
    noMoreObjectActions = false;
}

void Crusher::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    Crush(interactingAgent);
    StopInteraction();
}

void Crusher::DetermineButtons() {
    ObjectReal::DetermineButtons();
    buttons.add("Crush");
}

void Crusher::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "Crush") {
        Crush(interactingAgent);
    }
    StopInteraction();
}

void Crusher::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void Crusher::MakeFunctional() {
    hazards::makeFunctionalThen(*this, {});
}

void Crusher::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, {});
}

// Damage, destruction and bodies

void Crusher::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Crusher::DestroyMe(bool reset) {
    if (destroying) {
        return;
    }
    StopCrushing();
    ObjectReal::DestroyMe(reset);
    SimulateRb(false, true);
    // StopCrushing has already hidden the head; ending the routine as well keeps the timer from
    // starting another crush.
    continuousCrushRoutine.stop();
    continuousCrushRoutine = {};
}

void Crusher::DestroyMe3() {
    StopCrushing();
}

// Switches physics for the item collider's body, the crusher's own and the sprite's. changeStatus
// says whether the switch is also recorded in simulatedRb.
void Crusher::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    if (movingObjectItemColliderRb) {
        movingObjectItemColliderRb->setSimulated(isSimulated);
        if (!isSimulated) {
            movingObjectItemColliderRb->sleep();
        }
    }
    const Ref<RigidBody> spriteBody = objectSprite ? objectSprite->rb : Ref<RigidBody>();
    // In these cases the sprite's body stays off whatever was asked for, and both bodies are put
    // to sleep.
    if (!collidersDontDisappearActiveObject || destroyed() || destroying) {
        if (rb) {
            rb->setSimulated(isSimulated);
            rb->sleep();
        }
        if (spriteBody) {
            spriteBody->setSimulated(false);
            spriteBody->sleep();
        }
        return;
    }
    if (rb) {
        rb->setSimulated(isSimulated);
    }
    if (spriteBody) {
        spriteBody->setSimulated(isSimulated);
    }
}

// Replicated

Vec3 Crusher::originalPosition() const {
    // Only x and y are replicated, so z reads as 0 whatever was set. The same holds for the two
    // positions below.
    return {ora->vector2_1(), 0};
}

void Crusher::setOriginalPosition(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

Vec3 Crusher::finalPosition() const {
    return {ora->vector2_2(), 0};
}

void Crusher::setFinalPosition(Vec3 value) {
    ora->Networkvector2_2(value.xy());
}

Vec3 Crusher::blockerPos() const {
    return {ora->vector2_3(), 0};
}

void Crusher::setBlockerPos(Vec3 value) {
    ora->Networkvector2_3(value.xy());
}

int Crusher::continuousState() const {
    // Crush writes 2 and StopCrushing writes 1.
    return ora->objectInt1();
}

void Crusher::setContinuousState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
