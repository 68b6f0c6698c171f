/*
 * Defines three of the credits list's methods through NOT_BUILT, with GetCreditsList passing it
 * {}.
 */
#include "menus/screens/credits_list.h"

namespace gorvanth {

void CreditsList::RealStart() NOT_BUILT()

void CreditsList::RealStartB() NOT_BUILT()

std::string CreditsList::GetCreditsList() const NOT_BUILT({})

}  // namespace gorvanth
