// The capsule machine: three random items at a fixed price, and the hack that lowers it.
#include "world/objects/machines/capsule_machine.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "engine/animation/animator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// Sells one randomly drawn item per purchase and counts the sales. A near user's button press runs
// SpawnCapsuleItem, which checks for space, draws, charges, hands the item over and raises the
// count; a far user's menu leads to LowerCapsuleMachinePrice instead. The count and the hacked and
// collected flags sit in replicated slots of ora. A peer that is not the server asks the host to
// change the count or the hack, under action names that ObjectAction handles. The count decides
// when the machine is sold out and also goes into the seed of the next draw.
const ObjectTemplate<CapsuleMachine> kCapsuleMachine("CapsuleMachine", {.animator = true});

constexpr int kDamageThreshold = 15;
constexpr int kDrawTries = 300;
constexpr int kByteLimit = 255;

// Shared by onCreate and RecycleAwake, so that a machine taken back into use is configured exactly
// like a new one.
void setCapsuleVars(CapsuleMachine& machine) {
    machine.fourDirection = false;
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
}

// With kCapsules at 3, counts 0, 1 and 2 still sell and 3 is sold out. Under NoLimits the count
// keeps rising but does not block a sale.
bool soldOut(const CapsuleMachine& machine) {
    return machine.numPurchases() >= CapsuleMachine::kCapsules && !gc->hasChallenge("NoLimits");
}

}  // namespace

void CapsuleMachine::onCreate() {
    ObjectReal::onCreate();
    setCapsuleVars(*this);
}

void CapsuleMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setCapsuleVars(*this);
}

void CapsuleMachine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Each replicated value is written back only if it differs from its default, so an unused
    // machine makes none of these setter calls.
    if (hacked()) {
        setHacked(false);
    }
    if (numPurchases() != 0) {
        setNumPurchases(0);
    }
    if (collectedPart()) {
        setCollectedPart(false);
    }
    machines::putBackRealSprite(*this);
}

void CapsuleMachine::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
    AddExtraColliderWallS();
}

// Use

void CapsuleMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    // The sold-out test is made when the menu opens, not inside the sale. PressedButton ends the
    // interaction after a sale, so the next purchase has to pass through here again.
    if (soldOut(*this)) {
        agent->SayDialogue("ObjectBroken");
        StopInteraction();
        return;
    }
    ShowObjectButtons();
}

void CapsuleMachine::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void CapsuleMachine::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (machines::usingFar(*this)) {
        // Offered until the flag is set, so the price can be lowered once per machine from this
        // menu.
        if (!hacked()) {
            machines::addButton(*this, "LowerCapsuleMachinePrice");
        }
        machines::addHackExplode(*this);
        return;
    }
    machines::addButton(*this, "SpawnCapsuleItem", "", determineMoneyCost("CapsuleMachine"));
    ShowCollectAlienPartButton();
    // Pads with empty texts until buttonsExtra is at least as long as buttons, so an index that is
    // valid for a button is valid for its extra text too.
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
}

void CapsuleMachine::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // Returns before the StopInteraction below, so this override does not close the interaction
    // when a part is collected.
    if (oneOf(buttonText, {"CollectPart", "CollectZuRizPart"})) {
        return;
    }
    if (buttonText == "SpawnCapsuleItem") {
        // The cost is worked out again at the moment of the press; buttonPrice is not used for the
        // charge.
        SpawnCapsuleItem(determineMoneyCost("CapsuleMachine"));
    } else if (buttonText == "LowerCapsuleMachinePrice") {
        gc->audioHandler->Play(interactingAgent, "Success");
        LowerCapsuleMachinePrice(interactingAgent);
    }
    if (interactingAgent) {
        StopInteraction();
    }
}

void CapsuleMachine::FinishedOperating() {
    // InteractFar does not open the menu itself. It opens here, once operating ends, and only for
    // a far user.
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
    ObjectReal::FinishedOperating();
}

void CapsuleMachine::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                  Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // A set noMoreObjectActions skips the actions of this class for one call; the flag is cleared
    // below whether or not anything ran.
    if (!noMoreObjectActions) {
        if (myAction == "LowerCapsuleMachinePrice" && causerAgent) {
            LowerCapsuleMachinePrice(causerAgent);
        } else if (myAction == "IncreaseNumPurchases") {
            IncreaseNumPurchases();
        }
    }
    noMoreObjectActions = false;
}

// The sale

void CapsuleMachine::SpawnCapsuleItem(int price) {
    const Ref<Agent> buyer = interactingAgent;
    if (!buyer) {
        return;
    }
    // Space is checked before the draw and the payment, so a buyer with a full inventory loses no
    // money.
    if (!buyer->inventory->hasEmptySlot()) {
        buyer->inventory->PlayerFullResponse(buyer);
        return;
    }
    // Drawn before paying: a capsule that comes out empty is not charged for.
    const std::string itemName = DrawCapsuleItem(buyer);
    if (itemName.empty()) {
        gc->audioHandler->Play(buyer, "CantDo");
        return;
    }
    if (!moneySuccess(price)) {
        return;
    }
    const Shared<InvItem> item = InvItem::Create(itemName, 1);
    item->ItemSetup(false);
    // The 1 given to Create is only a starting value. The sold amount is rewardCount, read after
    // ItemSetup has run.
    item->invItemCount = item->rewardCount;
    item->ShowPickingUpText(buyer);
    buyer->inventory->AddItem(item);
    // Raised only once the item is in the inventory, so a refused or unpaid attempt uses up no
    // capsule and leaves the seed of the next draw unchanged.
    IncreaseNumPurchases();
    PlayAnim("MachineOperate", buyer);
}

std::string CapsuleMachine::DrawCapsuleItem(Ref<Agent> buyer) {
    std::string name;
    for (int attempt = 0; attempt < kDrawTries; ++attempt) {
        machines::seedForObject(*this, numPurchases());
        name = gc->randomSelection->RandomSelect("DefaultChallenge", "Items");
        // Swapping comes before the tests below, so HasItem is asked about the item the buyer
        // would really receive, not the one first drawn.
        name = buyer->inventory->SwapWeaponTypes(name);
        if (!name.empty() && !buyer->inventory->HasItem(name)) {
            break;
        }
    }
    return name;
}

// No price is stored here: the server sets the hacked flag and then uses up the hack. On another
// peer the flag stays as it is and only a request goes out.
void CapsuleMachine::LowerCapsuleMachinePrice(Ref<Agent> causerAgent) {
    if (!gc->serverPlayer) {
        machines::askHost(*this, causerAgent, "LowerCapsuleMachinePrice");
        return;
    }
    setHacked(true);
    machines::useUpHack(*this, causerAgent);
}

void CapsuleMachine::IncreaseNumPurchases() {
    if (!gc->serverPlayer) {
        // The request names interactingAgent, so this has to run before StopInteraction;
        // PressedButton keeps that order.
        machines::askHost(*this, interactingAgent, "IncreaseNumPurchases");
        return;
    }
    // At 255 a further sale gives min(256, 255) and the count stays at 255 instead of wrapping to
    // 0 in one byte.
    setNumPurchases(std::min(numPurchases() + 1, kByteLimit));
}

// Breaking and the collectable part

void CapsuleMachine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void CapsuleMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void CapsuleMachine::CollectPart() {
    ObjectReal::CollectPart();
    // RevertAllVars clears this flag again; until then CollectedPart reports the part as gone.
    setCollectedPart(true);
}

bool CapsuleMachine::CollectedPart() {
    return collectedPart();
}

// Streamed chunks and replicated state

void CapsuleMachine::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // LoadWorldData must read the same lists in the same roles: boolList for hackable, boolList2
    // for hacked, intList for the sales.
    worldData->boolList[elementPosition] = hackable();
    worldData->boolList2[elementPosition] = hacked();
    worldData->intList[elementPosition] = numPurchases();
}

void CapsuleMachine::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setHackable(worldData->boolList[elementPosition]);
    setHacked(worldData->boolList2[elementPosition]);
    // Restoring the count brings back both the capsules left and the seed input of the next draw.
    setNumPurchases(worldData->intList[elementPosition]);
}

bool CapsuleMachine::hacked() const {
    return ora->bool1();
}

void CapsuleMachine::setHacked(bool value) {
    ora->setBool1(value);
}

int CapsuleMachine::numPurchases() const {
    return ora->objectInt1();
}

void CapsuleMachine::setNumPurchases(int value) {
    // Values outside one byte are pulled to the nearest end: -1 becomes 0 and 300 becomes 255.
    ora->setObjectInt1(clamp(value, 0, kByteLimit));
}

bool CapsuleMachine::collectedPart() const {
    return ora->bool2();
}

void CapsuleMachine::setCollectedPart(bool value) {
    ora->setBool2(value);
}

}  // namespace gorvanth
