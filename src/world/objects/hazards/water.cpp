#include "world/objects/hazards/water.h"

#include "core/consts.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "net/object_mult_generic.h"

namespace gorvanth {
namespace {

/// A lake: the trigger box that who wades in is told about, and a no-walk zone that the spawner switches off.
void buildWater(Ref<Node> root) {
    root->tag = "Water";
    root->setLayer(Layer::Terrain);
    addBoxTrigger(root, {kTileSize, kTileSize});
    root->add<PathArea>();
    const Ref<Node> zone = root->addChild("WaterNoWalkZone");
    zone->setLayer(Layer::NoWalkZone);
    addSolidBox(zone, {kTileSize, kTileSize});
    zone->add<PathArea>()->blocking = PathBlocking::Always;
    root->add<ObjectMultGeneric>();
    root->add<Water>();
}

const Template kWater("Water", buildWater);

}  // namespace
}  // namespace gorvanth
