#include "world/objects/furniture/sign.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Sign> kSign("Sign");

}  // namespace
}  // namespace gorvanth
