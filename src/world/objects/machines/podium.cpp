// The podium: the mayor's speech that wins the game.
#include "world/objects/machines/podium.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Podium> kPodium("Podium", {.animator = true});

constexpr int kFirstThreshold = 30;
constexpr int kDamageThreshold = 100;

void setPodiumVars(Podium& podium) {
    podium.setDamageThreshold(kFirstThreshold);
    podium.setDamageThreshold(kDamageThreshold);
    podium.setDamageAccumulates(false);
    podium.cantBeDestroyed = true;
    podium.setFireProof(true);
    podium.customShadow = true;
    podium.importantToClient = true;
    podium.noMetallicSound = true;
    podium.collidersDontDisappear = true;
}

}  // namespace

void Podium::onCreate() {
    ObjectReal::onCreate();
    setPodiumVars(*this);
}

void Podium::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setPodiumVars(*this);
}

void Podium::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Ends routines still running on the podium, so that none carries over into its next use.
    stopAllRoutines();
}

void Podium::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

// Use

void Podium::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (!isBroken()) {
        ShowObjectButtons();
    }
}

// Asked both when the menu is built and when the host receives a request, so one rule covers both.
// A hat in the inventory is enough; MakeSpeech puts it on.
bool Podium::MaySpeak(const Agent& agent) {
    return agent.inventory->HasItem("MayorHat") || gc->debugMode || gc->debugControls;
}

void Podium::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Needs an interactingAgent, which is used here without a test.
    if (MaySpeak(*interactingAgent)) {
        machines::addButton(*this, "MakeSpeech");
    } else {
        interactingAgent->SayDialogue("CantMakeSpeech");
    }
}

void Podium::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // Returns without StopInteraction, as the ending takes over from here. Any other button closes
    // the menu.
    if (buttonText == "MakeSpeech" && interactingAgent) {
        MakeSpeech(interactingAgent);
        return;
    }
    StopInteraction();
}

void Podium::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Podium::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                          Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // A client's word alone does not end the game: its speaker must have the hat here too.
    if (!noMoreObjectActions && myAction == "MakeSpeech" && causerAgent && MaySpeak(*causerAgent)) {
        MakeSpeech(causerAgent);
    }
    // Reset even when the action was refused, so the flag affects one call only.
    noMoreObjectActions = false;
}

// The speech

void Podium::MakeSpeech(Ref<Agent> speechAgent) {
    if (!speechAgent) {
        return;
    }
    InvDatabase& inventory = *speechAgent->inventory;
    // Dressing and the chat announcement are done by the peer whose own player speaks. When a
    // client's request makes the host run this method for the same speaker, the host skips them
    // and nothing happens twice.
    if (speechAgent->localPlayer) {
        const Shared<InvItem> worn = inventory.equippedArmorHead;
        // A hat already worn is left alone. Under a debug flag there may be no hat at all, and the
        // speech goes ahead bareheaded.
        if (!worn || worn->invItemName != "MayorHat") {
            if (const Shared<InvItem> hat = inventory.FindItem("MayorHat")) {
                inventory.EquipArmorHead(hat);
            }
        }
        // Bare hands count as the weapon "Fist", which needs no putting away.
        if (inventory.equippedWeapon && inventory.equippedWeapon->invItemName != "Fist") {
            inventory.UnequipWeapon();
        }
        if (gc->multiplayerMode) {
            speechAgent->objectMult->SendChatAnnouncement("WonGame", speechAgent->playerUniqueID(), "");
        }
    }
    // A client asks the host and starts its own side of the ending at once, without waiting for an
    // answer. The host checks the speaker in ObjectAction before it gets to the steps below.
    if (!gc->serverPlayer) {
        machines::askHost(*this, speechAgent, "MakeSpeech");
        gc->ending->StartCinematicsClient(speechAgent);
        return;
    }
    // The ending is enabled before StartCinematics is called on it.
    gc->ending->setEnabled(true);
    // Possession ends before the cinematics begin, so they start with a speaker who has already
    // been told to let go of the other body.
    if (speechAgent->possessing) {
        speechAgent->statusEffects->DepossessStart(inventory.FindItem("Depossessor"), false);
        speechAgent->objectMult->SpecialAbility("Depossess", {});
    }
    gc->ending->StartCinematics(speechAgent);
}

}  // namespace gorvanth
