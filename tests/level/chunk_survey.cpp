/*
 * Turns a chunk's list of placed elements into a grid of tiles and answers questions about it. The
 * constructor finds each element's south-west tile with spotOf and runs mark on the tiles it
 * covers; flood and walk then search the finished grid.
 */
#include "level/chunk_survey.h"

namespace gorvanth {
namespace {

bool canBeWalkedOver(std::string_view object) {
    return oneOf(object, {"Door", "Window", "GasVent", "FlameGrate", "SwitchFloor", "Mine", "SlimePuddle", "Manhole",
                          "EventTriggerFloor", "Bush", "SecurityCam", "LaserEmitter", "BridgeObject", "MovieScreen"});
}

// Several elements can share a tile, and the marks come out the same in whatever order they are
// made. A door beats a wall or window: if it comes first the wall is not set, if it comes later
// the wall is cleared.
void mark(ChunkSurvey::Tile& tile, const SpawnerBasic& element) {
    const std::string& name = element.spawnerName;
    if (element.spawnerType == "Wall") {
        tile.wall = !tile.door;
    } else if (element.spawnerType == "Floor") {
        tile.floor = true;
        tile.prison = std::max(tile.prison, element.prison);
        tile.obstacle |= oneOf(name, {"Hole", "FlamePit", "Disposal"});
    } else if (element.spawnerType == "Object") {
        tile.door |= name == "Door";
        tile.wall = !tile.door && (tile.wall || name == "Window");
        tile.obstacle |= !canBeWalkedOver(name);
    }
}

}  // namespace

ChunkSurvey::ChunkSurvey(Shared<ChunkData> chunk, int width, int height) : tiles(width, height), chunk_(chunk) {
    for (const Shared<SpawnerBasic>& element : chunk->spawnerList) {
        const Spot corner = spotOf(*element);
        for (int x = 0; x < roundToInt(element->myScaleX); x++) {
            for (int y = 0; y < roundToInt(element->myScaleY); y++) {
                mark(tiles(corner.x + x, corner.y + y), *element);
            }
        }
    }
}

List<Shared<SpawnerBasic>> ChunkSurvey::all(std::string_view type, std::string_view name) const {
    List<Shared<SpawnerBasic>> found = chunk_->spawnerList;
    found.removeIf([&](const auto& element) {
        return element->spawnerType != type || (!name.empty() && element->spawnerName != name);
    });
    return found;
}

ChunkSurvey::Spot ChunkSurvey::spotOf(const SpawnerBasic& element) const {
    // Positions count 64 to a tile from the chunk's middle. In a chunk 16 wide, a size of 3
    // centred at 32 gives 0.5 + 6.5 + 0.25 = 7.25, so tile 7. The 0.25 keeps a small rounding
    // error from cutting down to the tile below.
    const auto index = [](float centre, float size, int extent) {
        return static_cast<int>(centre / 64 + (static_cast<float>(extent) - size) / 2 + 0.25f);
    };
    return {index(element.myPosX, element.myScaleX, tiles.width()),
            index(element.myPosY, element.myScaleY, tiles.height())};
}

ChunkSurvey::Spot ChunkSurvey::stepOf(std::string_view direction) {
    static const Map<std::string, Spot> kByLetter = {{"N", {0, 1}}, {"S", {0, -1}}, {"E", {1, 0}}, {"W", {-1, 0}}};
    return kByLetter[direction];
}

Grid<int> ChunkSurvey::flood(Spot start, const std::function<bool(const Tile&)>& passable) const {
    Grid<int> reached(tiles.width(), tiles.height());
    // The start counts as reached without being put to the test.
    reached(start.x, start.y) = true;
    List<Spot> frontier{start};
    for (const Spot spot : frontier) {
        for (const Spot step : kSteps) {
            const Spot next = spot + step;
            if (reached.contains(next.x, next.y) && !reached(next.x, next.y) && passable(at(next))) {
                // Marked as it is queued, so no tile enters the frontier twice.
                reached(next.x, next.y) = true;
                frontier.add(next);
            }
        }
    }
    return reached;
}

Grid<int> ChunkSurvey::walk(Spot start) const {
    // A door by itself passes, since mark leaves no wall on its tile. A tile that no element
    // covers passes too.
    return flood(start, [](const Tile& tile) { return !tile.wall && !tile.obstacle; });
}

}  // namespace gorvanth
