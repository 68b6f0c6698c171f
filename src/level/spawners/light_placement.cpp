// Places one of a chunk's permanent lights. Every peer makes its own.
#include "camera/light_real.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_light.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner_light.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Drops a light that is meant for the other of the two lighting modes. Any other mode passes this
// test and is turned away at the start of placeLight.
bool leftOutByMode(const auto& element) {
    return (gc->lightingType == "Med" && element.onlyFull) || (gc->lightingType == "Full" && element.onlyMed);
}

Ref<Node> createLight(Vec3 point) {
    return instantiate(*gc->spawnerMain->lightReal2Prefab, {.position = point, .rotation = 0});
}

// Hands out the streamed lights in order and makes a new one only when the list is used up. With
// iterator and count both at 5, a sixth light is added, index 5 is returned, and both numbers
// become 6. The count has to match the length of the list, or the index would miss.
Ref<Node> reuseStreamedLight(Vec3 point) {
    StreamingWorld& world = *gc->streamingWorldController;
    if (world.lightReal2Iterator >= world.lightReal2Count) {
        world.lightReal2List.add(createLight(point));
        world.lightReal2Count++;
    }
    const Ref<Node> node = world.lightReal2List[world.lightReal2Iterator++];
    // A light from the list may have been switched off and left elsewhere, so it is woken and
    // moved here. Its other settings are filled in by placeLight.
    node->setActive(true);
    node->setPosition(point);
    return node;
}

void placeLight(auto& element, const std::string& lightName, Vec2 position, Ref<Chunk> chunk, bool streamed) {
    if (!oneOf(gc->lightingType, {"Full", "Med"})) {
        return;
    }
    // In a chunk with chunkRotate 1, a medium light of 3 by 2 has to become 2 by 3 to cover the
    // same ground. A size with a zero in it is left as it is.
    if (gc->lightingType == "Med" && element.lightSizeMedX != 0 && element.lightSizeMedY != 0 &&
        !element.skipRotations && chunk->chunkRotate == 1) {
        std::swap(element.lightSizeMedX, element.lightSizeMedY);
    }
    const Vec3 point(position, Consts::zLightReal);
    const Ref<Node> node = streamed ? reuseStreamedLight(point) : createLight(point);
    const Ref<LightReal> light = node->get<LightReal>();
    gc->spawnerMain->SetLightRealDetails(light, node, element.startingChunk, chunk, element.lightSize,
                                         element.lightSizeMedX, element.lightSizeMedY, lightName);
    // Only streamed lights are started by hand, and only once their details are set.
    if (streamed) {
        light->StartLight();
    }
}

}  // namespace

void SpawnerLight::onCreate() {
    Spawner::onCreate();
    spawnerType = "Light";
    if (!gc->serverPlayer) {
        standDown();
    }
}

void SpawnerLight::spawn(std::string lightRealName) {
    // The chunk is found through the node's parents, so this must happen before the node is
    // destroyed. A light left out by the mode still counts as spawned.
    if (!leftOutByMode(*this)) {
        placeLight(*this, lightRealName, node()->position(), node()->getInParent<Chunk>(), false);
    }
    spawned = true;
    destroy(node());
}

void BasicLight::GetInfo() {
    tilemapWalls = gc->tileInfo->tilemapWalls;
}

void BasicLight::Spawn(Shared<SpawnerBasic> spawner, std::string lightRealName, Vec2 myPos, Vec2 /*myScale*/,
                       Ref<Chunk> startingChunkReal) {
    if (!gc->serverPlayer) {
        // A client marks the record before anything is decided, so it is done even if the light is
        // left out. Outside the streaming world, a client whose later setup has begun makes no
        // more lights.
        spawner->spawned = true;
        if (gc->loadLevel->startedSetupMore && !gc->streamingWorld) {
            return;
        }
    }
    if (!leftOutByMode(*spawner)) {
        placeLight(*spawner, lightRealName, streamingShifted(myPos), startingChunkReal, gc->streamingWorld);
        spawner->spawned = true;
    }
}

}  // namespace gorvanth
