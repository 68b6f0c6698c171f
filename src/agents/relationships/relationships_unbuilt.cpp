/*
 * Defines the ownership checks, the end of a following and the late search indicator of
 * Relationships with bodies that come from the NOT_BUILT macro; the two that return a Routine hand
 * it empty braces.
 */
#include "agents/relationships/relationships.h"

namespace gorvanth {

        void Relationships::OwnCheck(Ref<Agent> otherAgent, Ref<Node> affectedObject, int tagType,
                                     std::string ownCheckType, bool extraSprite, int strikes,
                                     Ref<Fire> fire) NOT_BUILT()

            void Relationships::OwnCheckPosition(Ref<Agent> otherAgent, Vec2 myPosition, int myOwner,
                                                 int myStartingChunk, int strikes) NOT_BUILT()

                Routine Relationships::StopFollowing(std::string followType, Ref<Agent> followingAgent) NOT_BUILT({})

                    Routine Relationships::SpawnSearchIndicatorLate() NOT_BUILT({})

}  // namespace gorvanth
