/*
 * Gives the bullet's methods their bodies through the NOT_BUILT macro, with no travel, hit or
 * stopping logic written out here. What goes in the macro's brackets depends on the method: four
 * overrides hand it the PlayfieldObject call of the same name, methods that return a Routine or a
 * Vec2 hand it an empty value, and the remaining void methods hand it nothing.
 */
#include "engine/physics/physics.h"
#include "weapons/bullet.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// The base class call travels as the macro's argument, not as a statement of its own. DestroyMe
// does the same and passes its reset flag along unchanged.
void Bullet::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

    void Bullet::onFixedUpdate() NOT_BUILT()

        void Bullet::RealAwake() NOT_BUILT()

            void Bullet::TempAwake() NOT_BUILT()

                Routine Bullet::TempAwake2() NOT_BUILT({})

                    void Bullet::DoEnable() NOT_BUILT()

                        void Bullet::FakeSetActive() NOT_BUILT(PlayfieldObject::FakeSetActive())

                            void Bullet::FakeSetInactive() NOT_BUILT(PlayfieldObject::FakeSetInactive())

                                void Bullet::SetupBullet() NOT_BUILT()

                                    void Bullet::DestroyMe(bool reset) NOT_BUILT(PlayfieldObject::DestroyMe(reset))

                                        void Bullet::FakeDestroyMe() NOT_BUILT()

                                            Routine Bullet::FakeDestroyMe2() NOT_BUILT({})

                                                Routine Bullet::StopBulletInTime(float stopInTime) NOT_BUILT({})

                                                    void Bullet::travelForward() NOT_BUILT()

                                                        void Bullet::LateUpdateBullet() NOT_BUILT()

                                                            void Bullet::FloorChecks() NOT_BUILT()

                                                                Routine
    Bullet::FloorChecks2() NOT_BUILT({})

        void Bullet::BulletHitEffect(Ref<Node> hitObject) NOT_BUILT()

            Vec2 Bullet::FindStoppingPoint() NOT_BUILT({})

                Vec2 Bullet::FindParticleStoppingPoint() NOT_BUILT({})

                    void Bullet::RayHit(Ref<PlayfieldObject> target) NOT_BUILT()

}  // namespace gorvanth
