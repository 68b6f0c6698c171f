// The one stream format of every saved record: the game's own files and the cloud copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The bytes of one record with everything it refers to.
std::string writeRecordStream(const Shared<Record>& root);
/// The record that the bytes hold; throws on a damaged or unexpected stream.
Shared<Record> readRecordStream(std::string_view bytes);
/// Throws as `readRecordStream` would on the same bytes, without keeping the records that the read would give.
void checkRecordStream(std::string_view bytes);

// A stream whose one object is a text, or nothing.
std::string writeTextStream(const std::optional<std::string>& text);
std::optional<std::string> readTextStream(std::string_view bytes);

}  // namespace gorvanth
