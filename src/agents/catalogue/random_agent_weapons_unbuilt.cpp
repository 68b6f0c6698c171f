/*
 * Defines fillAgentWeapons through the NOT_BUILT macro, without the weapon table.
 */
#include "agents/catalogue/random_agent_weapons.h"

namespace gorvanth {

void RandomAgentWeapons::fillAgentWeapons() NOT_BUILT()

}  // namespace gorvanth
