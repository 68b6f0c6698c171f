/*
 * Defines MailingList::SignUp through the NOT_BUILT macro, with no request code.
 */
#include "menus/screens/mailing_list.h"

namespace gorvanth {

void MailingList::SignUp() NOT_BUILT()

}  // namespace gorvanth
