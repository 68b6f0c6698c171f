#include "agents/ai/brain_update.h"

namespace gorvanth {

BrainUpdate::BrainUpdate() = default;

BrainUpdate::~BrainUpdate() = default;

void BrainUpdate::onCreate() NOT_BUILT()

    void BrainUpdate::RecycleStart() NOT_BUILT()

        void BrainUpdate::RevertAllVars() NOT_BUILT()

            Routine BrainUpdate::StartBrain(float AIOffset) NOT_BUILT({})

                Routine BrainUpdate::BeginWhenLoaded() NOT_BUILT({})

                    void BrainUpdate::MyUpdate() NOT_BUILT()

                        bool BrainUpdate::InFastAIBounds(Ref<Agent> myPlayer) NOT_BUILT(false)

                            bool BrainUpdate::ContainsNearbyChunksAgents(Ref<Agent> otherAgent) NOT_BUILT(false)

                                void BrainUpdate::GoalArbitrate() NOT_BUILT()

                                    void BrainUpdate::AssessDanger(Ref<Danger> danger) NOT_BUILT()

                                        void BrainUpdate::SwitchGoal(Shared<Goal> newGoal) NOT_BUILT()

                                            void BrainUpdate::SendMostRecentGoalByte() NOT_BUILT()

                                                void BrainUpdate::RetrieveMostRecentGoalByte() NOT_BUILT()

                                                    void BrainUpdate::CancelSearchStaticStateIndicator() NOT_BUILT()

                                                        Routine
    BrainUpdate::NearbyChecks() NOT_BUILT({})

        void BrainUpdate::DoObjectChecks(Ref<Agent> myAgent) NOT_BUILT()

            bool BrainUpdate::ContainsNearbyChunksObjects(Ref<PlayfieldObject> myObject) NOT_BUILT(false)

                void BrainUpdate::TurnOffCollision() NOT_BUILT()

                    void BrainUpdate::TurnOnCollision() NOT_BUILT()

                        Routine BrainUpdate::TurnOffCollisionLate() NOT_BUILT({})

                            void BrainUpdate::TurnOffCollisionLate2() NOT_BUILT()

                                void BrainUpdate::VeskVisionChecks() NOT_BUILT()

                                    void BrainUpdate::VeskVisionVisible() NOT_BUILT()

                                        void BrainUpdate::VeskVisionInvisible() NOT_BUILT()

}  // namespace gorvanth
