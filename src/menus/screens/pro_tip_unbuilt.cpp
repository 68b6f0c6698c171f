/*
 * Defines seven ProTip methods through the NOT_BUILT macro; only text(), which returns a value,
 * hands it an argument.
 */
#include "menus/screens/pro_tip.h"

namespace gorvanth {

std::string ProTip::text() const NOT_BUILT({})

void ProTip::setText(std::string headline) NOT_BUILT()

void ProTip::SetActualText() NOT_BUILT()

void ProTip::IncreaseLoadAmount() NOT_BUILT()

void ProTip::ClearProTip() NOT_BUILT()

void ProTip::SetProTipEscText() NOT_BUILT()

void ProTip::SetupEscText() NOT_BUILT()


}  // namespace gorvanth
