/*
 * Defines five channel tests and the unregistering exit through NOT_BUILT. The session file
 * defines the same members, so one program links only one of the two.
 */
#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {

bool QuornelQELVSDK::isqelv() NOT_BUILT(false)

bool QuornelQELVSDK::isqelv_ios() NOT_BUILT(false)

bool QuornelQELVSDK::ismorvattegame() NOT_BUILT(false)

bool QuornelQELVSDK::is7152kasto() NOT_BUILT(false)

bool QuornelQELVSDK::isskelgin() NOT_BUILT(false)

void QuornelQELVSDK::QuitGameNeedUnregister() NOT_BUILT()

}  // namespace gorvanth
