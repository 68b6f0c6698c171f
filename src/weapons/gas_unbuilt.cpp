/*
 * Defines every method of Gas through the NOT_BUILT macro, with no gassing logic of its own. No
 * definition has braces, so the macro has to supply the whole body, and its argument is the one
 * thing that varies. Methods that return a value pass what to give back, and most void ones pass
 * nothing. gasEffect returns a reference, so its value must outlive the call and cannot be a plain
 * {} like the one used for the position.
 */
#include "weapons/gas.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// The override hides the base version, so the base call is handed to the macro here; the other
// life cycle overrides pass no such call.
void Gas::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

    void Gas::onStart() NOT_BUILT()

        void Gas::onEnable() NOT_BUILT()

            void Gas::onDisable() NOT_BUILT()

                void Gas::DoEnable() NOT_BUILT()

                    void Gas::RecycleAwakeClient() NOT_BUILT()

                        void Gas::SetParticles() NOT_BUILT()

                            void Gas::UpdateGas() NOT_BUILT()

                                void Gas::LateUpdateGas() NOT_BUILT()

                                    void Gas::StopGas() NOT_BUILT()

                                        Routine Gas::ParticlesFaded() NOT_BUILT({})

                                            bool Gas::destroying() const NOT_BUILT(false)

                                                void Gas::setDestroying(bool value) NOT_BUILT()

                                                    bool Gas::particlesFading() const NOT_BUILT(false)

                                                        void Gas::setParticlesFading(bool value) NOT_BUILT()

                                                            Vec3 Gas::gasParticlesPosition() const
    NOT_BUILT({})

        void Gas::setGasParticlesPosition(Vec3 value) NOT_BUILT()

            const std::string& Gas::gasEffect() const NOT_BUILT(unbuiltValue<std::string>())

                void Gas::setGasEffect(std::string value) NOT_BUILT()

                    void Gas::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

                        void Gas::onTriggerExit(Ref<Collider> other) NOT_BUILT()

                            void Gas::EnterRange(Ref<Node> myObject) NOT_BUILT()

                                void Gas::CheckPlayerInGas() NOT_BUILT()

                                    void Gas::GasAgent(Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
