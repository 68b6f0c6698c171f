/*
 * Defines TargetObject through NOT_BUILT with false, the value that elsewhere means the target is
 * not valid.
 */
#include "agents/interactions/playfield_object_interactions.h"

namespace gorvanth {

bool PlayfieldObjectInteractions::TargetObject(Ref<PlayfieldObject> playfieldObject, Ref<Agent> interactingAgent,
                                               Ref<PlayfieldObject> otherObject, std::string combineType)
    NOT_BUILT(false)

}  // namespace gorvanth
