#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Shows how much money a player has: a coin and the count beside it.
class MoneySlot : public Component {
public:
    void onCreate() override;

    Ref<Node> go;
    Shared<InvItem> item;
    Ref<Agent> agent;
    Ref<InvDatabase> database;
    Ref<InvInterface> invInterface;
    Ref<Image> itemImage;
    Ref<Label> moneyText;
    /// Not a count anyone has, so that the first update writes.
    int previousMoneyCount = 99999;

    void RealStart();
    void RealStartB();
    void LateUpdateMoneySlot();
};

}  // namespace gorvanth
