// The arcade cabinet: reached only by a hacker, whose turned-up volume makes four noises that draw people in.
#include "world/objects/machines/arcade_game.h"

#include "agents/ai/noise.h"
#include "agents/body/state_indicator.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ArcadeGame> kArcadeGame("ArcadeGame", {.animator = true});

constexpr int kDamageThreshold = 30;

// Applied on creation and again on recycling, after the base call each time, so a reused cabinet
// starts with the same settings as a new one.
void setArcadeVars(ArcadeGame& cabinet) {
    cabinet.shiftTowardWalls = true;
    cabinet.faceAwayFromWalls = true;
    cabinet.fourDirection = true;
    cabinet.setDamageThreshold(kDamageThreshold);
    // Up close there is nothing to use. The way to the buttons is InteractFar, which starts a
    // hack.
    cabinet.setInteractable(false);
    cabinet.setHackable(true);
    cabinet.pickUppable = true;
    cabinet.customShadow = true;
    cabinet.electronic = true;
    cabinet.canChargeRobot = true;
    cabinet.canExplosiveStimulate = true;
    cabinet.breakForAthleteQuest = true;
}

}  // namespace

void ArcadeGame::onCreate() {
    ObjectReal::onCreate();
    setArcadeVars(*this);
}

void ArcadeGame::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setArcadeVars(*this);
}

void ArcadeGame::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // HighVolume lowers this flag in its last step, which it won't reach once its routine is
    // stopped below. The flag therefore has to be cleared here, or a recycled cabinet would still
    // count as loud.
    if (isHighVolume()) {
        setIsHighVolume(false);
    }
    stopAllRoutines();
}

// Use

void ArcadeGame::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // Closes the interaction straight away, since the cabinet has no menu for someone standing at
    // it.
    StopInteraction();
}

void ArcadeGame::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void ArcadeGame::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Offered only while the cabinet is quiet, so the menu doesn't start a second run of noises on
    // top of the first.
    if (!isHighVolume()) {
        machines::addButton(*this, "IncreaseVolume");
    }
    machines::addHackExplode(*this);
}

void ArcadeGame::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // Left to the base call above; returning keeps this method from also closing the interaction.
    if (buttonText == "HackExplode") {
        return;
    }
    if (buttonText == "IncreaseVolume") {
        IncreaseVolume();
        // The menu stays open and is rebuilt, so the volume button can drop out once the flag is
        // up.
        RefreshButtons();
        return;
    }
    StopInteraction();
}

void ArcadeGame::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void ArcadeGame::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                              Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The host's end of the request that IncreaseVolume sends under the same name. The base call
    // can suppress it through noMoreObjectActions, which is reset below for the next action.
    if (!noMoreObjectActions && myAction == "IncreaseVolume") {
        IncreaseVolume();
    }
    noMoreObjectActions = false;
}

void ArcadeGame::IncreaseVolume() {
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, "IncreaseVolume");
        // The client raises its own flag without waiting for the host, so its refreshed menu no
        // longer offers the button. The noises and the indicator are started by the host alone.
        setIsHighVolume(true);
        return;
    }
    start(HighVolume(), "HighVolume");
    gc->spawnerMain->SpawnStateIndicator(this, "HighVolumeRepeating");
}

Routine ArcadeGame::HighVolume() {
    setIsHighVolume(true);
    // The flag stays up for exactly as long as this wait lasts, so the length of the noise
    // sequence also decides when the volume can be turned up again.
    co_await machines::SpreadAttractNoises(this);
    setIsHighVolume(false);
}

// Breaking

void ArcadeGame::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void ArcadeGame::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

// Streamed chunks and replicated state

void ArcadeGame::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The slot must match the one LoadWorldData reads.
    worldData->boolList[elementPosition] = isHighVolume();
}

void ArcadeGame::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setIsHighVolume(worldData->boolList[elementPosition]);
}

bool ArcadeGame::isHighVolume() const {
    // The cabinet keeps its volume in the replicated bool1 slot, where the ammunition dispenser
    // keeps its collected part. The meaning of the slot depends on the class.
    return ora->bool1();
}

void ArcadeGame::setIsHighVolume(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
