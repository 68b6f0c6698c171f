#include "effects/status_effects.h"

namespace gorvanth {

bool StatusEffects::hasSpecialAbility(std::string_view specialAbilityName) const NOT_BUILT(false)

    void StatusEffects::GiveSpecialAbility(std::string abilityName) NOT_BUILT()

        void StatusEffects::RechargeSpecialAbility(std::string abilityName) NOT_BUILT()

            Routine StatusEffects::RechargeSpecialAbility2() NOT_BUILT({})

                bool StatusEffects::CanRecharge() NOT_BUILT(false)

                    void StatusEffects::RechargeSpecialAbilityImmediate() NOT_BUILT()

                        Routine
    StatusEffects::RechargedWerewolfNPC() NOT_BUILT({})

        void StatusEffects::RechargeRechargeable() NOT_BUILT()

            void StatusEffects::UseQuickEscapeTeleporter(bool isEndOfFrame) NOT_BUILT()

                void StatusEffects::PressedSpecialAbility() NOT_BUILT()

                    void StatusEffects::HeldSpecialAbility() NOT_BUILT()

                        void StatusEffects::ReleasedSpecialAbility() NOT_BUILT()

                            void StatusEffects::PressedMechTransform() NOT_BUILT()

                                Ref<PlayfieldObject> StatusEffects::FindSpecialAbilityObject() NOT_BUILT({})

                                    Ref<Agent> StatusEffects::CanSpecialAttack(bool doAttack) NOT_BUILT({})

                                        bool StatusEffects::CanShowSpecialAbilityIndicator() NOT_BUILT(false)

                                            void StatusEffects::SpecialAbilityInterfaceCheck() NOT_BUILT()

                                                Routine StatusEffects::SpecialAbilityInterfaceCheck2() NOT_BUILT({})

                                                    void StatusEffects::StartBiting(Ref<Agent> chosenAgent) NOT_BUILT()

                                                        Routine
    StatusEffects::Bite(Ref<Agent> chosenAgent) NOT_BUILT({})

        void StatusEffects::StopBiting(Ref<Agent> chosenAgent) NOT_BUILT()

            void StatusEffects::StartCannibalizing(Ref<Agent> chosenAgent) NOT_BUILT()

                Routine StatusEffects::Cannibalize(Ref<Agent> chosenAgent) NOT_BUILT({})

                    void StatusEffects::StopCannibalizing(Ref<Agent> chosenAgent, bool doGibs) NOT_BUILT()

                        Routine StatusEffects::Joke() NOT_BUILT({})

                            void StatusEffects::Toss(Ref<ObjectReal> chosenObject) NOT_BUILT()

                                Routine StatusEffects::ReEnableTossItemParticles(Shared<InvItem> tossItem) NOT_BUILT({})

                                    void StatusEffects::Stomp() NOT_BUILT()

                                        Routine StatusEffects::Stomp2() NOT_BUILT({})

                                            void StatusEffects::StartArrest(Ref<Agent> chosenAgent) NOT_BUILT()

                                                Routine StatusEffects::Arrest() NOT_BUILT({})

                                                    void StatusEffects::StartEnslave(Ref<Agent> chosenAgent) NOT_BUILT()

                                                        Routine
    StatusEffects::Enslave() NOT_BUILT({})

        void StatusEffects::PossessStart(Ref<Agent> chosenAgent) NOT_BUILT()

            void StatusEffects::Possess(Ref<Agent> chosenAgent) NOT_BUILT()

                Routine StatusEffects::Possess2() NOT_BUILT({})

                    void StatusEffects::PossessClientLight(std::string agentType) NOT_BUILT()

                        void StatusEffects::CantPossess() NOT_BUILT()

                            void StatusEffects::DepossessStart(Shared<InvItem> item, bool isDead) NOT_BUILT()

                                void StatusEffects::Depossess(Shared<InvItem> item, bool isDead) NOT_BUILT()

                                    Routine StatusEffects::Depossess2(Ref<Agent> depossessedAgent) NOT_BUILT({})

                                        Routine
    StatusEffects::EmployerDepossess(Ref<Agent> curAgent, Ref<Agent> depossessedAgent) NOT_BUILT({})

        Routine StatusEffects::ExchangeSlaveHelmet(Ref<Agent> depossessedAgent, Shared<InvItem> mySlaveHelmet)
            NOT_BUILT({})

                Routine StatusEffects::RecentlyDepossessed() NOT_BUILT({})

                    Routine StatusEffects::ChangeHealthAfterPossessing() NOT_BUILT({})

                        void StatusEffects::WerewolfTransformStart() NOT_BUILT()

                            void StatusEffects::WerewolfTransform() NOT_BUILT()

                                Routine StatusEffects::WerewolfTransform2(float myAngle) NOT_BUILT({})

                                    void StatusEffects::WerewolfTransformBackStart(bool isDead) NOT_BUILT()

                                        void StatusEffects::WerewolfTransformBack(bool isDead) NOT_BUILT()

                                            Routine
    StatusEffects::WerewolfTransformBack2(float myAngle) NOT_BUILT({})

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

                                            void StatusEffects::ZombieSwitchStart(Ref<Agent> chosenAgent) NOT_BUILT()

                                                void StatusEffects::ZombieSwitch(Ref<Agent> chosenAgent) NOT_BUILT()

}  // namespace gorvanth
