#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The cash machine: loans, debts, item storage and the courier's deliveries.
class ATMMachine : public ObjectReal {
public:
    void EndDelivery(bool reallyEnded);
    /// The next recipient of the player's package, or none.
    Ref<Agent> FindDeliveryAgent(Ref<Agent> player, bool doTalk, bool brokenPackage);

    bool readyForDelivery() const;
    void setReadyForDelivery(bool value);

    bool destroyingItem = false;  ///< a click in the storage view destroys the item
};

}  // namespace gorvanth
