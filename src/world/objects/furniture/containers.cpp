// What holds things: chests, crates that a crowbar opens, trash cans, and the waste baskets that missions plant in.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/furniture/chest_basic.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/furniture/trash_can.h"
#include "world/objects/furniture/waste_basket.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// DetermineButtons spells this cost out by hand as "-30" in the button's text, so the two must
// change together.
constexpr int kCrowbarWear = 30;
constexpr float kCrowbarTime = 2;
constexpr float kFarAway = 100000;

// Tuning for one kind of container. A tier of 0, an empty chestType and an unset pickUppable each
// mean that apply leaves the object's own value alone, while chestReal and threshold are always
// written.
struct Settings {
    bool chestReal = true;
    int chestMoneyTier = 0;
    std::string_view chestType;
    int threshold = 30;
    std::optional<bool> pickUppable;
    bool notInHomeBase = false;
};

// Called from both onCreate and RecycleAwake, after the base method, so that a reused object gets
// the same values as a new one.
void apply(ObjectReal& object, const Settings& settings) {
    object.shiftTowardWalls = true;
    object.customShadow = true;
    object.chestReal = settings.chestReal;
    if (settings.chestMoneyTier != 0) {
        object.chestMoneyTier = settings.chestMoneyTier;
    }
    if (!settings.chestType.empty()) {
        object.chestType = settings.chestType;
    }
    object.setDamageThreshold(settings.threshold);
    // Tests whether a value was given, not what it is: kCrate's false is still written, while
    // kChest gives none and leaves pickUppable as it was.
    if (settings.pickUppable) {
        object.pickUppable = *settings.pickUppable;
    }
    if (settings.notInHomeBase && gc->levelType == "HomeBase") {
        object.setInteractable(false);
    }
}

const Settings kChest{.chestMoneyTier = 2, .chestType = "Treasure", .threshold = 30};
const Settings kCrate{.chestMoneyTier = 1, .threshold = 15, .pickUppable = false};
const Settings kTrashCan{.chestMoneyTier = 1, .threshold = 5, .pickUppable = true, .notInHomeBase = true};
const Settings kWasteBasket{.chestReal = false, .threshold = 15, .pickUppable = true, .notInHomeBase = true};

// Each hit is judged alone, with nothing added up here, and an equal hit is enough: a crate with
// threshold 15 stands at 14 and breaks at 15.
void breakAt(ObjectReal& object, Ref<PlayfieldObject> damagerObject, int damageAmount) {
    if (damageAmount >= object.damageThreshold()) {
        object.DestroyMe(damagerObject);
    }
}

void setCrateVars(Crate& crate) {
    apply(crate, kCrate);
    crate.destroyableForQuest = true;
}

void setTrashCanVars(TrashCan& can) {
    apply(can, kTrashCan);
    can.destroyIfBetweenWalls = true;
    can.breakForAthleteQuest = true;
    can.itemObjectStatusEffect = "Poisoned";
}

/// The mission item that the player carries for this basket, if any.
Shared<InvItem> plantableItem(WasteBasket& basket, Ref<Agent> agent) {
    // Looks in the agent's inventory for the quest's starting item by name. A quest without one
    // gives an empty result, which Interact treats as nothing to plant.
    const auto carried = [&](const Shared<Quest>& quest) -> Shared<InvItem> {
        return quest->startingItem1 ? agent->inventory->FindItem(quest->startingItem1->invItemName) : Shared<InvItem>();
    };
    // A basket tied to a quest takes that quest's item only. It does not fall back to the quest
    // list, even when the agent lacks the item.
    if (basket.useForQuest) {
        return carried(basket.useForQuest);
    }
    Shared<InvItem> item;
    for (const Shared<Quest>& quest : gc->quests->unchangingQuestList) {
        if (quest->questType == "PlantItem") {
            item = carried(quest);
        }
    }
    return item;
}

}  // namespace

// Chest

void ChestBasic::onCreate() {
    ObjectReal::onCreate();
    apply(*this, kChest);
}

void ChestBasic::RecycleAwake() {
    ObjectReal::RecycleAwake();
    apply(*this, kChest);
}

void ChestBasic::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void ChestBasic::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowChest();
    TreasureBonus(agent);
}

// Repeats the test of breakAt because a second step hangs on it: breaking the chest calls
// TreasureBonus as opening it does, here for lastHitByAgent.
void ChestBasic::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
        TreasureBonus(lastHitByAgent);
    }
}

// Crate

const std::string& Crate::supplyCrate() const {
    return ora->objectString1();
}

void Crate::setSupplyCrate(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

// The lock lives in ora's general bool1 slot. WasteBasket keeps itemPlanted in the same slot, so
// what the slot means depends on the class.
bool Crate::locked() const {
    return ora->bool1();
}

void Crate::setLocked(bool value) {
    ora->setBool1(value);
}

void Crate::onCreate() {
    ObjectReal::onCreate();
    setCrateVars(*this);
    // The lock is set here but not in RecycleAwake; a reused crate gets it back from
    // RevertAllVars.
    setLocked(true);
}

void Crate::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setCrateVars(*this);
}

void Crate::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (!locked()) {
        setLocked(true);
    }
    if (!supplyCrate().empty()) {
        setSupplyCrate("");
    }
    scientistForBigQuest = nullptr;
}

void Crate::onStart() {
    ObjectReal::onStart();
    // Decided once, at start, so a supply crate needs its string set before this runs. With it the
    // crate skips the quest check and sets noOwnCheck instead.
    if (supplyCrate().empty()) {
        start(RemoveUseObjectIfNoQuest(), "RemoveUseObjectIfNoQuest");
    } else {
        noOwnCheck = true;
    }
}

void Crate::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (!locked()) {
        ShowChest();
        TreasureBonus(agent);
        return;
    }
    // The crowbar button is the one this class adds for a locked crate, so an agent without a
    // crowbar can arrive here with an empty list and is turned away.
    if (buttons.empty()) {
        agent->SayDialogue("CantOpenDoor");
        StopInteraction();
        return;
    }
    ShowObjectButtons();
}

void Crate::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // An unlocked crate needs no button, since Interact opens it directly.
    if (!interactingAgent || !locked()) {
        return;
    }
    const Shared<InvItem> crowbar = interactingAgent->inventory->FindItem("Crowbar");
    if (crowbar && !startedFlashing) {
        buttons.add("UseCrowbar");
        // With a crowbar count of 100 the extra text reads " (100) -30": what is left, then what
        // one use takes. Each of the three lists gets one entry for the button.
        buttonsExtra.add(fmt::format(" ({}) -30", crowbar->invItemCount));
        buttonPrices.add(0);
    }
}

void Crate::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    // Nothing is unlocked yet. The press only starts the timed operation, and FinishedOperating
    // does the rest.
    if (buttonText == "UseCrowbar") {
        start(Operating(agent, agent->inventory->FindItem("Crowbar"), kCrowbarTime, true, "Opening"), "Operating");
    } else {
        StopInteraction();
    }
}

void Crate::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // Any item other than the crowbar leaves the crate locked and unworn.
    if (!operatingItem || operatingItem->invItemName != "Crowbar") {
        return;
    }
    // Wear is taken on completion rather than on the button press, so an operation that never gets
    // this far costs nothing here.
    operatingAgent->inventory->SubtractFromItemCount(operatingItem, kCrowbarWear);
    UnlockCrate();
    ShowChest();
}

// Unlocks the local copy at once, so FinishedOperating can show the contents straight away. A
// client also sends "Unlock", the word that ObjectAction answers by clearing the lock.
void Crate::UnlockCrate() {
    setLocked(false);
    if (!gc->serverPlayer) {
        gc->playerAgent->objectMult->ObjectAction(objectNetID, "Unlock");
    }
}

void Crate::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                         Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The flag blocks one action only: it is cleared here so that the next one can go through.
    if (noMoreObjectActions) {
        noMoreObjectActions = false;
        return;
    }
    if (myAction == "Unlock") {
        // Sets the flag directly, because UnlockCrate would send the action again when run on a
        // client.
        setLocked(false);
    }
}

void Crate::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    breakAt(*this, damagerObject, damageAmount);
}

// Trash can

void TrashCan::onCreate() {
    ObjectReal::onCreate();
    setTrashCanVars(*this);
}

void TrashCan::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setTrashCanVars(*this);
}

void TrashCan::onStart() {
    ObjectReal::onStart();
    start(RemoveIfNextToObject(), "RemoveIfNextToObject");
    AddExtraColliderWallS();
}

// Opens at once, with no lock as on the crate and no TreasureBonus as on the chest.
void TrashCan::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowChest();
}

void TrashCan::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    breakAt(*this, damagerObject, damageAmount);
}

// Waste basket

bool WasteBasket::itemPlanted() const {
    return ora->bool1();
}

void WasteBasket::setItemPlanted(bool value) {
    ora->setBool1(value);
}

void WasteBasket::onCreate() {
    ObjectReal::onCreate();
    apply(*this, kWasteBasket);
}

void WasteBasket::RecycleAwake() {
    ObjectReal::RecycleAwake();
    apply(*this, kWasteBasket);
}

void WasteBasket::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (itemPlanted()) {
        setItemPlanted(false);
    }
}

void WasteBasket::onStart() {
    ObjectReal::onStart();
    // In the home base the quest check is skipped; apply has already turned interaction off there.
    if (gc->levelType != "HomeBase") {
        start(RemoveUseObjectIfNoQuest(), "RemoveUseObjectIfNoQuest");
    }
}

void WasteBasket::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (const Shared<InvItem> item = plantableItem(*this, agent)) {
        // Recorded before PlantItem, which on the host credits lastHitByAgent with the quest.
        // determineCloserAgent then finds it set and keeps it.
        lastHitByAgent = agent;
        agent->inventory->DestroyItem(item);
        if (objectInvDatabase) {
            objectInvDatabase->AddItem(item);
        }
        PlantItem(agent);
        gc->OwnCheck(agent, node(), "Normal", 0);
    } else {
        agent->SayDialogue("CantPlant");
    }
    StopInteraction();
}

// Works once until RevertAllVars clears the planted flag. A client marks its own copy, sends
// "PlantItem" and stops; the host goes on to credit the quest.
void WasteBasket::PlantItem(Ref<Agent> causerAgent) {
    if (itemPlanted()) {
        return;
    }
    setInteractable(false);
    setItemPlanted(true);
    if (objectSprite) {
        objectSprite->SetHighlight("Off");
    }
    if (!gc->serverPlayer) {
        causerAgent->objectMult->ObjectAction(objectNetID, "PlantItem");
        return;
    }
    determineCloserAgent();
    UseObjectForQuest(lastHitByAgent);
}

// Settles who gets the credit when no agent is recorded, as can happen when the planting arrives
// through ObjectAction. The nearest player who is neither dead nor a ghost is taken, or
// gc->playerAgent if none qualifies.
void WasteBasket::determineCloserAgent() {
    if (lastHitByAgent) {
        return;
    }
    lastHitByAgent = gc->playerAgent;
    float best = kFarAway;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        const float distance = (player->node()->position().xy() - node()->position().xy()).length();
        // The comparison is strict, so of two players equally far away the earlier in the list is
        // kept.
        if (distance < best && !player->ghost && !player->dead()) {
            best = distance;
            lastHitByAgent = player;
        }
    }
}

void WasteBasket::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (noMoreObjectActions) {
        noMoreObjectActions = false;
        return;
    }
    // PlantItem calls through causerAgent on a client, so an action without one is dropped.
    if (myAction == "PlantItem" && causerAgent) {
        PlantItem(causerAgent);
    }
}

void WasteBasket::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    breakAt(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
