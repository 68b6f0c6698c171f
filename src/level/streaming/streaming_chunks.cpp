// Streaming the world's chunks around the players: the cells near a player come into play with their tiles, walls,
// floors, lights, objects and agents, and those that no player is near leave it, their changed state kept in the
// world data store so that they come back as they were left.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
#include "hud/widgets/minimap.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/building/level_seed.h"
#include "level/chunk.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"
#include "level/load_level.h"
#include "level/read_chunks.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/basic_light.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/basic_wall.h"
#include "level/streaming/path_streaming.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_gen.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "level/streaming/world_data_agent.h"
#include "level/streaming/world_data_floor.h"
#include "level/streaming/world_data_item.h"
#include "level/streaming/world_data_light.h"
#include "level/streaming/world_data_object.h"
#include "level/streaming/world_data_unmodified.h"
#include "level/streaming/world_data_wall.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Tiles along one side of a cell. Store records count tiles across the whole world as cell * 16 +
// tile, so tile 5 of cell 3 is 53.
constexpr int kTiles = 16;
constexpr float kChunkScale = 0.01F;
constexpr int kLongShape = 5;
constexpr int kHugeShape = 6;
// Room for the placement indexes of one cell. While a chunk places fewer than 1000 records, its
// seeds do not run into those of the next cell.
constexpr int kCellSeedStride = 1000;
constexpr int kSavedAgentSlots = 5;
constexpr int kSavedObjectSlots = 3;
/// Where the level build puts the players in the open world.
constexpr Vec2 kArrival{48, 48};

/// One drawn layer of a chunk in play: its field, the sheet it draws from, its layers and where it sorts.
struct ChunkLayer {
    // A pointer to member, so that one table serves both makeTilemaps, which fills the field, and
    // finishTiles, which builds what it holds.
    Ref<TileMap> StreamingTilemaps::* map;
    const char* name;
    const char* sheet;
    int layers;
    SortingLayer sorting;
    int order;
    /// Shadows reach one tile past each edge.
    bool border;
};

// The order numbers, not the row order of the table, decide what covers what within a sorting
// layer: tilemapFloors2 at 0 lies under tilemapFloors at 1. A new layer needs a row here, or it is
// neither created nor built.
const ChunkLayer kChunkLayers[] = {
    {&StreamingTilemaps::tilemapFloors2, "TileMapFloors2", "FloorTiles", 1, SortingLayer::Ground, 0, false},
    {&StreamingTilemaps::tilemapFloors, "TileMapFloors", "FloorTiles", 1, SortingLayer::Ground, 1, false},
    {&StreamingTilemaps::tilemapFloors3, "TileMapFloors3", "FloorTiles", 1, SortingLayer::Ground, 2, false},
    {&StreamingTilemaps::tilemapFloors4, "TileMapFloors4", "FloorTiles", 1, SortingLayer::Ground, 3, false},
    {&StreamingTilemaps::tilemapLiquid, "TileMapLiquid", "FloorTiles", 1, SortingLayer::Ground, 4, false},
    {&StreamingTilemaps::tilemapShadows, "TileMapShadows", "ShadowTiles", 1, SortingLayer::Floors, 1, true},
    {&StreamingTilemaps::tilemapWalls, "TileMapWalls", "WallTiles", 1, SortingLayer::Floors, 2, false},
    {&StreamingTilemaps::tilemapWallTops, "TileMapWallTops", "WallTopTiles", 9, SortingLayer::Default, 10, false},
};

/// The cells a chunk covers, counted from its south-west cell: two by two, two upright, two abreast, or one.
Vec2i extentOf(const WorldChunk& cell) {
    // Must agree with the shape tests in LoadedChunkAt and areaOf, which work out the same extent
    // from a Chunk instead of a WorldChunk.
    if (cell.chunkShape == kHugeShape) {
        return {2, 2};
    }
    if (cell.chunkShape == kLongShape) {
        return cell.chunkRotate == 0 ? Vec2i{1, 2} : Vec2i{2, 1};
    }
    return {1, 1};
}

/// From a cell of a large chunk to its south-west cell.
Vec2i southWestOf(Vec2i at, const WorldChunk& cell) {
    // chunkCorner numbers the cells from the south-west, eastward first and then north. In a two
    // by two chunk, corner 3 at (7, 9) steps back by (3 % 2, 3 / 2) = (1, 1) to (6, 8). In a long
    // chunk the corner is simply the distance along its one long side.
    const Vec2i extent = extentOf(cell);
    if (extent == Vec2i{2, 2}) {
        return at - Vec2i{cell.chunkCorner % 2, cell.chunkCorner / 2};
    }
    if (extent == Vec2i{1, 2}) {
        return at - Vec2i{0, cell.chunkCorner};
    }
    if (extent == Vec2i{2, 1}) {
        return at - Vec2i{cell.chunkCorner, 0};
    }
    return at;
}

template <class T>
void growTo(List<T>& list, int size) {
    // Only ever lengthens the list. Entries already written stay as they are, so it can be called
    // again for each further element.
    while (list.size() < size) {
        list.add(T{});
    }
}

// Brings the parallel lists of an object record to one length, so that an object may write its own
// index in whichever of them it uses while the others hold default values there. A list added to
// the record and indexed by element needs to be grown here too.
void growObjectRecord(WorldDataObject& data, int size) {
    growTo(data.xList, size);
    growTo(data.yList, size);
    growTo(data.objectNameList, size);
    growTo(data.wallDownListX, size);
    growTo(data.wallDownListY, size);
    growTo(data.intList, size);
    growTo(data.intList2, size);
    growTo(data.stringList, size);
    growTo(data.stringList2, size);
    for (List<bool>* flags : {&data.boolList, &data.boolList2, &data.boolList3, &data.boolList4, &data.destroyedList,
                              &data.disappearedList, &data.functionalList, &data.playerAddedList}) {
        growTo(*flags, size);
    }
    growTo(data.damageTotalList, size);
    growTo(data.streamingChunkObjectIDList, size);
    for (int slot = 0; slot < kSavedObjectSlots; slot++) {
        growTo(data.invItemList[slot], size);
        growTo(data.invItemCountList[slot], size);
    }
}

/// Walls first, then floors, then lights, then everything else, as the level build places them.
int passOf(const SpawnerBasic& record) {
    if (record.spawnerType == "Wall") {
        return 0;
    }
    if (record.spawnerType == "Floor") {
        return 1;
    }
    // A type that is not named here falls into the last pass, so it is still placed. placeElements
    // runs exactly the passes 0 to 3, and a further pass number would need its loop widened.
    return record.spawnerType == "Light" ? 2 : 3;
}

/// Every peer draws the same for a cell, in whatever order the cells come into play.
void seedCell(Vec2i cell, int index) {
    // Cell and index are folded into one number: cell (2, 3) at index 4 gives (2 * kWorldSide + 3)
    // * 1000 + 4. Index 1000 would give the same seed as index 0 of the cell to the north.
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum,
                         (cell.x * StreamingWorld::kWorldSide + cell.y) * kCellSeedStride + index));
}

/// The map shows the chunks in play, so it is drawn again when one comes or goes (once it has been drawn at all).
void redrawMinimap() {
    if (gc->minimap && gc->minimap->texture) {
        gc->minimap->UpdateMiniMap();
    }
}

}  // namespace

Vec2i StreamingWorld::WorldCellAt(Vec2 position) {
    return {static_cast<int>(std::floor((position.x + kHalfTile) / LoadLevel::chunkSize)),
            static_cast<int>(std::floor((position.y + kHalfTile) / LoadLevel::chunkSize))};
}

Vec2 StreamingWorld::WorldCellCentre(Vec2i cell) {
    return Vec2(cell.x, cell.y) * LoadLevel::chunkSize + Vec2(kChunkCentreOffset, kChunkCentreOffset);
}

// A linear search over the chunks in play. A large chunk answers for each cell it covers: one of
// two by two cells with its first cell at (4, 6) is found for x 4 to 5 and y 6 to 7. Callers rely
// on this to avoid loading the same chunk twice through different cells.
Ref<Chunk> StreamingWorld::LoadedChunkAt(Vec2i cell) const {
    for (const Ref<Chunk> chunk : chunksLoaded) {
        if (!chunk) {
            continue;
        }
        const Vec2 first = chunk->worldChunkPos;
        const Vec2i extent = chunk->shape == kHugeShape   ? Vec2i{2, 2}
                             : chunk->shape == kLongShape ? (chunk->chunkRotate == 0 ? Vec2i{1, 2} : Vec2i{2, 1})
                                                          : Vec2i{1, 1};
        if (cell.x >= first.x && cell.y >= first.y && cell.x < first.x + extent.x && cell.y < first.y + extent.y) {
            return chunk;
        }
    }
    return {};
}

// The streaming generator's list is searched before the level's, so its record wins when both have
// one of the same name. No match gives an empty pointer, and LoadWorldChunk then leaves the cell
// without a chunk.
Shared<ChunkData> StreamingWorld::RecordNamed(const std::string& chunkName) const {
    const auto named = [&](const Shared<ChunkData>& record) { return record->chunkName == chunkName; };
    for (const List<Shared<ChunkData>>* list : {&gc->streamingGen->chunkListBasic, &gc->loadLevel->chunkListBasic}) {
        if (const Shared<ChunkData> found = list->find(named)) {
            return found;
        }
    }
    return {};
}

// Prepares the world in the order the later steps need: path grids, cells, their filling, the
// start and end cells, the chunks around the arrival point, and last the routine that streams from
// then on.
Routine StreamingWorld::SetUpStreamingWorld() {
    // A game started without the menus has not chosen its path grids yet.
    if (gc->pathStreaming && gc->pathStreaming->updatingGraph.empty()) {
        gc->pathStreaming->SetAstarGraphs(!gc->serverPlayer);
    }
    // A game that took up the open world after its last reset has no cells yet.
    if (worldChunks.width() == 0) {
        makeWorldChunks();
    }
    StreamingGen& gen = *gc->streamingGen;
    gen.CreateInitialMap("Main");
    gen.FillMapChunks("Main");
    // The filling runs on over several frames. The cell searches and chunk loads below read the
    // shapes and names it writes, so they must not begin before it ends.
    co_await until([&] { return !gen.fillingMapChunks; });
    // The players begin at a fixed place of the world, whose surroundings are ready before they arrive.
    startCell = findStartCell();
    endCell = findCellOfShape(kEndShape);
    const Vec2i arrival = WorldCellAt(kArrival);
    // These chunks are filled now, before the loader reaches its object passes, and they draw their chests, traps and
    // people from the full random tables as every later chunk does.
    gc->rnd->LoadRandomness();
    // Loads the whole square in one go, unlike the one chunk per frame of normal play. Cells
    // outside the world and cells already covered by a large chunk are passed over by
    // LoadWorldChunk itself.
    for (int dx = -kStreamRadius; dx <= kStreamRadius; dx++) {
        for (int dy = -kStreamRadius; dy <= kStreamRadius; dy++) {
            LoadWorldChunk(arrival + Vec2i{dx, dy});
        }
    }
    start(StreamChunks(), "StreamChunks");
}

// A world without a cell of the start shape falls back to the cell that kCellOffset maps to on
// both axes, so the caller gets a position either way.
Vec2i StreamingWorld::findStartCell() const {
    const Vec2i found = findCellOfShape(kStartShape);
    return found.x != kNoCell ? found : Vec2i{GetWorldChunkPos(kCellOffset), GetWorldChunkPos(kCellOffset)};
}

// Scans column by column, so the lowest x wins and then the lowest y. The grid must be filled with
// cells by now, since each one is read without a test. kNoCell in both parts means that no cell
// has the shape; endCell may hold that value.
Vec2i StreamingWorld::findCellOfShape(int shape) const {
    for (int x = 0; x < worldChunks.width(); x++) {
        for (int y = 0; y < worldChunks.height(); y++) {
            if (worldChunks(x, y)->chunkShape == shape) {
                return {x, y};
            }
        }
    }
    return {kNoCell, kNoCell};
}

// Loops without an end, one pass a frame once loading is complete. It stops only from outside, as
// removeChunksInPlay does by the name under which it was started.
Routine StreamingWorld::StreamChunks() {
    co_await until([] { return gc->loadCompleteReally; });
    while (true) {
        guarded("Error in StreamChunks: ", node(), [&] { StreamAroundPlayers(); });
        co_await nextFrame();
    }
}

// One streaming step. It notes the cell of each player, queues the missing chunks around those who
// changed cell, queues the chunks that are far from all of them, and then works off one entry of
// each queue. The queues carry over from frame to frame.
void StreamingWorld::StreamAroundPlayers() {
    List<Vec2i> playerCells;
    for (int slot = 0; slot < gc->playerAgentList.size() && slot < kPlayerSlots; slot++) {
        const Ref<Agent> player = gc->playerAgentList[slot];
        if (!player) {
            continue;
        }
        const Vec2 position = player->node()->position().xy();
        const Vec2i cell = WorldCellAt(position);
        playerCells.add(cell);
        // Only the first slot's position is kept here; the other players count through
        // playerCells.
        if (slot == 0) {
            playerCurWorldPos = position;
        }
        // queueAround stores the new cell as the most recent one, so this branch runs once per
        // crossing and not each frame. Loading the player's cell first also keeps queueAround from
        // queueing it, because it is then already in play.
        if (cell.x != playerMostRecentChunkX[slot] || cell.y != playerMostRecentChunkY[slot]) {
            // A player who jumped needs ground at once; the cells around can wait their turn.
            LoadWorldChunk(cell);
            queueAround(slot, cell);
        }
        // What waits for the player's own chunk, such as the things carried over that did not fit, may go on now.
        player->streamingChunkLoaded = groundInPlay(cell);
        // updatingGraph has no entries until SetAstarGraphs has run, so the size test also covers
        // a game whose grids are not set up yet.
        if (gc->pathStreaming && slot < gc->pathStreaming->updatingGraph.size()) {
            gc->pathStreaming->UpdateGraph(slot, {position.x, position.y, 0});
        }
    }
    // Runs after the loop because a chunk far from one player may be near another; the decision
    // needs the cells of all of them.
    queueFarChunks(playerCells);

    // One chunk in and one out each frame, so that no frame does much.
    if (!loadChunkQueue.empty()) {
        // A large chunk may be queued once for each of its cells. The first entry brings in the
        // whole chunk, and the later ones find it in play and return at once, using up their
        // frame's turn without harm.
        const Vec2 next = loadChunkQueue.first();
        loadChunkQueue.removeAt(0);
        LoadWorldChunk({static_cast<int>(next.x), static_cast<int>(next.y)});
    }
    if (!destroyChunkQueue.empty()) {
        const Vec2 next = destroyChunkQueue.first();
        destroyChunkQueue.removeAt(0);
        // The queue holds positions, not chunks, so the chunk is looked up again here. An entry
        // whose chunk has gone in the meantime finds nothing and is dropped.
        if (const Ref<Chunk> chunk = LoadedChunkAt({static_cast<int>(next.x), static_cast<int>(next.y)})) {
            DestroyWorldChunk(chunk);
        }
    }
}

void StreamingWorld::queueAround(int slot, Vec2i cell) {
    const int previousX = playerMostRecentChunkX[slot];
    const int previousY = playerMostRecentChunkY[slot];
    // The first cell a slot ever reports is no movement, so the counters are left alone. After
    // that, going from x 4 to 5 to 6 makes the east count 2, and a step north then sets it to 0
    // and the north count to 1. A diagonal step raises two counts at once.
    if (previousX != kNoCell) {
        consecutiveEChanges = cell.x > previousX ? consecutiveEChanges + 1 : 0;
        consecutiveWChanges = cell.x < previousX ? consecutiveWChanges + 1 : 0;
        consecutiveNChanges = cell.y > previousY ? consecutiveNChanges + 1 : 0;
        consecutiveSChanges = cell.y < previousY ? consecutiveSChanges + 1 : 0;
    }
    playerMostRecentChunkX[slot] = cell.x;
    playerMostRecentChunkY[slot] = cell.y;
    for (int dx = -kStreamRadius; dx <= kStreamRadius; dx++) {
        for (int dy = -kStreamRadius; dy <= kStreamRadius; dy++) {
            const Vec2i wanted = cell + Vec2i{dx, dy};
            const Vec2 queued(wanted.x, wanted.y);
            // The bounds test must come first, since the name test indexes the grid. Border cells
            // are left out because LoadWorldChunk never brings one into play, and they would be
            // queued again at each crossing.
            if (worldChunks.contains(wanted.x, wanted.y) && !LoadedChunkAt(wanted) &&
                worldChunks(wanted.x, wanted.y)->chunkName != "BorderWall" && !loadChunkQueue.contains(queued)) {
                loadChunkQueue.add(queued);
            }
        }
    }
    completedFirstChunkChanges = true;
}

void StreamingWorld::queueFarChunks(const List<Vec2i>& playerCells) {
    // With no players nothing would count as near, and every chunk in play would be queued to
    // leave.
    if (playerCells.empty()) {
        return;
    }
    for (const Ref<Chunk> chunk : chunksLoaded) {
        if (!chunk) {
            continue;
        }
        const Vec2i first{static_cast<int>(chunk->worldChunkPos.x), static_cast<int>(chunk->worldChunkPos.y)};
        // The box test is a cheap filter before the cell by cell search. With kKeepRadius K, a
        // player K + 1 cells east of the first cell passes it. For a chunk two cells wide that is
        // right, as its east cell is only K away; a single cell passes too, and LoadedChunkNear
        // then turns it down.
        const bool near = playerCells.any([&](Vec2i player) {
            const Vec2i reach = player - first;
            // A large chunk reaches a cell further to the north and east.
            return reach.x >= -kKeepRadius && reach.y >= -kKeepRadius && reach.x <= kKeepRadius + 1 &&
                   reach.y <= kKeepRadius + 1 && LoadedChunkNear(chunk, player);
        });
        const Vec2 queued = chunk->worldChunkPos;
        if (!near && !destroyChunkQueue.contains(queued)) {
            destroyChunkQueue.add(queued);
        }
    }
}

bool StreamingWorld::groundInPlay(Vec2i cell) const {
    // LoadWorldChunk loads nothing outside the world or on a border cell. Such ground counts as
    // ready, or a player standing there would wait for a chunk that does not come.
    if (!worldChunks.contains(cell.x, cell.y) || worldChunks(cell.x, cell.y)->chunkName == "BorderWall") {
        return true;
    }
    const Ref<Chunk> chunk = LoadedChunkAt(cell);
    return chunk && chunk->streamingLoaded;
}

bool StreamingWorld::LoadedChunkNear(Ref<Chunk> chunk, Vec2i cell) const {
    // Asks which chunk covers each cell of the square around the given one, so a large chunk
    // counts as near when just one of its cells lies inside.
    for (int dx = -kKeepRadius; dx <= kKeepRadius; dx++) {
        for (int dy = -kKeepRadius; dy <= kKeepRadius; dy++) {
            if (LoadedChunkAt(cell + Vec2i{dx, dy}) == chunk) {
                return true;
            }
        }
    }
    return false;
}

/// The host tells its clients of each chunk that comes into play or leaves it. A client asks whether the host has the
/// chunk of a thing in play before that thing finishes its start (`StreamingLoaded`), and a door, a machine or a
/// turret that came with a chunk loaded after the client joined waited for ever without this.
void StreamingWorld::tellClientsOfChunk(Ref<Chunk> chunk, bool loaded) const {
    // Only a host in a multiplayer game has something to tell, and it speaks through its own
    // player's objectMult, so nothing is sent while that is absent. The chunk must still exist,
    // since its id and position are read here.
    if (!gc->multiplayerMode || !gc->serverPlayer || !gc->playerAgent || !gc->playerAgent->objectMult) {
        return;
    }
    ObjectMult& hub = *gc->playerAgent->objectMult;
    if (loaded) {
        hub.RpcStreamingLoadedChunk(chunk->chunkID, chunk->worldChunkPos);
    } else {
        hub.RpcStreamingDestroyedChunk(chunk->chunkID, chunk->worldChunkPos);
    }
}

// Brings the chunk that covers the cell into play: node, tiles, placed things, then the state
// stored when it last left. Returns an empty reference when the cell is outside the world, already
// covered, a border wall or without a record, and callers may ask without checking these first.
Ref<Chunk> StreamingWorld::LoadWorldChunk(Vec2i cell) {
    if (!worldChunks.contains(cell.x, cell.y) || LoadedChunkAt(cell)) {
        return {};
    }
    const Shared<WorldChunk> placed = worldChunks(cell.x, cell.y);
    const Shared<ChunkData> record = placed->chunkName == "BorderWall" ? nullptr : RecordNamed(placed->chunkName);
    if (!record) {
        return {};
    }
    // The cell asked for may be any part of a large chunk. From here on its south-west cell stands
    // for the whole, so that the position, the seeds and the store key come out the same from
    // whichever side a player arrives.
    const Vec2i first = southWestOf(cell, *placed);
    const Vec2i extent = extentOf(*placed);
    loadingChunk = Vec2(first.x, first.y);
    // Each load takes a new number, also when a chunk returns to a cell it was in before. That is
    // why the store is keyed by cell and not by this id.
    curLoadingChunkID = chunkIDTotal++;
    curWorldChunk = placed;

    const Ref<Chunk> chunk = makeChunk(*record, *placed, first, extent);
    const Shared<TileGrid> scratch = makeTileArrays(chunk, first, extent);
    // A large chunk's walls are laid through its first cell's layers; the finishing of each cell draws them.
    const Shared<StreamingTilemaps> maps = tilemaps[tilemaps.size() - extent.x * extent.y];
    placeElements(chunk, maps, scratch, first);
    // Has to stand between the placing and relayStoredFloors: it records the floors of the design
    // alone, against which storeChunk later finds the changed ones.
    rememberLaidFloors(chunk);
    restoreFromStore(chunk, first);
    finishTiles(chunk);

    chunk->streamingLoaded = true;
    chunk->streamingLoaded2 = true;
    for (const Ref<Agent> agent : agentsOf(chunk)) {
        agent->streamingChunkLoaded = true;
    }
    // Stored walls, floors and lights are applied to tiles that finishTiles has already set up,
    // through the same wall and floor calls on TileInfo that take positions in the world.
    knockDownStoredWalls(first);
    relayStoredFloors(first);
    putOutStoredLights(chunk, first);
    placed->spawnedOnce = true;
    chunksLoaded.add(chunk);
    worldChunkPositions.add(Vec2(first.x, first.y));
    tellClientsOfChunk(chunk, true);
    const std::string key = SaveLoadStreaming::cellKey(first.x, first.y);
    // Added on the first visit only, so the id in this record stays that of the first load when
    // the chunk comes back under a new one.
    if (!gc->saveLoadStreaming->allWorldDataUnmodified.contains(key)) {
        auto unmodified = makeShared<WorldDataUnmodified>();
        unmodified->chunkID = chunk->chunkID;
        gc->saveLoadStreaming->allWorldDataUnmodified.add(key, unmodified);
    }
    // These fields describe a load in progress, and makeChunk takes its id from them. They go back
    // to their idle values so that nothing made later is counted to this chunk.
    curWorldChunk = {};
    loadingChunk = {kNowhere, kNowhere};
    curLoadingChunkID = kNoChunkID;
    redrawMinimap();
    return chunk;
}

// Makes the chunk's node and copies onto it what the design record and the placed cell say. Size
// and direction are kept as words, while the cell holds them as numbers.
Ref<Chunk> StreamingWorld::makeChunk(const ChunkData& record, const WorldChunk& placed, Vec2i first, Vec2i extent) {
    const Ref<Node> node = instantiate(*gc->readChunks->chunkPrefab, {});
    node->name = fmt::format("{} ({}, {})", record.chunkName, first.x, first.y);
    const Ref<Chunk> chunk = node->get<Chunk>();
    chunk->shape = record.shape;
    chunk->description = record.description;
    chunk->functionType = record.functionType;
    // The entries are shared pointers to the design's own spawner records. placeElements therefore
    // works on copies of them.
    chunk->spawnerList = record.spawnerList;
    chunk->userCreated = record.userCreated;
    chunk->customCharacterList = record.customCharacterList;
    chunk->chunkID = curLoadingChunkID;
    chunk->difficultyLevel = placed.difficultyLevel;
    chunk->worldChunkPos = Vec2(first.x, first.y);
    chunk->chunkSize = extent == Vec2i{2, 2} ? "Huge" : (extent == Vec2i{1, 1} ? "Normal" : "Long");
    chunk->chunkDirX = placed.chunkDirX == 1 ? "Reverse" : "Normal";
    chunk->chunkDirY = placed.chunkDirY == 1 ? "Reverse" : "Normal";
    chunk->chunkRotate = placed.chunkRotate;

    // Each further cell moves the centre by half a chunk: two by two cells shift it on both axes,
    // two upright cells only to the north.
    const Vec2 centre = WorldCellCentre(first) + Vec2(extent.x - 1, extent.y - 1) * LoadLevel::halfChunkSize;
    node->setPosition(centre);
    node->setParent(gc->chunksNest);
    if (placed.chunkRotate == 1) {
        node->setRotation(90);
    }
    // A negative scale mirrors the design along that axis, in step with the direction words set
    // above.
    node->setLocalScale(
        {placed.chunkDirX == 1 ? -kChunkScale : kChunkScale, placed.chunkDirY == 1 ? -kChunkScale : kChunkScale, 1});
    chunk->chunkPos = centre;
    chunk->chunkX = first.x;
    chunk->chunkY = first.y;
    return chunk;
}

// Makes the drawn layers for one cell, all under one root node, and files them in the lists. A
// chunk of several cells gets a set for each.
Shared<StreamingTilemaps> StreamingWorld::makeTilemaps(Ref<Chunk> chunk, Vec2i cell, Vec2i extent) {
    const auto maps = makeShared<StreamingTilemaps>();
    const Ref<Node> root = Node::create(fmt::format("TilemapsStreaming ({}, {})", cell.x, cell.y));
    // The spawners count cells from one tile south-west of the chunk's first tile.
    root->setPosition(WorldCellCentre(cell) - Vec2(kChunkCentreOffset, kChunkCentreOffset) -
                      Vec2(kHalfTile + 2 * kHalfTile, kHalfTile + 2 * kHalfTile));
    for (const ChunkLayer& row : kChunkLayers) {
        const Ref<Node> layer = root->addChild(row.name);
        const Ref<TileMap> map = layer->add<TileMap>();
        map->sheet = Sprites::collection(row.sheet);
        // One extra tile on each side: a bordered layer is 18 by 18 where the others are 16 by 16.
        const int border = row.border ? 2 : 0;
        map->resize(kTiles + border, kTiles + border, row.layers);
        const Ref<TileMapRenderer> renderer = layer->add<TileMapRenderer>();
        renderer->sortingLayer = row.sorting;
        renderer->sortingOrder = row.order;
        (*maps).*row.map = map;
    }
    // The root alone is listed. DestroyWorldChunk and removeChunksInPlay destroy what this list
    // holds, and the layers go with their parent.
    maps->tilemapStreamingObjects.add(root);
    // The chunk reference is the tag by which finishTiles and DestroyWorldChunk pick out these
    // layers again.
    maps->chunk = chunk;
    maps->chunkID = chunk->chunkID;
    maps->chunkShape = chunk->shape;
    maps->chunkRotate = chunk->chunkRotate;
    maps->pos = Vec2(cell.x, cell.y);
    maps->worldChunkPos = maps->pos;
    tilemaps.add(maps);
    // A second listing by shape, for large chunks only; a single cell is in tilemaps alone.
    // DestroyWorldChunk has to take the set out of both lists.
    if (extent == Vec2i{2, 2}) {
        tilemapsLarge.add(maps);
    } else if (extent == Vec2i{1, 2}) {
        tilemapsLong0.add(maps);
    } else if (extent == Vec2i{2, 1}) {
        tilemapsLong1.add(maps);
    }
    return maps;
}

// The pool is split by the iterator: grids before it are in use, those from it on are free. When
// none is free, a new grid is added and count and iterator rise together, from 5 and 5 to 6 and 6.
// A reused grid still has its old tiles, which makeTileArrays replaces.
Shared<StreamingTileArray> StreamingWorld::takeTileArray() {
    if (streamingTileArrayPoolIterator < streamingTileArrayPoolCount) {
        return tileArrayPool[streamingTileArrayPoolIterator++];
    }
    auto tiles = makeShared<StreamingTileArray>();
    tiles->tileArray = makeShared<TileGrid>(kTiles, kTiles);
    tileArrayPool.add(tiles);
    streamingTileArrayPoolCount++;
    streamingTileArrayPoolIterator++;
    return tiles;
}

Shared<Grid<Shared<TileData>>> StreamingWorld::makeTileArrays(Ref<Chunk> chunk, Vec2i first, Vec2i extent) {
    // The chunk's spawners see one grid over all its cells, whose tiles are those of the cells' own grids.
    auto scratch = makeShared<TileGrid>(kTiles * extent.x, kTiles * extent.y);
    for (int cx = 0; cx < extent.x; cx++) {
        for (int cy = 0; cy < extent.y; cy++) {
            const Shared<StreamingTileArray> tiles = takeTileArray();
            // The grid may come from the pool, so its fields are put back before the new chunk's
            // are written.
            tiles->RevertAllVars();
            for (int x = 0; x < kTiles; x++) {
                for (int y = 0; y < kTiles; y++) {
                    // One tile object is put into both grids, so what a spawner writes through the
                    // joined grid is at once in the cell's own. Tile 3 of the second cell is
                    // column 1 * 16 + 3 = 19 there, while its posX stays 3.
                    auto tile = makeShared<TileData>();
                    tile->posX = x;
                    tile->posY = y;
                    tile->chunkID = chunk->chunkID;
                    (*tiles->tileArray)(x, y) = tile;
                    (*scratch)(cx* kTiles + x, cy * kTiles + y) = tile;
                }
            }
            tiles->chunk = chunk;
            tiles->chunkID = chunk->chunkID;
            tiles->chunkShape = chunk->shape;
            tiles->chunkRotate = chunk->chunkRotate;
            tiles->pos = Vec2(first.x + cx, first.y + cy);
            tiles->worldChunkPos = tiles->pos;
            // Grids and layers are made in the same order, cell by cell. LoadWorldChunk counts
            // back from the end of the list by that order.
            const Shared<StreamingTilemaps> maps = makeTilemaps(chunk, {first.x + cx, first.y + cy}, extent);
            tiles->streamingTileMaps = maps;
            maps->streamingTileArray = tiles;
            tileArrays.add(tiles);
            // Comes last because linking needs the position and the layers of this cell. The cell
            // is in the list by now but cannot match itself, as each link has a step other than
            // zero.
            linkNeighbours(tiles);
        }
    }
    return scratch;
}

// Joins a new cell to its neighbours in play, in both directions at once, so a cell that came
// earlier also learns of the new one. The grids are joined, and so are their drawn layers when
// both sides still have them. The links are weak and keep no neighbour alive.
void StreamingWorld::linkNeighbours(const Shared<StreamingTileArray>& tiles) {
    using A = StreamingTileArray;
    using M = StreamingTilemaps;
    /// A side: the step to the neighbour, the links toward it, and the links back from it.
    struct Link {
        Vec2i step;
        Weak<A> A::* to;
        bool A::* has;
        Weak<A> A::* back;
        bool A::* hasBack;
        Weak<M> M::* mapsTo;
        bool M::* hasMaps;
        Weak<M> M::* mapsBack;
        bool M::* hasMapsBack;
    };
    // One row for each of the eight directions, with the opposite direction as the way back. For
    // cells (5, 5) and (6, 6), the step (1, 1) makes the second the first's north-east neighbour
    // and the first the second's south-west one.
    static const Link kLinks[] = {
        {{0, 1},
         &A::tileArrayN,
         &A::hasTileArrayN,
         &A::tileArrayS,
         &A::hasTileArrayS,
         &M::tilemapsN,
         &M::hasTilemapsN,
         &M::tilemapsS,
         &M::hasTilemapsS},
        {{0, -1},
         &A::tileArrayS,
         &A::hasTileArrayS,
         &A::tileArrayN,
         &A::hasTileArrayN,
         &M::tilemapsS,
         &M::hasTilemapsS,
         &M::tilemapsN,
         &M::hasTilemapsN},
        {{1, 0},
         &A::tileArrayE,
         &A::hasTileArrayE,
         &A::tileArrayW,
         &A::hasTileArrayW,
         &M::tilemapsE,
         &M::hasTilemapsE,
         &M::tilemapsW,
         &M::hasTilemapsW},
        {{-1, 0},
         &A::tileArrayW,
         &A::hasTileArrayW,
         &A::tileArrayE,
         &A::hasTileArrayE,
         &M::tilemapsW,
         &M::hasTilemapsW,
         &M::tilemapsE,
         &M::hasTilemapsE},
        {{1, 1},
         &A::tileArrayNE,
         &A::hasTileArrayNE,
         &A::tileArraySW,
         &A::hasTileArraySW,
         &M::tilemapsNE,
         &M::hasTilemapsNE,
         &M::tilemapsSW,
         &M::hasTilemapsSW},
        {{-1, 1},
         &A::tileArrayNW,
         &A::hasTileArrayNW,
         &A::tileArraySE,
         &A::hasTileArraySE,
         &M::tilemapsNW,
         &M::hasTilemapsNW,
         &M::tilemapsSE,
         &M::hasTilemapsSE},
        {{1, -1},
         &A::tileArraySE,
         &A::hasTileArraySE,
         &A::tileArrayNW,
         &A::hasTileArrayNW,
         &M::tilemapsSE,
         &M::hasTilemapsSE,
         &M::tilemapsNW,
         &M::hasTilemapsNW},
        {{-1, -1},
         &A::tileArraySW,
         &A::hasTileArraySW,
         &A::tileArrayNE,
         &A::hasTileArrayNE,
         &M::tilemapsSW,
         &M::hasTilemapsSW,
         &M::tilemapsNE,
         &M::hasTilemapsNE},
    };
    const Shared<M> maps = tiles->streamingTileMaps.lock();
    for (const Shared<A>& other : tileArrays) {
        for (const Link& link : kLinks) {
            // Positions are whole cell numbers kept as floats, so the exact comparison holds.
            if (other->pos != tiles->pos + Vec2(link.step.x, link.step.y)) {
                continue;
            }
            (*tiles).*link.to = other;
            (*tiles).*link.has = true;
            (*other).*link.back = tiles;
            (*other).*link.hasBack = true;
            const Shared<M> otherMaps = other->streamingTileMaps.lock();
            if (maps && otherMaps) {
                (*maps).*link.mapsTo = otherMaps;
                (*maps).*link.hasMaps = true;
                (*otherMaps).*link.mapsBack = maps;
                (*otherMaps).*link.hasMapsBack = true;
            }
        }
    }
}

// Runs the ordinary level spawners on one chunk by lending them its joined grid and its layers in
// place of the level's own. The level's grid is put back at the end; without that, later tile
// lookups would go to this chunk's grid.
void StreamingWorld::placeElements(Ref<Chunk> chunk, Shared<StreamingTilemaps> maps,
                                   Shared<Grid<Shared<TileData>>> scratch, Vec2i first) {
    TileInfo& tileInfo = *gc->tileInfo;
    const Shared<TileGrid> levelTiles = tileInfo.tileArray;
    const Shared<StreamingTilemaps> previousMaps = curStreamingTilemaps;
    tileInfo.tileArray = scratch;
    curStreamingTilemaps = maps;
    // The wall, floor and light placers each keep their own layer fields, so each is pointed at
    // this chunk before a spawner runs.
    for (BasicWall* placer : {&*gc->basicWall}) {
        placer->tilemapWalls = maps->tilemapWalls;
        placer->tilemapFloors = maps->tilemapFloors;
        placer->tilemapFloors2 = maps->tilemapFloors2;
        placer->tilemapFloors3 = maps->tilemapFloors3;
        placer->tilemapFloors4 = maps->tilemapFloors4;
    }
    gc->basicFloor->tilemapWalls = maps->tilemapWalls;
    gc->basicFloor->tilemapFloors = maps->tilemapFloors;
    gc->basicFloor->tilemapFloors2 = maps->tilemapFloors2;
    gc->basicFloor->tilemapFloors3 = maps->tilemapFloors3;
    gc->basicFloor->tilemapFloors4 = maps->tilemapFloors4;
    if (gc->basicLight) {
        gc->basicLight->tilemapWalls = maps->tilemapWalls;
    }

    // The design records serve each chunk built from them and each return of this one. The copies
    // take the spawner number and the chunk id, and the originals stay unmarked.
    List<Shared<SpawnerBasic>> copies;
    for (const Shared<SpawnerBasic>& original : chunk->spawnerList) {
        const auto copy = makeShared<SpawnerBasic>();
        gc->readChunks->CopySpawnerData(original, copy);
        copy->spawnerID = gc->spawnerCount++;
        copy->startingChunk = chunk->chunkID;
        copies.add(copy);
    }
    // Listed only while the spawners run; the loop after the passes takes the same copies out
    // again, so the list does not grow with each chunk.
    spawnersBasic.addAll(copies);
    spawningStreamingObjectReal = true;
    int index = 0;
    // The index runs on across the passes, so each record has its own seed. With two walls and one
    // floor, the walls take 0 and 1 and the floor 2, wherever they stand in the list. Changing the
    // pass order or skipping a record would therefore change what the later ones draw.
    for (int pass = 0; pass < 4; pass++) {
        for (const Shared<SpawnerBasic>& record : copies) {
            if (passOf(*record) != pass) {
                continue;
            }
            seedCell(first, index++);
            guarded("Spawner error in StreamingWorld: ", record->spawnerName,
                    [&] { gc->basicSpawn->DetermineSpawnType(record, chunk); });
        }
    }
    spawningStreamingObjectReal = false;
    for (const Shared<SpawnerBasic>& record : copies) {
        spawnersBasic.remove(record);
    }

    tileInfo.tileArray = levelTiles;
    // The layers that were current before stay current. Only the first chunk to load, with none
    // before it, leaves its own in place.
    curStreamingTilemaps = previousMaps ? previousMaps : maps;
    gc->basicWall->GetInfo();
    gc->basicFloor->GetInfo();
}

// Players are left out, as they belong to no chunk. The order is that of the agent list, by which
// the stored state is matched on return. The result is a list of its own, so a caller can release
// agents while it walks through it.
List<Ref<Agent>> StreamingWorld::agentsOf(Ref<Chunk> chunk) {
    List<Ref<Agent>> found;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->isPlayer == 0 && agent->startingChunkReal == chunk) {
            found.add(agent);
        }
    }
    return found;
}

// Like agentsOf, a separate list: releasing objects during the walk does not disturb it.
List<Ref<ObjectReal>> StreamingWorld::objectsOf(Ref<Chunk> chunk) {
    List<Ref<ObjectReal>> found;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->startingChunkReal == chunk) {
            found.add(object);
        }
    }
    return found;
}

// Lays the stored agents, items and objects over what the design has just placed. A cell with no
// record, as on a first visit, keeps the design as it is; the three kinds are looked up
// separately.
void StreamingWorld::restoreFromStore(Ref<Chunk> chunk, Vec2i first) {
    SaveLoadStreaming& store = *gc->saveLoadStreaming;
    const std::string key = SaveLoadStreaming::cellKey(first.x, first.y);
    for (const Ref<Agent> agent : agentsOf(chunk)) {
        agentsInChunkList.addOnce(agent);
    }
    if (const Shared<WorldDataAgent>* saved = store.allWorldDataAgent.find(key)) {
        const WorldDataAgent& data = **saved;
        const List<Ref<Agent>> agents = agentsOf(chunk);
        // The same seed places the same agents in the same order, so each takes up the state of its own place.
        for (int i = 0; i < agents.size() && i < data.agentNameList.size(); i++) {
            const Ref<Agent> agent = agents[i];
            // A different name at the same place means that the saved state is not this agent's,
            // so the agent stays as newly placed.
            if (data.agentNameList[i] != agent->agentName()) {
                continue;
            }
            // The agents that were dead or gone are placed by the design again and removed here.
            // The walk goes over a list taken beforehand, so the index still fits the saved lists
            // after a removal.
            if (data.deadList[i] || data.disappearedList[i]) {
                releaseAgent(agent);
                continue;
            }
            agent->node()->setPositionXY({data.xList[i], data.yList[i]});
            agent->streamingModified = true;
            agent->health = static_cast<float>(data.healthList[i]);
        }
    }
    // The items lying in the chunk when it left, and not those its design places, are the ones it has now.
    if (const Shared<WorldDataItem>* saved = store.allWorldDataItem.find(key)) {
        // An empty record counts as well: a chunk that left with its items taken has a record
        // without entries, so the design's items are removed and nothing replaces them.
        for (const Ref<Item> placed : itemsIn(chunk)) {
            releaseItem(placed);
        }
        const WorldDataItem& data = **saved;
        for (int i = 0; i < data.itemNameList.size(); i++) {
            guarded("Error restoring a streamed item: ", data.itemNameList[i], [&] {
                const Ref<Item> item =
                    gc->spawnerMain->SpawnItem({data.xList[i], data.yList[i], 0}, data.itemNameList[i]);
                if (item && item->invItem) {
                    item->invItem->invItemCount = data.itemCountList[i];
                    item->setItemCount(data.itemCountList[i]);
                    item->streamingChunkObjectID = data.streamingChunkObjectIDList[i];
                }
            });
        }
    }
    if (const Shared<WorldDataObject> saved = store.GetChunkWorldDataObject(first.x, first.y)) {
        for (const Ref<ObjectReal> object : objectsOf(chunk)) {
            const Vec2 at = object->node()->position().xy();
            // Objects are matched by position and not by order, and the name must agree too, so
            // that an object does not take over the state of another kind that stood on the same
            // spot.
            const int element = store.GetObjectElementInWorldDataObject(saved, at.x, at.y);
            if (element != SaveLoadStreaming::kNoElement && saved->objectNameList[element] == object->objectName()) {
                guarded("Error loading world data: ", object, [&] { object->LoadWorldData(saved, element); });
            }
        }
    }
}

void StreamingWorld::knockDownStoredWalls(Vec2i first) {
    const Shared<WorldDataWall>* saved =
        gc->saveLoadStreaming->allWorldDataWall.find(SaveLoadStreaming::cellKey(first.x, first.y));
    if (saved == nullptr) {
        return;
    }
    // They fell while the chunk was in play before; they fall again quietly.
    TileInfo& tileInfo = *gc->tileInfo;
    // The old value is kept and put back below rather than simply set to false, so a caller that
    // had already switched it on finds it unchanged.
    const bool clearing = std::exchange(tileInfo.clearingDoorWindowWalls, true);
    const WorldDataWall& walls = **saved;
    for (int i = 0; i < walls.xList.size(); i++) {
        if (walls.destroyedList[i]) {
            guarded("Error knocking down a stored wall: ", "", [&] {
                // The record counts in tiles of the world and the call takes a position; the
                // product is the centre of the tile.
                tileInfo.DestroyWallTileAtPosition(static_cast<float>(walls.xList[i]) * LoadLevel::tileSize,
                                                   static_cast<float>(walls.yList[i]) * LoadLevel::tileSize);
            });
        }
    }
    tileInfo.clearingDoorWindowWalls = clearing;
}

// Lights that are switched off are not filtered out, because storeChunk has to note which of the
// chunk's lights have gone out.
List<Ref<LightReal>> StreamingWorld::lightsOf(Ref<Chunk> chunk) {
    List<Ref<LightReal>> found;
    for (const Ref<LightReal> light : gc->lightRealsList) {
        if (light && light->startingChunkReal == chunk) {
            found.add(light);
        }
    }
    return found;
}

// The nearest tile centre decides: a position 2.1 tiles from the origin belongs to tile 2, and so
// does 1.9. Storing and restoring lights both go through here, so a small offset of the light
// within its tile does not matter.
Vec2i StreamingWorld::tileOf(Vec2 position) {
    return {roundToInt(position.x / LoadLevel::tileSize), roundToInt(position.y / LoadLevel::tileSize)};
}

void StreamingWorld::putOutStoredLights(Ref<Chunk> chunk, Vec2i first) {
    const Shared<WorldDataLight>* saved =
        gc->saveLoadStreaming->allWorldDataLight.find(SaveLoadStreaming::cellKey(first.x, first.y));
    if (saved == nullptr) {
        return;
    }
    const WorldDataLight& lights = **saved;
    for (const Ref<LightReal> light : lightsOf(chunk)) {
        const Vec2i tile = tileOf(light->node()->position().xy());
        for (int i = 0; i < lights.xList.size(); i++) {
            if (lights.destroyedList[i] && lights.xList[i] == tile.x && lights.yList[i] == tile.y) {
                // Switched off and not destroyed. storeChunk reads this same active flag when the
                // chunk leaves, which carries the state on to the next visit.
                light->node()->setActive(false);
                break;
            }
        }
    }
}

void StreamingWorld::rememberLaidFloors(Ref<Chunk> chunk) {
    for (const Shared<StreamingTileArray>& tiles : tileArrays) {
        if (tiles->chunk != chunk) {
            continue;
        }
        // The grid may have served another chunk, so the list starts empty. It is filled column by
        // column: tile (2, 3) lands at 2 * 16 + 3 = 35, and storeChunk reads it by the same
        // formula.
        tiles->laidFloors = {};
        for (int x = 0; x < kTiles; x++) {
            for (int y = 0; y < kTiles; y++) {
                tiles->laidFloors.add((*tiles->tileArray)(x, y)->floorMaterial);
            }
        }
    }
}

// Works only on the difference from the design that storeChunk wrote. A stored entry is either a
// floor taken up or one built with the material kept beside it.
void StreamingWorld::relayStoredFloors(Vec2i first) {
    const Shared<WorldDataFloor>* saved =
        gc->saveLoadStreaming->allWorldDataFloor.find(SaveLoadStreaming::cellKey(first.x, first.y));
    if (saved == nullptr) {
        return;
    }
    // Floors that were built or taken up while the chunk was in play before are so again.
    const WorldDataFloor& floors = **saved;
    for (int i = 0; i < floors.xList.size(); i++) {
        const float x = static_cast<float>(floors.xList[i]) * LoadLevel::tileSize;
        const float y = static_cast<float>(floors.yList[i]) * LoadLevel::tileSize;
        guarded("Error relaying a stored floor: ", "", [&] {
            if (floors.destroyedList[i]) {
                gc->tileInfo->DestroyFloorTileAtPosition(x, y);
            } else {
                gc->tileInfo->BuildFloorTileAtPosition(x, y, floors.floorTypeList[i]);
            }
        });
    }
}

// Sets up the wall and floor tiles in each of the chunk's cells first, and only then builds the
// drawn layers, so the layers are built when the whole chunk has its tiles.
void StreamingWorld::finishTiles(Ref<Chunk> chunk) {
    for (const Shared<StreamingTileArray>& tiles : tileArrays) {
        if (tiles->chunk != chunk) {
            continue;
        }
        guarded("Error setting up streamed tiles: ", chunk, [&] {
            gc->tileInfo->SetupWallTiles(true, tiles);
            gc->tileInfo->SetupFloorTiles(true, tiles);
        });
    }
    for (const Shared<StreamingTilemaps>& maps : tilemaps) {
        if (maps->chunk == chunk) {
            for (const ChunkLayer& row : kChunkLayers) {
                ((*maps).*row.map)->build();
            }
        }
    }
}

// Takes a chunk out of play: its state is stored, its people and objects are released, leftovers
// are swept up, and its tiles, layers and node follow. The steps from the storing to the node's
// end depend on this order.
void StreamingWorld::DestroyWorldChunk(Ref<Chunk> chunk) {
    destroyingChunkReal = chunk;
    destroyingChunk = chunk->worldChunkPos;
    const Vec2i first{static_cast<int>(chunk->worldChunkPos.x), static_cast<int>(chunk->worldChunkPos.y)};
    // Must come first, since it reads the live agents, objects, items, lights and tiles that the
    // rest of this method takes away.
    storeChunk(chunk, first);
    for (const Ref<Agent> agent : agentsOf(chunk)) {
        agentsInChunkList.remove(agent);
        releaseAgent(agent);
    }
    for (const Ref<ObjectReal> object : objectsOf(chunk)) {
        releaseObject(object);
    }
    // Runs after the chunk's own agents and objects are released and finds by place what is not
    // marked as belonging to it.
    sweepArea(chunk);

    // Tiles go back to their pool; the drawn layers go with the chunk.
    for (int i = tileArrays.size() - 1; i >= 0; i--) {
        const Shared<StreamingTileArray> tiles = tileArrays[i];
        if (tiles->chunk != chunk) {
            continue;
        }
        for (const Shared<StreamingTileArray>& other : tileArrays) {
            for (Weak<StreamingTileArray>* link :
                 {&other->tileArrayN, &other->tileArrayS, &other->tileArrayE, &other->tileArrayW, &other->tileArrayNE,
                  &other->tileArrayNW, &other->tileArraySE, &other->tileArraySW}) {
                // The grid lives on in the pool, so a weak link to it would not expire by itself.
                // Left in place, it would lead a neighbour to whichever distant cell uses the grid
                // next.
                if (link->lock() == tiles) {
                    *link = {};
                }
            }
        }
        tileArrays.removeAt(i);
        tiles->RevertAllVars();
        // Moving the grid to the end keeps those in use at the front of the pool. With A, B, C in
        // use out of A, B, C, D and the iterator at 3, giving back B leaves A, C, D, B and the
        // iterator at 2.
        const int pooled = tileArrayPool.indexOf(tiles);
        if (pooled >= 0 && streamingTileArrayPoolIterator > 0) {
            tileArrayPool.removeAt(pooled);
            tileArrayPool.add(tiles);
            streamingTileArrayPoolIterator--;
        }
    }
    for (List<Shared<StreamingTilemaps>>* kind : {&tilemaps, &tilemapsLarge, &tilemapsLong0, &tilemapsLong1}) {
        for (int i = kind->size() - 1; i >= 0; i--) {
            if ((*kind)[i]->chunk == chunk) {
                // The lists by shape hold the same sets again, so the scene nodes are destroyed
                // through the main list alone.
                if (kind == &tilemaps) {
                    for (const Ref<Node> object : (*kind)[i]->tilemapStreamingObjects) {
                        destroy(object);
                    }
                }
                kind->removeAt(i);
            }
        }
    }
    // Checked after the lists are cleared of this chunk, so that the replacement is a set still in
    // play, or none when this was the last chunk.
    if (curStreamingTilemaps && curStreamingTilemaps->chunk == chunk) {
        curStreamingTilemaps = tilemaps.empty() ? Shared<StreamingTilemaps>() : tilemaps.first();
    }
    chunk->streamingLoaded = false;
    chunk->streamingLoaded2 = false;
    worldChunkPositions.remove(chunk->worldChunkPos);
    chunksLoaded.remove(chunk);
    // Sent while the chunk's node still exists, because the message reads its id and position.
    tellClientsOfChunk(chunk, false);
    destroy(chunk->node());
    destroyingChunkReal = {};
    destroyingChunk = {kNowhere, kNowhere};
    redrawMinimap();
}

// Ends the streaming of a whole world at once. Unlike DestroyWorldChunk it stores nothing and
// tells no clients; it destroys the layers and the chunk nodes and empties the store.
void StreamingWorld::removeChunksInPlay() {
    // The lists are dropped with the floor; what they hold in the scene must go with them, or it stays drawn under
    // the next floor and a second streaming would feed the next world twice. What the store kept of a cell would be
    // laid over the next world's chunk in the same place.
    stopRoutine("StreamChunks");
    for (const Shared<StreamingTilemaps>& maps : tilemaps) {
        for (const Ref<Node> object : maps->tilemapStreamingObjects) {
            if (object) {
                destroy(object);
            }
        }
    }
    for (const Ref<Chunk> chunk : chunksLoaded) {
        if (chunk) {
            destroy(chunk->node());
        }
    }
    if (gc && gc->saveLoadStreaming) {
        gc->saveLoadStreaming->clear();
    }
}

// Writes what a chunk leaves behind, one record for each kind of thing, replacing the records of
// an earlier visit. A record is set even when it has no entries, which restoreFromStore tells
// apart from no record at all when it comes to items.
void StreamingWorld::storeChunk(Ref<Chunk> chunk, Vec2i first) {
    SaveLoadStreaming& store = *gc->saveLoadStreaming;
    const std::string key = SaveLoadStreaming::cellKey(first.x, first.y);

    auto agents = makeShared<WorldDataAgent>();
    // Each list gets one entry per agent, also where the value is fixed or empty, so that index i
    // means the same agent in all of them. The order is that of agentsOf, which is how the state
    // finds its agent again.
    for (const Ref<Agent> agent : agentsOf(chunk)) {
        const Vec2 at = agent->node()->position().xy();
        agents->xList.add(at.x);
        agents->yList.add(at.y);
        agents->saveToFile.add(true);
        agents->agentNameList.add(agent->agentName());
        agents->deadList.add(agent->dead());
        agents->disappearedList.add(!agent->node()->activeSelf());
        agents->healthList.add(toInt(agent->health));
        agents->wandererList.add(false);
        agents->angleList.add(0);
        agents->streamingChunkObjectIDList.add(agent->streamingChunkObjectID);
        agents->relsList.add({});
        agents->originalPosListX.add(at.x);
        agents->originalPosListY.add(at.y);
        agents->newPosListX.add(at.x);
        agents->newPosListY.add(at.y);
        for (int slot = 0; slot < kSavedAgentSlots; slot++) {
            agents->invItemList[slot].add({});
            agents->invItemCountList[slot].add(0);
        }
    }
    store.allWorldDataAgent.set(key, agents);

    auto objects = makeShared<WorldDataObject>();
    int element = 0;
    for (const Ref<ObjectReal> object : objectsOf(chunk)) {
        // The lists need their place for this element before SaveWorldData writes into it. The
        // position is set here for each object, since restoring looks the element up by it.
        growObjectRecord(*objects, element + 1);
        const Vec2 at = object->node()->position().xy();
        objects->xList[element] = at.x;
        objects->yList[element] = at.y;
        objects->streamingChunkObjectIDList[element] = object->streamingChunkObjectID;
        guarded("Error saving world data: ", object, [&] { object->SaveWorldData(objects, element); });
        element++;
    }
    store.allWorldDataObject.set(key, objects);

    // Walls that were knocked down, by their tile in the world.
    auto walls = makeShared<WorldDataWall>();
    for (const Shared<StreamingTileArray>& tiles : tileArrays) {
        if (tiles->chunk != chunk) {
            continue;
        }
        for (int x = 0; x < kTiles; x++) {
            for (int y = 0; y < kTiles; y++) {
                const TileData& tile = *(*tiles->tileArray)(x, y);
                if (tile.destroyedWall) {
                    // From cell and tile to a tile of the world: tile 5 in cell 3 gives 3 * 16 + 5
                    // = 53. The cell is that of the grid and not the chunk's first one, so a large
                    // chunk's further cells come out right.
                    walls->xList.add(static_cast<int>(tiles->pos.x) * kTiles + x);
                    walls->yList.add(static_cast<int>(tiles->pos.y) * kTiles + y);
                    walls->destroyedList.add(true);
                    walls->wallTypeList.add(tile.wallMaterialOriginal);
                }
            }
        }
    }
    store.allWorldDataWall.set(key, walls);

    // Floors that differ from what the design laid: built ones and taken-up ones.
    auto floors = makeShared<WorldDataFloor>();
    for (const Shared<StreamingTileArray>& tiles : tileArrays) {
        // The comparison below needs the full 256 remembered floors; a grid without them is passed
        // over.
        if (tiles->chunk != chunk || tiles->laidFloors.size() != kTiles * kTiles) {
            continue;
        }
        for (int x = 0; x < kTiles; x++) {
            for (int y = 0; y < kTiles; y++) {
                const floorMaterialType now = (*tiles->tileArray)(x, y)->floorMaterial;
                if (now == tiles->laidFloors[x * kTiles + y]) {
                    continue;
                }
                floors->xList.add(static_cast<int>(tiles->pos.x) * kTiles + x);
                floors->yList.add(static_cast<int>(tiles->pos.y) * kTiles + y);
                // No floor now, where the design laid one, means it was taken up.
                // relayStoredFloors reads this flag to choose between removing and building.
                floors->destroyedList.add(now == floorMaterialType::None);
                floors->floorTypeList.add(now);
            }
        }
    }
    store.allWorldDataFloor.set(key, floors);

    // The chunk's lights by their tile, and whether they had gone out.
    auto lights = makeShared<WorldDataLight>();
    for (const Ref<LightReal> light : lightsOf(chunk)) {
        const Vec2i tile = tileOf(light->node()->position().xy());
        lights->xList.add(tile.x);
        lights->yList.add(tile.y);
        // All of the chunk's lights are listed, lit ones as well; the flag tells which were off.
        lights->destroyedList.add(!light->node()->activeSelf());
    }
    store.allWorldDataLight.set(key, lights);

    auto items = makeShared<WorldDataItem>();
    // Items are taken by where they lie and not by who placed them, so one that was dropped here
    // by a player is kept with this chunk.
    for (const Ref<Item> item : itemsIn(chunk)) {
        // Name and count come from the inventory entry; without one there is nothing from which to
        // spawn the item again.
        if (!item->invItem) {
            continue;
        }
        const Vec2 at = item->node()->position().xy();
        items->xList.add(at.x);
        items->yList.add(at.y);
        items->itemNameList.add(item->invItem->invItemName);
        items->itemCountList.add(item->invItem->invItemCount);
        items->streamingChunkObjectIDList.add(item->streamingChunkObjectID);
    }
    store.allWorldDataItem.set(key, items);
}

// Serves both the chunk's own objects and those that sweepArea finds by place. The object is reset
// and taken off the lists before it removes itself.
void StreamingWorld::releaseObject(Ref<ObjectReal> object) {
    objectsInChunkList.remove(object);
    // Back to its pool, ready for the next chunk that places one.
    guarded("Error removing a streamed object: ", object, [&] {
        gc->poolsScene->ResetObjectRealRemoveFromLists(object);
        object->RemoveMe();
    });
}

Bounds StreamingWorld::areaOf(Ref<Chunk> chunk) {
    // From the chunk's first cell centre back to the centre of its first tile, then half a tile
    // further to that tile's outer edge. This is the same border that WorldCellAt uses, so a point
    // in this area belongs to one of the chunk's cells.
    const Vec2 first =
        WorldCellCentre({static_cast<int>(chunk->worldChunkPos.x), static_cast<int>(chunk->worldChunkPos.y)}) -
        Vec2(kChunkCentreOffset + kHalfTile, kChunkCentreOffset + kHalfTile);
    const Vec2 size = chunk->shape == kHugeShape   ? Vec2(2, 2)
                      : chunk->shape == kLongShape ? (chunk->chunkRotate == 0 ? Vec2(1, 2) : Vec2(2, 1))
                                                   : Vec2(1, 1);
    return Bounds::between(first, first + size * LoadLevel::chunkSize);
}

// Goes by position, and only counts items that are active along with their parents. The separate
// list lets restoreFromStore release the items while it walks through them.
List<Ref<Item>> StreamingWorld::itemsIn(Ref<Chunk> chunk) {
    const Bounds area = areaOf(chunk);
    List<Ref<Item>> found;
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->node()->activeInHierarchy() && area.contains(item->node()->position().xy())) {
            found.add(item);
        }
    }
    return found;
}

void StreamingWorld::releaseItem(Ref<Item> item) {
    // Off the list before the node goes, so that a later walk over the items does not meet it.
    gc->itemList.remove(item);
    guarded("Error removing a streamed item: ", item, [&] { destroy(item->node()); });
}

void StreamingWorld::sweepArea(Ref<Chunk> chunk) {
    // What the chunk's things made after it came into play (their lights, puddles, patrol points and the like)
    // lies within its cells, and goes with it. Players, and people whom another chunk placed, stay.
    const Bounds area = areaOf(chunk);
    const auto inside = [&](Ref<Node> node) { return node && area.contains(node->position().xy()); };

    // Looks at nodes without a parent and at the direct children of the nests; things deeper down
    // go with their parents.
    List<Ref<Node>> candidates = rootNodes();
    for (const Ref<Node> nest : {gc->objectRealsNest, gc->patrolPointsNest, gc->itemsNest, gc->wreckageNest,
                                 gc->holesNest, gc->dangersNest, gc->lightsNest, gc->agentsNest}) {
        if (nest) {
            candidates.addAll(nest->children());
        }
    }
    for (const Ref<Node> node : candidates) {
        // Chunk nodes are passed over, this chunk's as well: DestroyWorldChunk still needs it
        // after the sweep and destroys it itself.
        if (!inside(node) || node->get<Chunk>()) {
            continue;
        }
        if (const Ref<Agent> agent = node->get<Agent>()) {
            // Of the people, only those that no chunk placed are released here; this chunk's own
            // have been released before.
            if (agent->isPlayer == 0 && !agent->startingChunkReal) {
                releaseAgent(agent);
            }
        } else if (const Ref<ObjectReal> object = node->get<ObjectReal>()) {
            releaseObject(object);
        } else if (const Ref<Item> item = node->get<Item>()) {
            releaseItem(item);
        } else if (node->get<PlayfieldObject>() || node->get<LightReal>() || node->parent()) {
            destroy(node);
        }
    }
}

// Used for agents that leave with their chunk and for stored ones that were dead or gone. Like
// items, they leave the list before their node is destroyed.
void StreamingWorld::releaseAgent(Ref<Agent> agent) {
    gc->agentList.remove(agent);
    guarded("Error removing a streamed agent: ", agent, [&] { destroy(agent->node()); });
}

}  // namespace gorvanth
