#include "world/objects/furniture/table.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Table> kTable("Table");

}  // namespace
}  // namespace gorvanth
