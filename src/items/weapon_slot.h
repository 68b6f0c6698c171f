#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A plain HUD slot of the weapon in hand and its count, which keeps itself up to date every frame.
class WeaponSlot : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    Routine itemCountFlash();

    Shared<InvItem> item;
    Ref<Agent> agent;
    Ref<InvDatabase> database;
    Ref<InvInterface> invInterface;
    Ref<Image> itemImage;
    Ref<Label> countText;
    int previousCount = 0;
};

}  // namespace gorvanth
