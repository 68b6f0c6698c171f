/*
 * Climbs at most two levels above the collider and returns the first object met, so the parent's
 * wins over the grandparent's.
 */
#include "world/objects/sprite_owner.h"

#include "world/objects/object_real.h"

namespace gorvanth {

Ref<ObjectReal> spriteOwner(const Ref<Node>& collider) {
    const Ref<Node> parent = collider->parent();
    if (!parent) {
        return {};
    }
    if (const Ref<ObjectReal> object = parent->get<ObjectReal>()) {
        return object;
    }
    return parent->parent() ? parent->parent()->get<ObjectReal>() : Ref<ObjectReal>();
}

}  // namespace gorvanth
