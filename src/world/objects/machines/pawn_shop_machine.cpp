// The pawn machine: it buys items until its cash runs out, and pays half as much again once hacked.
#include "world/objects/machines/pawn_shop_machine.h"

#include <cmath>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "quests/quests.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PawnShopMachine> kPawnShopMachine("PawnShopMachine", {.animator = true});

constexpr int kDamageThreshold = 15;
constexpr float kBaseLimit = 240;
constexpr float kLimitGrowth = 0.05f;
// Not a special case in the tests: it is compared like any other limit, and is small enough for a
// float to hold exactly.
constexpr int kNoLimit = 999999;
constexpr float kHackedPay = 1.5f;

// Grows by a twentieth of the base for each level after the first: level 1 gives 240, and level 5
// gives 240 * 1.2 = 288.
int limitForFloor() {
    if (gc->hasChallenge("NoLimits")) {
        return kNoLimit;
    }
    const int level = machines::clampedLevel(gc->sessionDataBig->curLevelEndless);
    return toInt(kBaseLimit * (1 + kLimitGrowth * static_cast<float>(level - 1)));
}

void setPawnVars(PawnShopMachine& machine) {
    machine.fourDirection = true;
    machine.shiftAmountEW = 0.2f;
    machine.shiftAmountN = 0.36f;
    machine.setDamageThreshold(kDamageThreshold);
    machine.setHackable(true);
    machine.shiftTowardWalls = true;
    machine.faceAwayFromWalls = true;
    machine.pickUppable = true;
    machine.customShadow = true;
    machine.electronic = true;
    machine.canChargeRobot = true;
    machine.canExplosiveStimulate = true;
    machine.vendingMachine = true;
    // Worked out anew whenever a machine is created or recycled, so a reused machine takes the
    // limit of the current floor.
    machine.moneyLimit = limitForFloor();
}

/// Armour, things with charges and weapons other than thrown ones go whole; of anything else one unit.
bool soldWhole(const InvItem& item) {
    // A stack of five thrown weapons without charges therefore loses one per sale, while a gun
    // leaves the inventory in one go.
    return item.isArmor || item.isArmorHead || item.hasCharges || (item.isWeapon && item.itemType != "WeaponThrown");
}

}  // namespace

void PawnShopMachine::onCreate() {
    ObjectReal::onCreate();
    setPawnVars(*this);
}

void PawnShopMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setPawnVars(*this);
}

// Writes a replicated value only where it differs from its reset value. The limit and the hackable
// flag aren't reset here; setPawnVars sets them when the machine is reused.
void PawnShopMachine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (hacked() != 0) {
        setHacked(0);
    }
    if (moneyEarned() != 0) {
        setMoneyEarned(0);
    }
    if (collectedPart()) {
        setCollectedPart(false);
    }
    moneyEarnedClient = 0;
    machines::putBackRealSprite(*this);
}

void PawnShopMachine::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
    AddExtraColliderWallS();
}

// Use

void PawnShopMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    // Without a menu to offer, the machine goes straight to the sale, the same step that the
    // SellItems button leads to.
    if (machines::offersMachineMenu(*this, agent)) {
        ShowObjectButtons();
    } else {
        SellItems();
    }
}

void PawnShopMachine::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void PawnShopMachine::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // A far user gets the hacking choices and no sale. The price rise is offered while hacked is
    // 0, so it disappears once it has been applied.
    if (machines::usingFar(*this)) {
        if (hacked() == 0) {
            machines::addButton(*this, "IncreasePawnShopMachinePrices");
        }
        machines::addHackExplode(*this);
        return;
    }
    machines::addButton(*this, "SellItems");
    ShowCollectAlienPartButton();
    // Brings buttonsExtra up to the length of buttons, as the part button may have added an entry
    // to one alone. With two buttons and no extras it adds two blanks.
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
}

void PawnShopMachine::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (oneOf(buttonText, {"CollectPart", "CollectZuRizPart"})) {
        return;
    }
    // Returns without ending the interaction, because the player still has to choose an item.
    // SellItems ends it itself when the cash is gone.
    if (buttonText == "SellItems") {
        SellItems();
        return;
    }
    if (buttonText == "IncreasePawnShopMachinePrices") {
        gc->audioHandler->Play(interactingAgent, "Success");
        IncreasePawnShopMachinePrices(interactingAgent);
    }
    // Tested again, since the calls above may already have let the agent go.
    if (interactingAgent) {
        StopInteraction();
    }
}

void PawnShopMachine::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
    ObjectReal::FinishedOperating();
}

void PawnShopMachine::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                   Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        // A client's request to raise prices comes in here and runs the same method on the host.
        // For the total, the finite test matters because infinity would pass the comparison and
        // leave the machine out of cash for good. At 100 earned, a report of 130 is taken and one
        // of 90 is ignored.
        if (myAction == "IncreasePawnShopMachinePrices" && causerAgent) {
            IncreasePawnShopMachinePrices(causerAgent);
        } else if (myAction == "SetMoneyEarned" && std::isfinite(extraFloat) && extraFloat >= moneyEarned()) {
            // A client reports its new total: it may only grow, as each sale adds to it.
            setMoneyEarned(extraFloat);
        }
    }
    // Cleared on each call, so that an action the base class has dealt with doesn't block the next
    // one.
    noMoreObjectActions = false;
}

// Uses interactingAgent without a test, so it must run during an interaction.
void PawnShopMachine::SellItems() {
    if (isBroken()) {
        return;
    }
    if (moneyEarned() >= static_cast<float>(moneyLimit)) {
        interactingAgent->SayDialogue("PawnShopMachineOut");
        gc->audioHandler->Play(this, "CantDo");
        StopInteraction();
        return;
    }
    // Starts the client's own count from the replicated total. From here UseItemOnObject adds each
    // sale to it, so the limit test needn't wait for the host's answer.
    moneyEarnedClient = moneyEarned();
    ShowUseOn("SellItem");
}

// Runs in two steps for a client: the first call only asks, and the host's ObjectAction calls it
// again to make the change.
void PawnShopMachine::IncreasePawnShopMachinePrices(Ref<Agent> causerAgent) {
    if (!gc->serverPlayer) {
        machines::askHost(*this, causerAgent, "IncreasePawnShopMachinePrices");
        return;
    }
    // The value 1 does two things: UseItemOnObject pays the higher price, and DetermineButtons
    // stops offering the rise.
    setHacked(1);
    machines::useUpHack(*this, causerAgent);
}

// The sale

bool PawnShopMachine::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType,
                                      std::string useOnType) {
    const Ref<Agent> agent = interactingAgent;
    // Refuses what can't be sold: quest items, money itself, worthless things and whatever the
    // agent can't drop.
    if (!item || !agent || item->questItem || item->invItemName == "Money" || item->itemValue == 0 ||
        item->CantDrop(agent)) {
        return false;
    }
    // Any call other than "Combine" just asks whether the item would be accepted, so nothing may
    // change before this point. Later refusals also return true: the item is acceptable even when
    // the sale doesn't happen.
    if (combineType != "Combine") {
        return true;
    }
    const float earned = gc->serverPlayer ? moneyEarned() : moneyEarnedClient;
    // Tested before the new price is added, so the last sale may go past the limit. With 230 paid
    // of 240, an item worth 50 is still bought and the total becomes 280; the next one is turned
    // down.
    if (earned >= static_cast<float>(moneyLimit)) {
        agent->SayDialogue("PawnShopMachineOut");
        gc->audioHandler->Play(this, "CantDo");
        return true;
    }
    int price = determineMoneyCostSelling(item, item->itemValue, "PawnShopMachine");
    if (hacked() == 1) {
        // A price of 20 becomes 30 on a hacked machine.
        price = toInt(static_cast<float>(price) * kHackedPay);
    }
    const Shared<InvItem> money = InvItem::Create("Money", price);
    // Checked before anything is taken, so a full inventory costs the player nothing. A slot that
    // the sold item would free isn't counted.
    if (!agent->inventory->hasEmptySlotForItem(money)) {
        agent->inventory->PlayerFullResponse(agent);
        return true;
    }
    // Must come before the item is removed, because the host passes the item itself on to the
    // quest.
    if (item->invItemName == agent->objectMult->bigQuestTarget1()) {
        guarded("Error in PawnShopMachine big quest points: ", this, [&] {
            if (gc->serverPlayer) {
                gc->quests->AddBigQuestPoints(agent, item, "SellItem");
            } else {
                gc->playerAgent->objectMult->CmdAddBigQuestPoints("SellItem");
            }
        });
    }
    if (soldWhole(*item)) {
        agent->inventory->DestroyItem(item);
    } else {
        agent->inventory->SubtractFromItemCount(item, 1);
    }
    agent->inventory->AddItem(money);
    gc->audioHandler->Play(agent, "BuyItem");
    agent->SayDialogue("PawnShopMachineItem");
    PlayAnim("MachineOperate", agent);
    // The client sends its whole new total, not the amount of this sale. From 100, a sale at 30
    // reports 130, so the same message arriving twice doesn't count twice.
    moneyEarnedClient += static_cast<float>(price);
    if (gc->serverPlayer) {
        setMoneyEarned(moneyEarned() + static_cast<float>(price));
    } else {
        machines::askHost(*this, agent, "SetMoneyEarned", {.extraFloat = moneyEarnedClient});
    }
    return true;
}

// Breaking and the collectable part

void PawnShopMachine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void PawnShopMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void PawnShopMachine::CollectPart() {
    ObjectReal::CollectPart();
    setCollectedPart(true);
}

bool PawnShopMachine::CollectedPart() {
    return collectedPart();
}

// Streamed chunks and replicated state

void PawnShopMachine::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    // LoadWorldData must read the same lists at the same position. The total is stored as a whole
    // number; the limit and the client's count aren't stored, and SellItems renews the latter.
    ObjectReal::SaveWorldData(worldData, elementPosition);
    worldData->intList[elementPosition] = hacked();
    worldData->boolList[elementPosition] = hackable();
    worldData->intList2[elementPosition] = toInt(moneyEarned());
}

void PawnShopMachine::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setHacked(worldData->intList[elementPosition]);
    setHackable(worldData->boolList[elementPosition]);
    setMoneyEarned(static_cast<float>(worldData->intList2[elementPosition]));
}

// This accessor and those below give names to general slots of ora, so another use of objectInt1,
// objectFloat1 or bool1 on this machine would overwrite its state.
int PawnShopMachine::hacked() const {
    return ora->objectInt1();
}

void PawnShopMachine::setHacked(int value) {
    ora->setObjectInt1(value);
}

float PawnShopMachine::moneyEarned() const {
    return ora->objectFloat1();
}

void PawnShopMachine::setMoneyEarned(float value) {
    ora->NetworkobjectFloat1(value);
}

bool PawnShopMachine::collectedPart() const {
    return ora->bool1();
}

void PawnShopMachine::setCollectedPart(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
