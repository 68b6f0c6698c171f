/*
 * Defines the ObjectMultPlayfield operations for position lerping, client control and the dead
 * position through the NOT_BUILT macro, which stands in place of a written body; those that return
 * a Routine hand it an empty braced value.
 */
#include "net/object_mult_playfield.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMultPlayfield::UpdateObjectMultPlayfield() NOT_BUILT()

Routine ObjectMultPlayfield::StartLerpingPosition(bool shortTime) NOT_BUILT({})

void ObjectMultPlayfield::StopLerpingPosition() NOT_BUILT()

void ObjectMultPlayfield::TempDisableNetworkTransform(Ref<PlayfieldObject> myObject) NOT_BUILT()

Routine ObjectMultPlayfield::DeadSetPos() NOT_BUILT({})

Routine ObjectMultPlayfield::GiveClientControl(Ref<Agent> myClient) NOT_BUILT({})

void ObjectMultPlayfield::StopGiveClientControl(bool givingControl) NOT_BUILT()

}  // namespace gorvanth
