/*
 * Defines fillAgents through the NOT_BUILT macro, without the population table.
 */
#include "agents/catalogue/random_agents.h"

namespace gorvanth {

void RandomAgents::fillAgents() NOT_BUILT()

}  // namespace gorvanth
