/*
 * Turns a plan's map of symbols into the list of elements that a chunk record stores. Layout first
 * works out a ground for tiles that have none of their own, along with overlays and walls, each in
 * its own grid. It then cuts those grids into rectangles, adds the things and openings tile by
 * tile, and lights the rooms. The ground and the count of doors from the street are shared by the
 * later steps, which use them to decide ownership, the way a door faces and where a room ends.
 */
#include <algorithm>
#include <limits>

#include "level/chunks/chunk_plan.h"

namespace gorvanth {
namespace {

using enum ChunkSymbolRole;

constexpr float kUnitsPerTile = 64;
// Marks a tile where a layer holds no symbol. It is distinct from kStreet, which is no floor
// either but does spread as ground.
constexpr char kNothing = 0;
// Larger than any real count, so the first path to reach a tile always improves on it.
constexpr int kUnreached = std::numeric_limits<int>::max();
/// The side of the largest square of tiles that one room light serves, and of the largest that a small one does.
constexpr int kLitSpan = 8;
constexpr int kSmallLitSpan = 4;
/// Same-pick groups that the layout hands out lie above any that an author would write.
constexpr int kFirstSymbolGroup = 1000;
/// The spawners hand an unowned floor to owner 1, who may mind trespassers. Nobody has this number.
constexpr int kOwnerOfPublicFloors = 20;

struct Tile {
    int x = 0;
    int y = 0;

    Tile operator+(Tile other) const { return {x + other.x, y + other.y}; }
    Tile operator-(Tile other) const { return {x - other.x, y - other.y}; }
};

struct Side {
    const char* letter;
    Tile step;
};

// Rows are counted southward, so north is y - 1. The level's y grows northward, and add() makes
// the flip.
constexpr Side kNorth{"N", {0, -1}};
constexpr Side kSouth{"S", {0, 1}};
constexpr Side kEast{"E", {1, 0}};
constexpr Side kWest{"W", {-1, 0}};
constexpr Side kSides[] = {kNorth, kSouth, kEast, kWest};
// Straight neighbours come before diagonal ones, so they win when a wall's neighbours have equal
// claims.
constexpr Tile kAround[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

/// Turns a plan into elements. Each layer holds, per tile, the symbol that lies there.
class Layout {
public:
    // The tiles are listed row by row from the north-west. Thanks to that order, the first tile of
    // a rectangle that a scan meets is its north-west corner.
    explicit Layout(const ChunkPlan& plan)
        : plan_(plan),
          ground_(plan.tiles.width(), plan.tiles.height(), kNothing),
          overlays_(ground_),
          walls_(ground_),
          doorsFromStreet_(ground_.width(), ground_.height(), kUnreached) {
        for (int y = 0; y < ground_.height(); y++) {
            for (int x = 0; x < ground_.width(); x++) {
                tiles_.add({x, y});
            }
        }
    }

    // Call it once, as elements_ only grows. The ground and the door counts must be ready before
    // layGroundUnderWalls, which asks inwardSide about both. Ownership and room lights read the
    // finished ground.
    List<Shared<SpawnerBasic>> elements() {
        spreadGround();
        countDoorsFromStreet();
        layGroundUnderWalls();
        layOverlays();
        raiseWalls();
        addRectangles(walls_);
        addRectangles(ground_);
        addRectangles(overlays_);
        addThings();
        addRoomLights();
        return elements_;
    }

private:
    template <class T>
    static T read(const Grid<T>& layer, Tile tile, T outside) {
        return layer.contains(tile.x, tile.y) ? layer(tile.x, tile.y) : outside;
    }

    bool inside(Tile tile) const { return ground_.contains(tile.x, tile.y); }
    // Off the map counts as street. Spreading therefore never writes outside the grid, because the
    // ground there is not kNothing, and nothing beyond the edge is indoors.
    char keyAt(Tile tile) const { return read(plan_.tiles, tile, ChunkPlan::kStreet); }
    char groundAt(Tile tile) const { return read(ground_, tile, ChunkPlan::kStreet); }
    ChunkSymbolRole roleAt(Tile tile) const { return plan_.legend[keyAt(tile)].role; }
    bool inWall(Tile tile) const { return oneOf(roleAt(tile), {Wall, Opening}); }
    static bool isFloor(char key) { return key != kNothing && key != ChunkPlan::kStreet; }

    std::string_view nameOf(char key) const {
        return isFloor(key) ? std::string_view(plan_.legend[key].pieces.first().element.spawnerName) : "";
    }
    bool isFence(Tile tile) const { return oneOf(nameOf(keyAt(tile)), {"Bars", "BarbedWire"}); }
    // Judges by the name of the ground alone: whatever is not listed here counts as a room. Once
    // ground lies under walls, a wall tile can be indoors too, so callers that want open floor
    // must also ask inWall.
    bool indoors(Tile tile) const {
        return !oneOf(nameOf(groundAt(tile)),
                      {"", "DirtFloor", "CityParkFloor", "Canal", "Bridge", "ClearFloor", "ClearFloor2"});
    }

    /// Whatever is not itself ground stands on the nearest ground of its room.
    void spreadGround() {
        List<Tile> frontier;
        for (const Tile tile : tiles_) {
            if (oneOf(roleAt(tile), {Street, Ground})) {
                ground_(tile.x, tile.y) = keyAt(tile);
                frontier.add(tile);
            }
        }
        // The list grows while it is walked, which makes the search breadth-first: the nearest
        // ground arrives first, and a tile once filled is not filled again. Walls and openings
        // stop it, so ground does not leak from one room into the next.
        for (const Tile tile : frontier) {
            for (const Side& side : kSides) {
                const Tile next = tile + side.step;
                if (groundAt(next) == kNothing && !inWall(next)) {
                    ground_(next.x, next.y) = groundAt(tile);
                    frontier.add(next);
                }
            }
        }
    }

    /// A cell or a ring must include its own walls and door, or breaking them would go unnoticed.
    int claimOnWalls(Tile tile) const {
        // Walls make no claim themselves. Otherwise ground already laid under one piece of wall
        // could creep along to the next.
        if (inWall(tile) || !isFloor(groundAt(tile))) {
            return 0;
        }
        const List<ChunkPiece>& pieces = plan_.legend[groundAt(tile)].pieces;
        // Strongest first: a prison floor or a symbol of several pieces claims 3, another indoor
        // floor 2, an outdoor floor 1.
        if (pieces.first().element.prison != 0 || pieces.size() > 1) {
            return 3;
        }
        return indoors(tile) ? 2 : 1;
    }

    /// The places whose ground may run on under this piece of wall. Among equal claims the first wins, so a door
    /// belongs to the room that it leads into.
    List<Tile> claimantsOf(Tile tile) const {
        if (roleAt(tile) == Opening) {
            const Tile inward = inwardSide(tile).step;
            return {tile + inward, tile - inward};
        }
        List<Tile> around;
        for (const Tile step : kAround) {
            around.add(tile + step);
        }
        return around;
    }

    void layGroundUnderWalls() {
        for (const Tile tile : tiles_) {
            if (!inWall(tile)) {
                continue;
            }
            int best = 0;
            for (const Tile claimant : claimantsOf(tile)) {
                // A wall between a cell (3) and a corridor (2) takes the cell's ground. Between
                // two ordinary rooms to the north and south, both 2, the strict comparison keeps
                // the northern one, which kAround lists first. With no claim at all the tile stays
                // empty.
                if (const int claim = claimOnWalls(claimant); claim > best) {
                    best = claim;
                    ground_(tile.x, tile.y) = groundAt(claimant);
                }
            }
        }
    }

    // A tile that holds no Thing returns its own symbol at once, without a step.
    char keyPastThings(Tile tile, Tile step) const {
        while (roleAt(tile) == Thing) {
            tile = tile + step;
        }
        return keyAt(tile);
    }

    /// An overlay also runs on under the things that it flanks.
    void layOverlays() {
        for (const Tile tile : tiles_) {
            for (const Tile step : {kEast.step, kSouth.step}) {
                const char key = keyPastThings(tile, step);
                // For an overlay tile both walks return its own symbol, so it is laid as drawn. A
                // row of overlay, thing, thing, overlay is covered throughout if both ends have
                // the same symbol; with an overlay at one end only, the things stay bare.
                if (plan_.legend[key].role == Overlay && key == keyPastThings(tile, Tile() - step)) {
                    overlays_(tile.x, tile.y) = key;
                }
            }
        }
    }

    /// An opening cuts its own way through the wall when the level starts. Fences are objects, so they leave a gap.
    void raiseWalls() {
        for (const Tile tile : tiles_) {
            if (roleAt(tile) == Wall) {
                walls_(tile.x, tile.y) = keyAt(tile);
            } else if (roleAt(tile) == Opening) {
                for (const Side& side : kSides) {
                    // A later side overwrites an earlier one, so a wall to the west has the last
                    // word. Taking over the neighbour's symbol lets takeRectangle run one wall
                    // straight through the opening.
                    if (roleAt(tile + side.step) == Wall && !isFence(tile + side.step)) {
                        walls_(tile.x, tile.y) = keyAt(tile + side.step);
                    }
                }
            }
        }
    }

    // Finds the fewest doors to pass between the street and each tile. A door's own tile counts
    // that door: street 0, front door 1, hall 1, inner door 2, back room 2. Openings other than
    // doors block the way.
    void countDoorsFromStreet() {
        List<Tile> frontier;
        for (const Tile tile : tiles_) {
            if (roleAt(tile) == Street) {
                doorsFromStreet_(tile.x, tile.y) = 0;
                frontier.add(tile);
            }
        }
        for (const Tile tile : frontier) {
            for (const Side& side : kSides) {
                const Tile next = tile + side.step;
                const bool door = nameOf(keyAt(next)) == "Door";
                const int doors = doorsFromStreet_(tile.x, tile.y) + (door ? 1 : 0);
                // A tile joins the list again whenever a path with fewer doors turns up, so the
                // result does not depend on the order of the search. Off the map the count reads
                // 0, which no path can beat, so nothing is written there.
                if ((door || !inWall(next)) && doors < read(doorsFromStreet_, next, 0)) {
                    doorsFromStreet_(next.x, next.y) = doors;
                    frontier.add(next);
                }
            }
        }
    }

    // Takes the north-west corner and the size in tiles, and stores the centre, measured from the
    // chunk's centre.
    Shared<SpawnerBasic> add(const ChunkPiece& piece, Tile corner, Tile size = {1, 1}) {
        const auto element = makeShared<SpawnerBasic>(piece.element);
        // Doubling keeps the sum in whole numbers until the final halving, which may leave half a
        // tile. In a chunk 16 wide, a piece 2 wide at x 3 gives (6 + 2 - 16) / 2 = -4 tiles, or
        // -256 units.
        const Vec2 fromCentre(static_cast<float>(2 * corner.x + size.x - ground_.width()) / 2,
                              static_cast<float>(ground_.height() - 2 * corner.y - size.y) / 2);
        element->myPosX = (fromCentre.x + piece.shift.x) * kUnitsPerTile;
        element->myPosY = (fromCentre.y + piece.shift.y) * kUnitsPerTile;
        element->myScaleX = static_cast<float>(size.x);
        element->myScaleY = static_cast<float>(size.y);
        elements_.add(element);
        return element;
    }

    /// Takes the largest rectangle that begins with the run of equal symbols east of the corner out of the layer.
    static Tile takeRectangle(Grid<char>& layer, Tile corner) {
        // The key must not be kNothing: reads past the edge return that value, so the run would
        // never end.
        const char key = layer(corner.x, corner.y);
        const auto runFrom = [&](Tile start) {
            int length = 0;
            while (read(layer, start + Tile{length, 0}, kNothing) == key) {
                length++;
            }
            return length;
        };
        Tile size{runFrom(corner), 0};
        // The first pass clears the corner's own row, so the height is at least 1. A longer run
        // below is cut to the same width: with "aab" above "aaa", the result is 2 by 2 and the
        // last "a" is left for a later rectangle.
        for (; runFrom(corner + Tile{0, size.y}) >= size.x; size.y++) {
            for (int x = 0; x < size.x; x++) {
                layer(corner.x + x, corner.y + size.y) = kNothing;
            }
        }
        return size;
    }

    // Works on a copy of the layer, because takeRectangle empties it while ground_ is still needed
    // for owners and lights.
    void addRectangles(Grid<char> layer) {
        for (const Tile corner : tiles_) {
            const char key = layer(corner.x, corner.y);
            if (!isFloor(key)) {
                continue;
            }
            const Tile size = takeRectangle(layer, corner);
            const List<ChunkPiece>& pieces = plan_.legend[key].pieces;
            for (const ChunkPiece& piece : pieces) {
                const auto element = add(piece, corner, size);
                element->ownedByID = piece.owner == 0 ? kOwnerOfPublicFloors : piece.owner.value_or(1);
                if (pieces.size() == 1) {
                    // All rectangles of a symbol share one draw, so a house is not half brick and half wood.
                    element->multipleInChunk = kFirstSymbolGroup + key;
                }
            }
        }
    }

    // Gives 0 for a public floor as well as for no floor, unlike the floor element itself, which
    // gets kOwnerOfPublicFloors.
    int ownerOfGround(Tile tile) const {
        return isFloor(groundAt(tile)) ? plan_.legend[groundAt(tile)].pieces.first().owner.value_or(1) : 0;
    }

    /// An opening faces inward: on that side a lock opens without a key, and a knock is heard.
    const Side& inwardSide(Tile tile) const {
        // Wall on both the east and west sides means that the wall runs that way, so the opening
        // leads north or south.
        const bool inRow = inWall(tile + kEast.step) && inWall(tile + kWest.step);
        const Side& one = inRow ? kSouth : kEast;
        const Side& other = inRow ? kNorth : kWest;
        const auto depth = [&](const Side& side) {
            return std::pair(indoors(tile + side.step), read(doorsFromStreet_, tile + side.step, 0));
        };
        // Being indoors counts first, then the number of doors from the street. A front door
        // between the street (outdoors, 0) and a hall (indoors, 1) faces the hall; a door from
        // there to a back room (indoors, 2) faces the back room. On a tie it faces south or east.
        return depth(one) < depth(other) ? other : one;
    }

    const char* sideWith(Tile tile, std::initializer_list<std::string_view> names) const {
        for (const Side& side : kSides) {
            if (oneOf(nameOf(keyAt(tile + side.step)), names)) {
                return side.letter;
            }
        }
        return "";
    }

    /// Left empty, the spawners turn the element away from the walls.
    const char* naturalFacing(const SpawnerBasic& element, Tile tile) const {
        if (roleAt(tile) == Opening) {
            return inwardSide(tile).letter;
        }
        if (oneOf(element.spawnerName, {"Chair", "Chair2"})) {
            return sideWith(tile, {"Table", "TableBig", "Desk", "Counter"});
        }
        return element.spawnerType == "Agent" ? sideWith(tile, {"Counter", "Turntables"}) : "";
    }

    void addThings() {
        for (const Tile tile : tiles_) {
            if (!oneOf(roleAt(tile), {Opening, Thing})) {
                continue;
            }
            for (const ChunkPiece& piece : plan_.legend[keyAt(tile)].pieces) {
                const auto element = add(piece, tile);
                // A direction set in the plan stands; the natural one only fills a gap.
                if (element->direction.empty()) {
                    element->direction = naturalFacing(*element, tile);
                }
                // A resident belongs to an owner through ownerID, at least 1 even on public
                // ground. Other things are property, marked in ownedByID, where 0 is allowed. An
                // agent who is not a resident keeps the values of its piece.
                if (piece.resident) {
                    element->ownerID = piece.owner.value_or(std::max(ownerOfGround(tile), 1));
                } else if (element->spawnerType != "Agent") {
                    element->ownedByID = piece.owner.value_or(ownerOfGround(tile));
                }
            }
        }
    }

    // Collects the indoor tiles connected to the start, or none if the start is no room or was
    // taken before. Sharing `taken` between calls keeps a tile from being lit as part of two
    // rooms. Doors and walls end a room, but fences do not, so a barred cell shares the room
    // around it.
    List<Tile> takeRoom(Tile start, Grid<char>& taken) const {
        List<Tile> room;
        const auto enter = [&](Tile tile) {
            if (inside(tile) && !taken(tile.x, tile.y) && indoors(tile) && (!inWall(tile) || isFence(tile))) {
                taken(tile.x, tile.y) = true;
                room.add(tile);
            }
        };
        enter(start);
        for (const Tile tile : room) {
            for (const Side& side : kSides) {
                enter(tile + side.step);
            }
        }
        return room;
    }

    /// Cuts the room's bounds into equal patches and lights each from the tile nearest to the middle of its share.
    void lightRoom(const List<Tile>& room) {
        const auto [west, east] = std::ranges::minmax(room.items(), {}, &Tile::x);
        const auto [north, south] = std::ranges::minmax(room.items(), {}, &Tile::y);
        const Tile size{east.x - west.x + 1, south.y - north.y + 1};
        // Rounds up: a room 10 by 5 gets 2 by 1 patches. West of the middle, offsets 0 to 4 fall
        // into patch 0, and 5 to 9 into patch 1. In a bent room, a patch that no tile falls into
        // has no entry and so no light.
        const Tile count{(size.x + kLitSpan - 1) / kLitSpan, (size.y + kLitSpan - 1) / kLitSpan};
        Map<int, List<Tile>> patches;
        for (const Tile tile : room) {
            const Tile patch{(tile.x - west.x) * count.x / size.x, (tile.y - north.y) * count.y / size.y};
            patches.getOrAdd(patch.y * count.x + patch.x).add(tile);
        }

        ChunkPiece light;
        light.element.spawnerType = "Light";
        light.element.spawnerName = plan_.roomLight;
        // All room lights share this group. It stays apart from the symbols' groups, which add a
        // key that is never 0.
        light.element.multipleInChunk = kFirstSymbolGroup;
        light.element.lightSize = std::max(size.x, size.y) <= kSmallLitSpan ? 1 : 2;
        for (const List<Tile>& patch : patches.values()) {
            Tile sum;
            for (const Tile tile : patch) {
                sum = sum + tile;
            }
            // Compares distances multiplied by the number of tiles, which avoids fractions. For a
            // row with x from 0 to 4 the sum is 10, and x 2 gives 5 * 2 - 10 = 0, so it wins.
            // Choosing among the patch's own tiles keeps the light inside the room, even where the
            // average lies in a wall.
            add(light, std::ranges::min(patch.items(), {}, [&](Tile tile) {
                    const Tile gap = Tile{tile.x * patch.size(), tile.y * patch.size()} - sum;
                    return gap.x * gap.x + gap.y * gap.y;
                }));
        }
    }

    void addRoomLights() {
        if (plan_.roomLight.empty()) {
            return;
        }
        Grid<char> taken(ground_.width(), ground_.height());
        for (const Tile tile : tiles_) {
            if (const List<Tile> room = takeRoom(tile, taken); !room.empty()) {
                lightRoom(room);
            }
        }
    }

    // Held by reference, so the plan must outlive the layout.
    const ChunkPlan& plan_;
    List<Tile> tiles_;
    Grid<char> ground_;
    Grid<char> overlays_;
    Grid<char> walls_;
    Grid<int> doorsFromStreet_;
    List<Shared<SpawnerBasic>> elements_;
};

}  // namespace

Shared<ChunkData> layOutChunk(const ChunkPlan& plan) {
    const auto chunk = makeShared<ChunkData>();
    chunk->chunkName = plan.name;
    chunk->shape = plan.shape;
    chunk->description = plan.kind;
    chunk->functionType = plan.function;
    chunk->spawnerList = Layout(plan).elements();
    return chunk;
}

}  // namespace gorvanth
