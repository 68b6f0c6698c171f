/*
 * Gives eight AlarmButton methods their bodies through NOT_BUILT. The two getters pass it false,
 * and NPCUseObject passes its base class call. The same methods are defined in alarm_button.cpp,
 * so a program links one set.
 */
#include "world/objects/machines/alarm_button.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void AlarmButton::ToggleSwitch(Ref<Agent> causerAgent, Ref<Agent> criminal) NOT_BUILT()

void AlarmButton::NPCUseObject(Ref<Agent> interactingNPC, Ref<PlayfieldObject> extraObject)
    NOT_BUILT(ObjectReal::NPCUseObject(interactingNPC, extraObject))

void AlarmButton::DoLockdown(bool closePanicRoomDoors) NOT_BUILT()

void AlarmButton::EndLockdown() NOT_BUILT()

bool AlarmButton::switchOn() const NOT_BUILT(false)

void AlarmButton::setSwitchOn(bool value) NOT_BUILT()

bool AlarmButton::hacked() const NOT_BUILT(false)

void AlarmButton::setHacked(bool value) NOT_BUILT()

}  // namespace gorvanth
