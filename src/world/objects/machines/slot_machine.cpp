// The slot machine: stakes, the odds and their hack, and the floor's shared budget of plays.
#include "world/objects/machines/slot_machine.h"

#include <algorithm>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// The cash box starts with this much, so that the first win has something to pay from.
constexpr int kStartingCash = 100;

// Gives the machine the inventory that serves as its cash box; without one, changeCashBox does
// nothing.
void addCashBox(const ObjectParts& parts) {
    parts.root->add<InvDatabase>();
}

const ObjectTemplate<SlotMachine> kSlotMachine("SlotMachine", {.animator = true, .extras = addCashBox});

constexpr int kDamageThreshold = 30;
constexpr int kFewestPlays = 7;
constexpr int kMostPlays = 10;

// Called both on creation and on reuse, so a recycled machine gets the same settings as a new one.
// A new setting belongs here rather than in either caller.
void setSlotVars(SlotMachine& machine) {
    machine.shiftTowardWalls = true;
    machine.faceAwayFromWalls = true;
    machine.fourDirection = true;
    machine.setDamageThreshold(kDamageThreshold);
    machine.setHackable(true);
    machine.pickUppable = true;
    machine.customShadow = true;
    machine.electronic = true;
    machine.canChargeRobot = true;
    machine.canExplosiveStimulate = true;
}

/// Moves money into or out of the cash box; it never holds less than nothing.
void changeCashBox(const SlotMachine& machine, int amount) {
    const Ref<InvDatabase> box = machine.objectInvDatabase;
    if (!box) {
        return;
    }
    if (const Shared<InvItem> money = box->FindItem("Money")) {
        // Clamped at zero: a box of 30 asked to give 40 ends at 0, not -10. Taking money from a
        // box without a money item changes nothing.
        money->invItemCount = std::max(money->invItemCount + amount, 0);
    } else if (amount > 0) {
        box->AddItem("Money", amount);
    }
}

}  // namespace

void SlotMachine::onCreate() {
    ObjectReal::onCreate();
    setSlotVars(*this);
}

void SlotMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setSlotVars(*this);
}

void SlotMachine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // These two counters are static, so reverting one machine clears the budget for the whole
    // floor.
    numPlays = 0;
    numPlaysPossible = 0;
    if (advantage() != 0) {
        setAdvantage(0);
    }
    machines::putBackRealSprite(*this);
}

void SlotMachine::onStart() {
    ObjectReal::onStart();
    numPlays = 0;
    // Only the host fills the box, and only if it holds no money yet, so an existing sum is not
    // topped up.
    if (gc->serverPlayer && objectInvDatabase && !objectInvDatabase->HasItem("Money")) {
        changeCashBox(*this, kStartingCash);
    }
    start(DrawPlayBudget(), "DrawPlayBudget");
}

// Each machine runs this and writes the same static budget. Seeding from the level's seed and
// number just before the draw makes them all arrive at the same figure, so the order in which they
// start doesn't matter.
Routine SlotMachine::DrawPlayBudget() {
    co_await WaitForChunk();
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless));
    numPlaysPossible = rng::range(kFewestPlays, kMostPlays + 1);
}

// Use

void SlotMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (!isBroken()) {
        ShowObjectButtons();
    }
}

void SlotMachine::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void SlotMachine::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // From afar only the hacking choices appear, and the return keeps the stakes off that menu.
    // The odds button goes away once the bonus is set.
    if (machines::usingFar(*this)) {
        if (advantage() == 0) {
            machines::addButton(*this, "IncreaseSlotMachineOdds");
        }
        machines::addHackExplode(*this);
        return;
    }
    machines::addButton(*this, "Play5", "", 5);
    machines::addButton(*this, "Play20", "", 20);
    machines::addButton(*this, "Play50", "", 50);
}

// The stake follows from the button's text, not from buttonPrice, so a new stake needs a button in
// DetermineButtons and a branch here.
void SlotMachine::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "Play5") {
        Gamble(5);
    } else if (buttonText == "Play20") {
        Gamble(20);
    } else if (buttonText == "Play50") {
        Gamble(50);
    } else if (buttonText == "IncreaseSlotMachineOdds") {
        gc->audioHandler->Play(interactingAgent, "Success");
        IncreaseSlotMachineOdds(interactingAgent);
    }
    // Each press ends the interaction, so another play means using the machine again.
    if (interactingAgent) {
        StopInteraction();
    }
}

void SlotMachine::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void SlotMachine::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // These names are the ones the methods below send through askHost, so a client's request ends
    // in the same method on the host. The flag suppresses them for one call and is cleared at the
    // end so that the next call works again.
    if (!noMoreObjectActions) {
        if (myAction == "IncreaseSlotMachineOdds" && causerAgent) {
            IncreaseSlotMachineOdds(causerAgent);
        } else if (myAction == "MakeAllMachinesNonFunctional") {
            MakeAllMachinesNonFunctional();
        } else if (myAction == "IncreaseNumPlays") {
            IncreaseNumPlays();
        }
    }
    noMoreObjectActions = false;
}

// A play

void SlotMachine::Gamble(int stake) {
    // Kept in a local so that the payout goes to the agent who staked, whatever happens to
    // interactingAgent once the play is counted.
    const Ref<Agent> agent = interactingAgent;
    if (!agent || !moneySuccess(stake)) {
        return;
    }
    // Counted before the outcome is drawn. The play that uses up the budget breaks the machines,
    // yet its own win or loss is still settled below.
    IncreaseNumPlays();
    changeCashBox(*this, stake);
    // The chance is 48 percent, or 48 + 15 = 63 after the hack. Both lie under the cap of 72,
    // which applies before luck changes the figure.
    const int chance = agent->DetermineLuck(std::min(kBaseChance + advantage(), kMaxChance), "SlotMachine", true);
    if (gc->percentChance(chance)) {
        // A win on 20 pays 40, a net gain of 20. The box limits nothing: holding 30, it takes a
        // stake of 50 to reach 80, pays out 100 and stops at 0, while the agent still gets the
        // full 100.
        agent->inventory->AddItem("Money", 2 * stake);
        changeCashBox(*this, -2 * stake);
        agent->SayDialogue("SlotMachineWon");
        PlayAnim("MachineOperate", agent);
        gc->audioHandler->Play(this, "Win");
    } else {
        agent->SayDialogue("SlotMachineLost");
        gc->audioHandler->Play(this, "Fail");
    }
}

void SlotMachine::IncreaseSlotMachineOdds(Ref<Agent> causer) {
    if (!gc->serverPlayer) {
        machines::askHost(*this, causer, "IncreaseSlotMachineOdds");
        return;
    }
    // Set rather than added, so hacking twice still gives 15 points. The host alone writes the
    // bonus and uses up the hack.
    setAdvantage(kHackAdvantage);
    machines::useUpHack(*this, causer);
}

void SlotMachine::IncreaseNumPlays() {
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, "IncreaseNumPlays");
        return;
    }
    // Only the host counts, so plays from all clients draw on one total. With a budget of 7, the
    // seventh play breaks the machines; under the "NoLimits" challenge the count still rises but
    // has no effect.
    ++numPlays;
    if (numPlays >= numPlaysPossible && !gc->hasChallenge("NoLimits")) {
        MakeAllMachinesNonFunctional();
    }
}

void SlotMachine::MakeAllMachinesNonFunctional() {
    if (!gc->serverPlayer) {
        // A client stops its own machine at once instead of waiting for the host's answer.
        setFunctional(false);
        machines::askHost(*this, interactingAgent, "MakeAllMachinesNonFunctional");
        return;
    }
    // Covers the whole object list, this machine included. The empty argument means that nobody is
    // named as having done the damage.
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        if (object && object->objectName() == "SlotMachine") {
            object->MakeNonFunctional({});
        }
    }
}

// Breaking

void SlotMachine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void SlotMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

// Streamed chunks and replicated state

void SlotMachine::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The play count belongs to the floor but is stored with each machine, so on loading the last
    // machine read sets it. LoadWorldData must use the same lists: the first for plays, the second
    // for the bonus.
    worldData->intList[elementPosition] = numPlays;
    worldData->intList2[elementPosition] = advantage();
}

void SlotMachine::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    numPlays = worldData->intList[elementPosition];
    setAdvantage(worldData->intList2[elementPosition]);
}

int SlotMachine::advantage() const {
    // The bonus lives in the object's replicated integer slot 1, so nothing else on this machine
    // may use that slot.
    return ora->objectInt1();
}

void SlotMachine::setAdvantage(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
