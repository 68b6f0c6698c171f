/*
 * Registers a template for a kind of world object and for its lettered variants, and builds the
 * node tree when a template is run. defineObjectTemplates stores a builder per name; the builder
 * adds the kind's class to the root and calls buildObject, which adds the root components, the
 * sprite holder, the collider and the optional children, then sizes the boxes and runs the
 * recipe's extras. ObjectParts carries the growing object through these steps, so a later step can
 * use what an earlier one filled in. The boxes have to exist before reshape gives them their
 * sizes.
 */
#include "world/objects/object_template.h"

#include <memory>

#include "core/consts.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/network_visibility.h"
#include "net/object_mult_generic.h"
#include "net/object_mult_object.h"
#include "world/objects/object_collider_child.h"
#include "world/objects/object_mouse_box.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_vars.h"

namespace gorvanth {
namespace {

using namespace engine;

constexpr char kPlainVariant = 'A';
// Z of the attachment picture, just off the 0 at which RealSprite is placed, so that the two don't
// share a depth.
constexpr float kAttachmentDepth = -0.0001f;

// The static set is built on the first call, and later calls return the same one. The path in
// `picture` has to match the node names that buildObject passes to addSpriteHolder, so renaming a
// node there means changing the path here.
const ClipSet& machineClips() {
    const std::string picture = "ObjectSprite/RealSprite";
    static const ClipSet kClips{
        Clip("MachineIdle"),
        Clip("MachineOperate", 0.4f)
            .then("MachineIdle")
            .smooth()
            .on(picture)
            .scaleX({1, 1.1f, 0.94f, 1.04f, 1})
            .scaleY({1, 0.9f, 1.08f, 0.97f, 1}),
        Clip("MachineGoingToExplode", 0.16f).loop().on(picture).x({0, 0.03f, 0, -0.03f, 0}).scale({1, 1.06f, 1}),
    };
    return kClips;
}

Ref<Node> addChildOn(Ref<Node> parent, std::string name, int layer) {
    const Ref<Node> node = parent->addChild(std::move(name));
    node->setLayer(layer);
    return node;
}

/// The pictures that every object of a kind starts with, found by name once for the kind's template rather than for
/// each of the thousands of objects that a floor makes. Sprites live for the whole run.
struct KindPictures {
    const Sprite* real = nullptr;
    const Sprite* clear = nullptr;

    void findOnce(std::string_view spriteName) {
        // `real` is the sole mark that the search was done, so a lookup that gave null is tried
        // again at the next build.
        if (real == nullptr) {
            real = Sprites::get("Objects", spriteName);
            clear = Sprites::get("Objects", "Clear");
        }
    }
};

Ref<SpriteRenderer> addPictureTo(Ref<Node> parent, std::string name, const Sprite* sprite, Vec3 position = {}) {
    const Ref<Node> node = parent->addChild(std::move(name), position);
    // Cameras give some of the physics layers to single players.
    node->setLayer(Layer::Default);
    const Ref<SpriteRenderer> picture = node->add<SpriteRenderer>();
    picture->setSprite(sprite);
    return picture;
}

Ref<SpriteRenderer> addPictureTo(Ref<Node> parent, std::string name, std::string_view spriteName, Vec3 position = {}) {
    return addPictureTo(parent, std::move(name), Sprites::get("Objects", spriteName), position);
}

/// The holder of a picture that is hit and hovered, with the picture and its highlight.
Ref<ObjectSprite> addSpriteHolder(Ref<Node> parent, std::string name, std::string pictureName, const Sprite* picture,
                                  const Sprite* highlight, Vec2 hitboxSize) {
    const Ref<Node> holder = addChildOn(parent, std::move(name), Layer::ObjectHitbox);
    holder->tag = "ObjectRealSprite";
    addKinematicBody(holder);
    addBoxTrigger(holder, hitboxSize);
    // The picture goes in before the highlight because buildObject takes child 0 of the holder as
    // the object's sprite.
    addPictureTo(holder, std::move(pictureName), picture);
    addPictureTo(holder, "Highlight", highlight)->mode = RenderMode::Additive;
    return holder->add<ObjectSprite>();
}

/// A PlayfieldObject that only stands for a place.
Ref<PlayfieldObject> addHelper(Ref<Node> root, std::string name) {
    const Ref<Node> node = addChildOn(root, std::move(name), Layer::PathHelper);
    const Ref<PlayfieldObject> helper = node->add<PlayfieldObject>();
    node->add<ObjectMultGeneric>();
    return helper;
}

// Leaves parts.collider null for None, which reshape tolerates. Solid and Trigger put the box on
// the root, ChildTrigger puts it on a new child. No size is set here, since reshape does that
// later.
void addCollider(ObjectParts& parts, ObjectCollider kind) {
    if (kind == ObjectCollider::None) {
        return;
    }
    Ref<Node> holder = parts.root;
    if (kind == ObjectCollider::ChildTrigger) {
        holder = parts.root->addChild("ObjectColliderChild");
        holder->add<ObjectColliderChild>();
    }
    parts.collider = holder->add<BoxCollider>();
    parts.collider->setTrigger(kind != ObjectCollider::Solid);
}

void addOptionalChildren(const ObjectParts& parts, const ObjectRecipe& recipe, const KindPictures& pictures) {
    const Ref<Node> root = parts.root;
    if (recipe.tangible) {
        // reshape finds this node by its name and gives it the hitbox's size and offset, so it has
        // to be added before that call.
        const Ref<Node> mouseBox = addChildOn(root, "MouseBox", Layer::Marker);
        mouseBox->add<BoxCollider>()->setTrigger(true);
        mouseBox->add<ObjectMouseBox>();
    }
    if (recipe.extraCollider) {
        const Ref<Node> node = root->addChild("ExtraCollider");
        // The box spans y from -0.24 - 0.16 = -0.40 to -0.24 + 0.16 = -0.08. The lower edge of
        // kNormalShape is also at 0.06 - 0.14 = -0.08, so once enabled this box continues a normal
        // collider southward without a gap.
        addSolidBox(node, {0.4f, 0.32f}, {0, -0.24f})->setEnabled(false);
        node->add<PathArea>();
    }
    if (recipe.pathingHelper) {
        const Ref<Node> node = addHelper(root, "PathingHelper")->node();
        addBoxTrigger(node, {kTileSize, kTileSize});
        node->add<PathArea>()->modifyTag = true;
    }
    if (recipe.dangerHelper) {
        parts.object->dangerHelper = addHelper(root, "DangerHelper");
    }
    if (recipe.itemCollider) {
        const Ref<Node> node = addChildOn(root, "MovingObjectItemCollider", Layer::ItemPusher);
        node->tag = "MovingObjectItemCollider";
        addKinematicBody(node);
        // reshape doesn't touch this box, so it keeps the recipe's shape even for a sideways
        // variant or when the extras reshape the object.
        addSolidBox(node, recipe.shape.size, recipe.shape.offset);
    }
    if (recipe.attachmentImage) {
        addPictureTo(root, "AttachmentImage", pictures.clear, {0, 0, kAttachmentDepth})->node()->setActive(false);
    }
}

/// `name` is the template's own: the kind, with the letter of any variant.
void addRootComponents(ObjectParts& parts, const std::string& kind, const std::string& name,
                       const ObjectRecipe& recipe) {
    const Ref<Node> root = parts.root;
    parts.object->prefabName = name;
    // The lettered name tells the templates apart, while ObjectMultObject below gets the bare
    // kind: "StoveB" has the asset id "StoveB" and the object name "Stove".
    root->add<NetworkIdentity>()->assetId = name;
    root->add<ObjectMultObject>()->NetworkobjectName(kind);
    root->add<NetworkVisibility>();
    if (recipe.moves) {
        addKinematicBody(root);
        root->add<NetworkTransform>();
    }
    if (recipe.inventory) {
        root->add<InvDatabase>();
    }
    if (recipe.animator) {
        root->add<Animator>()->setClips(machineClips());
    }
    parts.pathArea = root->add<PathArea>();
}

void buildObject(ObjectParts parts, const std::string& kind, const std::string& name, const ObjectRecipe& recipe,
                 KindPictures& pictures) {
    parts.root->tag = "ObjectReal";
    parts.root->setLayer(recipe.layer);
    addRootComponents(parts, kind, name, recipe);

    // The sprite has to be the first child.
    pictures.findOnce(recipe.sprite.empty() ? kind : recipe.sprite);
    // The hitbox size {1, 1} is provisional, as reshape replaces it below.
    const Ref<Node> holder =
        addSpriteHolder(parts.root, "ObjectSprite", "RealSprite", pictures.real, pictures.clear, {1, 1})->node();
    parts.sprite = holder->childAt(0)->get<SpriteRenderer>();
    parts.hitbox = holder->get<BoxCollider>();
    parts.hitbox->setEnabled(recipe.tangible);

    addCollider(parts, recipe.collider);
    addOptionalChildren(parts, recipe, pictures);
    // The 'B' of a kind with a side view ignores the recipe's shape: "StoveB" gets kSidewaysShape,
    // 0.32 wide where kNormalShape has 0.4. "DoorB" keeps the recipe's shape because Door lacks
    // the FourWays rule.
    const bool sideways = parts.variant == 'B' && ObjectVars::hasSideView(kind);
    parts.reshape(sideways ? kSidewaysShape : recipe.shape);
    // Calling an empty std::function throws, hence the test. Coming after reshape lets the
    // callback override the sizes.
    if (recipe.extras) {
        recipe.extras(parts);
    }
}

}  // namespace

// Sizes the collider from the first half of the shape, and both the hitbox and the MouseBox from
// the second, so that hits and the pointer agree. A null collider is skipped, as is the MouseBox
// of an intangible object. Extras may call it again, and the last call wins.
void ObjectParts::reshape(const ObjectShape& shape) const {
    const auto fit = [](Ref<BoxCollider> box, Vec2 size, Vec2 offset) {
        if (box) {
            box->setSize(size);
            box->setOffset(offset);
        }
    };
    fit(collider, shape.size, shape.offset);
    fit(hitbox, shape.hitboxSize, shape.hitboxOffset);
    if (const Ref<Node> mouseBox = root->find("MouseBox")) {
        fit(mouseBox->get<BoxCollider>(), shape.hitboxSize, shape.hitboxOffset);
    }
}

Ref<SpriteRenderer> ObjectParts::addPicture(std::string name, std::string_view spriteName, Vec3 localPosition) const {
    return addPictureTo(root, std::move(name), spriteName, localPosition);
}

Ref<InvDatabase> ObjectParts::addInventory(std::string name) const {
    return addChildOn(root, std::move(name), Layer::Default)->add<InvDatabase>();
}

// Builds the same layout as the main sprite holder, but looks its sprites up by name at each call
// instead of through KindPictures.
Ref<ObjectSprite> ObjectParts::addExtraSprite(Ref<Node> parent, std::string name, std::string pictureName,
                                              std::string_view spriteName, Vec2 hitboxSize) const {
    return addSpriteHolder(parent, std::move(name), std::move(pictureName), Sprites::get("Objects", spriteName),
                           Sprites::get("Objects", "Clear"), hitboxSize);
}

void defineObjectTemplates(std::string kind, Ref<ObjectReal> (*addClass)(Ref<Node>), ObjectRecipe recipe) {
    // For "Stove", 'A' + "B" gives "AB" and so the names "Stove" and "StoveB". A kind with no
    // lettered rows gets just its plain template.
    for (const char variant : kPlainVariant + ObjectVars::variantLetters(kind)) {
        // One set per name. The lambda copies the shared_ptr, so all builds of that template fill
        // and reuse the same pictures, although a non-mutable lambda can't change its own
        // captures.
        auto pictures = std::make_shared<KindPictures>();
        const std::string name = variant == kPlainVariant ? kind : kind + variant;
        Template::define(name, [=](Ref<Node> root) {
            buildObject({.variant = variant, .root = root, .object = addClass(root)}, kind, name, recipe, *pictures);
        });
    }
}

}  // namespace gorvanth
