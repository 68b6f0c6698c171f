/*
 * Gives the courier's delivery methods and the readyForDelivery pair their bodies through
 * NOT_BUILT, with a return value where needed.
 */
#include "world/objects/machines/atm_machine.h"

namespace gorvanth {

void ATMMachine::EndDelivery(bool reallyEnded) NOT_BUILT()

    Ref<Agent> ATMMachine::FindDeliveryAgent(Ref<Agent> player, bool doTalk, bool brokenPackage) NOT_BUILT({})

        bool ATMMachine::readyForDelivery() const NOT_BUILT(false)

            void ATMMachine::setReadyForDelivery(bool value) NOT_BUILT()

}  // namespace gorvanth
