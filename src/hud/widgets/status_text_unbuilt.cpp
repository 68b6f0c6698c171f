/*
 * Defines StatusText's activation and release methods through the NOT_BUILT macro.
 */
#include "hud/widgets/status_text.h"

namespace gorvanth {

void StatusText::FakeSetActive() NOT_BUILT()

void StatusText::FakeSetInactive() NOT_BUILT()

void StatusText::DestroyMe() NOT_BUILT()

}  // namespace gorvanth
