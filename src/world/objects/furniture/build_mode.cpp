// Building while playing: walls, floors and objects changed on the tile grid and carried to the other peers.
#include "world/objects/furniture/build_mode.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/render/sprite_renderer.h"
#include "hud/world_space_gui.h"
#include "level/spawner_main.h"
#include "level/streaming/save_load_streaming.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr std::string_view kBoxNames[] = {"BuildSelectionBox", "BuildSelectionBox2", "BuildSelectionBox3",
                                          "BuildSelectionBox4"};
constexpr int kLevelTiles = 160;

/// A peer may send any position or name, so each is checked before the world changes.
bool onGrid(Vec2 pos) {
    // The upper edges are excluded: x equal to 160 * kTileSize is off the grid, while x of 0 is on
    // it. A NaN coordinate fails the comparisons and is refused too.
    const float side = kLevelTiles * kTileSize;
    return pos.x >= 0 && pos.y >= 0 && pos.x < side && pos.y < side;
}

bool isObjectKind(std::string_view objectName) {
    return !objectName.empty() && Template::find(objectName) != nullptr;
}

// Runs on demand from the pointing methods and fills the lists once. While the GUI is absent it
// leaves them empty, so a later call tries again.
void findSelectionBoxes(BuildMode& build) {
    if (!build.buildSelectionBox.empty() || !gc->worldSpaceGUI) {
        return;
    }
    for (const std::string_view name : kBoxNames) {
        // A box that is not found still gets an empty entry in each list, which keeps an index
        // such as 2 on the same box in all three.
        const Ref<Node> box = gc->worldSpaceGUI->node()->find(name);
        build.buildSelectionBox.add(box);
        build.buildSelectionBoxTr.add(box);
        build.buildSelectionBoxSprite.add(box ? box->get<SpriteRenderer>() : Ref<SpriteRenderer>());
    }
}

Ref<Node> objectOfSprite(Ref<Node> spriteNode) {
    const Ref<ObjectSprite> sprite = spriteNode ? spriteNode->get<ObjectSprite>() : Ref<ObjectSprite>();
    return sprite && sprite->objectReal ? sprite->objectReal->node() : Ref<Node>();
}

// Without an agent there is no hub, and the callers then send the change to nobody.
Ref<ObjectMult> hubOf(Ref<Agent> agent) {
    return agent ? agent->objectMult : Ref<ObjectMult>();
}

}  // namespace

// Walls and floors

void BuildMode::BuildWall(Vec2 myPos, Ref<Agent> myAgent) {
    logError("BUILD");
    if (!onGrid(myPos)) {
        return;
    }
    gc->tileInfo->BuildWallTileAtPosition(myPos.x, myPos.y, wallMaterialType::Normal);
    if (const Ref<ObjectMult> hub = hubOf(myAgent)) {
        hub->BuildWall(myPos);
    }
}

void BuildMode::RemoveWall(Vec2 myPos, Ref<Agent> myAgent) {
    logError("REMOVE");
    if (!onGrid(myPos)) {
        return;
    }
    const Shared<TileData> tile = gc->tileInfo->GetTileData(myPos);
    // The tile's wall data is cleared first, so the destroy call below runs with the material
    // already None.
    tile->wallMaterialOffset = 0;
    tile->wallMaterialOffsetTop = 0;
    tile->wallMaterial = wallMaterialType::None;
    gc->tileInfo->DestroyWallTileAtPosition(
        myPos.x, myPos.y, {.checkPrisonWallDown = true, .lastHitByAgent = myAgent, .buildMode = true});
    if (const Ref<ObjectMult> hub = hubOf(myAgent)) {
        hub->RemoveWall(myPos);
    }
}

void BuildMode::BuildFloor(Vec2 myPos, Ref<Agent> myAgent) {
    logError("BUILD");
    if (!onGrid(myPos)) {
        return;
    }
    gc->tileInfo->BuildFloorTileAtPosition(myPos.x, myPos.y, floorMaterialType::Normal);
    if (const Ref<ObjectMult> hub = hubOf(myAgent)) {
        hub->BuildFloor(myPos);
    }
}

void BuildMode::RemoveFloor(Vec2 myPos, Ref<Agent> myAgent) {
    logError("REMOVE");
    if (!onGrid(myPos)) {
        return;
    }
    gc->tileInfo->DestroyFloorTileAtPosition(myPos.x, myPos.y);
    if (const Ref<ObjectMult> hub = hubOf(myAgent)) {
        hub->RemoveFloor(myPos);
    }
}

// Objects

void BuildMode::BuildObject(Vec2 myPos, std::string objectName, Ref<Agent> myAgent) {
    logError("BUILD");
    if (!onGrid(myPos) || !isObjectKind(objectName)) {
        return;
    }
    // Raised around the spawn, so code that runs during it can tell that an object is being built.
    // It is lowered whether or not the spawn succeeds, and the early return sits above it, so a
    // refused request never raises it.
    buildingObject = true;
    const Ref<ObjectReal> object = gc->spawnerMain->spawnObjectReal(Vec3(myPos, 0), {}, objectName, {});
    // A spawn that yields nothing is neither recorded nor passed to the hub.
    if (object) {
        object->playerAdded = true;
        gc->saveLoadStreaming->UpdateTileObject(object);
        if (const Ref<ObjectMult> hub = hubOf(myAgent)) {
            hub->BuildObject(myPos, objectName);
        }
    }
    buildingObject = false;
}

void BuildMode::RemoveObject(Ref<ObjectReal> myObject, Ref<Agent> myAgent) {
    logError("REMOVE");
    if (!myObject || myObject->destroyed()) {
        return;
    }
    // Raised only for the length of UpdateTileObject, which thus gets the object marked as
    // leaving. It has to drop again: a pooled object can be used again, and a DestroyMe such as
    // that of Bars returns at once while the flag is set.
    myObject->destroying = true;
    gc->saveLoadStreaming->UpdateTileObject(myObject);
    myObject->destroying = false;
    // The hub is handed the object itself, so this comes before the reset or destruction below.
    if (const Ref<ObjectMult> hub = hubOf(myAgent)) {
        hub->RemoveObject(myObject);
    }
    PoolsScene& pools = *gc->poolsScene;
    if (pools.objectRealPoolDic.contains(myObject->prefabName)) {
        const Shared<ObjectRealPool> pool = pools.objectRealPoolDic[myObject->prefabName];
        pools.ResetObjectReal(myObject, pool);
        pools.ResetObjectRealStreamingExtras(myObject, pool);
    } else {
        // A kind without a pool has nowhere to go back to.
        destroy(myObject->node());
    }
}

// Pointing

Ref<Node> BuildMode::FindExistingObject(Vec2 cursorPos, int spriteNum) {
    findSelectionBoxes(*this);
    TileInfo& tiles = *gc->tileInfo;
    // A box is searched in three steps, by mouse box, by object, then by sprite, and the first hit
    // wins. With a spriteNum of -1 or 4, or a box the GUI lacks, the search goes straight to the
    // cursor.
    if (spriteNum >= 0 && spriteNum < buildSelectionBoxTr.size() && buildSelectionBoxTr[spriteNum]) {
        const Vec2 boxPos = buildSelectionBoxTr[spriteNum]->position().xy();
        if (const Ref<Node> found = tiles.IsOverlappingObjectMouseBox(boxPos)) {
            return found;
        }
        if (const Ref<Node> found = tiles.IsOverlappingObject(boxPos, "ObjectReal", "Any")) {
            return found;
        }
        if (const Ref<Node> found =
                objectOfSprite(tiles.IsOverlappingObjectSprite(boxPos, "ObjectRealSprite", "Any"))) {
            return found;
        }
    }
    if (const Ref<Node> found = tiles.IsOverlappingObject(cursorPos, "ObjectReal", "Any")) {
        return found;
    }
    return objectOfSprite(tiles.IsOverlappingObjectSprite(cursorPos, "ObjectRealSprite", "Any"));
}

// Looks the boxes up first, since no other pointing method need have run before. An index outside
// the list or a missing box is ignored.
void BuildMode::SetSelectionBoxActive(int spriteNum) {
    findSelectionBoxes(*this);
    if (spriteNum >= 0 && spriteNum < buildSelectionBox.size() && buildSelectionBox[spriteNum]) {
        buildSelectionBox[spriteNum]->setActive(true);
    }
}

void BuildMode::SetSelectionBoxInactive(int spriteNum) {
    findSelectionBoxes(*this);
    if (spriteNum >= 0 && spriteNum < buildSelectionBox.size() && buildSelectionBox[spriteNum]) {
        buildSelectionBox[spriteNum]->setActive(false);
    }
}

}  // namespace gorvanth
