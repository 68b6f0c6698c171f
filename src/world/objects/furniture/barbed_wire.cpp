/*
 * Declares the "BarbedWire" template, tile-shaped and on the ItemsPassObject layer instead of the
 * default.
 */
#include "world/objects/furniture/barbed_wire.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<BarbedWire> kBarbedWire("BarbedWire", {.shape = kTileShape, .layer = Layer::ItemsPassObject});

}  // namespace
}  // namespace gorvanth
