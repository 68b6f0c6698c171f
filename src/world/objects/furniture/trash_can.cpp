/*
 * Defines the template of the trash can, with an inventory and an extra collider.
 */
#include "world/objects/furniture/trash_can.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<TrashCan> kTrashCan("TrashCan", {.inventory = true, .extraCollider = true});

}  // namespace
}  // namespace gorvanth
