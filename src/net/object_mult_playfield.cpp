/*
 * Ties a network component to the thing it sits on and readies it for reuse. Creation finds the
 * thing, copies its references, settles its kind and looks up the sibling components; the start
 * copies the references again. RevertAllVars later clears smoothing and client control, so that a
 * pooled thing begins its next use without leftovers.
 */
#include "net/object_mult_playfield.h"

#include "core/game_controller.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_extra_vars.h"
#include "net/object_mult_object.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

ObjectMultPlayfield::ObjectMultPlayfield(const CommonFieldPositions& positions) : positions_(positions) {}

ObjectMultPlayfield::~ObjectMultPlayfield() = default;

// The thing's own component must come first on the template, since its references are copied here.
void ObjectMultPlayfield::onCreate() {
    playfieldObject = get<PlayfieldObject>();
    copyReferencesFromThing();
    // The order gives at most one kind: an agent is never also an object or item, and an object is
    // never also an item.
    isAgent = static_cast<bool>(agent);
    isObjectReal = !isAgent && objectReal;
    isItem = !isAgent && !isObjectReal && item;

    objectMultExtraVars = get<ObjectMultExtraVars>();
    oma = get<ObjectMultAgent>();
    ora = get<ObjectMultObject>();
    networkIdentity = get<NetworkIdentity>();
    if (oma) {
        oma->setFacialHairType(ObjectMultAgent::convertFacialHairTypeToInt("None"));
    }

    givingClientControl = false;
    giveClientControlCoroutine = nullptr;
    usingNetworkTransform = true;
    usingNetworkTransformMod = false;
}

void ObjectMultPlayfield::onStart() {
    // Picks up references that the thing has gained or changed since onCreate. The kind flags are
    // not worked out again and keep what onCreate found.
    copyReferencesFromThing();
    usingNetworkTransform = true;
    usingNetworkTransformMod = false;
}

void ObjectMultPlayfield::copyReferencesFromThing() {
    // Without a thing the references stay as they were; they are not emptied.
    if (!playfieldObject) {
        return;
    }
    objectReal = playfieldObject->playfieldObjectReal;
    agent = playfieldObject->playfieldObjectAgent;
    item = playfieldObject->playfieldObjectItem;
    objectMult = playfieldObject->objectMult;
    objectMultObject = playfieldObject->objectMultObject;
    objectMultItem = playfieldObject->objectMultItem;
    objectMultExtra = playfieldObject->objectMultExtra;
    objectMultUnreliable = playfieldObject->objectMultUnreliable;
}

void ObjectMultPlayfield::RevertAllVars() {
    justGotKnockedBackTimer = 0.0f;
    lerpingPosition = false;
    lerpingA = 0;
    lerpingB = 0;
    currentLerp = 0;
    stoppingLerp.clear();
    stoppingGiveClientControl.clear();
    clientHasControl = false;
    clientWithControl = nullptr;
    deadSetPosOn = false;

    // A hand-over that is still waiting ends here, and must not block the next user of this pooled thing.
    stopAllRoutines();
    // A stopped routine can no longer clear its own flag and handle, so that is done here, after
    // the stop.
    givingClientControl = false;
    giveClientControlCoroutine = nullptr;

    // Everything above is reset offline too; only the network transform below is left alone there.
    if (!gc->multiplayerMode) {
        return;
    }
    // Smoothing or client control may have left the transform off, and the next user needs it on.
    if (const auto transform = get<NetworkTransform>()) {
        transform->setEnabled(true);
    }
    if (isAgent && oma) {
        oma->setNetworkTransformOff(false);
    }
}

bool ObjectMultPlayfield::localPlayerAuthority() const {
    return hasAuthority();
}

}  // namespace gorvanth
