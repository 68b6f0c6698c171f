#include "world/objects/furniture/desk.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Desk> kDesk("Desk", {.shape = kWideShape});

}  // namespace
}  // namespace gorvanth
