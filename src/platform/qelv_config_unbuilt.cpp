/*
 * Gives eight of QelvConfig's methods a NOT_BUILT body under their usual signatures; it can't be
 * linked together with qelv_config.cpp, which defines the same ones.
 */
#include "platform/qelv_config.h"

namespace gorvanth {

std::uint64_t QelvConfig::IntUserID() NOT_BUILT({})

std::string QelvConfig::userNick() NOT_BUILT({})

void QelvConfig::setUserNick(std::string nick) NOT_BUILT()

std::string QelvConfig::lastUsedNick() NOT_BUILT({})

void QelvConfig::setLastUsedNick(std::string nick) NOT_BUILT()

std::string QelvConfig::lastUsedRoom() NOT_BUILT({})

void QelvConfig::setLastUsedRoom(std::string room) NOT_BUILT()

std::string QelvConfig::SafeName(std::string_view name) NOT_BUILT({})

}  // namespace gorvanth
