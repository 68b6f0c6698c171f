/*
 * Gives the beams class a set of member definitions whose bodies all come from the NOT_BUILT
 * macro, so none of them spells out a beam, network or accosting step of its own. The macro's
 * argument follows the return type: empty for methods declared void, empty braces for the routine,
 * and false for the two yes-or-no checks. The definitions share no data and do not mention one
 * another, so their order carries no meaning.
 */
#include "agents/agent_security_beams.h"

namespace gorvanth {

// The argument is empty because a void method has no result to supply. HasLOSObjectNormal and
// CheckAccost do need one, and the false they pass reads as not seen and not to be accosted.
void AgentSecurityBeams::onCreate() NOT_BUILT()

    void AgentSecurityBeams::onUpdate() NOT_BUILT()

        void AgentSecurityBeams::RevertAllVars() NOT_BUILT()

            void AgentSecurityBeams::SetupParticleStuff() NOT_BUILT()

                void AgentSecurityBeams::SetupBeams() NOT_BUILT()

                    void AgentSecurityBeams::SpawnParticles(bool removingFirst) NOT_BUILT()

                        void AgentSecurityBeams::RemoveParticles(bool fadeParticles, bool spawningDirectlyAfter)
                            NOT_BUILT()

                                void AgentSecurityBeams::RemoveThenSpawnParticles(std::string attackOrNoClient)
                                    NOT_BUILT()

                                        Routine
    AgentSecurityBeams::RemoveParticlesSmallDelay() NOT_BUILT({})

        void AgentSecurityBeams::SwitchOn() NOT_BUILT()

            void AgentSecurityBeams::SwitchOff() NOT_BUILT()

                void AgentSecurityBeams::DisableBeams() NOT_BUILT()

                    void AgentSecurityBeams::FindStoppingPoint(int beamNum) NOT_BUILT()

                        void AgentSecurityBeams::FindParticleShape(int i) NOT_BUILT()

                            void AgentSecurityBeams::RotateParticles(int i) NOT_BUILT()

                                void AgentSecurityBeams::ParticleUpdate() NOT_BUILT()

                                    bool AgentSecurityBeams::HasLOSObjectNormal(Ref<PlayfieldObject> playfieldObject,
                                                                                float myDist) NOT_BUILT(false)

                                        bool AgentSecurityBeams::CheckAccost(Ref<Agent> myAgent) NOT_BUILT(false)

                                            void AgentSecurityBeams::DoAccost(Ref<Agent> myAgent) NOT_BUILT()

                                                void AgentSecurityBeams::DroppedItem(Shared<InvItem> item,
                                                                                     Ref<Agent> otherAgent) NOT_BUILT()

                                                    void AgentSecurityBeams::DroppedItemReaction(Ref<Agent> otherAgent)
                                                        NOT_BUILT()

}  // namespace gorvanth
