/*
 * Defines BigImage's two start methods through NOT_BUILT() in place of bodies.
 */
#include "menus/screens/big_image.h"

namespace gorvanth {

void BigImage::RealStart() NOT_BUILT()

void BigImage::RealStartB() NOT_BUILT()

}  // namespace gorvanth
