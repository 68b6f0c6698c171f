// The barbecue: lighting and putting out its fire, grilling food until it burns out, and the fire it leaves.
#include "world/objects/machines/barbecue.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "engine/render/particle_system.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Barbecue> kBarbecue("Barbecue");

constexpr int kDamageThreshold = 15;
constexpr float kFireHeight = 0.24f;
constexpr float kFireScale = 0.4f;

void setBarbecueVars(Barbecue& barbecue) {
    barbecue.setDamageThreshold(kDamageThreshold);
    barbecue.pickUppable = true;
    barbecue.fireDoesntDamage = true;
    barbecue.canStartFireInObject = true;
    barbecue.customShadow = true;
    // Must match the name that onStart and StopFireParticles hand to the audio handler, or
    // stopping the fire would leave the crackle playing.
    barbecue.ambientAudio = "FlamingBarrelCrackle";
}

}  // namespace

void Barbecue::onCreate() {
    ObjectReal::onCreate();
    setBarbecueVars(*this);
}

void Barbecue::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setBarbecueVars(*this);
}

void Barbecue::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (burntOut()) {
        setBurntOut(false);
    }
    // Despite its name, fudGrilled counts down: it holds how many portions can still be grilled,
    // from kFreshGrills to 0.
    if (fudGrilled() != kFreshGrills) {
        setFudGrilled(kFreshGrills);
    }
}

void Barbecue::onStart() {
    ObjectReal::onStart();
    // Only the host refills the replicated count here.
    if (gc->serverPlayer) {
        setFudGrilled(kFreshGrills);
    }
    // The lit flag by itself shows nothing, so a barbecue that starts out lit gets its flames,
    // light and sound built here.
    if (lit()) {
        CreateFireParticles();
    } else {
        gc->audioHandler->Stop(this, "FlamingBarrelCrackle");
    }
}

// Use

void Barbecue::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowObjectButtons();
}

void Barbecue::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> user = interactingAgent;
    // The states are tested in order: burnt out rules out everything, a burning fire asks for
    // "Fud", and a cold one for a "CigaretteLighter". Each failed test ends in a line of dialogue
    // instead of a button.
    if (burntOut()) {
        user->SayDialogue("BarbecueBurntOut");
    } else if (lit()) {
        if (user->inventory->HasItem("Fud")) {
            machines::addButton(*this, "GrillFud");
        } else {
            user->SayDialogue("CantGrillFud");
        }
    } else if (user->inventory->HasItem("CigaretteLighter")) {
        machines::addButton(*this, "LightBarbecue");
    } else {
        user->SayDialogue("CantOperateBarbecue");
    }
}

void Barbecue::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "GrillFud") {
        // Grilling takes kGrillTime. Returning here keeps the interaction alive until
        // FinishedOperating, where the food is exchanged.
        start(Operating(interactingAgent, nullptr, kGrillTime, true, "Grilling"));
        return;
    }
    if (buttonText == "LightBarbecue") {
        StartFireInObject();
    }
    if (interactingAgent) {
        StopInteraction();
    }
}

void Barbecue::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // GrilledFud reads interactingAgent, so it has to run before the interaction is stopped.
    GrilledFud();
    if (interactingAgent) {
        StopInteraction();
    }
}

void Barbecue::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // Names come from both directions. Clients ask the host for "StartFireInObject",
    // "StopFireInObject" and "GrilledFudAfter"; the host tells clients "CreateFireParticles" and
    // "StopFireParticles".
    if (!noMoreObjectActions) {
        if (myAction == "StartFireInObject") {
            StartFireInObject();
        } else if (myAction == "StopFireInObject") {
            StopFireInObject({});
        } else if (myAction == "CreateFireParticles") {
            CreateFireParticles();
        } else if (myAction == "StopFireParticles") {
            StopFireParticles();
        } else if (myAction == "GrilledFudAfter") {
            GrilledFudAfter(toInt(extraFloat));
        }
    }
    noMoreObjectActions = false;
}

// The fire

void Barbecue::StartFireInObject() {
    if (burntOut()) {
        return;
    }
    ObjectReal::StartFireInObject();
    // A client only asks and sets the flag. Its flames follow when the host sends
    // "CreateFireParticles".
    if (!gc->serverPlayer) {
        machines::askHost(*this, gc->playerAgent, "StartFireInObject");
        setLit(true);
        return;
    }
    // A barbecue that is already lit is left alone, since CreateFireParticles would spawn another
    // light.
    if (!lit()) {
        CreateFireParticles();
        machines::tellClients(*this, "CreateFireParticles");
    }
}

void Barbecue::CreateFireParticles() {
    const Vec3 here = tr->position();
    lightTemp = gc->spawnerMain->SpawnLightTemp(here, this, "Fire");
    const Vec3 flames(here.x, here.y + kFireHeight, here.z);
    // StopFireParticles below doesn't clear this reference, so an effect still attached is used
    // again: moved to the present position and its emission switched back on. If spawning yields
    // nothing, the light, sound and flag still follow.
    if (!attachedParticleEffect) {
        const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect("FireBarrel", flames);
        attachedParticleEffect = effect ? effect->get<ParticleEffect>() : Ref<ParticleEffect>{};
    }
    if (attachedParticleEffect) {
        attachedParticleEffect->node()->setPosition(flames);
        attachedParticleEffect->node()->setLocalScale({kFireScale, kFireScale, kFireScale});
        if (attachedParticleEffect->ps) {
            attachedParticleEffect->ps->emissionEnabled = true;
        }
    }
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    setLit(true);
}

void Barbecue::StopFireInObject(Ref<Agent> myAgent) {
    ObjectReal::StopFireInObject(myAgent);
    // From here on a fire must really be burning, so a cold barbecue earns nobody an extinguished
    // fire.
    if (!lit()) {
        return;
    }
    if (gc->serverPlayer) {
        StopFireParticles();
        machines::tellClients(*this, "StopFireParticles");
    } else {
        machines::askHost(*this, gc->playerAgent, "StopFireInObject");
    }
    // Credit goes to a local player only. The host's handling of "StopFireInObject" passes no
    // agent, so a client's extinguished fire isn't counted again there.
    if (myAgent && myAgent->localPlayer && myAgent->isPlayer > 0) {
        int& putOut = gc->sessionData->firesExtinguished[myAgent->isPlayer];
        ++putOut;
        // Testing for equality triggers the unlock once, as the count reaches the amount, and not
        // again for later fires.
        if (putOut == Unlocks::fireUnlockAmount) {
            gc->unlocks->DoUnlockEarly("Firefighter", "Agent");
        }
    }
}

void Barbecue::StopFireParticles() {
    ObjectReal::StopFireParticles();
    setLit(false);
    gc->audioHandler->Stop(this, "FlamingBarrelCrackle");
    // A recycled light may be put to use elsewhere, so the reference is dropped along with it.
    if (lightTemp) {
        lightTemp->RecycleMe();
        lightTemp = {};
    }
}

// Grilling

void Barbecue::GrilledFud() {
    const Ref<Agent> user = interactingAgent;
    if (!user) {
        return;
    }
    // The food may have gone while the bar ran; then there is nothing to grill.
    const Shared<InvItem> fud = user->inventory->FindItem("Fud");
    if (!fud) {
        return;
    }
    const bool noLimits = gc->hasChallenge("NoLimits");
    // The stack is capped by the portions left: 10 pieces with 4 portions left grill 4, and the
    // other 6 stay with the user. "NoLimits" grills the whole stack.
    const int count = noLimits ? fud->invItemCount : std::min(fud->invItemCount, fudGrilled());
    if (count < 1) {
        return;
    }
    user->inventory->SubtractFromItemCount(fud, count);
    const Shared<InvItem> hot = InvItem::Create("HotFud", count);
    hot->ItemSetup(false);
    // Set once more so that the stack holds count whatever ItemSetup did to it.
    hot->invItemCount = count;
    hot->ShowPickingUpText(user);
    user->inventory->AddItemOrDrop(hot);
    gc->audioHandler->Play(this, "Grill");
    GrilledFudAfter(count);
}

void Barbecue::GrilledFudAfter(int count) {
    // Under "NoLimits" the portions are never used up here, so grilling doesn't burn the barbecue
    // out.
    if (gc->hasChallenge("NoLimits")) {
        return;
    }
    if (!gc->serverPlayer) {
        // The count travels as a float, and ObjectAction turns it back into an int on the host.
        machines::askHost(*this, interactingAgent, "GrilledFudAfter", {.extraFloat = static_cast<float>(count)});
        return;
    }
    // Never below nothing, whatever a peer reports.
    setFudGrilled(std::max(fudGrilled() - std::max(count, 0), 0));
    // With 4 portions left, a count of 4 leaves 0 and burns the barbecue out, while a count of 3
    // leaves 1 and the fire goes on. A negative count is taken as 0, so it can't add portions.
    if (fudGrilled() < 1) {
        // Marked before the fire stops, so StartFireInObject already refuses to light it again. No
        // agent is passed below, so burning out isn't credited as an extinguished fire.
        setBurntOut(true);
        StopFireInObject({});
    }
}

// Breaking

void Barbecue::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Barbecue::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // A burning barbecue leaves a fire where it breaks. If it is being thrown, only the host
    // spawns that fire; otherwise each side does so for itself.
    if ((gc->serverPlayer || !objectBeingThrown) && attachedParticleEffect && lit()) {
        gc->spawnerMain->SpawnFire(tossedBy, tr->position());
    }
}

// Streamed chunks and replicated state

void Barbecue::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // LoadWorldData must read the same three lists. It restores only the lit flag, not the flames,
    // which CreateFireParticles builds.
    worldData->boolList[elementPosition] = burntOut();
    worldData->intList[elementPosition] = fudGrilled();
    worldData->boolList2[elementPosition] = lit();
}

void Barbecue::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setBurntOut(worldData->boolList[elementPosition]);
    setFudGrilled(worldData->intList[elementPosition]);
    setLit(worldData->boolList2[elementPosition]);
}

bool Barbecue::burntOut() const {
    return ora->bool1();
}

void Barbecue::setBurntOut(bool value) {
    ora->setBool1(value);
}

int Barbecue::fudGrilled() const {
    return ora->objectInt1();
}

void Barbecue::setFudGrilled(int value) {
    ora->setObjectInt1(value);
}

// Being lit has no flag of its own name: it is ora's hasParticleEffect, set by CreateFireParticles
// and cleared by StopFireParticles.
bool Barbecue::lit() const {
    return ora->hasParticleEffect();
}

void Barbecue::setLit(bool value) {
    ora->setHasParticleEffect(value);
}

}  // namespace gorvanth
