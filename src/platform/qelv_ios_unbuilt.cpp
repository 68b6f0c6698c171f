/*
 * Gives QELV_IOS::Instance() a NOT_BUILT body in place of a search.
 */
#include "platform/qelv_ios.h"

namespace gorvanth {

Ref<QELV_IOS> QELV_IOS::Instance() NOT_BUILT({})

}  // namespace gorvanth
