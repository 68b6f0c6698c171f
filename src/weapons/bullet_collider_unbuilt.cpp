/*
 * Defines four of the collider's methods through the `NOT_BUILT` macro, with no logic written out
 * here.
 */
#include "weapons/bullet_collider.h"

namespace gorvanth {

void BulletCollider::onCreate() NOT_BUILT()

    void BulletCollider::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

        void BulletCollider::onTriggerStay(Ref<Collider> other) NOT_BUILT()

            void BulletCollider::CollideWithWall(Ref<Collider> other) NOT_BUILT()

}  // namespace gorvanth
