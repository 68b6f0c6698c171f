/*
 * Defines the four StartingPoint methods through NOT_BUILT; a program can link only one definition
 * of each.
 */
#include "level/starting_point.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void StartingPoint::onCreate() NOT_BUILT(ObjectReal::onCreate())

void StartingPoint::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void StartingPoint::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

void StartingPoint::SetVars() NOT_BUILT()

}  // namespace gorvanth
