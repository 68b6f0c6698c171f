#include "world/objects/furniture/billboard.h"

#include "world/objects/furniture/tree.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Billboard> kBillboard("Billboard",
                                           {.shape = kLongShape, .layer = Layer::Wall, .extras = addTreeWall});

}  // namespace
}  // namespace gorvanth
