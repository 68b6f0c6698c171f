#include "world/objects/hazards/security_bot.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SecurityBot> kSecurityBot("SecurityBot", {.moves = true, .itemCollider = true});

}  // namespace
}  // namespace gorvanth
