// Paints a rectangle of floor, and makes the hole, water, belt or property that it stands for.
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/element.h"
#include "level/spawners/floor_kinds.h"
#include "level/spawners/spawner_floor.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "world/objects/hazards/conveyor_belt.h"
#include "world/objects/hazards/water.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The owner of yards and rings. It gives way to any other.
constexpr int kYardOwner = 88;
/// The one owner that such a floor keeps.
constexpr int kKeptYardOwner = 55;
// Used when an element names no owner in either of its two fields.
constexpr int kDefaultOwner = 1;
/// Stands on a floor layer until the tile grid picks the real tile.
constexpr int kUnshapedTile = 1;

// The box starts at the size of one tile, and addProperty stretches it over the whole rectangle.
const Template kOwnerPropertyTemplate("OwnerPropertyCollider", [](Ref<Node> root) {
    root->setLayer(Layer::Marker);
    addBoxTrigger(root, {kTileSize, kTileSize});
});

/// One child for each frame. The belt gives them their sprites and shows them in turn.
const Template kBeltImageTemplate("ConveyorBeltImage", [](Ref<Node> root) {
    constexpr int kFrames = 8;
    for (int frame = 0; frame < kFrames; frame++) {
        const Ref<SpriteRenderer> picture = root->addChild(fmt::format("Frame{}", frame))->add<SpriteRenderer>();
        picture->sortingLayer = SortingLayer::Floors;
        // Just the first frame shows at the start, so eight pictures don't lie on top of each
        // other.
        picture->setEnabled(frame == 0);
    }
});

// The result is written into the element, so tiles painted later find the owner already filled in.
// With ownedByID 0 and ownerID 3 the element becomes owned by 3; with both 0 it becomes owned by
// 1.
void fillInOwner(auto& element) {
    if (element.ownedByID == 0) {
        element.ownedByID = element.ownerID != 0 ? element.ownerID : kDefaultOwner;
    }
}

// Gives the tile its owner, prison value and main floor material together. When an element of
// owner 88 meets a tile that already has an owner, the early return leaves all three as they were.
// A prison value that is already set also survives a claim by any other owner.
void claimTile(auto& element, TileData& tile, floorMaterialType material) {
    if (tile.owner != 0 && element.ownedByID == kYardOwner) {
        return;
    }
    fillInOwner(element);
    tile.owner = element.ownedByID;
    if (tile.prison == 0) {
        tile.prison = element.prison;
    }
    tile.floorMaterial = material;
}

// Runs in the constructor before the name is used for anything else, so the kind, the district
// check and the special cases all see the replaced name. A FlamePit in the Park theme is therefore
// judged, flagged and built as a Hole.
std::string floorInTheme(std::string name) {
    if (name == "FlamePit" && gc->levelTheme == LevelTheme::Park) {
        return "Hole";
    }
    return name == "Water" && gc->loadLevel->WaterToIce() ? "Ice" : name;
}

/// Points a placer at the floor layers of the level or of a streamed chunk.
void copyFloorMaps(const auto& from, BasicFloor& to) {
    to.tilemapFloors = from.tilemapFloors;
    to.tilemapFloors2 = from.tilemapFloors2;
    to.tilemapFloors3 = from.tilemapFloors3;
    to.tilemapFloors4 = from.tilemapFloors4;
}

/// `Maps` is whatever holds the floor layers: the record placer, or the tile grid itself.
template <class Element, class Maps>
class FloorPlacement {
public:
    FloorPlacement(Element& element, std::string name, const ElementSite& site, Maps& maps)
        : element_(element), name_(floorInTheme(std::move(name))), site_(site), maps_(maps) {}

    // Tiles come first and the feature second, because the water and belt features need the tiles
    // collected on the way. When forEachTile reports failure no feature is made, and spawned keeps
    // whatever value paintTile left in it.
    void place() {
        if (site_.forEachTile([&](Vec2 centre, Vec2i) { return paintTile(centre); })) {
            element_.spawned = true;
            addFeature();
        }
    }

private:
    static bool streamed() { return kIsRecord<Element> && gc->streamingWorld; }

    /// Hazards belong to certain districts, but players may put them in any chunk of theirs that is no hideout.
    bool allowedHere() const {
        const int theme = gc->levelTheme;
        if (site_.chunk->userCreated && site_.chunk->description != "Hideout") {
            return true;
        }
        if (name_ == "ConveyorBelt") {
            // A belt in a Mall chunk is accepted for records in Downtown alone, but for spawners
            // in Downtown and in themes with a higher number.
            const bool hasMalls = kIsRecord<Element> ? theme == LevelTheme::Downtown : theme >= LevelTheme::Downtown;
            return oneOf(theme, {LevelTheme::Industrial, LevelTheme::Park}) ||
                   (hasMalls && site_.chunk->description == "Mall");
        }
        if (name_ == "FlamePit") {
            return theme == LevelTheme::Industrial;
        }
        // Names other than the three hazards pass here. Hole includes a FlamePit that was renamed
        // for the Park theme, which is why Park has to be in this list.
        return name_ != "Hole" ||
               oneOf(theme, {LevelTheme::Industrial, LevelTheme::Park, LevelTheme::Uptown, LevelTheme::MayorVillage});
    }

    /// In the streaming world it also switches to that chunk's layers.
    Shared<TileGrid> gridUnder(Vec2 centre) {
        const Ref<TileInfo> tileInfo = gc->tileInfo;
        // The branch must be compiled for records only: a spawner's maps are the tile info itself,
        // which copyFloorMaps doesn't take as its target.
        if constexpr (kIsRecord<Element>) {
            if (streamed()) {
                // The chunk of the very tile that is painted: its maps count from one tile south-west of the
                // chunk, so a chunk found a tile further back would be asked for its seventeenth row.
                const Vec2 tile = (centre + Vec2(kHalfTileSize, kHalfTileSize)) / kTileSize;
                const Shared<TileGrid> grid = tileInfo->GetTileArray(toInt(tile.x), toInt(tile.y));
                // Taking the pointer also clears it, so the layers are copied only when it has
                // been set anew since the last tile.
                if (const Shared<StreamingTileArray> current =
                        std::exchange(tileInfo->curStreamingTileArray, nullptr)) {
                    copyFloorMaps(*current->streamingTileMaps.lock(), maps_);
                }
                return grid;
            }
        }
        return tileInfo->tileArray;
    }

    // Handles one tile: finds its grid, sets the flags, adds what belongs to the feature, then
    // writes the floor. A false result tells place that the rectangle has failed.
    bool paintTile(Vec2 centre) {
        // This has to come before cellAt, since it may replace the very map that cellAt is asked
        // on.
        const Shared<TileGrid> grid = gridUnder(centre);
        // Streamed maps count from one tile south-west of their chunk, so cell (1, 1) of the map
        // is index (0, 0) of the grid.
        const Vec2i at = maps_.tilemapFloors->cellAt(centre) - (streamed() ? Vec2i{1, 1} : Vec2i{});
        if (!grid || !grid->contains(at.x, at.y)) {
            logError("{} (Floor) out of bounds in {}", describe(site_.placer), describe(site_.chunk));
            // Marked as spawned although nothing was finished, unlike a floor that the district
            // forbids, whose mark stays untouched below.
            element_.spawned = true;
            return false;
        }
        // Tested before the first write, so a forbidden hazard leaves no flags behind on the tile.
        if (!allowed_) {
            return false;
        }
        const Shared<TileData> tile = (*grid)(at.x, at.y);
        // Each flag is a pointer to a bool member of TileData. Water, for example, sets both water
        // and organic. Flags are only ever switched on here, so what other floors set on the tile
        // remains.
        for (const auto flag : kind_.flags) {
            (*tile).*flag = true;
        }
        // Stored in the element because paintLayer reads it from there. The FlamePit's layer of -1
        // matches none of the three layers, so its tile gets the flag and the grate but no painted
        // floor.
        element_.floorLayer = kind_.layer.value_or(element_.floorLayer);
        furnish(tile, Vec2(at.x, at.y) * kTileSize);
        write(*tile, at);
        return true;
    }

    // Collects or creates what goes with a single tile. For a belt, one tile and one image are
    // added together, and addBelt relies on both lists having the same length and order.
    void furnish(Shared<TileData> tile, Vec2 position) {
        if (name_ == "FlamePit") {
            addFlameGrate(position);
        } else if (name_ == "ConveyorBelt") {
            featureTiles_.add(tile);
            beltImages_.add(instantiate(*gc->spawnerMain->conveyorBeltImagePrefab, {.position = Vec3(position)}));
        } else if (name_ == "Water" || name_ == "Pool") {
            featureTiles_.add(tile);
        } else if (name_ == "Canal" && gc->canalHoles) {
            tile->floorMaterial = floorMaterialType::Hole;
        }
    }

    // Only the server makes grates, and the spawner may still return none, so the result is
    // checked before it is used.
    void addFlameGrate(Vec2 position) const {
        const Ref<ObjectReal> grate =
            gc->serverPlayer ? gc->spawnerMain->spawnObjectReal(position, nullptr, "FlameGrate") : nullptr;
        if (!grate) {
            return;
        }
        grate->extraVar = 1;
        if constexpr (kIsRecord<Element>) {
            grate->startingChunkReal = site_.chunk;
            grate->hasStartingChunkReal = true;
        }
    }

    // Chooses between claiming the ground, painting it, and doing neither. The clear and arena
    // floors only claim, so no tile is set on a map. A Bridge gets nothing here, as its flag was
    // already set in paintTile.
    void write(TileData& tile, Vec2i at) {
        if (name_ == "ClearFloor" || name_ == "ArenaFloor") {
            // Whatever owner the chunk gave is replaced by 88, except 55. An element of owner 3
            // thus turns into 88, and then leaves alone a tile that already belongs to 2.
            if (element_.ownedByID != kKeptYardOwner) {
                element_.ownedByID = kYardOwner;
            }
            claimTile(element_, tile, kind_.material);
        } else if (name_ == "ClearFloor2") {
            claimTile(element_, tile, kind_.material);
        } else if (name_ != "Bridge") {
            paintLayer(tile, at);
        }
    }

    // Layer 0 paints tilemapFloors and claims the tile. Layers 1 and 2 paint tilemapFloors3 and
    // tilemapFloors4, each with an offset and material field of its own, so a rug keeps the floor
    // below it and doesn't change the tile's owner.
    void paintLayer(TileData& tile, Vec2i at) {
        const auto overlay = [&](Ref<TileMap> map, int& offset, floorMaterialType& material) {
            map->setTile(at.x, at.y, 0, kUnshapedTile);
            offset = kind_.offset;
            material = kind_.material;
            // As in claimTile, the first prison value that a tile gets is kept.
            if (tile.prison == 0) {
                tile.prison = element_.prison;
            }
        };
        if (element_.floorLayer == kMainFloorLayer) {
            maps_.tilemapFloors->setTile(at.x, at.y, 0, kUnshapedTile);
            tile.floorMaterialOffset = kind_.offset;
            claimTile(element_, tile, kind_.material);
        } else if (element_.floorLayer == kRugFloorLayer) {
            overlay(maps_.tilemapFloors3, tile.floorMaterialOffset3, tile.floorMaterial3);
        } else if (element_.floorLayer == kTopFloorLayer) {
            overlay(maps_.tilemapFloors4, tile.floorMaterialOffset4, tile.floorMaterial4);
        }
    }

    // Runs once for the whole rectangle, after its last tile. The kind has a single feature, so a
    // floor never makes both water and a property, for instance.
    void addFeature() {
        const Ref<SpawnerMain> spawnerMain = gc->spawnerMain;
        switch (kind_.feature) {
            case FloorFeature::Hole:
                spawnerMain->start(spawnerMain->SpawnHoleLate(nullptr, site_.position, site_.scale,
                                                              kIsRecord<Element> ? 0 : site_.rotation, true, false));
                break;
            case FloorFeature::Water:
                addWater();
                break;
            case FloorFeature::Belt:
                addBelt();
                break;
            case FloorFeature::Property:
                addProperty();
                break;
            case FloorFeature::None:
                break;
        }
    }

    void addWater() const {
        const Ref<Water> water = gc->spawnerMain->SpawnWater(nullptr, site_.position, site_.scale, site_.rotation,
                                                             kIsRecord<Element>, site_.chunk);
        // Every painted tile is linked back to the one water object, by reference and by UID, so
        // the water can be found from the tile.
        for (const Shared<TileData>& tile : featureTiles_) {
            tile->waterReal = water;
            tile->waterRealID = water->UID;
        }
    }

    void addBelt() const {
        // The direction as the level sees it, worked out from the element's own direction and the
        // chunk. Belt and tiles must share this value.
        const std::string direction = directionInLevel(element_.direction, element_.skipRotations, *site_.chunk);
        const Ref<ConveyorBelt> belt = gc->spawnerMain->SpawnConveyorBelt(nullptr, site_.position, site_.scale,
                                                                          site_.rotation, direction, true, site_.chunk);
        for (int i = 0; i < featureTiles_.size(); i++) {
            featureTiles_[i]->direction = direction;
            // Index i means the same tile in both lists. The images become children of the belt
            // and are listed in the order in which the tiles were painted.
            beltImages_[i]->setParent(belt->node());
            belt->imageList.add(beltImages_[i]);
        }
    }

    void addProperty() {
        // Needed even after painting: a floor on an upper layer never went through claimTile, so
        // its element may still have no owner. Streamed floors stop after this and get no
        // collider.
        fillInOwner(element_);
        if (streamed()) {
            return;
        }
        const Ref<Node> property = instantiate(*gc->spawnerMain->ownerPropertyColliderPrefab,
                                               {.position = Vec3(site_.position, kElementDepth)});
        // A rectangle of 3 by 2 tiles gets a box of 3 by 2 times the tile size, measured after the
        // chunk's turn.
        property->get<BoxCollider>()->setSize(site_.turnedScale() * kTileSize);
        property->setParent(gc->floorPenaltiesNest);
        gc->ownerPropertyList.add(property);
    }

    Element& element_;
    std::string name_;
    ElementSite site_;
    Maps& maps_;
    // Members are initialised in the order they are declared. This one needs the finished name_,
    // and allowed_ needs name_ and site_, so both must stay below them.
    FloorKind kind_ = floorKind(name_, gc->levelTheme, gc->canalHoles);
    bool allowed_ = allowedHere();
    List<Shared<TileData>> featureTiles_;
    List<Ref<Node>> beltImages_;
};

}  // namespace

void SpawnerFloor::onCreate() {
    Spawner::onCreate();
    spawnerType = "Floor";
}

void SpawnerFloor::spawn(std::string floorName) {
    // A spawner paints straight onto the level's own layers, so the tile info serves as the maps.
    // The placement works on this spawner's fields, so the node is destroyed only afterwards.
    FloorPlacement(*this, std::move(floorName), ElementSite::ofSpawner(this), *gc->tileInfo).place();
    destroy(node());
}

// Claims a single tile without painting it, under the same rules as a placed floor. The position
// must have a tile, as the result is used at once.
void SpawnerFloor::SetExtraFloorParams(int xPosition, int yPosition, floorMaterialType floorType) {
    claimTile(*this, *(*gc->tileInfo->tileArray)(xPosition, yPosition), floorType);
}

// Has to run before Spawn in a level that isn't streamed, because paintTile reads these layers
// without setting them. In the streaming world gridUnder swaps them as it goes.
void BasicFloor::GetInfo() {
    tilemapWalls = gc->tileInfo->tilemapWalls;
    copyFloorMaps(*gc->tileInfo, *this);
}

void BasicFloor::Spawn(Shared<SpawnerBasic> spawner, std::string floorName, Vec2 myPos, Vec2 myScale,
                       Ref<Chunk> startingChunkReal) {
    // The record is changed by reference: its owner, floor layer and spawned mark keep what the
    // placement settled on.
    FloorPlacement(*spawner, std::move(floorName), ElementSite::ofRecord(this, myPos, myScale, startingChunkReal),
                   *this)
        .place();
}

void BasicFloor::SetExtraFloorParams(Shared<SpawnerBasic> spawner, int xPosition, int yPosition,
                                     floorMaterialType floorType, Shared<TileGrid> myTileArray) {
    // The grid is handed in, so a tile of a streamed chunk can be claimed as well.
    claimTile(*spawner, *(*myTileArray)(xPosition, yPosition), floorType);
}

}  // namespace gorvanth
