/*
 * Gives both SpreadPoisonStart overloads and SpreadPoisonWait of Water their bodies through
 * NOT_BUILT, without arguments.
 */
#include "world/objects/hazards/water.h"

namespace gorvanth {

void Water::SpreadPoisonStart(Shared<InvItem> item, bool doClean, Ref<Agent> myCauserAgent) NOT_BUILT()

void Water::SpreadPoisonStart(std::string statusEffect) NOT_BUILT()

void Water::SpreadPoisonWait(std::string statusEffect) NOT_BUILT()

}  // namespace gorvanth
