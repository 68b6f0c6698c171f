#pragma once

#include <initializer_list>

#include "core/enums.h"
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
    /// Whether the bullet meets what its trigger touched: a wall, save for a ghost blaster's shot, or, for the leaf
    /// blower's blast only, an object's sprite, whose object then stops it if `StopsLeafBlower`. The front of a wall
    /// that stands above the bullet stops only the kinds named; the others fly on.
    static bool Meets(const Bullet& bullet, const Node& wall, std::initializer_list<bulletStatus> stoppedByFronts);

    Ref<Bullet> myBullet;
};

}  // namespace gorvanth
