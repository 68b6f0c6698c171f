/*
 * Looks up a graphic's rectangle component anew on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_node.h"

namespace gorvanth::engine {

Ref<RectNode> Graphic::rectNode() const {
    return get<RectNode>();
}

}  // namespace gorvanth::engine
