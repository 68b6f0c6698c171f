/*
 * Defines the methods of Explosion through the NOT_BUILT macro, with no body written out for any
 * of them. What differs is the argument given to the macro: a base class call for onCreate, false
 * for the two bool tests, {} for the routines and nothing for the other void methods. Each
 * signature has to match its declaration in the header, or the definition doesn't compile.
 */
#include "weapons/explosion.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// The base call is qualified on purpose: a plain onCreate() inside Explosion would name this same
// method again and not the one in PlayfieldObject.
void Explosion::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

    void Explosion::onUpdate() NOT_BUILT()

        void Explosion::onFixedUpdate() NOT_BUILT()

            void Explosion::onLateUpdate() NOT_BUILT()

                void Explosion::DoEnable() NOT_BUILT()

                    void Explosion::SetupExplosion() NOT_BUILT()

                        void Explosion::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

                            void Explosion::onTriggerStay(Ref<Collider> other) NOT_BUILT()

                                void Explosion::ExplosionHit(Ref<Node> hitObject, bool fromClient) NOT_BUILT()

                                    void Explosion::FakeHit(Ref<Node> hitObject) NOT_BUILT()

                                        void Explosion::TileHit() NOT_BUILT()

                                            bool Explosion::HasLOSExplosion(Ref<Node> hitObject) NOT_BUILT(false)

                                                bool Explosion::HasLOSExplosion(Vec2 myPosition) NOT_BUILT(false)

                                                    void Explosion::SpawnNoiseIfNotSpawned() NOT_BUILT()

                                                        Routine Explosion::SpawnNoiseLate() NOT_BUILT({})

                                                            Routine Explosion::PlaySoundAfterTick() NOT_BUILT({})

                                                                Routine Explosion::SpawnFiresLate() NOT_BUILT({})

                                                                    Routine Explosion::SpillLiquidLate() NOT_BUILT({})

}  // namespace gorvanth
