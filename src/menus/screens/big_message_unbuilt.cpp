/*
 * Defines BigMessage's two start methods through NOT_BUILT() in place of bodies.
 */
#include "menus/screens/big_message.h"

namespace gorvanth {

void BigMessage::RealStart() NOT_BUILT()

void BigMessage::RealStartB() NOT_BUILT()

}  // namespace gorvanth
