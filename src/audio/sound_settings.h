// The fixed row of settings behind each sound name: which clip plays, at what pitch and volume, flat or positional,
// looping or not, how far it carries, who else hears it and what follows it.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace gorvanth {

/// A positional sound carries this far, in world units, unless its row says otherwise.
constexpr int kDefaultMaxDistance = 25;

struct SoundSettings {
    /// One is chosen at each request; none plays the requested name.
    List<std::string> realClipNames;
    // Drawn evenly from the closed range at each request.
    float pitchLow = 1;
    float pitchHigh = 1;
    float volumeLow = 1;
    float volumeHigh = 1;

    bool twoDSound = false;
    bool noSlowdown = false;
    bool looping = false;
    bool stopOnDeath = false;
    int maxDistance = kDefaultMaxDistance;
    float delayBeforeOthersCanPlay = 0;  ///< seconds
    std::string playOnEnd;
    std::string playOnStop;
    bool musicEffect = false;
    bool networked = false;
    bool cancelSameSound = false;
};

/// The row of a name, matched exactly; any other name gets the default row.
const SoundSettings& soundSettingsOf(std::string_view clipName);
/// The names that have rows of their own.
List<std::string> soundsWithSettings();

}  // namespace gorvanth
