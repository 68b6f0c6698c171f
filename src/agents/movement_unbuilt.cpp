/*
 * Defines a group of Movement members through the NOT_BUILT macro: yes-or-no queries about sight,
 * shot lines and vision bounds, a lookup that yields an aim target, and an aiming step that yields
 * nothing. The definitions hold no logic of their own: none reads its parameters, casts a ray or
 * touches the agent's state outside the macro. What differs between them is the signature and the
 * macro argument. They don't call one another, share no state here and need no order of calls.
 */
#include "agents/movement.h"

namespace gorvanth {

// The macro stands where the function body would be, with no semicolon after it, so its expansion
// has to complete the definition. Its argument follows the return type: `false` for the bool
// queries, `{}` for FindAimTarget, which returns a Ref, and nothing for AutoAim, which is void. A
// member whose return type changes needs its argument changed too. The growing indentation carries
// no meaning: the definitions are siblings at namespace scope, not nested. Parameter types must
// match the declarations in the class, or the definition won't compile.
bool Movement::HasLOSPosition(Vec3 otherPos, std::string_view LOSType, Ref<Agent> originalAgent,
                              Ref<PlayfieldObject> aimAtObject) NOT_BUILT(false)

    bool Movement::HasLOSObject(Ref<PlayfieldObject> myPlayfieldObject, std::string_view LOSType,
                                SightOptions options) NOT_BUILT(false)

        bool Movement::HasLOSObjectInteract(Ref<Node> other) NOT_BUILT(false)

            bool Movement::HasLOSItemInteract(Ref<Item> myItem) NOT_BUILT(false)

                bool Movement::HasShotLine(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

                    bool Movement::HasShotLineGlassWall(Ref<PlayfieldObject> myPlayfieldObject,
                                                        float yOffset) NOT_BUILT(false)

                        bool Movement::HasLOSObject360(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

                            bool Movement::HasLOSObject360IncludingObjects(
                                Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

                                bool Movement::HasLOSObjectNormal(Ref<PlayfieldObject> otherObject) NOT_BUILT(false)

                                    bool Movement::HasLOSObjectBehind(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(
                                        false)

                                        bool Movement::HasLOSCombat(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(
                                            false)

                                            bool Movement::HasLOSAgent(Ref<Agent> otherAgent) NOT_BUILT(false)

                                                bool Movement::HasLOSAgent360(Ref<Agent> otherAgent) NOT_BUILT(false)

                                                    bool Movement::HasLOSPosition360(Vec3 otherPos) NOT_BUILT(false)

                                                        bool Movement::HasLOSPosition360IncludingObjects(
                                                            Vec3 otherPos) NOT_BUILT(false)

                                                            bool Movement::HasLOSPositionNormal(
                                                                Vec3 otherPos) NOT_BUILT(false)

                                                                bool Movement::HasLOSPosition360FourDirection(
                                                                    Vec3 otherPos) NOT_BUILT(false)

                                                                    bool Movement::InVisionBounds(
                                                                        Ref<PlayfieldObject> myPlayfieldObject)
                                                                        NOT_BUILT(false)

                                                                            bool Movement::InVisionBoundsAgent(
                                                                                Ref<Agent> otherAgent) NOT_BUILT(false)

                                                                                bool Movement::InVisionBoundsPos(
                                                                                    Vec3 myPos) NOT_BUILT(false)

                                                                                    Ref<PlayfieldObject> Movement::
                                                                                        FindAimTarget(
                                                                                            bool mustUseProjectile)
                                                                                            NOT_BUILT({})

                                                                                                void Movement::AutoAim(
                                                                                                    Ref<Agent> myAgent,
                                                                                                    Ref<PlayfieldObject>
                                                                                                        target,
                                                                                                    Ref<Bullet> bullet)
                                                                                                    NOT_BUILT()

}  // namespace gorvanth
