#include "world/objects/furniture/table_big.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<TableBig> kTableBig("TableBig", {.shape = kHugeShape});

}  // namespace
}  // namespace gorvanth
