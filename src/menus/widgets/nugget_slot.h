#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Shows how many nuggets the player holds: a nugget and the count beside it.
class NuggetSlot : public Component {
public:
    Ref<InvInterface> invInterface;
    Ref<Image> itemImage;
    Ref<Label> nuggetText;
    /// Not a count anyone is likely to hold, so that the first update writes.
    int previousNuggetCount = 99999;

    void onCreate() override;
    void onUpdate() override;

    void RealStart();
    void UpdateNuggetText();
};

}  // namespace gorvanth
