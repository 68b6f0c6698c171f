/*
 * Defines the BulletHitbox members through the NOT_BUILT macro, which supplies the rest of each
 * definition after its signature. The functions that return bool hand it false, and the void ones
 * hand it nothing.
 */
#include "weapons/bullet_hitbox.h"

namespace gorvanth {

// No semicolon follows the macro here or below, so its expansion has to complete the definition by
// itself. A signature changed from void to bool would also need a value between the brackets.
void BulletHitbox::onCreate() NOT_BUILT()

    void BulletHitbox::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

        void BulletHitbox::onTriggerStay(Ref<Collider> other) NOT_BUILT()

            void BulletHitbox::HitObject(Ref<Node> hitObject, bool fromClient) NOT_BUILT()

                void BulletHitbox::HitAftermath(Ref<Agent> agent, int bulletPlayerNum, bool bulletLocalPlayer,
                                                bool fromClient) NOT_BUILT()

                    void BulletHitbox::CollideWithWall(Ref<Collider> other) NOT_BUILT()

                        bool BulletHitbox::HasLOSBullet(Ref<PlayfieldObject> playfieldObject) NOT_BUILT(false)

                            bool BulletHitbox::CanCauseFire() NOT_BUILT(false)

                                void BulletHitbox::PutOutFire(Ref<Fire> myFire, bool bulletLocalPlayer) NOT_BUILT()

                                    bool BulletHitbox::ObjectListContains(Ref<Node> hitObject) NOT_BUILT(false)

                                        void BulletHitbox::DestroyBullet(Ref<Node> hitObject) NOT_BUILT()

                                            void BulletHitbox::FakeHit(Ref<Node> hitObject) NOT_BUILT()

}  // namespace gorvanth
