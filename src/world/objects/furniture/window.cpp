#include "world/objects/furniture/window.h"

#include "engine/scene/scene.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// A pane fills its gap in the wall line, and takes hits over the whole tile.
constexpr ObjectShape kWindowShape{{0.64f, 0.24f}, {}, {0.64f, 0.64f}, {}};

void addWindowHelper(const ObjectParts& parts) {
    engine::Template::named("WindowHelper").buildInto(parts.root->addChild("WindowHelper"));
}

const ObjectTemplate<Window> kWindow("Window", {.shape = kWindowShape,
                                                .layer = Layer::ItemsPassObject,
                                                .extras = addWindowHelper});

}  // namespace
}  // namespace gorvanth
