/*
 * Defines the "Bed" template, which sets only the long shape.
 */
#include "world/objects/furniture/bed.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bed> kBed("Bed", {.shape = kLongShape});

}  // namespace
}  // namespace gorvanth
