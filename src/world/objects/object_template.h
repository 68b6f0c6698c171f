// The template that every world object is made from. A kind registers its own in one line beside its class:
//
//     const ObjectTemplate<Stove> kStove("Stove");
//     const ObjectTemplate<Crate> kCrate("Crate", {.inventory = true});
//     const ObjectTemplate<Tree> kTree("Tree", {.shape = kHugeShape, .extras = addTreeWall});
//
// The lettered variants of the kind ("StoveB", "DoorB" to "DoorH") are registered with it. What comes out:
//
//     root             tag "ObjectReal": the kind's class, its network components, the collider, a PathArea
//       ObjectSprite   tag "ObjectRealSprite": ObjectSprite, the hitbox, a kinematic body
//         RealSprite   the picture, `spr`
//         Highlight    its twin
//       MouseBox, and the children that the recipe asks for
#pragma once

#include <functional>
#include <string>

#include "core/fwd.h"
#include "core/layers.h"
#include "engine/engine.h"

namespace gorvanth {

/// The box that things bump into, and the one that takes hits and the pointer.
struct ObjectShape {
    Vec2 size;
    Vec2 offset;
    Vec2 hitboxSize;
    Vec2 hitboxOffset;
};

// What the spawner gives an object by its `colliderSize`. Only "InPrefab" keeps the shape of the template.
inline constexpr ObjectShape kNormalShape{{0.4f, 0.28f}, {0, 0.06f}, {0.56f, 0.56f}, {}};
inline constexpr ObjectShape kSidewaysShape{{0.32f, 0.28f}, {0, 0.06f}, {0.4f, 0.56f}, {}};
inline constexpr ObjectShape kWideShape{{0.64f, 0.24f}, {0, 0.04f}, {0.56f, 0.64f}, {}};
inline constexpr ObjectShape kLongShape{{0.4f, 0.28f}, {0, -0.18f}, {0.56f, 1}, {0, -0.08f}};
inline constexpr ObjectShape kHugeShape{{1.04f, 0.68f}, {0, 0.02f}, {1.12f, 1.12f}, {}};
inline constexpr ObjectShape kTileShape{{0.64f, 0.64f}, {}, {0.64f, 0.64f}, {}};

enum class ObjectCollider {
    Solid,
    /// Walked over, and told about it.
    Trigger,
    /// A trigger on the child "ObjectColliderChild", and none on the root.
    ChildTrigger,
    None,
};

/// A world object in the making, for a kind to add to. No hook has run yet.
struct ObjectParts {
    /// 'B' for "StoveB", and 'A' for the plain kind.
    char variant = 'A';
    Ref<Node> root;
    Ref<ObjectReal> object;
    Ref<BoxCollider> collider;
    Ref<BoxCollider> hitbox;
    Ref<SpriteRenderer> sprite;
    Ref<PathArea> pathArea;

    void reshape(const ObjectShape& shape) const;

    /// A child of the root that shows a picture of the collection "Objects".
    Ref<SpriteRenderer> addPicture(std::string name, std::string_view spriteName, Vec3 localPosition = {}) const;
    /// A child of the root with an inventory of its own, such as a machine's stock.
    Ref<InvDatabase> addInventory(std::string name) const;
    /// A second thing to hit and hover, as `parent`/`name`/`pictureName`. The parent is a child of the root, and the
    /// name contains "ExtraSprite".
    Ref<ObjectSprite> addExtraSprite(Ref<Node> parent, std::string name, std::string pictureName,
                                     std::string_view spriteName, Vec2 hitboxSize) const;
};

struct ObjectRecipe {
    /// In the collection "Objects". Empty is the kind's name, and "Clear" shows nothing.
    std::string sprite;
    ObjectShape shape = kNormalShape;
    ObjectCollider collider = ObjectCollider::Solid;
    int layer = Layer::Object;
    /// Off: the hitbox is disabled and there is no "MouseBox", for things that nothing can hit or point at.
    bool tangible = true;
    /// A kinematic body on the root, and a position that is sent to the clients.
    bool moves = false;
    /// An InvDatabase on the root, which makes it a chest.
    bool inventory = false;
    /// An Animator on the root that knows "MachineOperate" and "MachineGoingToExplode".
    bool animator = false;

    // Further children
    bool extraCollider = false;    // "ExtraCollider": off until it has to close the gap to a wall in the south
    bool pathingHelper = false;    // "PathingHelper": a PlayfieldObject with a tile-sized trigger and a PathArea
    bool dangerHelper = false;     // "DangerHelper": a PlayfieldObject, linked as `dangerHelper`
    bool itemCollider = false;     // "MovingObjectItemCollider": shoves items
    bool attachmentImage = false;  // "AttachmentImage": inactive

    /// Runs last.
    std::function<void(const ObjectParts&)> extras;
};

void defineObjectTemplates(std::string kind, Ref<ObjectReal> (*addClass)(Ref<Node>), ObjectRecipe recipe);

template <class Kind>
struct ObjectTemplate {
    explicit ObjectTemplate(std::string kind, ObjectRecipe recipe = {}) {
        defineObjectTemplates(
            std::move(kind), [](Ref<Node> root) -> Ref<ObjectReal> { return root->add<Kind>(); }, std::move(recipe));
    }
};

}  // namespace gorvanth
