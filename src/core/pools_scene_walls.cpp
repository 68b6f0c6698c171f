/*
 * Lays walls from a pool, so that pieces are reused after a reset. SpawnWall matches the tile's
 * size and offset against the tables to choose a group, hands out that group's next free piece and
 * dresses it in the wanted material. In each group the pieces below wallIterator are in use and
 * the rest are inactive. SetupWalls must run before the first spawn; ResetPool takes the pieces
 * back, or destroys them when a level is edited.
 */
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/pools_scene.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {

namespace {

// A group number is the size index times ten plus the variant: size index 3 with variant 6 is
// group 36. A variant of 10 would run into the next size's groups.
constexpr int kGroupsPerSize = 10;

struct WallMaterial {
    wallMaterialType material;
    int layer;
    std::string_view name;
    /// The name of a front piece.
    std::string_view frontName;
};

// Both names are written out, since every wall piece of a floor is named when it is laid.
constexpr WallMaterial kWallMaterials[] = {
    {wallMaterialType::Normal, Layer::Wall, "WallNormal", "WallNormalFront"},
    {wallMaterialType::Wood, Layer::Wall, "WallWood", "WallWoodFront"},
    {wallMaterialType::Border, Layer::HardWall, "WallBorder", "WallBorderFront"},
    {wallMaterialType::Steel, Layer::HardWall, "WallSteel", "WallSteelFront"},
    {wallMaterialType::Glass, Layer::Object, "WallGlass", "WallGlassFront"},
};

/// Variant 0 has no offset; the others go through the table of offsets.
void buildWallPiece(Ref<Node> root, int sizeIndex, int variant, bool castsShadow) {
    root->tag = "Wall";
    root->setLayer(Layer::Wall);
    const Ref<BoxCollider> box = root->add<BoxCollider>();
    box->setSize(PoolsScene::wallSize[sizeIndex]);
    box->setOffset(variant > 0 ? PoolsScene::wallOffset[variant - 1] : Vec2());
    root->add<PathArea>();
    if (castsShadow) {
        root->addChild("LightObstacle", PoolsScene::lightObstaclePosition)->add<LightObstacle>();
    }
}

/// "wallPrefab4", "wallPrefab4_6", "wallPrefab4_NL", "wallPrefab4_NL_6".
const Template& wallTemplate(int sizeIndex, int variant, bool castsShadow) {
    std::string name = fmt::format("wallPrefab{}{}", sizeIndex + 1, castsShadow ? "" : "_NL");
    if (variant > 0) {
        name += fmt::format("_{}", variant);
    }
    return Template::define(name, [=](Ref<Node> root) { buildWallPiece(root, sizeIndex, variant, castsShadow); });
}

/// "WallNormal", "WallNormalFront" and so on, for walls that are made outside the pool.
[[maybe_unused]] const bool kNamedWallTemplates = [] {
    for (const WallMaterial& row : kWallMaterials) {
        for (const bool front : {false, true}) {
            Template::define(std::string(front ? row.frontName : row.name), [row, front](Ref<Node> root) {
                // Front pieces take size index 0 and variant 3, the others size index 2 and
                // variant 2. Glass gets no obstacle child here, whereas dress switches off the one
                // of a pooled piece.
                buildWallPiece(root, front ? 0 : 2, front ? 3 : 2, row.material != wallMaterialType::Glass);
                root->setLayer(row.layer);
            });
        }
    }
    return true;
}();

// A pooled piece may come back with another material, so layer, name and light obstacle are set
// anew at each spawn. A material without a row leaves the old layer and name.
void dress(Ref<Node> piece, wallMaterialType material, bool isFront) {
    for (const WallMaterial& row : kWallMaterials) {
        if (row.material == material) {
            piece->setLayer(row.layer);
            piece->name = isFront ? row.frontName : row.name;
        }
    }
    // Light passes through glass.
    if (const Ref<LightObstacle> obstacle = piece->getInChildren<LightObstacle>()) {
        obstacle->setEnabled(material != wallMaterialType::Glass);
    }
}

template <int N>
bool matches(const Array<Vec2, N>& table, int index, Vec2 value) {
    // The range check comes first, so an index such as -1 counts as no match and never reaches the
    // table.
    return index >= 0 && index < N && table[index] == value;
}

}  // namespace

// Destroys no nodes and only forgets them, which is why ResetEditingPool destroys the pieces
// before calling this.
void PoolsScene::SetupWalls() {
    for (int sizeIndex = 0; sizeIndex < numWallTypes; ++sizeIndex) {
        for (int variant = 0; variant <= numWallOffsets; ++variant) {
            const int entry = sizeIndex * (numWallOffsets + 1) + variant;
            wallLinearPrefabs[entry] = &wallTemplate(sizeIndex, variant, true);
            wallLinearPrefabsNL[entry] = &wallTemplate(sizeIndex, variant, false);
        }
    }
    wallPrefabs = {};
    wallList = {};
    wallLightObstacleList = {};
    wallCount = {};
    wallIterator = {};
}

bool PoolsScene::wallLightsOn() const {
    return !gc->consoleVersion && !NLWalls;
}

// Adds a piece to the end of the group without handing it out: wallIterator stays put, while
// wallCount keeps step with the list.
Ref<Node> PoolsScene::MakeWallPiece(int group, Vec3 position) {
    if (wallPrefabs[group] == nullptr) {
        fail("the wall group has never been used");
    }
    const Ref<Node> piece = instantiate(*wallPrefabs[group], {.position = position, .parent = wallsPoolTr});
    wallList[group].add(piece);
    if (wallLightsOn()) {
        wallLightObstacleList[group].add(piece->find("LightObstacle"));
    }
    ++wallCount[group];
    return piece;
}

Ref<Node> PoolsScene::SpawnWall(bool isFront, wallMaterialType myWallMaterial, Vec3 myPos, Shared<TileData> myTileData,
                                int streamingSize, int streamingOffset, bool buildingStreamingChunk) {
    // If streamingSize 2 and streamingOffset 4 both match, the variant is 5 and the group 25. A
    // size that doesn't match leads to group 0, whatever the offset.
    const bool sized = matches(wallSize, streamingSize, myTileData->wallSize);
    const int sizeIndex = sized ? streamingSize : 0;
    const int variant = sized && matches(wallOffset, streamingOffset, myTileData->wallOffset) ? streamingOffset + 1 : 0;
    const int group = sizeIndex * kGroupsPerSize + variant;
    const auto& templates = wallLightsOn() ? wallLinearPrefabs : wallLinearPrefabsNL;
    wallPrefabs[group] = templates[sizeIndex * (numWallOffsets + 1) + variant];
    ++count;

    const Ref<StreamingWorld> streaming = gc->streamingWorldController;
    // During the initial fill the piece only joins the pool: it stays inactive and undressed, and
    // the iterator doesn't move, so a later spawn can take it.
    if (spawnStreamingInitial) {
        streaming->curWallType = group;
        const Ref<Node> spare = MakeWallPiece(group, myPos);
        spare->setActive(false);
        return spare;
    }
    // With four pieces made and all four in use, a fifth is added at index 4 and handed out just
    // below.
    if (wallIterator[group] >= wallCount[group]) {
        MakeWallPiece(group, myPos);
    }
    const Ref<Node> piece = wallList[group][wallIterator[group]++];
    piece->setPosition(myPos);
    // Group 0 also serves tiles that matched no table entry, so the collider takes the tile's own
    // values.
    if (const Ref<BoxCollider> box = piece->get<BoxCollider>()) {
        box->setOffset(myTileData->wallOffset);
        box->setSize(myTileData->wallSize);
    }
    dress(piece, myWallMaterial, isFront);
    piece->setActive(true);
    if (buildingStreamingChunk) {
        streamingChunkWallList.add(piece);
    } else if (!streaming || !streaming->settingUpPools) {
        piece->get<PathArea>()->apply();
    }
    return piece;
}

void PoolsScene::ResetPool() {
    if (gc->levelEditing) {
        ResetEditingPool();
        return;
    }
    const int returned = ResetWallPool();
    count = 0;
    logInfo("-------------Reset pool and destroy wall count = {}", returned);
}

void PoolsScene::ResetEditingPool() {
    for (const Ref<Node> piece : wallsPoolTr->children()) {
        destroy(piece);
    }
    // Drops the lists that still refer to the destroyed nodes and makes the pool ready for new
    // pieces.
    SetupWalls();
    gc->wallsList.clear();
}

int PoolsScene::ResetWallPool() {
    int returned = 0;
    for (int group = 0; group < bigNumWalls; ++group) {
        // ResetWallGroup loops up to the iterator, so the iterator may go back to 0 only
        // afterwards.
        ResetWallGroup(group);
        returned += std::exchange(wallIterator[group], 0);
    }
    return returned;
}

void PoolsScene::ResetWallGroup(int i) {
    for (int index = 0; index < wallIterator[i]; ++index) {
        const Ref<Node> piece = wallList[i][index];
        piece->get<PathArea>()->apply();
        piece->setActive(false);
        // A door may have moved or shrunk the obstacle.
        if (const Ref<Node> obstacle = piece->find("LightObstacle"); obstacle && wallLightsOn()) {
            obstacle->get<LightObstacle>()->size = kWallLightObstacleSize;
            obstacle->setLocalPosition(lightObstaclePosition);
        }
    }
}

// Logging also clears the count, so the next call reports only later spawns, spares of the initial
// fill included.
void PoolsScene::DebugWallCount() {
    logInfo("Spawned wall count = {}", std::exchange(count, 0));
}

}  // namespace gorvanth
