// Making the items that lie, bounce and fly in the world.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "level/streaming/streaming_world.h"
#include "net/network_server.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Turns inventory records into Item nodes in the world. Four public routes place, spill, throw or
// scatter an item, and share small helpers that copy the record's name, count and picture onto the
// node. Placed and spilled items hold the caller's own record, so changes made here, such as
// slotNum or equipped, show up wherever that record is used. A thrown item gets a fresh record for
// one piece instead. All but wreckage finish in completeSpawn, which announces the node before it
// calls FakeStart.
constexpr Vec3 kScaledDown{0.66f, 0.66f, 1};
constexpr float kBodyRadius = 0.16f;
constexpr float kHitboxRadius = 0.32f;
constexpr float kItemSpillStrength = 40;
constexpr float kWreckageSpillStrength = 160;

Shared<InvItem> singleItem(std::string itemName) {
    const Shared<InvItem> record = makeShared<InvItem>();
    // The name and count are stored before ItemSetup runs, so it finds a named record.
    record->invItemName = std::move(itemName);
    record->invItemCount = 1;
    record->ItemSetup(false);
    return record;
}

// Wreckage stops at this step, while the other routes go through takeRecord, which adds the count,
// the first of the contents and the streaming number.
void takeName(Ref<Item> item, Shared<InvItem> record) {
    nameAfterKind(item, record->invItemName);
    item->invItem = record;
    item->setItemName(record->invItemName);
    if (gc->scaledDown) {
        item->node()->setLocalScale(kScaledDown);
    }
    // A reused item may have been left with its picture off centre, so the offset is cleared.
    itemPicture(item)->node()->setLocalPosition({});
}

void takeRecord(Ref<Item> item, Shared<InvItem> record) {
    takeName(item, record);
    item->setItemCount(record->invItemCount);
    if (!record->contents.empty()) {
        item->setFirstContents(record->contents.first());
    }
    if (gc->streamingWorld) {
        item->streamingChunkObjectID = gc->streamingWorldController->GetStreamingChunkObjectIDScattered();
    }
}

/// For an item that shows, and is, the very record it was given.
void embodyRecord(Ref<Item> item, Shared<InvItem> record) {
    takeRecord(item, record);
    item->setObjectName(record->invItemName);
    gc->spawnerMain->SpawnItemSprite(record, itemPicture(item), item);
    item->setSpriteName(record->spriteName);
    if (oneOf(record->invItemName, {"Wreckage", "Giblet"})) {
        item->isWreckage = true;
        item->isGiblet = record->invItemName == "Giblet";
    } else {
        item->isRealItem = true;
    }
}

void animate(Ref<Item> item, std::string_view state, float normalizedTime = 0) {
    item->animator->setEnabled(true);
    item->animator->play(state, normalizedTime);
}

void holdStill(Ref<Item> item) {
    item->animator->play("ItemStop", 0);
}

void centreCircle(Ref<Node> node, float radius) {
    const Ref<CircleCollider> circle = node->get<CircleCollider>();
    circle->setRadius(radius);
    circle->setOffset({});
}

// Set the item up fully before calling this, because when hosting online it goes out to clients at
// once.
Ref<Item> completeSpawn(Ref<Item> item) {
    if (hostingOnline()) {
        NetworkServer::Spawn(item->node());
        refreshNetworkVisibility();
    }
    item->FakeStart();
    return item;
}

Ref<Node> nodeOf(Ref<PlayfieldObject> thing) {
    return thing ? thing->node() : nullptr;
}

// A single coin shows MoneyA with offset 6. From 2 to 5 it is MoneyB and from 6 to 9 MoneyC, both
// with offset 4, so 7 gives MoneyC. Any other amount keeps the picture already chosen from the
// sprite name and gets offset 3.
void showMoney(Shared<InvItem> money, Ref<SpriteRenderer> picture) {
    const int amount = money->invItemCount;
    if (amount == 1) {
        picture->setSprite("MoneyA");
        money->shadowOffset = 6;
    } else if (amount >= 2 && amount <= 9) {
        picture->setSprite(amount <= 5 ? "MoneyB" : "MoneyC");
        money->shadowOffset = 4;
    } else {
        money->shadowOffset = 3;
    }
}

/// The twin that lights the picture up when the item is pointed at. On a client it starts out clear.
bool setHighlight(Ref<Item> item, Ref<SpriteRenderer> picture) {
    const Ref<ObjectSprite> holder = item->objectSprite;
    if (!holder || !holder->sprH) {
        return false;
    }
    if (!gc->serverPlayer) {
        holder->sprH->setSprite("Clear");
    }
    holder->sprH->setSprite(picture->sprite());
    return true;
}

/// A holder that has not linked its pictures yet still has the twin as its child "Highlight".
void setHighlightFromChild(Ref<Item> item, Ref<SpriteRenderer> picture, std::string_view itemName) {
    const Ref<ObjectSprite> holder = item->objectSprite;
    if (!holder) {
        logError("Couldn't set highlight for item 1: {}", itemName);
    }
    if (!holder || !holder->spr) {
        logError("Couldn't set highlight for item 2: {}", itemName);
    }
    logError("Couldn't set highlight for item 3: {}", itemName);
    const Ref<Node> twin = holder ? holder->node()->find("Highlight") : nullptr;
    const Ref<SpriteRenderer> twinPicture = twin ? twin->get<SpriteRenderer>() : nullptr;
    if (!twinPicture) {
        logError("Couldn't set highlight for item 4: {}", itemName);
        return;
    }
    twinPicture->setSprite(picture->sprite());
    logError("SPAWNN");
}

}  // namespace

Ref<Item> SpawnerMain::SpawnItem(Vec3 itemPos, std::string itemName) {
    return SpawnItem(itemPos, singleItem(std::move(itemName)));
}

Ref<Item> SpawnerMain::SpawnItem(Vec3 itemPos, Shared<InvItem> item, SpawnItemOptions options) {
    const bool factoryObject = item->invItemName == "FactoryObject";
    const Ref<Item> newItem = take<Item>(factoryObject ? factoryObjectPrefab : itemPrefab, itemPos.xy(), itemTransform);
    newItem->DoEnable();
    newItem->owner = options.owner;
    embodyRecord(newItem, item);
    newItem->isFactoryItem = factoryObject;
    if (gc->tileInfo->GetTileData(itemPos)->water) {
        // A random start time keeps floating items from bobbing in step.
        animate(newItem, "ItemFloat", rng::value());
    } else {
        holdStill(newItem);
    }
    // The record may come from an inventory slot, and an item on the ground has none.
    item->slotNum = -1;
    // Big items keep the colliders they have. For the others the hitbox, at 0.32, is twice as wide
    // as the body, at 0.16.
    if (item->colliderSize != "Big") {
        centreCircle(newItem->node(), kBodyRadius);
        centreCircle(newItem->spriteTr, kHitboxRadius);
    }
    if (options.actionsAfterDrop) {
        newItem->ActionsAfterDrop();
    }
    return completeSpawn(newItem);
}

void SpawnerMain::SpawnItemSprite(Shared<InvItem> item, Ref<SpriteRenderer> itemImage, Ref<Item> newItem) {
    // A sprite name that is not found leaves the current picture in place.
    if (const Sprite* picture = itemSprites->find(item->spriteName)) {
        itemImage->setSprite(picture);
    }
    // Before the highlight, so that the twin has the shape of the pile that shows.
    if (item->invItemName == "Money") {
        showMoney(item, itemImage);
    }
    if (!setHighlight(newItem, itemImage)) {
        setHighlightFromChild(newItem, itemImage, item->invItemName);
    }
}

Ref<Item> SpawnerMain::SpillItem(Vec3 itemPos, Shared<InvItem> item, SpillOptions options) {
    const Ref<Item> newItem = take<Item>(itemPrefab, itemPos.xy(), itemTransform);
    // A failure while enabling is caught here, so the item is still spilled.
    guarded("Error in newItem DoEnable", [&] { newItem->DoEnable(); });
    // Inventory state is wiped first, because the world item will share this record.
    item->equipped = false;
    item->autoSortToolbarSlot = -1;
    embodyRecord(newItem, item);
    if (options.doBounce) {
        animate(newItem, "ItemJump 1");
    } else {
        newItem->noJump = true;
    }
    newItem->setJustSpilled(true);
    const bool wreckage = oneOf(item->invItemName, {"Wreckage", "Giblet"});
    if (wreckage) {
        // FindSourceAgent goes by this tag, so spilled wreckage blames nobody.
        newItem->node()->tag = "Wreckage";
    }
    // Wreckage is thrown with four times the strength of other items, 160 against 40.
    newItem->movement->Spill(wreckage ? kWreckageSpillStrength : kItemSpillStrength, nodeOf(options.spillTowardObject),
                             {});
    return completeSpawn(newItem);
}

Ref<Item> SpawnerMain::SpawnItemWeapon(Vec3 itemPos, Shared<InvItem> item, Ref<ObjectReal> objectItem,
                                       Ref<Agent> owner) {
    const Ref<Item> newItem = take<Item>(itemPrefab, itemPos.xy(), itemTransform);
    guarded("Error in newItem DoEnable", [&] { newItem->DoEnable(); });
    newItem->owner = owner;
    if (gc->multiplayerMode && owner) {
        newItem->setOwnerID(owner->objectNetID);
    }
    // One of the stack flies; the stack's record stays with the thrower.
    takeRecord(newItem, item);
    newItem->invItem = singleItem(item->invItemName);
    newItem->isRealItem = true;
    // A TossItem looks like the object it was made from, so objectItem must not be empty for this
    // kind. Other kinds do not use it.
    if (item->invItemName == "TossItem") {
        newItem->invItem->spriteName = objectItem->objectName();
        newItem->setSpriteName(objectItem->objectName());
        itemPicture(newItem)->setSprite(objectSprites->get(objectItem->objectName()));
    } else {
        itemPicture(newItem)->setSprite(itemSprites->get(item->spriteName));
    }
    holdStill(newItem);
    // Only the server starts the throw itself, while the airborne mark is set on every machine
    // that gets here.
    if (gc->serverPlayer) {
        newItem->ThrowAsWeapon();
    }
    newItem->setAirborne(true);
    return completeSpawn(newItem);
}

Ref<Item> SpawnerMain::SpawnWreckage(Vec3 itemPos, Shared<InvItem> item, Ref<PlayfieldObject> sourceObject,
                                     Ref<PlayfieldObject> spillAwayObject, bool burntWall) {
    // Each piece draws its own depth between -1.82 and -0.78, so pieces that overlap seldom lie at
    // the same depth.
    const float depth = rng::range(-1.82f, -0.78f) + streamingDepth(itemPos.y);
    const Ref<Item> piece = take<Item>(wreckagePrefab, {itemPos, depth}, wreckageTransform);
    piece->DoEnable();
    item->equipped = false;
    takeName(piece, item);
    piece->isWreckage = true;

    // A burnt wall or burnt object leaves dark pieces. An agent is excluded because markAsBurning
    // sets burnt on agents too.
    const bool burnt = burntWall || (sourceObject && sourceObject->burnt && !sourceObject.as<Agent>());
    const Ref<SpriteRenderer> picture = itemPicture(piece);
    picture->setSprite(itemSprites->get(item->spriteName));
    // White is set explicitly, since a reused piece could still carry the burnt tint.
    picture->color = burnt ? gc->burntColor : Color::white();
    piece->burnt = burnt;
    if (contains(item->spriteName, "Wall")) {
        animate(piece, "ItemJump 2");
    } else {
        holdStill(piece);
    }
    piece->setJustSpilled(true);
    piece->source = sourceObject;
    // The object is passed as the last argument, to move away from it; SpillItem passes its object
    // one place earlier, to move toward it.
    piece->movement->Spill(rng::range(70, 90), {}, nodeOf(spillAwayObject));
    // FakeStart is called directly and not through completeSpawn, so wreckage is not announced to
    // clients from here.
    piece->FakeStart();
    return piece;
}

}  // namespace gorvanth
