/*
 * Gives the altar's offering handler its definition through the NOT_BUILT macro.
 */
#include "world/objects/machines/altar.h"

namespace gorvanth {

void Altar::ChoseOffering(Ref<Agent> causerAgent, Ref<PlayfieldObject> offeredObject) NOT_BUILT()

}  // namespace gorvanth
