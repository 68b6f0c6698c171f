#include "agents/agent.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

Agent::Agent() = default;

Agent::~Agent() = default;




















}  // namespace gorvanth
