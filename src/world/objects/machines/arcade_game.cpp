#include "world/objects/machines/arcade_game.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ArcadeGame> kArcadeGame("ArcadeGame", {.animator = true});

}  // namespace
}  // namespace gorvanth
