/*
 * Supplies SetNewControl through the NOT_BUILT macro, called with no argument.
 */
#include "input/touch/new_control_pannel.h"

namespace gorvanth {

void NewControlPannel::SetNewControl(bool isNew) NOT_BUILT()

}  // namespace gorvanth
