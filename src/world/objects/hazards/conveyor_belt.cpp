#include "world/objects/hazards/conveyor_belt.h"

#include "core/consts.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "net/object_mult_generic.h"

namespace gorvanth {
namespace {

/// A run of belt: the trigger box that the spawner sizes to the run, and the no-walk zone at its far end that the
/// spawner fences off or switches off.
void buildConveyorBelt(Ref<Node> root) {
    root->tag = "ConveyorBelt";
    root->setLayer(Layer::Terrain);
    addBoxTrigger(root, {kTileSize, kTileSize});
    const Ref<Node> zone = root->addChild("BeltNoWalkZone");
    zone->setLayer(Layer::NoWalkZone);
    addSolidBox(zone, {kTileSize, kTileSize});
    zone->add<PathArea>()->blocking = PathBlocking::Always;
    root->add<ObjectMultGeneric>();
    root->add<ConveyorBelt>();
}

const Template kConveyorBelt("ConveyorBelt", buildConveyorBelt);

}  // namespace
}  // namespace gorvanth
