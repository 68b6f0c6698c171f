#include "agents/agent.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

Agent::Agent() = default;

Agent::~Agent() = default;

















                                                                void Agent::ExitLevelNPC() NOT_BUILT()






                                    void Agent::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                                     Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject)
                                NOT_BUILT(PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent,
                                                                        extraObject))



}  // namespace gorvanth
