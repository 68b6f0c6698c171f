// The stages of the level build that lie in files of their own, and the few questions that several of them ask.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// The stages of `loadStuff2`, in order
Routine layOutLevel(Ref<LoadLevel> level);
Routine placeChunkElements(Ref<LoadLevel> level);
Routine finishTileGrid(Ref<LoadLevel> level);

/// Paints the grid's walls and floors. A client does so only once the server has told it where the doors are.
void paintWallsAndFloors();

/// False while the title menu stands over an empty level.
bool gameInProgress();

/// Whether "MixedUpLevels" brings in something of another district. It draws only under that challenge.
bool mixedIn(int percent = 33);

/// Whether the hand-made level being played lists the feature.
bool hasLevelFeature(std::string_view feature);

/// Gives or takes a beard, on both the walking and the whole-body sprites.
void showFacialHair(AgentHitbox& body, bool shown);

/// The float just below one half, at which the level's first picture is framed.
inline constexpr float kOpeningZoom = 0.49999997F;

}  // namespace gorvanth
