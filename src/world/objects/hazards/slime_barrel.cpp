#include "world/objects/hazards/slime_barrel.h"

#include "engine/scene/scene.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// The puddle that the barrel spills, lying in wait beneath it.
void addSlimePuddle(const ObjectParts& parts) {
    const Ref<Node> puddle = parts.root->addChild("SlimePuddle");
    engine::Template::named("SlimePuddle").buildInto(puddle);
    puddle->setActive(false);
}

const ObjectTemplate<SlimeBarrel> kSlimeBarrel("SlimeBarrel", {.extras = addSlimePuddle});

}  // namespace
}  // namespace gorvanth
