#include "world/objects/machines/ammo_dispenser.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AmmoDispenser> kAmmoDispenser("AmmoDispenser", {.animator = true});

}  // namespace
}  // namespace gorvanth
