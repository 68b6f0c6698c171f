/*
 * Defines CreateMatch and ListMatches through the NOT_BUILT macro, without statements of their
 * own.
 */
#include "net/network_manager_b.h"

namespace gorvanth {

void NetworkManagerB::CreateMatch(std::string matchName, std::string hostName, int matchSize,
    std::string matchPassword) NOT_BUILT()

void NetworkManagerB::ListMatches() NOT_BUILT()

}  // namespace gorvanth
