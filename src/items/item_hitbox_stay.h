#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The trigger on an item's picture that agents standing on it set off.
class ItemHitboxStay : public Component {
public:
    void onCreate() override;
    void onTriggerStay(Ref<Collider> other) override;

    Ref<Item> item;
    List<Ref<Node>> objectList;  ///< already touched
    Ref<Animator> animator;
};

}  // namespace gorvanth
