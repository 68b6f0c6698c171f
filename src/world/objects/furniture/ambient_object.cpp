/*
 * Runs an invisible emitter whose sound is named by a string kept on its ora component. Setting
 * that string through the accessor is what gives the emitter its sound. On start the server goes
 * straight to playback, while other machines first wait until the string is filled in.
 */
#include "world/objects/furniture/ambient_object.h"

#include "core/game_controller.h"
#include "net/object_mult_object.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AmbientObject> kAmbientObject("AmbientObject", {.sprite = "Clear",
                                                                     .collider = ObjectCollider::None,
                                                                     .tangible = false});

}  // namespace
// Returns a reference into ora rather than a copy, so ora must be set and a later change of the
// name shows through it.
const std::string& AmbientObject::ambientAudioForObject() const {
    return ora->objectString1();
}

void AmbientObject::setAmbientAudioForObject(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

namespace {

// Applied on creation and again on reuse, so that the emitter never catches shots, blows, the
// mouse or interest.
void setVars(AmbientObject& emitter) {
    emitter.notRealObject = true;
    emitter.bulletsCanPass = true;
    emitter.meleeCanPass = true;
    emitter.noInterest = true;
    emitter.noShadow = true;
    emitter.setInteractable(false);
    emitter.mouseable = false;
}

}  // namespace

void AmbientObject::onCreate() {
    ObjectReal::onCreate();
    setVars(*this);
}

void AmbientObject::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setVars(*this);
}

void AmbientObject::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Writes only if a name is set, which spares an emitter without one a needless update.
    if (!ambientAudioForObject().empty()) {
        setAmbientAudioForObject("");
    }
}

void AmbientObject::onStart() {
    ObjectReal::onStart();
    ambientAudio = ambientAudioForObject();
    if (gc->serverPlayer) {
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    } else {
        start(WaitForAmbientAudio(), "WaitForAmbientAudio");
    }
}

// Looks before it waits, so a name that is already there costs no frame; otherwise it looks again
// once per frame.
Routine AmbientObject::WaitForAmbientAudio() {
    while (ambientAudioForObject().empty()) {
        co_await nextFrame();
    }
    // The copy made in onStart may predate the name, so it is taken again before playback starts.
    ambientAudio = ambientAudioForObject();
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
}

}  // namespace gorvanth
