/*
 * Gives a group of StatusEffects methods, covering arrest, enslaving, the mech and supercop
 * changes and the zombie switch, a body that is nothing but the NOT_BUILT macro, so these
 * definitions hold no game logic and read or write no agent state themselves.
 */
#include "effects/status_effects.h"

namespace gorvanth {

// The macro stands where the function body would, with no semicolon after it. Its argument follows
// the return type: the void methods pass nothing, and those returning Routine pass an empty brace
// pair. Changing a method from one return type to the other means changing that argument too.
void StatusEffects::StartArrest(Ref<Agent> chosenAgent) NOT_BUILT()

    Routine StatusEffects::Arrest() NOT_BUILT({})

        void StatusEffects::StartEnslave(Ref<Agent> chosenAgent) NOT_BUILT()

            Routine StatusEffects::Enslave() NOT_BUILT({})

                void StatusEffects::MechTransformStart(Ref<Agent> chosenMech) NOT_BUILT()

                    void StatusEffects::MechTransform(Ref<Agent> chosenMech) NOT_BUILT()

                        Routine StatusEffects::MechTransform2(float myAngle) NOT_BUILT({})

                            void StatusEffects::MechTransformBackStart(bool isDead) NOT_BUILT()

                                void StatusEffects::MechTransformBack(bool isDead) NOT_BUILT()

                                    Routine StatusEffects::MechTransformBack2(Ref<Agent> pilot, float myAngle,
                                                                              Ref<Agent> mechEmpty, float mechHealth,
                                                                              float agentHealth) NOT_BUILT({})

                                        void StatusEffects::SupercopTransformStart() NOT_BUILT()

                                            void StatusEffects::SupercopTransform() NOT_BUILT()

                                                Routine StatusEffects::SupercopTransform2(float myAngle) NOT_BUILT({})

                                                    void StatusEffects::ZombieSwitchStart(Ref<Agent> chosenAgent)
                                                        NOT_BUILT()

                                                            void StatusEffects::ZombieSwitch(Ref<Agent> chosenAgent)
                                                                NOT_BUILT()

}  // namespace gorvanth
