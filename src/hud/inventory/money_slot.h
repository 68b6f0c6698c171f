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

/// Gives a counter that was laid out without its two parts plain ones: on the left the icon of that name among the
/// "Icon" sprites, named `<part>Icon`, and beside it the count, `<part>Text`. The nugget counter is made the same way.
void layOutCounter(Ref<Node> counter, std::string_view part, std::string_view icon);

}  // namespace gorvanth
