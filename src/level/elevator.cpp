// The elevators of a floor: the players arrive in the start elevator and leave by the exit elevator, which warns
// once before a player leaves with their run's objective unfinished.
#include "level/elevator.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "level/chunk.h"
#include "level/exit_point.h"
#include "level/starting_point.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "world/objects/object_template.h"

namespace gorvanth {

namespace {

constexpr int kExitChunkShape = 11;
constexpr int kAtStart = 0;
constexpr int kAtExit = 1;
constexpr int kElevatorThreshold = 100;
constexpr float kSyncTimeOut = 10;
constexpr int kUnsetQuestCount = 255;

/// The markers that an elevator gives its floor; they show nothing and are hit by nothing.
const ObjectRecipe kMarker{.sprite = "Clear", .collider = ObjectCollider::None, .tangible = false};
const ObjectTemplate<StartingPoint> kStartingPointTemplate("StartingPoint", kMarker);
const ObjectTemplate<ExitPoint> kExitPointTemplate(
    "ExitPoint", {.sprite = "Clear", .shape = kTileShape, .collider = ObjectCollider::ChildTrigger, .tangible = false});

/// The two markers wait, switched off, until the floor knows which elevator this is.
void addPoints(const ObjectParts& parts) {
    for (const char* name : {"StartingPoint", "ExitPoint"}) {
        const Ref<Node> point = parts.root->addChild(name);
        point->setActive(false);
        Template::named(name).buildInto(point);
    }
}

const ObjectTemplate<Elevator> kElevatorTemplate("Elevator", {.shape = kWideShape, .extras = addPoints});

bool isSpecialLevel() {
    return oneOf(gc->levelType, {"Tutorial", "HomeBase"});
}

/// Shared by both markers.
void bringUp(ObjectReal& point, const Elevator& elevator, std::string name) {
    const bool setUpBefore = point.didAwake;
    point.node()->setActive(true);
    if (setUpBefore) {
        point.RecycleAwake();
    }
    point.setObjectName(std::move(name));
    point.setStartingChunk(elevator.startingChunk());
    point.startingChunkReal = elevator.startingChunkReal;
    point.description = elevator.description;
}

void refuse(Elevator& elevator, Ref<Agent> agent) {
    agent->SayDialogue(agent->statusEffects->hasTrait("CantInteract") ? "CantInteract" : "ElevatorWontGoDown");
    elevator.StopInteraction();
}

/// Players whose objective cannot be had, or has ended, are never warned.
bool questCannotRun(Ref<Agent> agent) {
    const int index = agent->isPlayer - 1;
    const std::string& status = index >= 0 ? gc->sessionData->bigQuestStatusGame[index] : std::string();
    return oneOf(status, {"QuestFailed", "QuestWaitForNextGame", "QuestStartFromBeginning"}) ||
           agent->oma->bigQuestObjectCountTotal() == kUnsetQuestCount || gc->sessionDataBig->curLevelEndless < 2 ||
           oneOf(agent->bigQuest, {"Cop", "Doctor", "Businessman", "Hobo", "Firefighter", "Mafia", "Courier", ""}) ||
           !gc->quests->CanHaveBigQuest(agent);
}

/// At home the elevators lead to the floor list or to the character select.
void useInHomeBase(Elevator& elevator, Ref<Agent> agent) {
    if (elevator.extraVar == 1) {
        elevator.ShowScrollingMenu("Floors");
        elevator.StopInteraction();
    } else if (elevator.extraVar == 2) {
        refuse(elevator, agent);
    } else {
        elevator.TakeToCharacterSelect(agent);
    }
}

/// What the start does once the elevator knows where it stands.
void takeUpPost(Elevator& elevator) {
    if (elevator.elevatorLocation() == kAtStart) {
        gc->elevatorDown = &elevator;
    } else {
        gc->elevatorUp = &elevator;
    }
    if (!isSpecialLevel()) {
        if (elevator.elevatorLocation() == kAtStart) {
            elevator.CreateStartingPoint();
        } else {
            elevator.CreateExitPoint();
        }
    }
    if (gc->levelType == "HomeBase" && elevator.extraVar == 1) {
        elevator.objectRealRealName = gc->nameDB->GetName("ElevatorLevelSkip", "Object");
    }
    for (const Ref<ObjectReal> point :
         {Ref<ObjectReal>(elevator.myStartingPoint), Ref<ObjectReal>(elevator.myExitPoint)}) {
        if (point->node()->activeSelf()) {
            point->DoStart();
        }
    }
    if (!isSpecialLevel()) {
        elevator.start(elevator.CreateExitPointAtStart());
    }
}

}  // namespace

void Elevator::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void Elevator::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void Elevator::SetVars() {
    colliderSize = "Wide";
    setDamageAccumulates(false);
    setDamageThreshold(kElevatorThreshold);
    cantBeDestroyed = true;
    setFireProof(true);
    customShadow = true;
    importantToClient = true;
    collidersDontDisappear = true;
    myStartingPoint = node()->find("StartingPoint")->get<StartingPoint>();
    myExitPoint = node()->find("ExitPoint")->get<ExitPoint>();
}

void Elevator::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (elevatorLocation() != kAtStart) {
        setElevatorLocation(kAtStart);
    }
    showingSecondButtonSet = false;
    for (const Ref<ObjectReal> point : {Ref<ObjectReal>(myStartingPoint), Ref<ObjectReal>(myExitPoint)}) {
        point->RevertAllVars();
        point->node()->setActive(false);
    }
}

int Elevator::elevatorLocation() const {
    return ora->objectInt1();
}

void Elevator::setElevatorLocation(int value) {
    ora->setObjectInt1(value);
}

void Elevator::onStart() {
    ObjectReal::onStart();
    // A client learns from the server where an elevator stands. The home base's elevators are every peer's own, which
    // the network never spawns, so no word comes of them: a client places those as the server does its own.
    if (gc->multiplayerMode && !gc->serverPlayer && gc->levelType != "HomeBase") {
        start(DelayActive());
        return;
    }
    const bool inExitChunk = startingChunkReal && startingChunkReal->shape == kExitChunkShape;
    setElevatorLocation(inExitChunk || (extraVar == 1 && !isSpecialLevel()) ? kAtExit : kAtStart);
    takeUpPost(*this);
}

/// What the start does once the elevator knows where it stands.
Routine Elevator::DelayActive() {
    co_await ora->RequireANewSync(kSyncTimeOut);
    takeUpPost(*this);
}

void Elevator::CreateStartingPoint() {
    bringUp(*myStartingPoint, *this, "StartingPoint");
}

void Elevator::CreateExitPoint() {
    bringUp(*myExitPoint, *this, "ExitPoint");
}

/// A floor without an exit elevator is left by its start elevator.
Routine Elevator::CreateExitPointAtStart() {
    if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!gc->loadComplete) {
            co_await nextFrame();
        }
    }
    if (!gc->exitPoint || !gc->exitPoint->node()->activeInHierarchy()) {
        CreateExitPoint();
    }
}

void Elevator::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (gc->levelType == "Tutorial") {
        if (extraVar == 1) {
            gc->exitPoint->TryToExit(agent);
            StopInteraction();
        } else {
            refuse(*this, agent);
        }
        return;
    }
    if (gc->levelType == "HomeBase") {
        useInHomeBase(*this, agent);
        return;
    }
    if (elevatorLocation() != kAtExit) {
        refuse(*this, agent);
        return;
    }
    if (!gc->exitPoint->DetermineIfCanBodyguardExit(agent)) {
        agent->SayDialogue("ElevatorWontGoUpBodyguard");
        StopInteraction();
    } else if (!gc->exitPoint->DetermineIfCanExit()) {
        agent->SayDialogue("ElevatorWontGoUp");
        StopInteraction();
    } else {
        showingSecondButtonSet = false;
        ShowObjectButtons();
    }
}

/// The home base's way into a run, by the game-start elevator's button or by walking into it where its exit stands
/// open: every peer's character select opens, and the run starts from there with the characters chosen and their gear.
void Elevator::TakeToCharacterSelect(Ref<Agent> agent) {
    agent->mainGUI->ShowCharacterSelect();
    if (interactingAgent == agent) {
        StopInteraction();
    }
    if (gc->multiplayerMode && !gc->serverPlayer) {
        agent->objectMult->CmdForceShowCharacterSelect("");
    } else if (gc->multiplayerMode) {
        agent->objectMult->SendChatAnnouncement("WantsToGo", "", "");
        agent->objectMult->RpcForceShowCharacterSelect();
    }
}

void Elevator::DetermineButtons() {
    ObjectReal::DetermineButtons();
    buttons.add("ElevatorGoUp");
}

void Elevator::PressedButton(std::string buttonText) {
    ObjectReal::PressedButton(buttonText);
    const Ref<Agent> agent = interactingAgent;
    if (buttonText != "ElevatorGoUp") {
        StopInteraction();
        return;
    }
    if (BigQuestRunning(agent) && !showingSecondButtonSet) {
        showingSecondButtonSet = true;
        RefreshButtons();
        SetObjectNameDisplay(agent);
        return;
    }
    StopInteraction();
    gc->exitPoint->TryToExit(agent);
    agent->mainGUI->invInterface->justPressedInteract = false;
}

bool Elevator::BigQuestRunning(Ref<Agent> agent) {
    return !questCannotRun(agent) && !gc->quests->CheckIfBigQuestFinishedElevator(agent);
}

void Elevator::SetObjectNameDisplay(Ref<Agent> agent) {
    ObjectReal::SetObjectNameDisplay(agent);
    if (!interactingAgent) {
        return;
    }
    std::string key = "BigQuestIncomplete";
    std::string colour = "<color=#ffa500>";
    if (!gc->quests->CanHaveBigQuest(agent) || agent->bigQuest.empty() ||
        gc->quests->CheckIfBigQuestFinishedElevator(agent)) {
        key = "LevelClear";
        colour = "<color=#00ff00>";
    } else if (BigQuestRunning(agent)) {
        key = showingSecondButtonSet ? "BigQuestIncomplete2" : "BigQuestIncomplete";
        colour = "<color=red>";
    }
    Label& line = *agent->worldSpaceGUI->objectNameDisplayText;
    line.text += "\n" + colour + gc->nameDB->GetName(key, "Interface") + "</color>";
}

void Elevator::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= kElevatorThreshold) {
        setFunctional(false);
    }
}

}  // namespace gorvanth
