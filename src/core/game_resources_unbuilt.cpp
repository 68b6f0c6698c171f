/*
 * Defines the GameResources members with a defaulted constructor and destructor, and leaves the
 * bodies of the remaining functions here to the NOT_BUILT macro.
 */
#include "core/game_resources.h"

namespace gorvanth {

GameResources::GameResources() = default;

GameResources::~GameResources() = default;

void GameResources::RealAwake() NOT_BUILT()

void GameResources::SetupDics() NOT_BUILT()

const List<const Sprite *> & GameResources::minimapImages() const NOT_BUILT(unbuiltValue<List<const Sprite *>>())

void GameResources::CopyMiniMapListToMobileVersion() NOT_BUILT()

void GameResources::CopyMiniMapListToOriginVersion() NOT_BUILT()

}  // namespace gorvanth
