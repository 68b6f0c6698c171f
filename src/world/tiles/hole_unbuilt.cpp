/*
 * Defines members of Hole through NOT_BUILT in place of their working bodies. onCreate and
 * ObjectAction hand the macro a call to their PlayfieldObject base, and those with a result hand
 * it a value to return. The definitions clash with those in hole.cpp, so a program links only one
 * of the two.
 */
#include "world/objects/playfield_object.h"
#include "world/tiles/hole.h"

namespace gorvanth {

// The result is a reference, so the string behind it has to outlive the call.
const std::string& Hole::objectHoleType() const NOT_BUILT(unbuiltValue<std::string>())

    void Hole::setObjectHoleType(std::string value) NOT_BUILT()

        void Hole::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

            void Hole::onStart() NOT_BUILT()

                void Hole::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                        Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject)
                    NOT_BUILT(PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent,
                                                            extraObject))

                        void Hole::ObjectHoleAppear(std::string holeType) NOT_BUILT()

                            Routine Hole::ObjectHoleAppear2(std::string holeType) NOT_BUILT({})

                                Routine Hole::HoleJustOpened() NOT_BUILT({})

                                    void Hole::ChangePathing() NOT_BUILT()

                                        void Hole::EnterRange(Ref<Node> myObject) NOT_BUILT()

                                            void Hole::ExitRange(Ref<Node> myObject) NOT_BUILT()

}  // namespace gorvanth
