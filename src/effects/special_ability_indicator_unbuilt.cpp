/*
 * Defines three of SpecialAbilityIndicator's methods through the NOT_BUILT macro, which stands in
 * the place of each body.
 */
#include "effects/special_ability_indicator.h"

namespace gorvanth {

void SpecialAbilityIndicator::onCreate() NOT_BUILT()

    void SpecialAbilityIndicator::ShowIndicator(Ref<PlayfieldObject> myObject, std::string indicatorType,
                                                std::string extraInfo) NOT_BUILT()

        void SpecialAbilityIndicator::Revert() NOT_BUILT()

}  // namespace gorvanth
