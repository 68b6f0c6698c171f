/*
 * Defines the template for WindowHelper objects: intangible, with a clear sprite, the tile shape
 * and no collider.
 */
#include "world/objects/furniture/window_helper.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<WindowHelper> kWindowHelper(
    "WindowHelper", {.sprite = "Clear", .shape = kTileShape, .collider = ObjectCollider::None, .tangible = false});

}  // namespace
}  // namespace gorvanth
