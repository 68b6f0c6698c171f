#include "platform/qelv_config.h"

namespace gorvanth {

std::string QelvConfig::UserId() {
    return userId;
}

void QelvConfig::setUserId(std::string id) {
    userId = std::move(id);
}

}  // namespace gorvanth
