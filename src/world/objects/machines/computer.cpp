// The computer: set-up, its menu, the way in from near and afar, breaking it, and its flickering screen.
#include "world/objects/machines/computer.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "tutorial/tutorial.h"
#include "weapons/gas.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/gas_vent.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/machines/safe.h"
#include "world/objects/machines/satellite_dish.h"
#include "world/objects/object_template.h"
#include "world/tiles/switch_floor.h"

namespace gorvanth {
namespace {

// Offers commands for the objects linked to the computer, passes the chosen one to RunCommand, and
// switches linked objects off when the computer breaks. DetermineButtons walks gc->objectRealList
// through the helpers below, so the menu follows the current state of doors, safes, vents and
// security objects. Fields that begin with "just" adjust that picture right after a command.
// PressedButton and ObjectAction both lead to RunCommand, but only the former looks after the
// menu. Poisoning and election state are replicated in ora, while the screen's sprite ids are
// found by a routine that ObjectUpdate waits for.
const ObjectTemplate<Computer> kComputer("Computer", {.animator = true});

constexpr int kDamageThreshold = 15;
constexpr float kScreenFrameTime = 0.2f;
constexpr float kAlarmVolume = 4;
constexpr int kFactoryTheme = 2;

void setComputerVars(Computer& computer) {
    computer.shiftTowardWalls = true;
    computer.faceAwayFromWalls = true;
    computer.fourDirection = true;
    computer.electronic = true;
    computer.canChargeRobot = true;
    computer.canExplosiveStimulate = true;
    computer.setHackable(true);
    computer.pickUppable = true;
    computer.customShadow = true;
    computer.animates = true;
    computer.hasUpdate = true;
    computer.setDamageThreshold(kDamageThreshold);
    computer.ambientAudio = "ComputerAmbience";
    if (gc->levelType == "HomeBase") {
        computer.setInteractable(false);
    }
    // The server alone works this out; the result is stored in a replicated flag, which other
    // peers read.
    if (gc->serverPlayer) {
        computer.start(computer.DetermineIfCanPoison(), "DetermineIfCanPoison");
    }
}

/// A linked security object, and whether it counts as still switched on.
struct SecurityState {
    // False marks an object of some other kind, which addSecurityButton skips.
    bool security = false;
    bool plate = false;  ///< a floor plate, which cannot be re-armed
    bool on = false;
};

SecurityState securityStateOf(const Computer& computer, const Ref<ObjectReal>& object) {
    const std::string& kind = object->objectName();
    SecurityState state;
    if (kind == "SwitchFloor") {
        // The test is inverted for a plate: it counts as on while its switch is not on.
        state = {.security = true, .plate = true, .on = !object.as<SwitchFloor>()->switchOn()};
    } else if (kind == "LaserEmitter") {
        state = {.security = true, .on = object.as<LaserEmitter>()->emittingLaser()};
    } else if (oneOf(kind, {"SecurityCam", "FireSpewer", "Crusher", "SawBlade", "FlameGrate"})) {
        state = {.security = true, .on = object->functional()};
    }
    // Right after the system was turned on, every linked security object counts as on, even if its
    // own state has not caught up. Objects of other kinds stay off whatever the flag says.
    state.on = state.security && (state.on || computer.justTurnedOnSecuritySystem);
    return state;
}

// Adds at most one of the two buttons. The first object still on settles it for turning off;
// turning on is offered only after the whole list has been walked. A laser that is on beside a
// camera that is off therefore gives only TurnOffSecuritySystem.
void addSecurityButton(Computer& computer) {
    bool canSwitchOn = false;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (!computer.IsLinkedTo(object)) {
            continue;
        }
        const SecurityState state = securityStateOf(computer, object);
        if (!state.security) {
            continue;
        }
        if (state.on && !computer.justTurnedOffSecuritySystem) {
            machines::addButton(computer, "TurnOffSecuritySystem");
            return;
        }
        // With justTurnedOffSecuritySystem set, an object that still reads as on also gets here,
        // so the menu can offer the opposite command at once. Plates do not count, so a computer
        // linked only to switched-off plates shows neither button.
        if (!state.plate && !computer.justTurnedOnSecuritySystem) {
            canSwitchOn = true;
        }
    }
    if (canSwitchOn) {
        machines::addButton(computer, "TurnOnSecuritySystem");
    }
}

void addGasButton(Computer& computer, bool qualified) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() != "GasVent" || !computer.IsLinkedTo(object)) {
            continue;
        }
        const Ref<GasVent> vent = object.as<GasVent>();
        // Releasing comes before stopping. A qualified user facing an unreleased vent that also
        // spews constantly gets ReleaseGas, while an unqualified one gets TurnOffGas for the same
        // vent. The first vent that yields a button ends the search.
        if (qualified && !vent->releasedGas()) {
            machines::addButton(computer, "ReleaseGas");
            return;
        }
        if (vent->constantSpew() && !vent->stoppedGas()) {
            machines::addButton(computer, "TurnOffGas");
            return;
        }
    }
}

bool hasLinked(const Computer& computer, std::string_view kind) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == kind && computer.IsLinkedTo(object)) {
            return true;
        }
    }
    return false;
}

bool hasClosedOnceLockedDoor(const Computer& computer) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "Door" && computer.IsLinkedTo(object)) {
            const Ref<Door> door = object.as<Door>();
            // wasLocked keeps out doors that never had a lock, and a door that already stands open
            // gives no reason for the button.
            if (door->wasLocked() && !door->open()) {
                return true;
            }
        }
    }
    return false;
}

bool hasLockedSafe(const Computer& computer) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "Safe" && computer.IsLinkedTo(object) && object.as<Safe>()->locked()) {
            return true;
        }
    }
    return false;
}

// Only the first linked dish in the list counts, so its state alone decides which broadcasts are
// offered. Without a dish the result is an empty Ref, which the caller tests.
Ref<SatelliteDish> firstDish(const Computer& computer) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "SatelliteDish" && computer.IsLinkedTo(object)) {
            return object.as<SatelliteDish>();
        }
    }
    return {};
}

bool levelHasMayor() {
    return gc->loadLevel->LevelContainsMayor();
}

}  // namespace

// Life cycle

void Computer::onCreate() {
    ObjectReal::onCreate();
    setComputerVars(*this);
}

void Computer::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setComputerVars(*this);
}

void Computer::RevertAllVars() {
    ObjectReal::RevertAllVars();
    justOpenedDoors = false;
    justUnlockedSafe = false;
    justTurnedOffSecuritySystem = false;
    justTurnedOnSecuritySystem = false;
    justInstalledMalware = false;
    installedMalware = false;
    openedTutorialDoor = false;
    if (canPoison()) {
        setCanPoison(false);
    }
    if (electionHacked()) {
        setElectionHacked(false);
    }
    // An id of 0 means that no frames are known yet, and ObjectUpdate draws nothing until
    // SetAnimationFrames fills it in again.
    animateSpriteID = 0;
    animateSpriteID2 = 0;
    animationCountdown = 0;
    animationFrame = 0;
    // Ends routines such as SetAnimationFrames, which could otherwise still write sprite ids after
    // the reset above.
    stopAllRoutines();
}

void Computer::onStart() {
    ObjectReal::onStart();
    start(SetAnimationFrames(), "SetAnimationFrames");
    start(StartLate(), "StartLate");
}

Routine Computer::StartLate() {
    co_await machines::WaitForSetupMore(this);
    // Tested after the wait, because the computer can be broken in the meantime and should then
    // stay silent.
    if (functional()) {
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    }
}

Routine Computer::DetermineIfCanPoison() {
    // The chunk description is read only after this wait. The flag is set when the place, the
    // theme and the presence of water all fit; otherwise it is left alone.
    co_await WaitForChunk();
    const bool place = oneOf(startingChunkRealDescription(), {"Hideout", "Factory"});
    if (place && !gc->watersList.empty() && gc->levelTheme == kFactoryTheme) {
        setCanPoison(true);
    }
}

Routine Computer::SetAnimationFrames() {
    // The direction may not be known when the routine starts, so it is polled once a frame.
    while (direction().empty()) {
        co_await nextFrame();
    }
    // A computer facing north gets no frames, and its ids stay 0.
    if (direction() == "N" || !spr) {
        co_return;
    }
    // Only the side views have sprites of their own: facing E gives "ComputerE" and "ComputerE2",
    // facing S gives "Computer" and "Computer2".
    const std::string suffix = oneOf(direction(), {"E", "W"}) ? direction() : "";
    animateSpriteID = spr->spriteIdOf("Computer" + suffix);
    animateSpriteID2 = spr->spriteIdOf("Computer" + suffix + "2");
}

void Computer::ObjectUpdate() {
    // The last condition covers the frames before SetAnimationFrames has finished; the others skip
    // the flicker for a screen that is off camera, moved or being destroyed.
    if (direction() == "N" || destroying || !activeObject || notInOriginalLocation || !spawnedShadow || !onCamera ||
        animateSpriteID == 0) {
        return;
    }
    machines::flickerScreen(*this, animateSpriteID, animateSpriteID2, kScreenFrameTime, animationCountdown,
                            animationFrame);
}

// Use

void Computer::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // A broken computer returns on the first test, so turnAwayWithoutTechSkill is not called for
    // it.
    if (isBroken() || machines::turnAwayWithoutTechSkill(*this, agent)) {
        return;
    }
    ShowObjectButtons();
    // Cleared only after the menu has been built, so the value still holds during
    // ShowObjectButtons.
    hackingToolUsed = false;
}

void Computer::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

bool Computer::QualifiedHacker(Ref<Agent> agent) const {
    // A hired hacker at work qualifies whoever the agent is, even none. Otherwise an empty agent
    // gives false and is not dereferenced.
    return hiredHackerHacking || (agent && agent->statusEffects->hasTrait("TechExpert"));
}

void Computer::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> agent = interactingAgent;
    const bool qualified = QualifiedHacker(agent);
    const bool tutorial = gc->levelType == "Tutorial";
    if (startingChunkRealDescription() == "MayorOffice" && !electionHacked() && qualified) {
        machines::addButton(*this, "HackElection");
    }
    if (!tutorial && qualified) {
        addSecurityButton(*this);
    }
    // In the tutorial the doors can be opened from here once; openedTutorialDoor then hides the
    // button for good, even if a door closes again.
    if (!justOpenedDoors && hasClosedOnceLockedDoor(*this) && !(tutorial && openedTutorialDoor)) {
        machines::addButton(*this, "OpenDoors");
    }
    if (!justUnlockedSafe && hasLockedSafe(*this)) {
        machines::addButton(*this, "UnlockSafe");
    }
    addGasButton(*this, qualified);
    if (canPoison()) {
        machines::addButton(*this, "PoisonWater");
    }
    if (qualified && hasLinked(*this, "TrapDoor")) {
        machines::addButton(*this, "OpenTrapDoors");
    }
    if (qualified && hasLinked(*this, "Crusher")) {
        machines::addButton(*this, "OperateCrushers");
    }
    if (qualified) {
        if (const Ref<SatelliteDish> dish = firstDish(*this)) {
            if (!dish->broadcasted()) {
                machines::addButton(*this, "SatelliteBroadcast");
            }
            if (!dish->broadcastedHappy()) {
                machines::addButton(*this, "SatelliteBroadcastHappy");
            }
        }
    }
    // The agent test comes first, so the quest fields are read only when somebody is using the
    // computer. The search for a mayor is left to the end, when all else already fits.
    if (agent && agent->bigQuest == "Hacker" && agent->oma->bigQuestObjectCount() == 0 && !justInstalledMalware &&
        !levelHasMayor()) {
        machines::addButton(*this, "InstallMalware");
    }
    machines::addButton(*this, "ReadEmail");
    machines::addHackExplode(*this);
}

void Computer::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    if (buttonText == "UseOn") {
        return;
    }
    if (buttonText == "ReadEmail") {
        agent->SayDialogue("ComputerCheckEmail");
        RefreshButtons();
        return;
    }
    if (buttonText == "ReleaseGas") {
        for (const Ref<Gas>& gas : gc->gasesList) {
            // Gas still present in the computer's own chunk refuses a new release. Empty entries
            // in the list are passed over, and the menu stays open after the refusal.
            if (gas && gas->startingChunk() == startingChunk()) {
                agent->SayDialogue("AlreadyGassing");
                RefreshButtons();
                return;
            }
        }
    }
    // HackExplode closes the menu without reaching RunCommand. For the rest, a false result closes
    // it and a true one keeps it open and refreshed.
    if (buttonText == "HackExplode" || !RunCommand(buttonText, agent)) {
        StopInteraction();
        return;
    }
    if (buttonText == "OpenDoors" && gc->levelType == "Tutorial") {
        // Set before RefreshButtons, so the rebuilt menu already leaves out OpenDoors.
        openedTutorialDoor = true;
        gc->tutorial->TargetSomething();
    }
    RefreshButtons();
}

void Computer::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Computer::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && myAction != "ReadEmail") {
        // The result is ignored, since it only decides in PressedButton whether the menu stays
        // open.
        RunCommand(myAction, causerAgent);
    }
    noMoreObjectActions = false;
}

bool Computer::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    if (!item || item->invItemName != "Beer") {
        return false;
    }
    // Any other combineType only learns that the item fits; the drink is used up and the computer
    // broken on "Combine" alone.
    if (combineType == "Combine") {
        if (interactingAgent) {
            interactingAgent->inventory->DestroyItem(item);
        }
        setFunctional(false);
        logInfo("You broke the computer!");
    }
    return true;
}

bool Computer::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return myItem->canBeUsedOnComputer && functional();
}

// Breaking

void Computer::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // The steps below run once per breakdown. They clear the functional state straight away, so a
    // later call, such as the one from DestroyMe, stops here.
    if (!functional()) {
        return;
    }
    setFunctional(false);
    DestroyLightReal();
    gc->audioHandler->Play(this, "SecurityShutdown");
    gc->audioHandler->StopSoundsOnDeath(this);
    // In the tutorial the computer breaks without switching off anything linked to it.
    if (gc->levelType == "Tutorial") {
        return;
    }
    // The two groups differ in the agent passed along: whoever last hit the computer for these,
    // whoever is using it for the ones below.
    for (const char* type : {"Doors", "LaserEmitters", "SecurityCams", "Turrets"}) {
        SwitchLinkOperate(type, "Off", lastHitByAgent);
    }
    for (const char* type : {"FireSpewers", "SwitchFloors", "Safes", "SawBlades", "Crushers", "FlameGrates"}) {
        SwitchLinkOperate(type, "Off", interactingAgent);
    }
}

void Computer::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Computer::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    if (gc->serverPlayer) {
        const Ref<Agent> hitter = lastHitByAgent;
        // The alarm sounds where the last hitter stands, so that is where the noise draws
        // attention; with no known hitter it sounds at the computer.
        const Vec3 at = hitter ? hitter->tr->position() : tr->position();
        gc->spawnerMain->SpawnNoise(at, kAlarmVolume, this, "Alarm", {.searchAgentSource = hitter});
    }
    // functional() has to be read before MakeNonFunctional clears it, so a computer that was
    // already broken is destroyed without this sound.
    if (!gc->cinematic && gc->levelType != "Tutorial" && functional()) {
        gc->audioHandler->Play(this, "SecurityCamSpot");
    }
    MakeNonFunctional(damagerObject);
}

// Replicated

bool Computer::canPoison() const {
    return ora->bool1();
}

void Computer::setCanPoison(bool value) {
    ora->setBool1(value);
}

bool Computer::electionHacked() const {
    return ora->bool2();
}

void Computer::setElectionHacked(bool value) {
    ora->setBool2(value);
}

}  // namespace gorvanth
