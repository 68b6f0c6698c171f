#include "world/objects/furniture/pool_table.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PoolTable> kPoolTable("PoolTable", {.shape = kWideShape});

}  // namespace
}  // namespace gorvanth
