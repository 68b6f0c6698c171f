/*
 * Registers the shelf's template: east-west sprite, wide shape and an inventory.
 */
#include "world/objects/furniture/shelf.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Shelf> kShelf("Shelf", {.sprite = "ShelfEW", .shape = kWideShape, .inventory = true});

}  // namespace
}  // namespace gorvanth
