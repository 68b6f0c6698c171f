#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The HUD picture and count of the equipped weapon, armor, head piece or special ability.
class EquippedItemSlot : public Component {
public:
    void onCreate() override;
    void RealStart();
    void RealStartB();
    Routine YieldUntilMultStart();
    void LateUpdateEquippedItemSlot();
    void MakeUsable();
    void MakeNotUsable();
    Routine itemCountFlash();

    Shared<InvItem> item;
    Ref<Agent> agent;
    Ref<InvDatabase> database;
    Ref<InvInterface> invInterface;
    Ref<Image> itemImage;
    Ref<Image> extraSlotImage;
    Ref<Label> countText;
    int previousCount = 0;
    std::string slotType;  ///< the name of the widget's node
    bool flashing = false;
    bool realStarted = false;

private:
    Shared<InvItem> shownItem() const;
    bool showsCount() const;
    void showRechargeCount(int count);
    void showPlainCount(int count);
};

}  // namespace gorvanth
