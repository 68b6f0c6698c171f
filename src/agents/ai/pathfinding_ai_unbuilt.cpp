/*
 * Gives the public PathfindingAI methods listed here a body through NOT_BUILT, with no argument in
 * any of them. The signatures repeat those of the class, so a changed parameter list in the header
 * has to be changed here as well. The growing indentation has no effect on the code.
 */
#include "agents/ai/pathfinding_ai.h"

namespace gorvanth {

void PathfindingAI::onCreate() NOT_BUILT()

    void PathfindingAI::RevertAllVars() NOT_BUILT()

        void PathfindingAI::UpdateTargetPosition() NOT_BUILT()

            void PathfindingAI::OnPathComplete(Shared<Path> newPath) NOT_BUILT()

                void PathfindingAI::UpdatePathfindingAI() NOT_BUILT()

                    void PathfindingAI::FixedUpdatePathfindingAI() NOT_BUILT()

                        void PathfindingAI::DoMustChangeDirection() NOT_BUILT()

                            void PathfindingAI::FindPathDist(Vec3 myPos, Ref<Agent> otherAgent,
                                                             std::string specialFindDist, int myEffectTime,
                                                             bool myBrokenPackage) NOT_BUILT()

                                void PathfindingAI::OnPathCompleteFindDist(Shared<Path> newPath) NOT_BUILT()

                                    void PathfindingAI::RecycleStart() NOT_BUILT()

}  // namespace gorvanth
