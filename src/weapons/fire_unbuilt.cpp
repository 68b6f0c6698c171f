/*
 * Defines the public methods of Fire through the NOT_BUILT macro, with no body written out for any
 * of them. The macro's argument is a base class call, false, 0, {} or nothing, in keeping with
 * each return type. fire.cpp defines the same methods, so a program can link one of the two sets
 * but not both. The private helpers need no definition beside these, as nothing here calls them. A
 * signature changed in the header has to be changed in this set as well.
 */
#include "weapons/fire.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// onCreate here and DestroyMe further down are the two that hand the macro a call. Both name
// PlayfieldObject, as the plain name would lead back to Fire's own override.
void Fire::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

    void Fire::onStart() NOT_BUILT()

        void Fire::onEnable() NOT_BUILT()

            void Fire::onDisable() NOT_BUILT()

                void Fire::DoEnable() NOT_BUILT()

                    void Fire::RecycleAwakeClient() NOT_BUILT()

                        void Fire::SetParticlesAndLight() NOT_BUILT()

                            Routine Fire::SetBurningObject() NOT_BUILT({})

                                void Fire::DetermineBurningObjectType() NOT_BUILT()

                                    void Fire::UpdateFire() NOT_BUILT()

                                        void Fire::DestroyMe(bool reset) NOT_BUILT(PlayfieldObject::DestroyMe(reset))

                                            Routine Fire::ParticlesFaded() NOT_BUILT({})

                                                std::uint32_t Fire::burningObjectID() const NOT_BUILT({})

                                                    void Fire::setBurningObjectID(std::uint32_t value) NOT_BUILT()

                                                        bool Fire::destroying() const NOT_BUILT(false)

                                                            void Fire::setDestroying(bool value) NOT_BUILT()

                                                                int Fire::timesDamaged() const NOT_BUILT(0)

                                                                    void Fire::setTimesDamaged(int value) NOT_BUILT()

                                                                        Vec3 Fire::fireParticlesPosition() const
    NOT_BUILT({})

        void Fire::setFireParticlesPosition(Vec3 value) NOT_BUILT()

            void Fire::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

                void Fire::AddTimesDamaged(Ref<Agent> myAgent, int myTimesDamaged) NOT_BUILT()

                    Routine Fire::DoOwnChecks() NOT_BUILT({})

                        Routine Fire::FireSpread() NOT_BUILT({})

                            bool Fire::SpreadFireIfPossible(Vec2 pos) NOT_BUILT(false)

                                void Fire::FireSpreadOil() NOT_BUILT()

                                    Ref<Agent> Fire::SpawnObjectAgent(bool isWallFire) NOT_BUILT({})

}  // namespace gorvanth
