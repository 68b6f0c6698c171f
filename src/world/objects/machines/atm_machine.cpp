// The cash machine: the storage that outlives the run, loans, the police, the home, and the money it spits out.
#include "world/objects/machines/atm_machine.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "save/save_game.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// Hangs the storage on a child node of its own. onCreate looks that node up again by the name
// "SpecialInventory", so the two strings must stay the same.
void addStorage(const ObjectParts& parts) {
    parts.addInventory("SpecialInventory")->node()->tag = "SpecialInvDatabase";
}

const ObjectTemplate<ATMMachine> kATMMachine("ATMMachine", {.animator = true, .extras = addStorage});

constexpr int kDamageThreshold = 30;
constexpr float kMoneySpill = 0.16f;
constexpr int kLeastMoney = 10;
constexpr int kMostMoney = 40;
constexpr int kOwnedByMachine = 888;
constexpr int kHomeLimit = 99;
constexpr int kHomeDeposit = 50;

// Runs from onCreate and again from RecycleAwake, so a setting added here reaches a new machine
// and a reused one alike.
void setATMVars(ATMMachine& atm) {
    machines::standAgainstWall(atm, kDamageThreshold);
    atm.setHackable(true);
    atm.pickUppable = true;
    atm.customShadow = true;
    atm.electronic = true;
    atm.canChargeRobot = true;
    atm.canExplosiveStimulate = true;
    atm.noStrikesIfDestroyed = true;
    atm.vendingMachine = true;
}

// Decides whether "StoreItem" is offered. "Sandbox" is tested here but not in retrievingAllowed,
// so a Sandbox run can take items out of the storage but not put any in.
bool storingAllowed() {
    return !gc->hasChallenge("Sandbox") && !gc->hasChallenge("SpeedRun") && !gc->hasChallenge("SpeedRun2") &&
           !gc->customCampaign && !gc->wasLevelEditing;
}

bool retrievingAllowed() {
    return !gc->hasChallenge("SpeedRun") && !gc->hasChallenge("SpeedRun2") && !gc->customCampaign &&
           !gc->wasLevelEditing;
}

bool inDebt(Ref<Agent> agent) {
    const StatusEffects& effects = *agent->statusEffects;
    return effects.hasStatusEffect("InDebt") || effects.hasStatusEffect("InDebt2") ||
           effects.hasStatusEffect("InDebt3");
}

bool owesCops(Ref<Agent> agent) {
    return agent->statusEffects->hasStatusEffect("OweCops1") || agent->statusEffects->hasStatusEffect("OweCops2");
}

/// Takes "OweCops1", or failing that "OweCops2", from the agent.
void clearPoliceDebt(Ref<Agent> agent) {
    const char* effect = agent->statusEffects->hasStatusEffect("OweCops1") ? "OweCops1" : "OweCops2";
    agent->statusEffects->RemoveStatusEffect(effect, {.playSound = false});
}

// True keeps an item out: quest items, money, anything with a value of 0, anything flagged
// cantStoreInATMMachine, and what the user can't drop. That drop test needs an interactingAgent
// and is passed over when there is none.
bool refusedForStorage(const ObjectReal& atm, const Shared<InvItem>& item) {
    return item->questItem || item->invItemName == "Money" || item->itemValue == 0 ||
           (atm.interactingAgent && item->CantDrop(atm.interactingAgent)) || item->cantStoreInATMMachine;
}

}  // namespace

// Life cycle

void ATMMachine::onCreate() {
    ObjectReal::onCreate();
    setATMVars(*this);
    if (const Ref<Node> storage = node()->find("SpecialInventory")) {
        specialInvDatabase = storage->get<InvDatabase>();
        // Follows the result of the lookup, so a node without an InvDatabase counts as no storage.
        // FillWhenPossible, DetermineButtons and UseItemOnObject test the pointer itself.
        hasSpecialInvDatabase = static_cast<bool>(specialInvDatabase);
    }
}

void ATMMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setATMVars(*this);
    // The storage is a separate component, so its recycling is passed on by hand, awake before
    // start.
    if (specialInvDatabase) {
        specialInvDatabase->RecycleAwake();
        specialInvDatabase->RecycleStart();
    }
}

void ATMMachine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Each pair couples a flag's getter with its setter, and the loop writes only the flags that
    // are set, so a machine with nothing to reset causes no writes to ora here. A new replicated
    // flag needs a pair of its own, or its value carries over into the machine's next use.
    for (auto [get, set] : {std::pair{&ATMMachine::didSpitOutMoney, &ATMMachine::setDidSpitOutMoney},
                            std::pair{&ATMMachine::readyForDelivery, &ATMMachine::setReadyForDelivery},
                            std::pair{&ATMMachine::collectedPart, &ATMMachine::setCollectedPart}}) {
        if ((this->*get)()) {
            (this->*set)(false);
        }
    }
    destroyingItem = false;
    machines::putBackRealSprite(*this);
}

void ATMMachine::onStart() {
    ObjectReal::onStart();
    start(FillWhenPossible(), "FillWhenPossible");
    MinimapDisplay();
    AddExtraColliderWallS();
}

Routine ATMMachine::FillWhenPossible() {
    // onStart launches this routine and goes on without it. The storage is filled only after the
    // chunk is ready and one more frame has passed, so it can't be relied on right after onStart.
    co_await WaitForChunk();
    co_await nextFrame();
    if (specialInvDatabase) {
        specialInvDatabase->FillSpecialInv();
    }
}

// Use

void ATMMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    ShowObjectButtons();
}

// Leads to the hack instead of the menu. The far menu is opened by FinishedOperating, if the user
// still counts as far by then.
void ATMMachine::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

// Builds one of two menus. A far user gets the hack-explode button and, until it has been used,
// "SpitOutMoney"; the storage, debts and deliveries are for a user at the machine. The texts added
// here are the ones PressedButton compares against.
void ATMMachine::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> agent = interactingAgent;
    if (machines::usingFar(*this)) {
        if (!didSpitOutMoney()) {
            machines::addButton(*this, "SpitOutMoney");
        }
        machines::addHackExplode(*this);
        return;
    }
    if (readyForDelivery() &&
        (agent->inventory->HasItem("CourierPackage") || agent->inventory->HasItem("CourierPackageBroken"))) {
        machines::addButton(*this, "DeliverPackage");
    }
    const int before = buttons.size();
    if (storingAllowed()) {
        machines::addButton(*this, "StoreItem");
    }
    // Destroying follows the retrieving rule rather than the storing one, so these two buttons
    // appear together or not at all.
    if (specialInvDatabase && !specialInvDatabase->isEmpty() && retrievingAllowed()) {
        machines::addButton(*this, "RetrieveStoredItem");
        machines::addButton(*this, "DestroyItem");
    }
    if (inDebt(agent)) {
        machines::addButton(*this, "PayBackDebt", "", agent->CalculateDebt());
    }
    if (owesCops(agent)) {
        // "OweCops1" wins when both effects are present. PayCops and DidPayCops choose in the same
        // order, which keeps the price shown, the price charged and the effect removed in step.
        const bool first = agent->statusEffects->hasStatusEffect("OweCops1");
        machines::addButton(*this, "PayCops", "", determineMoneyCost(first ? "PayCops1" : "PayCops2"));
    }
    if (agent->bigQuest == "Hobo" && !gc->loadLevel->LevelContainsMayor()) {
        machines::addButton(*this, "PutMoneyTowardHome", "", determineMoneyCost("PutMoneyTowardHome"));
    }
    const bool anyOwn = buttons.size() > before;
    // Being able to collect the part is reason enough to use the machine, so it silences the
    // "NoReasonToUse" line below even when no service applies.
    const bool part = CanCollectAlienPart();
    ShowCollectAlienPartButton();
    // buttonsExtra runs parallel to buttons, so it is padded until every button has an entry: with
    // 4 buttons and 2 extras, the loop adds two empty strings.
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
    if (!anyOwn && !part) {
        agent->SayDialogue("NoReasonToUse");
    }
}

// Storing and the storage view return early and leave the interaction open, because the user still
// has an item to pick. The other buttons act at once and fall through to StopInteraction.
// PayBackDebt, PayCops and PutMoneyTowardHome read interactingAgent, so the stop has to come after
// them.
void ATMMachine::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    if (buttonText == "StoreItem") {
        ShowUseOn("StoreItem");
        Say("ATMInstruction");
        return;
    }
    if (buttonText == "RetrieveStoredItem" || buttonText == "DestroyItem") {
        // Both buttons open the same view, and this flag tells them apart. It is assigned at each
        // opening, so an earlier "DestroyItem" can't turn a later retrieval into a loss.
        destroyingItem = buttonText == "DestroyItem";
        ShowNPCChest(specialInvDatabase, true);
        return;
    }
    if (buttonText == "PayBackDebt") {
        PayBackDebt();
    } else if (buttonText == "PayCops") {
        PayCops();
    } else if (buttonText == "PutMoneyTowardHome") {
        PutMoneyTowardHome();
    } else if (buttonText == "DeliverPackage") {
        DeliverPackage(agent, false, false, 0);
    } else if (buttonText == "SpitOutMoney") {
        gc->audioHandler->Play(agent, "Success");
        SpitOutMoney(agent);
    }
    if (interactingAgent) {
        StopInteraction();
    }
}

void ATMMachine::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
    ObjectReal::FinishedOperating();
}

void ATMMachine::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                              Ref<PlayfieldObject> extraObject) {
    // Actions arrive here by name. A client's half of a deal sends a string such as "PayBackDebt2"
    // through machines::askHost, and the host then runs the same method past its serverPlayer
    // test. A name changed here must change at the askHost call too.
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        // Only the delivery result uses this. Negative times become 0, so an extraFloat of -3 is
        // passed on as 0.
        const int effectTime = std::max(toInt(extraFloat), 0);
        if (myAction == "SpitOutMoney") {
            SpitOutMoney(causerAgent);
        } else if (myAction == "PayBackDebt2") {
            PayBackDebt2();
        } else if (myAction == "DidPayCops") {
            DidPayCops(causerAgent);
        } else if (myAction == "PutMoneyTowardHome2") {
            PutMoneyTowardHome2();
        } else if (myAction == "FindDeliveryAgent" || myAction == "FindDeliveryAgentBroken") {
            FindDeliveryAgent(causerAgent, true, myAction == "FindDeliveryAgentBroken");
        } else if (myAction == "DeliverPackageSuccess" || myAction == "DeliverPackageSuccessBroken") {
            DeliverPackage(causerAgent, true, myAction == "DeliverPackageSuccess", effectTime);
        } else if (myAction == "EndDelivery") {
            EndDelivery(true);
        }
    }
    // Cleared on each call, handled or not, so suppressing one action doesn't silence the next.
    noMoreObjectActions = false;
}

// Storage

bool ATMMachine::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    // The refusals come before the combineType test, so a forbidden item is turned down both when
    // it is merely considered and when it is handed over.
    if (!item || useOnType != "StoreItem" || refusedForStorage(*this, item)) {
        return false;
    }
    // Anything but "Combine" only asks whether the item would be accepted. The answer is true,
    // with nothing charged and nothing moved.
    if (combineType != "Combine") {
        return true;
    }
    const Ref<Agent> agent = interactingAgent;
    // Tested ahead of the fee on purpose: once moneySuccess has passed, no path returns false, so
    // a payment is followed by the storing.
    if (!agent || !specialInvDatabase) {
        return false;
    }
    const int fee = determineMoneyCostSelling(item, item->itemValue, "ATMMachine");
    if (!moneySuccess(fee)) {
        return false;
    }
    // The storage takes its own copy of the record, so the stack can leave the agent after it.
    if (!specialInvDatabase->hasEmptySlotForItem(item)) {
        // Without room for the item, one stored item picked at random is given up. The upper bound
        // is exclusive, so a list of five yields slots 0 to 4.
        const int slot = rng::range(0, specialInvDatabase->InvItemList.size());
        specialInvDatabase->DestroyItem(slot);
    }
    specialInvDatabase->AddItem(item);
    agent->inventory->DestroyItem(item);
    gc->audioHandler->Play(agent, "BuyItem");
    // Comes after the additions and removals, so the records show the storage as it now stands.
    RecordStorage();
    Say("ATMItemStored");
    PlayAnim("MachineOperate", agent);
    StopInteraction();
    return true;
}

void ATMMachine::RecordStorage() {
    // Rewrites all five records from the first five items and puts null past the end of the list.
    // With 3 items, the first three records are filled and the last two cleared; without the
    // nulls, an item taken out would stay in its old record. With no storage at all, every record
    // is cleared and the save still runs.
    SessionDataBig& session = *gc->sessionDataBig;
    Shared<InvItemLight>* const kept[kKeptSlots] = {&session.storedItem, &session.storedItem2, &session.storedItem3,
                                                    &session.storedItem4, &session.storedItem5};
    for (int slot = 0; slot < kKeptSlots; ++slot) {
        const bool exists = specialInvDatabase && slot < specialInvDatabase->InvItemList.size();
        *kept[slot] = exists ? gc->saveGame->GetItemLight(specialInvDatabase->InvItemList[slot]) : nullptr;
    }
    gc->unlocks->SaveUnlockData(true);
}

// Deals

void ATMMachine::PayBackDebt() {
    const Ref<Agent> agent = interactingAgent;
    // The debt is worked out while the effects are still on the agent, and a refused payment
    // returns with effects and debtAmount untouched.
    if (!moneySuccess(agent->CalculateDebt())) {
        return;
    }
    for (const char* effect : {"InDebt", "InDebt2", "InDebt3"}) {
        agent->statusEffects->RemoveStatusEffect(effect);
    }
    // isPlayer counts from 1 here, so player 1 clears entry 0.
    gc->sessionData->debtAmount[agent->isPlayer - 1] = 0;
    PlayAnim("MachineOperate", agent);
    PayBackDebt2();
}

// The half of the payment that needs the host. A client speaks its line and asks; the host makes
// the members of the gang stalking the agent vanish. A gangStalking of 0 or less skips that
// search.
void ATMMachine::PayBackDebt2() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    if (!gc->serverPlayer) {
        agent->SayDialogue("PaidDebtSelf");
        machines::askHost(*this, agent, "PayBackDebt2");
        return;
    }
    if (agent->gangStalking > 0) {
        for (const Ref<Agent>& other : gc->agentList) {
            if (other->gang == agent->gangStalking) {
                other->statusEffects->Vanish();
            }
        }
    }
    // A remote player has already spoken in the client branch, so the host speaks only for a local
    // one.
    if (agent->localPlayer) {
        agent->SayDialogue("PaidDebtSelf");
    }
}

void ATMMachine::PayCops() {
    const Ref<Agent> agent = interactingAgent;
    if (!owesCops(agent)) {
        return;
    }
    const bool first = agent->statusEffects->hasStatusEffect("OweCops1");
    if (!moneySuccess(determineMoneyCost(first ? "PayCops1" : "PayCops2"))) {
        return;
    }
    DidPayCops(agent);
}

void ATMMachine::DidPayCops(Ref<Agent> causerAgent) {
    if (!causerAgent) {
        return;
    }
    // A client stops after asking: the debt is lifted and the protection handed out on the host
    // alone.
    if (!gc->serverPlayer) {
        machines::askHost(*this, causerAgent, "DidPayCops");
        causerAgent->SayDialogue("PaidDebtSelf");
        return;
    }
    const char* effect = causerAgent->statusEffects->hasStatusEffect("OweCops1") ? "OweCops1" : "OweCops2";
    causerAgent->statusEffects->RemoveStatusEffect(effect, {.playSound = false});
    PlayAnim("MachineOperate", causerAgent);
    causerAgent->SayDialogue("PaidDebtSelf");
    for (const Ref<Agent>& agent : gc->agentList) {
        // An employer equal to gc->dummyAgent counts as no employer.
        const bool employed = agent->employer && agent->employer != gc->dummyAgent;
        // The protection reaches players and employed agents, whoever employs them, unless the
        // payer's relationship to them is "Hateful".
        if ((agent->isPlayer != 0 || employed) && causerAgent->relationships &&
            causerAgent->relationships->GetRel(agent) != "Hateful") {
            agent->statusEffects->AddStatusEffect("AboveTheLaw", {.dontPrevent = true});
        }
    }
    // One payment also settles things for the other players with the "MustPayCops" trait,
    // including those the loop above left out as "Hateful". The effect is added only where
    // missing, so nobody gets it twice from this payment.
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player == causerAgent || !player->statusEffects->hasTrait("MustPayCops")) {
            continue;
        }
        if (!player->statusEffects->hasStatusEffect("AboveTheLaw")) {
            player->statusEffects->AddStatusEffect("AboveTheLaw", {.dontPrevent = true});
        }
        clearPoliceDebt(player);
    }
}

void ATMMachine::PutMoneyTowardHome() {
    const Ref<Agent> agent = interactingAgent;
    // A count of 99 still takes a deposit and 100 is refused, unless "NoLimits" is on. The test
    // precedes moneySuccess, so a refused agent isn't charged.
    if (agent->oma->bigQuestObjectCount() > kHomeLimit && !gc->hasChallenge("NoLimits")) {
        agent->SayDialogue("CantPutMoreMoneyTowardHome");
        return;
    }
    if (!moneySuccess(kHomeDeposit)) {
        return;
    }
    PlayAnim("MachineOperate", agent);
    PutMoneyTowardHome2();
}

// Split like PayBackDebt2: the client speaks and asks, and the quest points are added on the host
// only, so that one deposit counts once.
void ATMMachine::PutMoneyTowardHome2() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    if (!gc->serverPlayer) {
        agent->SayDialogue("PutMoneyTowardHomeSelf");
        machines::askHost(*this, agent, "PutMoneyTowardHome2");
        return;
    }
    gc->quests->AddBigQuestPoints(agent, "PutMoneyTowardHome");
    if (agent->localPlayer) {
        agent->SayDialogue("PutMoneyTowardHomeSelf");
    }
}

void ATMMachine::SpitOutMoney(Ref<Agent> causerAgent) {
    machines::useUpHack(*this, causerAgent);
    // Set before the host test, so a client's own menu drops the button without waiting for an
    // answer.
    setDidSpitOutMoney(true);
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent ? interactingAgent : causerAgent, "SpitOutMoney");
        return;
    }
    // Seeding for the object ties the amount to this machine instead of to earlier rolls. The
    // upper bound is exclusive, hence the + 1: amounts run from 10 to 40, both included.
    machines::seedForObject(*this);
    const int amount = rng::range(kLeastMoney, kMostMoney + 1);
    const Shared<InvItem> money = InvItem::Create("Money", amount);
    // The spill may yield no item, and then there is nothing to mark with an owner.
    if (const Ref<Item> spilled = gc->spawnerMain->SpillItem(machines::inFrontOf(*this, kMoneySpill), money)) {
        spilled->startingOwner = kOwnedByMachine;
    }
}

// Breaking and the collectable part

void ATMMachine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void ATMMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void ATMMachine::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A repeated call during destruction must not run the base teardown a second time.
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    // The host takes the "DeliverPackage" effect from every player who has it, not only from one
    // who was using this machine.
    if (gc->serverPlayer) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player->statusEffects->hasStatusEffect("DeliverPackage")) {
                player->statusEffects->RemoveStatusEffect("DeliverPackage");
            }
        }
    }
}

void ATMMachine::CollectPart() {
    ObjectReal::CollectPart();
    setCollectedPart(true);
}

bool ATMMachine::CollectedPart() {
    return collectedPart();
}

// Streamed chunks and replicated state

void ATMMachine::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // A value is known only by the list it sits in, so LoadWorldData has to read these four from
    // the same lists. Swapping two here without swapping them there would exchange their meanings.
    worldData->boolList[elementPosition] = hackable();
    worldData->boolList2[elementPosition] = didSpitOutMoney();
    worldData->boolList3[elementPosition] = readyForDelivery();
    worldData->boolList4[elementPosition] = collectedPart();
}

void ATMMachine::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setHackable(worldData->boolList[elementPosition]);
    setDidSpitOutMoney(worldData->boolList2[elementPosition]);
    setReadyForDelivery(worldData->boolList3[elementPosition]);
    setCollectedPart(worldData->boolList4[elementPosition]);
}

// The machine's three flags take one slot each in ora: bool1 for the spilled money, bool2 for the
// delivery, bool3 for the part. A further flag needs a free slot, since sharing one would
// overwrite the other's value.
bool ATMMachine::didSpitOutMoney() const {
    return ora->bool1();
}

void ATMMachine::setDidSpitOutMoney(bool value) {
    ora->setBool1(value);
}

bool ATMMachine::readyForDelivery() const {
    return ora->bool2();
}

void ATMMachine::setReadyForDelivery(bool value) {
    ora->setBool2(value);
}

bool ATMMachine::collectedPart() const {
    return ora->bool3();
}

void ATMMachine::setCollectedPart(bool value) {
    ora->setBool3(value);
}

}  // namespace gorvanth
