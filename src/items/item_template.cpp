// What a world item is made of, and the clips of its picture. Child 0 of the root holds the picture and its triggers;
// child 0 of that is the visible sprite, which the spawn service and the lights find by position and by name.
#include "agents/movement.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "items/item_hitbox_stay.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/object_mult_item.h"
#include "world/objects/hazards/conveyor_belt.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using namespace engine;

constexpr float kMass = 0.2f;
constexpr float kDrag = 5;
constexpr float kBodyRadius = 0.16f;
constexpr float kHitboxRadius = 0.32f;
constexpr float kShadowY = -0.1f;
constexpr float kShadowDepth = 0.001f;
constexpr PhysicsMaterial kItemPhysics{.bounciness = 0.4f};

/// The picture bobs on water, hops when spilled, shrinks into holes and sinks into lakes. "ItemFall" ends by
/// destroying the item; the other clips hand over to a resting state.
const ClipSet& itemClips() {
    static const ClipSet kClips{
        Clip("ItemStop"),
        Clip("ItemFloat", 1.6f).loop().smooth().on("RealImage").y({0, 0.025f, 0, -0.025f, 0}),
        Clip("ItemJump 1", 0.4f)
            .then("ItemStop")
            .ease(Ease::Out)
            .on("RealImage")
            .y({{0, 0}, {0.18f, 0.22f}, {0.4f, 0}})
            .eventAtEnd("StopAnim"),
        Clip("ItemJump 2", 0.5f)
            .then("ItemStop")
            .ease(Ease::Out)
            .on("RealImage")
            .y({{0, 0}, {0.2f, 0.3f}, {0.5f, 0}})
            .rotation({0, 180, 360})
            .eventAtEnd("SetRandomWreckageFinal"),
        Clip("ItemFall", 0.5f)
            .ease(Ease::In)
            .on("RealImage")
            .scale({1, 0.6f, 0})
            .rotation({0, 90, 220})
            .on("Shadow")
            .scale({1, 0.5f, 0})
            .eventAtEnd("DestroyMe"),
        Clip("ItemFallInWater", 0.4f)
            .then("ItemFloat")
            .ease(Ease::Out)
            .on("RealImage")
            .y({{0, 0.12f}, {0.25f, -0.06f}, {0.4f, 0}}),
    };
    return kClips;
}

Ref<SpriteRenderer> addPicture(Ref<Node> parent, std::string name, std::string_view spriteName, Vec3 position = {}) {
    const Ref<Node> node = parent->addChild(std::move(name), position);
    node->setLayer(Layer::Default);
    const Ref<SpriteRenderer> picture = node->add<SpriteRenderer>();
    picture->setSprite("Items", spriteName);
    return picture;
}

void buildPictureHolder(Ref<Node> root) {
    const Ref<Node> holder = root->addChild("ItemImage");
    holder->tag = "ItemImage";
    holder->setLayer(Layer::ItemHitbox);
    addCircleTrigger(holder, kHitboxRadius);
    addPicture(holder, "RealImage", "Clear");
    addPicture(holder, "Highlight", "Clear")->mode = RenderMode::Additive;
    addPicture(holder, "Shadow", "ItemShadow", {0, kShadowY, kShadowDepth});
    holder->addChild("DepthMask")->setActive(false);
    holder->add<ObjectSprite>();
    holder->add<ItemHitbox>();
    holder->add<ItemHitboxStay>();
    holder->add<Animator>()->setClips(itemClips());
}

/// The item comes first, so that the network component finds it when it is created.
void buildItem(Ref<Node> root, std::string_view templateName, std::string_view tag, int layer, bool realItem) {
    root->tag = std::string(tag);
    root->setLayer(layer);
    root->add<Item>();
    root->add<ObjectMultItem>();
    root->add<NetworkIdentity>()->assetId = std::string(templateName);
    root->add<NetworkTransform>();
    addDynamicBody(root, kMass, kDrag);
    addSolidCircle(root, kBodyRadius)->setMaterial(kItemPhysics);
    const Ref<Movement> movement = root->add<Movement>();
    movement->normalPhysics = &kItemPhysics;
    movement->bouncyPhysics = &kItemPhysics;
    movement->bouncyLightPhysics = &kItemPhysics;
    buildPictureHolder(root);
    if (realItem) {
        root->addChild("ItemHelper");
    }
}

const Template kItem("Item", [](Ref<Node> root) { buildItem(root, "Item", "Item", Layer::Item, true); });
const Template kFactoryObject("FactoryObject", [](Ref<Node> root) {
    buildItem(root, "FactoryObject", "Item", Layer::Object, true);
    root->add<FactoryItem>();
});
const Template kWreckage("Wreckage",
                         [](Ref<Node> root) { buildItem(root, "Wreckage", "Wreckage", Layer::Wreckage, false); });

}  // namespace
}  // namespace gorvanth
