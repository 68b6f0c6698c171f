#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Sits on a child collider of a world object and passes its contacts on to the object.
class ObjectColliderChild : public Component {
public:
    Ref<ObjectReal> myObjectReal;

    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}  // namespace gorvanth
