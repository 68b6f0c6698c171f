#include "hud/widgets/auto_destroy_after_disable.h"

namespace gorvanth {
namespace {

constexpr float kLifetime = 2;  ///< seconds after it is enabled

}  // namespace

void AutoDestroyAfterDisable::onEnable() {
    destroy(node(), kLifetime);
}

}  // namespace gorvanth
