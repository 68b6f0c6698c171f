/*
 * Builds the list of chunk records that a level can be made from. LoadChunkListBasic starts from
 * the built-in records, then either cuts them down to elevator chunks or widens them with two more
 * library lists, and last adds pack chunks if custom ones are in use. The getters return
 * references to the member lists, so a reload changes what their holders see.
 */
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "editor/custom_chunk_pack_config.h"
#include "editor/custom_map_data_groups.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

bool holdsElevator(const ChunkData& chunk) {
    constexpr int kStartShape = 10;
    constexpr int kExitShape = 11;
    constexpr int kMayorStartShape = 21;
    return oneOf(chunk.shape, {kStartShape, kExitShape, kMayorStartShape});
}

void addChunksOfPacks(LoadLevel& loader) {
    const auto chosen = CustomChunkPackConfig::Try2GetConfig(CustomMapDataGroups::LoadCustomKeyChunkPack());
    if (chosen) {
        loader.chunkPacks.add(chosen->data);
    }
    for (const Shared<ChunkPackData>& pack : loader.chunkPacks) {
        for (const Shared<ChunkData>& chunk : pack->chunkList) {
            // Names must be unique: a built-in chunk wins over a pack's chunk of the same name,
            // and an earlier pack over a later one.
            if (!loader.chunkListBasic.any([&](const auto& known) { return known->chunkName == chunk->chunkName; })) {
                loader.chunkListBasic.add(chunk);
            }
        }
    }
}

}  // namespace

void LoadLevel::LoadChunkListBasic() {
    const Ref<ChunkLoadBasic> library = ChunkLoadBasic::chunkLoadBasic;
    const auto builtIn = gc->wasLevelEditingChunk ? List<Shared<ChunkData>>() : library->chunkListBasic;
    chunkListBasic = builtIn;
    if (gc->sessionDataBig->useOnlyChunkPackChunks && !dontUseOnlyChunkPackChunks) {
        chunkListBasicBackup = builtIn;
        // Elevator chunks stay even when only pack chunks are wanted, so start and exit shapes
        // remain if the packs bring none.
        chunkListBasic.removeIf([](const auto& chunk) { return !holdsElevator(*chunk); });
    } else {
        chunkListBasicBackup.clear();
        chunkListBasic.addAll(library->chunkListBasic2);
        chunkListBasic.addAll(library->chunkListBasicTemp);
    }
    if (gc->sessionDataBig->useCustomLevelChunks) {
        addChunksOfPacks(*this);
    }
}

const List<Shared<ChunkData>>& LoadLevel::GetChunkListStreaming() const {
    return chunkListBasic;
}

const List<Shared<ChunkData>>& LoadLevel::GetChunkListStreamingBackup() const {
    return chunkListBasicBackup;
}

}  // namespace gorvanth
