// The large boulder: a rock wall in the middle of the floor until something breaks it.
#include "world/objects/hazards/boulder.h"

#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// One hit must be this strong; hits do not add up.
constexpr int kBreakingHit = 100;
constexpr std::uint8_t kLightAlpha = 64;
/// The rock's foot, which is both its collider and the wall in it.
constexpr Vec2 kWallSize{0.96f, 0.32f};
constexpr Vec2 kWallOffset{0, 0.04f};
constexpr Vec3 kSpritePosition{0, 0.16f, 0};

/// The part of the rock that stops people, shots and light like a wall.
void addBoulderWall(const ObjectParts& parts) {
    const Ref<Node> wall = parts.root->addChild("BoulderWall");
    wall->setLayer(Layer::Wall);
    wall->tag = "Wall";
    engine::addSolidBox(wall, kWallSize, kWallOffset);
    wall->add<PathArea>()->blocking = PathBlocking::Always;
    const Ref<engine::LightObstacle> obstacle = wall->add<engine::LightObstacle>();
    obstacle->size = kWallSize;
    obstacle->offset = kWallOffset;
}

const ObjectTemplate<Boulder> kBoulder("Boulder", {.shape = kHugeShape, .extras = addBoulderWall});

void setBoulderVars(Boulder& boulder) {
    boulder.setInteractable(false);
    boulder.setDamageThreshold(kBreakingHit);
    boulder.setDamageAccumulates(false);
    boulder.pickUppable = false;
    boulder.customShadow = true;
    boulder.setFireProof(true);
    boulder.simpleObject = true;
    boulder.lightAlpha = kLightAlpha;
    boulder.blocksView = true;
    boulder.setCantMakeFollowersAttack(true);
    boulder.alwaysVisibleVeskVision = true;
    boulder.noMetallicSound = true;
}

}  // namespace

void Boulder::onCreate() {
    ObjectReal::onCreate();
    setBoulderVars(*this);
}

void Boulder::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setBoulderVars(*this);
}

// A broken rock lost its wall; one handed out again stands whole.
void Boulder::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (const Ref<Node> wall = node()->find("BoulderWall")) {
        wall->setActive(true);
    }
}

void Boulder::onStart() {
    ObjectReal::onStart();
    if (gc->streamingWorld) {
        return;
    }
    if (sprTr) {
        sprTr->setLocalPosition(kSpritePosition);
    }
    objectCollider->setOffset(kWallOffset);
    objectCollider->setSize(kWallSize);
}

void Boulder::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= kBreakingHit) {
        DestroyMe(damagerObject);
    }
}

void Boulder::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    if (const Ref<Node> wall = node()->find("BoulderWall")) {
        wall->setActive(false);
    }
}

}  // namespace gorvanth
