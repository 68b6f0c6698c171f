/*
 * Defines the "Bars" template, tile-shaped and placed on the ItemsPassObject layer.
 */
#include "world/objects/furniture/bars.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bars> kBars("Bars", {.shape = kTileShape, .layer = Layer::ItemsPassObject});

}  // namespace
}  // namespace gorvanth
