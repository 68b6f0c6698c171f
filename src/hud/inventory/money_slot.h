#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Shows how much money a player has.
class MoneySlot : public Component {
public:
    Ref<Node> go;
    Ref<Agent> agent;

    void RealStart();
    void RealStartB();
    void LateUpdateMoneySlot();
};

}  // namespace gorvanth
