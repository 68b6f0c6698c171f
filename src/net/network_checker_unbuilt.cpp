/*
 * Gives two of the checker's methods a body through NOT_BUILT(false).
 */
#include "net/network_checker.h"

namespace gorvanth {

bool NetworkChecker::IsNotInternet() NOT_BUILT(false)

bool NetworkChecker::CanContinue(bool tips) NOT_BUILT(false)

}  // namespace gorvanth
