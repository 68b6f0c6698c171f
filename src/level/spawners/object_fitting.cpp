/*
 * Adjusts an object that already exists: its two collider boxes, its picture, its depth, and its
 * entries in the game's lists. The placement calls these functions in a fixed order, with sizes
 * first, then the side that shows, then a small raise for tall pictures. Sharing comes after them,
 * as it records the final shapes for the clients. Withdrawing is the other way out and undoes the
 * registration of an object that was refused.
 */
#include "level/spawners/object_fitting.h"

#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawners/element.h"
#include "net/network_server.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Two boxes in the object's local space: one on the body and one on the picture's node. Each is
// written as centre first, then size.
struct ObjectBoxes {
    Bounds body;
    Bounds picture;
};

constexpr ObjectBoxes kPlainBoxes{{{0, 0.06f}, {0.4f, 0.28f}}, {{}, {0.56f, 0.56f}}};
// Narrower than the plain boxes but just as high: the body goes from 0.4 to 0.32 and the picture
// from 0.56 to 0.4.
constexpr ObjectBoxes kSideViewBoxes{{{0, 0.06f}, {0.32f, 0.28f}}, {{}, {0.4f, 0.56f}}};

// A size that isn't listed here gets the plain boxes.
const Map<std::string, ObjectBoxes> kBoxesBySize = {
    {"Wide", {{{0, 0.04f}, {0.64f, 0.24f}}, {{}, {0.56f, 0.64f}}}},
    {"Long", {{{0, -0.18f}, {0.4f, 0.28f}}, {{0, -0.08f}, {0.56f, 1}}}},
    {"Huge", {{{0, 0.02f}, {1.04f, 0.68f}}, {{}, {1.12f, 1.12f}}}},
};

// The picture is taken to be the first child, so a template must not put another node before it.
Ref<Node> pictureOf(const ObjectReal& object) {
    return object.node()->childCount() > 0 ? object.node()->childAt(0) : nullptr;
}

Ref<BoxCollider> pictureBoxOf(const ObjectReal& object) {
    const Ref<Node> picture = pictureOf(object);
    return picture ? picture->get<BoxCollider>() : nullptr;
}

// A missing box is passed over, so kinds without a body or picture box can go through the same
// steps.
void reshape(Ref<BoxCollider> box, const Bounds& shape) {
    if (box) {
        box->setSize(shape.size);
        box->setOffset(shape.center);
    }
}

void applyBoxes(const ObjectReal& object, const ObjectBoxes& boxes) {
    reshape(bodyBoxOf(object), boxes.body);
    reshape(pictureBoxOf(object), boxes.picture);
}

/// A client builds its copy from the bare template and needs these to match it.
void recordShapes(ObjectReal& object) {
    if (const Ref<BoxCollider> box = bodyBoxOf(object)) {
        object.setStartingBoxColliderSize(box->size());
        object.setStartingBoxColliderOffset(box->offset());
    }
    if (const Ref<Node> picture = pictureOf(object)) {
        object.setStartingObjectSpritePosition(picture->localPosition());
    }
    if (const Ref<BoxCollider> box = pictureBoxOf(object)) {
        object.setStartingSpriteBoxColliderSize(box->size());
        object.setStartingSpriteBoxColliderOffset(box->offset());
    }
}

}  // namespace

Ref<BoxCollider> bodyBoxOf(const ObjectReal& object) {
    if (const Ref<BoxCollider> own = object.get<BoxCollider>()) {
        return own;
    }
    // Some kinds keep their collider on a child with this name, and callers should then change
    // that one.
    const Ref<Node> child = object.node()->find("ObjectColliderChild");
    return child ? child->get<BoxCollider>() : nullptr;
}

void sizeColliders(ObjectReal& object, bool keepTemplateShape) {
    // Without the flag, even an "InPrefab" kind is given the plain boxes, as that name isn't in
    // the table.
    if (keepTemplateShape && object.colliderSize == "InPrefab") {
        return;
    }
    applyBoxes(object, kBoxesBySize.getOr(object.colliderSize, kPlainBoxes));
    if (object.colliderSize == "Huge") {
        const Vec2 position = object.node()->position();
        // A huge object is sorted as if it stood 0.4 higher: at y 2.0 it gets the depth for 2.4.
        // It must have a picture child, which is moved by a tiny step in depth.
        object.node()->setPosition({position, depthAtHeight(position.y + 0.4f)});
        pictureOf(object)->setLocalPosition({0, 0, -0.000001f});
    }
}

void markAttachedTiles(Vec2 position, const std::string& facing) {
    for (const float tiles : {0.0f, 1.0f, 2.0f}) {
        // Steps backwards from the facing side. An object facing N marks its own tile, the one
        // south of it and the one south of that.
        gc->tileInfo->GetTileData(position - tileToward(facing) * tiles)->isNearAttachedObject = true;
    }
}

void showSide(ObjectReal& object, const std::string& facing, bool resize) {
    // The picture for S carries the bare name, and the other sides add their letter: a Counter
    // facing E shows "CounterE". With no facing the bare name remains as well.
    const std::string sprite = facing == "S" ? object.objectName() : object.objectName() + facing;
    object.ChangeSprite(sprite);
    object.setStartingObjectSprite(sprite);
    if (resize && oneOf(facing, {"E", "W"})) {
        applyBoxes(object, kSideViewBoxes);
    }
}

void raiseIfTall(ObjectReal& object) {
    constexpr int kTallHundredths = 79;
    constexpr Vec2 kRaise(0, 0.08f);
    const Sprite* sprite = object.spr->sprite();
    // Only pictures whose height comes to 79 hundredths count as tall; any other height is left
    // alone.
    if (sprite == nullptr || toInt(sprite->bounds().height * 100) != kTallHundredths) {
        return;
    }
    object.node()->setPositionXY(object.node()->position().xy() + kRaise);
    if (const Ref<BoxCollider> box = bodyBoxOf(object)) {
        // The body box goes down by as much as the node went up, so it stays where it was in the
        // world. An offset of 0.06 becomes -0.02.
        box->setOffset(box->offset() - kRaise);
    }
}

void shareWithPeers(Ref<ObjectReal> object) {
    recordShapes(*object);
    // On the server, simple objects stay local. On a client everything does, except simple objects
    // in the streaming world, which the client places and keeps for itself.
    const bool localOnly = gc->serverPlayer ? object->simpleObject : !(object->simpleObject && gc->streamingWorld);
    if (localOnly) {
        if (!gc->clientControlling) {
            // Marks the local copy for removal and queues it. A client that has control keeps its
            // objects unmarked.
            object->removeClientVersion = true;
            gc->objectRealListTemp.add(object);
        }
    } else if (gc->serverPlayer && gc->levelType != "HomeBase") {
        guarded("Couldn't spawn on the network: ", object, [&] { NetworkServer::Spawn(object->node()); });
    }
}

// Removes the object from each place that lists it before it is hidden or destroyed. A list that
// were left out would go on using an object that is gone, so a new list that takes objects at
// creation has to be added here.
void withdrawObject(Ref<ObjectReal> object) {
    gc->playfieldObjectDic.remove(object->UID);
    for (List<Ref<ObjectReal>>* list :
         {&gc->objectRealList, &gc->objectRealListActive, &gc->objectRealListAnimator,
          &gc->objectRealListAnimatedSprite, &gc->objectRealListUpdate, &gc->objectRealListWithDestroyed}) {
        list->remove(object);
    }
    gc->quests->RemoveObjectFromQuestLists(object);
    gc->quests->bigQuestObjectList.remove(object);
    // Applied after the object has left the lists, so the path graph is updated for the ground it
    // gives back.
    if (object->graphUpdateScene) {
        object->graphUpdateScene->apply();
    }
    if (gc->objectPools) {
        // Hidden and in no other list, it must be freed with the floor.
        object->node()->setActive(false);
        gc->objectRealListRemoved.add(object);
    } else {
        destroy(object->node());
    }
}

}  // namespace gorvanth
