#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The trigger on an item's picture, which meets other items and world objects. Its clips call the operations.
class ItemHitbox : public Component {
public:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onAnimationEvent(std::string_view event) override;
    void SetRandomWreckage();
    void SetRandomWreckageFinal();
    void StopAnim();
    void TurnOffAnimator();
    void DestroyMe();

    Ref<Item> item;
    List<Ref<Node>> objectList;  ///< already touched
    Ref<Animator> animator;

private:
    void meetItem(const Ref<Node>& otherNode);
    void meetObjectSprite(const Ref<Node>& otherNode);
    static void passThrowerOn(const Ref<Item>& mine, const Ref<Item>& other);
};

}  // namespace gorvanth
