// The police box: the enforcers' way in, which a wrench puts out of service and a hacker can sabotage.
#include "world/objects/machines/police_box.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/streaming/world_data_object.h"
#include "progression/skill_points.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PoliceBox> kPoliceBox("PoliceBox", {.animator = true});

constexpr int kDamageThreshold = 50;
// The wrench button's label spells this cost out as "-20", so the two must be changed together.
constexpr int kWrenchCost = 20;
constexpr float kTamperTime = 2;

// Makes the box hackable again when it is reused, which undoes the change made by
// HackTeleporterParameters.
void setBoxVars(PoliceBox& box) {
    box.shiftTowardWalls = true;
    box.faceAwayFromWalls = true;
    box.fourDirection = true;
    box.setHackable(true);
    box.customShadow = true;
    box.electronic = true;
    box.setFireProof(true);
    box.setCantMakeFollowersAttack(true);
    box.shiftAmountEW = 0.2f;
    box.shiftAmountN = 0.36f;
    box.setDamageThreshold(kDamageThreshold);
    box.setDamageAccumulates(false);
    box.pickUppable = false;
}

}  // namespace

void PoliceBox::onCreate() {
    ObjectReal::onCreate();
    setBoxVars(*this);
}

void PoliceBox::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setBoxVars(*this);
}

void PoliceBox::RevertAllVars() {
    ObjectReal::RevertAllVars();
    hackedParameters = false;
}

void PoliceBox::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBroken()) {
        return;
    }
    // An empty list means that DetermineButtons found nothing to offer, which for someone at the
    // box means no wrench.
    if (buttons.empty()) {
        agent->SayDialogue("CantOperatePoliceBox");
        StopInteraction();
        return;
    }
    ShowObjectButtons();
}

void PoliceBox::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void PoliceBox::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Hacking is for far users and the wrench for those at the box, so the two sets never appear
    // together.
    if (machines::usingFar(*this)) {
        machines::addButton(*this, "HackTeleporterParameters");
        machines::addHackExplode(*this);
        return;
    }
    if (const Shared<InvItem> wrench = interactingAgent->inventory->FindItem("Wrench")) {
        // The label shows what is left on the wrench and what the job takes: a count of 65 reads "
        // (65) -20".
        machines::addButton(*this, "UseWrenchToDeactivate", " (" + std::to_string(wrench->invItemCount) + ") -20");
    }
}

void PoliceBox::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    if (buttonText == "UseWrenchToDeactivate") {
        // Returns with the interaction still open, because the tampering takes time and
        // FinishedOperating needs the agent and the item at its end.
        start(Operating(agent, agent->inventory->FindItem("Wrench"), kTamperTime, true, "Tampering"));
        return;
    }
    if (buttonText == "HackTeleporterParameters") {
        gc->audioHandler->Play(agent, "Success");
        // Comes before StopInteraction, since a client's request to the host is sent with
        // interactingAgent.
        HackTeleporterParameters();
    }
    StopInteraction();
}

void PoliceBox::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
        return;
    }
    // Tells the end of the tampering from other operations by the item used. The interaction is
    // closed last, as UseWrenchToDeactivate takes its agent from it.
    if (operatingItem && operatingItem->invItemName == "Wrench") {
        UseWrenchToDeactivate();
        StopInteraction();
    }
}

void PoliceBox::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                             Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        if (myAction == "UseWrenchToDeactivate") {
            // UseWrenchToDeactivate has no agent parameter, so when nobody is using the box here,
            // the agent who asked is put in place for it.
            if (causerAgent && !interactingAgent) {
                interactingAgent = causerAgent;
            }
            UseWrenchToDeactivate();
        } else if (myAction == "HackTeleporterParameters") {
            HackTeleporterParameters();
        }
    }
    noMoreObjectActions = false;
}

// Reads the item without a test, so it must not be null.
bool PoliceBox::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return myItem->invItemName == "Wrench";
}

void PoliceBox::UseWrenchToDeactivate() {
    const Ref<Agent> agent = interactingAgent;
    // A client marks its own copy out of service at once and then asks the host. The wrench and
    // the points are left to the host, so they are charged and given once.
    if (!gc->serverPlayer) {
        setFunctional(false);
        gc->playerAgent->SetCheckUseWithItemsAgain(this);
        machines::askHost(*this, agent, "UseWrenchToDeactivate");
        return;
    }
    MakeNonFunctional(agent);
    // Without an agent the box still goes out of service, but nobody pays or earns points. With
    // one, a wrench at 65 drops to 45.
    if (agent) {
        if (const Shared<InvItem> wrench = agent->inventory->FindItem("Wrench")) {
            agent->inventory->SubtractFromItemCount(wrench, kWrenchCost);
        }
        agent->skillPoints->AddPoints("TamperPoliceBoxPoints");
    }
    gc->playerAgent->SetCheckUseWithItemsAgain(this);
}

// Changes state on the host alone; a client only sends the request, which comes back here through
// ObjectAction.
void PoliceBox::HackTeleporterParameters() {
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, "HackTeleporterParameters");
        return;
    }
    setHackable(false);
    hackedParameters = true;
}

void PoliceBox::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void PoliceBox::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void PoliceBox::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The two flags go into separate lists at the same position, and LoadWorldData must match
    // them. Both are needed: hackable alone wouldn't tell whether the parameters had been changed.
    worldData->boolList[elementPosition] = hackable();
    worldData->boolList2[elementPosition] = hackedParameters;
}

void PoliceBox::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // Set after the base class has loaded its part, so the saved flag replaces the default from
    // setBoxVars.
    setHackable(worldData->boolList[elementPosition]);
    hackedParameters = worldData->boolList2[elementPosition];
}

}  // namespace gorvanth
