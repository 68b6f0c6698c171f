/*
 * Gives three of the path streaming methods their bodies through the NOT_BUILT macro.
 */
#include "level/streaming/path_streaming.h"

namespace gorvanth {

void PathStreaming::onStart() NOT_BUILT()

void PathStreaming::SetAstarGraphs(bool isClient) NOT_BUILT()

void PathStreaming::UpdateGraph(int graphNum, Vec3 newPos) NOT_BUILT()

}  // namespace gorvanth
