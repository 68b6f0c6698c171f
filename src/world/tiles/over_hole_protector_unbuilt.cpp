/*
 * Defines EnterRange and ExitRange through NOT_BUILT, with no argument given.
 */
#include "world/tiles/over_hole_protector.h"

namespace gorvanth {

void OverHoleProtector::EnterRange(Ref<Node> myObject) NOT_BUILT()

    void OverHoleProtector::ExitRange(Ref<Node> myObject) NOT_BUILT()

}  // namespace gorvanth
