/*
 * Builds a tree whose trunk is a separate wall-layer child, and switches that child off when the
 * tree is destroyed. The template has addTreeWall make the child, and destroyWithTreeWall later
 * finds it by name, so both must keep using "TreeWall".
 */
#include "world/objects/furniture/tree.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Tree> kTree("Tree", {.shape = kLongShape, .layer = Layer::Wall, .extras = addTreeWall});

/// The trunk, which is all of the tree that stops sight and light.
constexpr Vec2 kTreeWallSize{0.64f, 0.32f};
// Half the height downwards puts the top edge at the child's origin: the box runs from y -0.32 to
// 0.
constexpr Vec2 kTreeWallOffset{0, -0.16f};

}  // namespace

void addTreeWall(const ObjectParts& parts) {
    const Ref<Node> wall = parts.root->addChild("TreeWall");
    wall->setLayer(Layer::Wall);
    wall->tag = "Wall";
    engine::addSolidBox(wall, kTreeWallSize, kTreeWallOffset);
    const Ref<engine::LightObstacle> obstacle = wall->add<engine::LightObstacle>();
    obstacle->size = kTreeWallSize;
    obstacle->offset = kTreeWallOffset;
}

void destroyWithTreeWall(ObjectReal& object, Ref<PlayfieldObject> damagerObject) {
    if (object.destroying) {
        return;
    }
    // The qualified call goes past the virtual override; a plain DestroyMe on a Tree would come
    // straight back here.
    object.ObjectReal::DestroyMe(damagerObject);
    if (const Ref<Node> wall = object.node()->find("TreeWall")) {
        wall->setActive(false);
    }
}

void Tree::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Tree");
}

void Tree::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Tree");
}

void Tree::onStart() {
    ObjectReal::onStart();
    furniture::StandTall(*this);
}

void Tree::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Tree::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    destroyWithTreeWall(*this, damagerObject);
}

}  // namespace gorvanth
