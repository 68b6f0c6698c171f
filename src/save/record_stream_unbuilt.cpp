/*
 * Defines both record stream functions through NOT_BUILT; linking record_stream_write.cpp too
 * would define writeRecordStream twice.
 */
#include "save/record_stream.h"

namespace gorvanth {

std::string writeRecordStream(const Shared<Record>& root) NOT_BUILT({})

Shared<Record> readRecordStream(std::string_view bytes) NOT_BUILT({})

}  // namespace gorvanth
