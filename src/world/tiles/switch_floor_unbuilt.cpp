/*
 * Defines the SwitchFloor members through NOT_BUILT, with the same signatures as switch_floor.cpp.
 * None of them is inline, so a program can link just one of the two files. Overrides hand the
 * macro the ObjectReal call with their own parameters in the same order; switchOn hands it false,
 * both routines hand it empty braces, and the others hand it nothing. When a signature changes in
 * the header, it must change in both source files.
 */
#include "world/objects/object_real.h"
#include "world/tiles/switch_floor.h"

namespace gorvanth {

// An argument has to suit the return type: false for this bool, {} for a Routine, and a call or
// nothing for void. In the overrides the base call carries every parameter along, so a parameter
// added to one must be added to its call too.
bool SwitchFloor::switchOn() const NOT_BUILT(false)

    void SwitchFloor::setSwitchOn(bool value) NOT_BUILT()

        void SwitchFloor::onCreate() NOT_BUILT(ObjectReal::onCreate())

            void SwitchFloor::onStart() NOT_BUILT(ObjectReal::onStart())

                void SwitchFloor::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

                    void SwitchFloor::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

                        void SwitchFloor::SetVars() NOT_BUILT()

                            Routine SwitchFloor::WaitForLoadCompleteEarly() NOT_BUILT({})

                                Routine
    SwitchFloor::FindPosLate() NOT_BUILT({})

        void SwitchFloor::FindPos() NOT_BUILT()

            void SwitchFloor::SpawnTrap(std::string myDir, std::string trapType) NOT_BUILT()

                void SwitchFloor::ObjectCollide(Ref<PlayfieldObject> collidingObject,
                                                bool isTrigger) NOT_BUILT(ObjectReal::ObjectCollide(collidingObject,
                                                                                                    isTrigger))

                    void SwitchFloor::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger)
                        NOT_BUILT(ObjectReal::ObjectCollideStay(collidingObject, isTrigger))

                            void SwitchFloor::ObjectAction(std::string myAction, std::string extraString,
                                                           float extraFloat, Ref<Agent> causerAgent,
                                                           Ref<PlayfieldObject> extraObject)
                                NOT_BUILT(ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent,
                                                                   extraObject))

                                    void SwitchFloor::OperateCreatedTraps(Ref<Agent> myAgent) NOT_BUILT()

                                        void SwitchFloor::SwitchOn(Ref<Agent> myAgent) NOT_BUILT()

                                            void SwitchFloor::SaveWorldData(Shared<WorldDataObject> worldData,
                                                                            int elementPosition)
                                                NOT_BUILT(ObjectReal::SaveWorldData(worldData, elementPosition))

                                                    void SwitchFloor::LoadWorldData(Shared<WorldDataObject> worldData,
                                                                                    int elementPosition)
                                                        NOT_BUILT(ObjectReal::LoadWorldData(worldData, elementPosition))

}  // namespace gorvanth
