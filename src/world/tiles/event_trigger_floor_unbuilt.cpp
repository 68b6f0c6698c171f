/*
 * Defines methods of EventTriggerFloor through the NOT_BUILT macro, without any of the arena
 * logic. The macro's argument tells what is left of each method: a default value for one that
 * returns something, the ObjectReal call for an override, and nothing for the remaining void
 * methods. event_trigger_floor.cpp defines the same members, so a program can link only one of the
 * two files. A signature changed in the header has to be changed in both.
 */
#include "world/objects/object_real.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {

// The string getters return a const reference, so they need an object that outlives the call; a
// plain empty literal would bind the reference to a temporary. That is why they pass unbuiltValue,
// while getters that return by value pass 0 or false, and those returning a Ref or Routine pass
// empty braces. The macro supplies the body, so no semicolon follows, and the growing indentation
// below means no nesting: each definition stands at namespace level.
const std::string& EventTriggerFloor::triggerState() const NOT_BUILT(unbuiltValue<std::string>())

    void EventTriggerFloor::setTriggerState(std::string value) NOT_BUILT()

        const std::string& EventTriggerFloor::triggerType() const NOT_BUILT(unbuiltValue<std::string>())

            void EventTriggerFloor::setTriggerType(std::string value) NOT_BUILT()

                int EventTriggerFloor::triggerCount() const NOT_BUILT(0)

                    void EventTriggerFloor::setTriggerCount(int value) NOT_BUILT()

                        int EventTriggerFloor::triggerInt() const NOT_BUILT(0)

                            void EventTriggerFloor::setTriggerInt(int value) NOT_BUILT()

                                bool EventTriggerFloor::triggerBool() const
    NOT_BUILT(false)

        void EventTriggerFloor::setTriggerBool(bool value) NOT_BUILT()

            void EventTriggerFloor::onCreate() NOT_BUILT(ObjectReal::onCreate())

                void EventTriggerFloor::onStart() NOT_BUILT(ObjectReal::onStart())

                    void EventTriggerFloor::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

                        void EventTriggerFloor::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

                            void EventTriggerFloor::SetVars() NOT_BUILT()

                                void EventTriggerFloor::DoTriggerEnter(Ref<Agent> myAgent) NOT_BUILT()

                                    void EventTriggerFloor::MakeNonFunctional(Ref<PlayfieldObject> damagerObject)
                                        NOT_BUILT(ObjectReal::MakeNonFunctional(damagerObject))

                                            void EventTriggerFloor::ObjectAction(std::string myAction,
                                                                                 std::string extraString,
                                                                                 float extraFloat,
                                                                                 Ref<Agent> causerAgent,
                                                                                 Ref<PlayfieldObject> extraObject)
                                                NOT_BUILT(ObjectReal::ObjectAction(myAction, extraString, extraFloat,
                                                                                   causerAgent, extraObject))

                                                    void EventTriggerFloor::ArenaEnter(Ref<Agent> myAgent) NOT_BUILT()

                                                        Ref<Door> EventTriggerFloor::FindArenaDoor() NOT_BUILT({})

                                                            void EventTriggerFloor::SetArenaWallsHard() NOT_BUILT()

                                                                void EventTriggerFloor::SetArenaWallsNormal()
                                                                    NOT_BUILT()

                                                                        Routine
    EventTriggerFloor::SetArenaWallsInitialState() NOT_BUILT({})

        void EventTriggerFloor::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition)
            NOT_BUILT(ObjectReal::SaveWorldData(worldData, elementPosition))

                void EventTriggerFloor::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition)
                    NOT_BUILT(ObjectReal::LoadWorldData(worldData, elementPosition))

}  // namespace gorvanth
