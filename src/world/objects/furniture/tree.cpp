#include "world/objects/furniture/tree.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Tree> kTree("Tree", {.shape = kLongShape, .layer = Layer::Wall, .extras = addTreeWall});

/// The trunk, which is all of the tree that stops sight and light.
constexpr Vec2 kTreeWallSize{0.64f, 0.32f};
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

}  // namespace gorvanth
