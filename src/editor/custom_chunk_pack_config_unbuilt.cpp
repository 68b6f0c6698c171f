/*
 * Defines the chunk pack lookup through NOT_BUILT, with {} as its argument.
 */
#include "editor/custom_chunk_pack_config.h"

namespace gorvanth {

Shared<CustomChunkPackConfig> CustomChunkPackConfig::Try2GetConfig(std::string_view fileName) NOT_BUILT({})

}  // namespace gorvanth
