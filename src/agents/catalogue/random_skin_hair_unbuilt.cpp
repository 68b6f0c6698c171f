/*
 * Defines fillSkinHair through the NOT_BUILT macro, with no lists here.
 */
#include "agents/catalogue/random_skin_hair.h"

namespace gorvanth {

void RandomSkinHair::fillSkinHair() NOT_BUILT()

}  // namespace gorvanth
