/*
 * Defines InitSize through the NOT_BUILT macro, with no scaling logic here.
 */
#include "input/touch/mobile_concroller_scaler.h"

namespace gorvanth {

void MobileConcrollerScaler::InitSize(bool initial) NOT_BUILT()

}  // namespace gorvanth
