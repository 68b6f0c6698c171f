/*
 * Defines fillAgentItems through the NOT_BUILT macro, with no list data here.
 */
#include "agents/catalogue/random_agent_items.h"

namespace gorvanth {

void RandomAgentItems::fillAgentItems() NOT_BUILT()

}  // namespace gorvanth
