// What the library holds, held against what the generator asks for and what a chunk's author may place.
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"
#include "level/layout/cells.h"
#include "level_bench.h"

namespace gorvanth {
namespace {

/// The kinds of chunk that the editor offers, all of which the generator knows.
const List<std::string> kKinds = split(
    "Cabin HedgeMaze MilitaryOutpost Cave Greenhouse Farm Arena DanceClub MusicHall Arcade Hotel IceRink Mall "
    "MovieTheater TVStation CityPark Church GatedCommunity Mansion Bathhouse Zoo PrivateClub ConfiscationCenter "
    "DeportationCenter PoliceOutpost HouseUptown Pit FireStation PodiumPark MayorOffice MayorHouse Apartments DrugDen "
    "House OfficeBuilding Shack Armory Bar Casino Lab Bank Bathroom Graveyard Hideout Hospital PoliceStation Prison "
    "Shop SlaveShop Generic",
    ' ');

// The home base and the tutorial are read by name and joined to the library's list, so that an
// object standing in just one of those two still counts as placed in the last test.
List<Shared<ChunkData>> everyBuiltInChunk() {
    List<Shared<ChunkData>> chunks = builtInChunks();
    chunks.addAll({readBuiltInChunk("HomeBase"), readBuiltInChunk("Tutorial")});
    return chunks;
}

class ChunkContents : public LevelBench {
protected:
    /// Whether the district may place a chunk of this kind and shape on an empty level, far from anything.
    bool allows(int theme, const ChunkData& chunk, int shape) {
        // The theme and the floor are written into the running game and left there. Each call sets
        // both before it asks, so the answers do not depend on the order of the calls.
        gc->levelTheme = theme;
        gc->sessionDataBig->curLevelEndless = 2;
        // The park's four-cell chunks draw from a bag of nine that holds three hideouts.
        const int tries = theme == LevelTheme::Park && shape == ChunkShape::Huge ? 9 : 1;
        // One acceptance settles the answer, while a refusal may come from the draw and not from
        // the district. If three draws refuse the chunk and the fourth accepts it, the result is
        // true.
        for (int i = 0; i < tries; i++) {
            // The loader gets a fresh copy at each try, so whatever it might write on the record
            // reaches neither the next try nor the caller's probe.
            if (loader->CanUseChunk(nullptr, makeShared<ChunkData>(chunk), false, 0, shape, {})) {
                return true;
            }
        }
        return false;
    }
};

/// The single-cell shapes become open cells in the park, uptown and the mayor's village.
List<int> shapesAskedIn(int theme) {
    if (oneOf(theme, {LevelTheme::Park, LevelTheme::Uptown, LevelTheme::MayorVillage})) {
        return {ChunkShape::Open, ChunkShape::Long, ChunkShape::Huge};
    }
    return {ChunkShape::Open,    ChunkShape::ThreeWay, ChunkShape::Straight, ChunkShape::Corner,
            ChunkShape::DeadEnd, ChunkShape::Long,     ChunkShape::Huge};
}

// A kind passes a district when one shape is both accepted there and held by the library. If Open
// and Huge are accepted and the library has just a Huge chunk, the kind passes; with neither it
// fails.
TEST_F(ChunkContents, EveryDistrictHasAChunkForEachKindThatItAllows) {
    for (int theme = 0; theme < LevelTheme::Count; theme++) {
        for (const std::string& kind : kKinds) {
            // The probe carries a kind and nothing else. Its shape goes to the loader as a
            // separate argument, so one probe serves every shape.
            ChunkData probe;
            probe.description = kind;
            bool allowed = false;
            bool held = false;
            for (const int shape : shapesAskedIn(theme)) {
                const bool fits = allows(theme, probe, shape);
                allowed = allowed || fits;
                // The held chunk must have the very shape that was accepted, and chunks with a
                // function type do not count.
                held = held || (fits && builtInChunks().any([&](const Shared<ChunkData>& chunk) {
                           return chunk->description == kind && chunk->shape == shape && chunk->functionType.empty();
                       }));
            }
            // This reads as "allowed implies held": a kind that the district refuses in every
            // shape passes without a chunk.
            EXPECT_TRUE(!allowed || held) << kind << " in theme " << theme;
        }
    }
}

// Every shape in a row needs a chunk of its own. House, with shapes 1 to 4, is searched four
// times, and three matches would still fail.
TEST(ChunkLibrary, TheCitysKindsComeInTheShapesTheyNeed) {
    const std::pair<const char*, List<int>> kinds[] = {
        {"PoliceStation", {5}},
        {"Hotel", {5}},
        {"MovieTheater", {5}},
        {"IceRink", {5}},
        {"MusicHall", {5}},
        {"Bathhouse", {5}},
        {"Prison", {6}},
        {"HedgeMaze", {6}},
        {"Arena", {6}},
        {"Mall", {6}},
        {"Mansion", {6}},
        {"GatedCommunity", {6}},
        {"Zoo", {6}},
        {"House", {1, 2, 3, 4}},
        {"Shack", {1, 2, 3, 4}},
        {"Apartments", {1, 2, 3, 4}},
        {"Hideout", {5, 6, 0}},
        {"Greenhouse", {5}},
        {"MilitaryOutpost", {5}},
        {"Farm", {6}},
        {"PodiumPark", {0}},
        {"MayorOffice", {0}},
        {"MayorHouse", {0}},
        {"DeportationCenter", {0}},
        {"ConfiscationCenter", {0}},
        {"Shop", {0}},
        {"Bar", {0}},
        {"Casino", {0}},
        {"Bank", {0}},
        {"Lab", {0}},
        {"Church", {0}},
        {"Cabin", {0}},
        {"Cave", {0}},
    };
    for (const auto& [kind, shapes] : kinds) {
        for (const int shape : shapes) {
            // The function type is not looked at here, unlike in the district test, so a chunk
            // that has one can satisfy a row.
            EXPECT_TRUE(builtInChunks().any([&](const Shared<ChunkData>& chunk) {
                return chunk->description == kind && chunk->shape == shape;
            })) << kind
                << " of shape " << shape;
        }
    }
    // This is a lower bound, so new chunks never break it, while a library that shrinks below 110
    // does.
    EXPECT_GE(builtInChunks().size(), 110);
}

TEST(ChunkLibrary, PlacesEveryObjectThatTheEditorOffers) {
    // The compiler joins these literals into one string, so each line but the last must end in a
    // space. Without it BarStool and Bathtub would become a single name that no chunk places.
    const List<std::string> objects = split(
        "AirConditioner AlarmButton Altar AmmoDispenser ArcadeGame ATMMachine AugmentationBooth Barbecue BarStool "
        "Bathtub Bed Boulder BoulderSmall Bush CapsuleMachine Chair Chair2 ChestBasic CloneMachine Computer Counter "
        "Crate Desk Door Elevator EventTriggerFloor ExplodingBarrel FireHydrant Fireplace FireSpewer FlameGrate "
        "FlamingBarrel GasVent Generator Generator2 Gravestone Jukebox KillerPlant Lamp LaserEmitter LoadoutMachine "
        "Manhole Mine MovieScreen PawnShopMachine Plant Podium PoliceBox PoolTable PowerBox Refrigerator Safe "
        "SatelliteDish SecurityCam Shelf Sign SlimeBarrel SlimePuddle SlotMachine Speaker Stove SwitchBasic "
        "SwitchFloor Table TableBig Television Toilet TrashCan Tree Tube Turntables Turret VendorCart WaterPump Well "
        "Window",
        ' ');
    const List<Shared<ChunkData>> chunks = everyBuiltInChunk();
    for (const std::string& object : objects) {
        const bool placed = chunks.any([&](const Shared<ChunkData>& chunk) {
            return chunk->spawnerList.any([&](const Shared<SpawnerBasic>& element) {
                // The type is compared as well as the name, because an element of another type may
                // bear the same name without placing the object.
                return element->spawnerType == "Object" && element->spawnerName == object;
            });
        });
        EXPECT_TRUE(placed) << object;
    }
}

}  // namespace
}  // namespace gorvanth
