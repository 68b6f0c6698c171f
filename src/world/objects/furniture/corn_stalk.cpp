#include "world/objects/furniture/corn_stalk.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<CornStalk> kCornStalk("CornStalk");

}  // namespace
}  // namespace gorvanth
