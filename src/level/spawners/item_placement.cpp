// Places an item that lies about in a chunk.
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/content/spawner_basic.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_item.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner_item.h"
#include "net/network_server.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kItemDepth = -0.8f;

// With pools the item comes from SpawnItem; otherwise a new one is made from the prefab under the
// items' nest. Callers must allow for an empty result.
Ref<Item> createItem(const std::string& itemName, Vec3 point) {
    if (gc->objectPools) {
        return gc->spawnerMain->SpawnItem(point, itemName);
    }
    return instantiate(gc->loadLevel->itemPrefab, {.position = point, .rotation = 0, .parent = gc->itemsNest})
        ->get<Item>();
}

void fillItem(Ref<Item> item, const std::string& itemName, int count) {
    const auto contents = makeShared<InvItem>();
    contents->invItemName = itemName;
    // A count of 0 means that none was given and becomes 1, so an item never starts with an empty
    // stack.
    contents->invItemCount = count != 0 ? count : 1;
    contents->ItemSetup(false);
    item->invItem = contents;
    item->setItemName(itemName);
    // The picture is the first child of the first child, so the item's template has to keep that
    // nesting.
    const Ref<Node> picture = item->node()->childAt(0)->childAt(0);
    gc->spawnerMain->SpawnItemSprite(contents, picture->get<SpriteRenderer>(), item);
    // Centred after the sprite is set, so an offset left on the picture doesn't last.
    picture->setLocalPosition({});
}

void placeItem(const auto& element, const std::string& itemName, Vec2 position) {
    const Ref<Item> item = createItem(itemName, {position, kItemDepth});
    if (!item) {
        return;
    }
    item->node()->name = fmt::format("{} ({})", itemName, item->UID);
    fillItem(item, itemName, element.itemCount);
    // Can only be asked after fillItem, which creates the contents that this reads.
    if (item->invItem->canHaveStartingOwner) {
        item->startingOwner = element.ownedByID;
    }
    item->setStartingChunk(element.startingChunk);
    item->setStartingPosition(position);
    item->scenarioChoice = element.scenarioChoice;
    item->important = element.important;
    item->extraVar = element.extraVar;
    if (gc->scaledDown) {
        item->node()->setLocalScale(kScaledDownSize);
    }
    // Announced after the owner, position and scale are set, and before FakeStart. Pooled items
    // aren't announced here.
    if (gc->multiplayerMode && !gc->objectPools) {
        NetworkServer::Spawn(item->node());
    }
    item->FakeStart();
}

}  // namespace

void SpawnerItem::onStart() {
    spawnerType = "Item";
    // Clients don't place items from spawners; they stand down before a spawn.
    if (!gc->serverPlayer) {
        standDown();
    }
}

void SpawnerItem::spawn(std::string itemName) {
    placeItem(*this, itemName, node()->position());
    spawned = true;
    destroy(node());
}

void BasicItem::GetInfo() {
    tilemapWalls = gc->tileInfo->tilemapWalls;
}

void BasicItem::Spawn(Shared<SpawnerBasic> spawner, std::string itemName, Vec2 myPos, Vec2 /*myScale*/,
                      Ref<Chunk> /*startingChunkReal*/) {
    // Only the server makes the item, but the record is marked as spawned on every peer, so a
    // client counts it as dealt with too.
    if (gc->serverPlayer) {
        placeItem(*spawner, itemName, streamingShifted(myPos));
    }
    spawner->spawned = true;
}

}  // namespace gorvanth
