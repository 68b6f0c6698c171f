#include "agents/interactions/agent_interactions.h"

namespace gorvanth {

void AgentInteractions::DetermineButtons(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

    void AgentInteractions::PressedButton(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string buttonText,
                                          int buttonPrice) NOT_BUILT()

        bool AgentInteractions::UseItemOnObject(Ref<Agent> agent, Ref<Agent> interactingAgent, Shared<InvItem> item,
                                                int slotNum, std::string combineType, std::string useOnType)
            NOT_BUILT(false)

                void AgentInteractions::LaptopHack(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                    void AgentInteractions::HackingToolHack(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                        void AgentInteractions::UseHypnotizer(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                            void AgentInteractions::UseHypnotizer2(Ref<Agent> agent, Ref<Agent> interactingAgent)
                                NOT_BUILT()

                                    Routine
    AgentInteractions::JustHypnotized(Ref<Agent> agent) NOT_BUILT({})

        void AgentInteractions::UseHaterator(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

            void AgentInteractions::UseBodySwapper(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                void AgentInteractions::UseWalkieTalkie(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                    void AgentInteractions::UseAmmoStealer(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                        void AgentInteractions::UseAmmoStealer2(Ref<Agent> agent, Ref<Agent> interactingAgent,
                                                                float percentToGive) NOT_BUILT()

                            Routine AgentInteractions::UseExplosiveStimulator(
                                Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList) NOT_BUILT({})

                                Routine
    AgentInteractions::UseBombTrigger(Ref<Agent> agent,
                                      List<Ref<PlayfieldObject>> explosiveStimulatorList) NOT_BUILT({})

        void AgentInteractions::BribeMayorBadgeMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

            void AgentInteractions::BribeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                void AgentInteractions::SuccessfulBribe(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                    void AgentInteractions::BribeDeportationItem(Ref<Agent> agent,
                                                                 Ref<Agent> interactingAgent) NOT_BUILT()

                        void AgentInteractions::BribeQuestMoney(Ref<Agent> agent,
                                                                Ref<Agent> interactingAgent) NOT_BUILT()

                            void AgentInteractions::BribeMayorElevator(Ref<Agent> agent,
                                                                       Ref<Agent> interactingAgent) NOT_BUILT()

                                void AgentInteractions::ThreatenMoney(Ref<Agent> agent,
                                                                      Ref<Agent> interactingAgent) NOT_BUILT()

                                    void AgentInteractions::ThreatenLeaveTown(Ref<Agent> agent,
                                                                              Ref<Agent> interactingAgent) NOT_BUILT()

                                        void AgentInteractions::RunForOffice(Ref<Agent> agent,
                                                                             Ref<Agent> interactingAgent,
                                                                             int playerScore) NOT_BUILT()

                                            void AgentInteractions::PlayMayorEvidence(
                                                Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                                                void AgentInteractions::AskMayorHat(
                                                    Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

                                                    bool AgentInteractions::HasSpaceToRevive(
                                                        Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT(false)

                                                        void AgentInteractions::TransfuseBlood(
                                                            Ref<Agent> agent, Ref<Agent> interactingAgent,
                                                            int healthChangeOriginal) NOT_BUILT()

                                                            void AgentInteractions::AdministerBloodBag(
                                                                Ref<Agent> agent,
                                                                Ref<Agent> interactingAgent) NOT_BUILT()

                                                                void AgentInteractions::AdministerTreatment(
                                                                    Ref<Agent> agent,
                                                                    Ref<Agent> interactingAgent) NOT_BUILT()

                                                                    void AgentInteractions::PlayBadMusic(
                                                                        Ref<Agent> agent,
                                                                        Ref<Agent> interactingAgent) NOT_BUILT()

                                                                        void AgentInteractions::FundResearch(
                                                                            Ref<Agent> agent,
                                                                            Ref<Agent> interactingAgent) NOT_BUILT()

                                                                            void AgentInteractions::PutMoneyTowardHome(
                                                                                Ref<Agent> agent,
                                                                                Ref<Agent> interactingAgent) NOT_BUILT()

                                                                                void AgentInteractions::FoundCourierPackageDistance(
                                                                                    float myDist,
                                                                                    Ref<Agent> myDeliveryAgent,
                                                                                    bool atATM,
                                                                                    int effectTime,
                                                                                    bool brokenPackage) NOT_BUILT()

                                                                                    void AgentInteractions::HireAsProtection(
                                                                                        Ref<Agent> agent,
                                                                                        Ref<Agent>
                                                                                            interactingAgent) NOT_BUILT()

                                                                                        void AgentInteractions::
                                                                                            QualifyHireAsProtection(
                                                                                                Ref<Agent> agent,
                                                                                                Ref<Agent>
                                                                                                    interactingAgent,
                                                                                                int buttonPrice) NOT_BUILT()

                                                                                                void AgentInteractions::AllFollow(
                                                                                                    Ref<Agent> agent,
                                                                                                    Ref<Agent>
                                                                                                        interactingAgent) NOT_BUILT()

                                                                                                    void AgentInteractions::GoHere(
                                                                                                        Ref<Agent>
                                                                                                            agent,
                                                                                                        Ref<Agent>
                                                                                                            interactingAgent,
                                                                                                        Vec3
                                                                                                            goPos) NOT_BUILT()

                                                                                                        void AgentInteractions::CauseRuckus(
                                                                                                            Ref<Agent>
                                                                                                                agent,
                                                                                                            Ref<Agent>
                                                                                                                interactingAgent,
                                                                                                            Vec3
                                                                                                                goPos) NOT_BUILT()

                                                                                                            void AgentInteractions::LockpickDoor(
                                                                                                                Ref<Agent>
                                                                                                                    agent,
                                                                                                                Ref<Agent>
                                                                                                                    interactingAgent,
                                                                                                                Ref<PlayfieldObject>
                                                                                                                    myDoor) NOT_BUILT()

                                                                                                                void AgentInteractions::Attack(
                                                                                                                    Ref<Agent>
                                                                                                                        agent,
                                                                                                                    Ref<Agent>
                                                                                                                        interactingAgent,
                                                                                                                    Ref<PlayfieldObject>
                                                                                                                        enemy,
                                                                                                                    bool
                                                                                                                        mustAttack) NOT_BUILT()

                                                                                                                    void AgentInteractions::ArrestAgent(
                                                                                                                        Ref<Agent>
                                                                                                                            agent) NOT_BUILT()

                                                                                                                        void AgentInteractions::CancelArrest(
                                                                                                                            Ref<Agent>
                                                                                                                                agent) NOT_BUILT()

                                                                                                                            void AgentInteractions::EnslaveAgent(
                                                                                                                                Ref<Agent>
                                                                                                                                    agent) NOT_BUILT()

                                                                                                                                void AgentInteractions::
                                                                                                                                    CancelEnslave(
                                                                                                                                        Ref<Agent>
                                                                                                                                            agent)
                                                                                                                                        NOT_BUILT()

}  // namespace gorvanth
