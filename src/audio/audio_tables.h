// The names of the sound effect clips and of the music tracks, in the order in which the scene supplies their clips.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace gorvanth {

/// 396 names; a clip's number on the wire is its place here.
std::span<const std::string_view> clipTable();
/// 24 names.
std::span<const std::string_view> musicTrackTable();
/// The sound files that stand in for the clips, in the order they are asked for: not quite the clip table.
List<std::string> soundFileNames();

}  // namespace gorvanth
