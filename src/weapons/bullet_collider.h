#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The small trigger with which a bullet meets walls, doors, windows and the fronts of objects.
class BulletCollider : public Component {
public:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void CollideWithWall(Ref<Collider> other);
    /// A closed door, an unbroken window, or anything else that blocks the view.
    static bool StopsLeafBlower(const ObjectReal& object);

    Ref<Bullet> myBullet;
};

}  // namespace gorvanth
