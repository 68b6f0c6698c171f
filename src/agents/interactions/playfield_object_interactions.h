#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Orders that a player aims with the cursor, on behalf of a follower or an altar.
class PlayfieldObjectInteractions : public Record {
public:
    /// Whether `otherObject` is a valid target. With `combineType` "Combine" the order is also carried out.
    bool TargetObject(Ref<PlayfieldObject> playfieldObject, Ref<Agent> interactingAgent,
                      Ref<PlayfieldObject> otherObject, std::string combineType);
};

}  // namespace gorvanth
