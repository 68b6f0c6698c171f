#include "agents/agent.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

Agent::Agent() = default;

Agent::~Agent() = default;

















                                                                void Agent::ExitLevelNPC() NOT_BUILT()






        void Agent::Interact(Ref<Agent> otherAgent) NOT_BUILT(PlayfieldObject::Interact(otherAgent))

            void Agent::DetermineButtons() NOT_BUILT(PlayfieldObject::DetermineButtons())

                void Agent::PressedButton(std::string buttonText) NOT_BUILT(PlayfieldObject::PressedButton(buttonText))

                    void Agent::PressedButton(std::string buttonText,
                                              int buttonPrice) NOT_BUILT(PlayfieldObject::PressedButton(buttonText,
                                                                                                        buttonPrice))

                        bool Agent::UseItemOnObject(
                            Shared<InvItem> item, int slotNum, std::string combineType,
                            std::string useOnType) NOT_BUILT(PlayfieldObject::UseItemOnObject(item, slotNum,
                                                                                              combineType, useOnType))

                            void Agent::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                                     Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject)
                                NOT_BUILT(PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent,
                                                                        extraObject))

                                                                    int Agent::CalculateDebt() NOT_BUILT(0)

}  // namespace gorvanth
