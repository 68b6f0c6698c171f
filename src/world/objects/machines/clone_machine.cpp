// The clone machine: paid copies of items and of the customer, and the hacked clone of someone at random.
#include "world/objects/machines/clone_machine.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// Makes paid copies of an item or of the user, and a free clone of a random kind of person for
// whoever hacks it. An item copy starts in PressedButton, which opens the item choice, and is
// finished in UseItemOnObject, which tests, charges and adds the copy. Both kinds of person end in
// ClonePerson, which CloneSelf and CloneRandomPerson reach only on the server; other peers send a
// request that ObjectAction handles by name. Counts and flags are replicated through ora, while
// itemsClonedClient is a local count beside them.
const ObjectTemplate<CloneMachine> kCloneMachine("CloneMachine", {.animator = true, .extraCollider = true});

constexpr int kDamageThreshold = 15;

// clang-format off
constexpr const char* kRandomPeople[] = {
    "Soldier", "Shopkeeper", "Gangbanger", "GangbangerB", "Hobo", "Thief", "DrugDealer", "Bartender", "Hacker", "Doctor",
    "Scientist", "OfficeDrone", "Guard", "Bouncer", "Slavemaster", "Worker", "Gorilla", "Cop", "Vampire", "Athlete",
    "Assassin", "Comedian", "Wrestler", "Businessman", "WerewolfB", "Cannibal", "Zombie", "UpperCruster", "Mafia",
    "Cop2", "Guard2", "Musician", "Clerk", "Firefighter",
};
// clang-format on
constexpr int kRandomPeopleCount = static_cast<int>(std::size(kRandomPeople));

void setCloneVars(CloneMachine& machine) {
    machines::standAgainstWall(machine, kDamageThreshold);
    machine.setHackable(true);
    machine.pickUppable = true;
    machine.customShadow = true;
    machine.electronic = true;
    machine.canChargeRobot = true;
    machine.canExplosiveStimulate = true;
    machine.vendingMachine = true;
    // Chosen again on every creation and recycling, so a reused machine follows the challenges in
    // force at that time and not those of its earlier use.
    machine.itemLimit = gc->hasChallenge("NoLimits") ? CloneMachine::kNoMaxCount : CloneMachine::kItemLimit;
}

// Decides what the machine accepts, before any money is involved. An item of value 0 is refused
// even if no other rule excludes it, so the price is worked out from a value of at least 1.
bool copyable(const InvItem& item) {
    return !item.questItem && item.itemValue >= 1 && !item.cantBeCloned && item.itemType != "WeaponProjectile" &&
           item.itemType != "WeaponMelee" && !item.hasCharges;
}

}  // namespace

void CloneMachine::onCreate() {
    ObjectReal::onCreate();
    setCloneVars(*this);
}

void CloneMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setCloneVars(*this);
}

void CloneMachine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (itemsCloned() != 0) {
        setItemsCloned(0);
    }
    if (peopleCloned() != 0) {
        setPeopleCloned(0);
    }
    if (hacked()) {
        setHacked(false);
    }
    if (collectedPart()) {
        setCollectedPart(false);
    }
    // This is a plain local field, so it is reset without a test; the replicated values above are
    // written only when they have changed.
    itemsClonedClient = 0;
    machines::putBackRealSprite(*this);
}

void CloneMachine::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
    AddExtraColliderWallS();
}

// Use

void CloneMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    ShowObjectButtons();
}

void CloneMachine::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void CloneMachine::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (machines::usingFar(*this)) {
        // Here hacked means that the random clone has been made, so the button disappears after
        // one use.
        if (!hacked()) {
            machines::addButton(*this, "CloneRandomPerson");
        }
        machines::addHackExplode(*this);
        return;
    }
    // No price is shown, because it depends on an item that has not been chosen yet;
    // UseItemOnObject works it out.
    machines::addButton(*this, "CloneItem");
    machines::addButton(*this, "CloneSelf", "", determineMoneyCost("CloneMachineAgent"));
    ShowCollectAlienPartButton();
    // Brings buttonsExtra up to the length of buttons: with three buttons and two extra texts, one
    // empty text is added.
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
}

void CloneMachine::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> user = interactingAgent;
    if (!user || oneOf(buttonText, {"CollectPart", "CollectZuRizPart"})) {
        return;
    }
    if (buttonText == "CloneItem") {
        if (itemsCloned() < itemLimit) {
            // The local count starts from the replicated one each time an item choice is opened.
            // UseItemOnObject then raises it with each copy.
            itemsClonedClient = itemsCloned();
            ShowUseOn("CloneItem");
            // Returns without StopInteraction, because UseItemOnObject still needs
            // interactingAgent to know who pays and who gets the copy.
            return;
        }
        user->SayDialogue("CloneMachineOut");
        gc->audioHandler->Play(this, "CantDo");
    } else if (buttonText == "CloneSelf") {
        // Room for a follower is tested first. If there is none, the right side is not evaluated
        // and no money is taken.
        if (user->CanHaveMoreFollowers(true) && moneySuccess(determineMoneyCost("CloneMachineAgent"))) {
            CloneSelf(user);
        }
    } else if (buttonText == "CloneRandomPerson") {
        // There is no payment on this path; CloneRandomPerson uses up the hack instead.
        if (user->CanHaveMoreFollowers(true, {.swappingFollowers = hiredHackerHacking})) {
            CloneRandomPerson(user);
        }
    }
    // Read afresh rather than through user, since the interaction may have ended during the steps
    // above.
    if (interactingAgent) {
        StopInteraction();
    }
}

void CloneMachine::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
    ObjectReal::FinishedOperating();
}

void CloneMachine::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                                Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        // The charge is made in PressedButton before the request goes out, so this action takes no
        // money itself.
        if (myAction == "CloneSelf" && causerAgent) {
            CloneSelf(causerAgent);
        } else if (myAction == "CloneRandomPerson" && causerAgent) {
            CloneRandomPerson(causerAgent);
        } else if (myAction == "IncreaseItemsCloned") {
            setItemsCloned(itemsCloned() + 1);
        }
    }
    noMoreObjectActions = false;
}

// Copying an item

bool CloneMachine::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    // The result says whether the machine takes this kind of item. Further down, a refusal for the
    // limit, space or money still returns true, because the item itself was acceptable.
    if (!item || !copyable(*item)) {
        return false;
    }
    // Any other combineType only asks whether the item fits, so nothing is charged or copied.
    if (combineType != "Combine") {
        return true;
    }
    const Ref<Agent> user = interactingAgent;
    if (!user) {
        return false;
    }
    // A client goes by its own count, since the replicated one can lag behind the host. With a
    // limit of 3 and three copies made in a row, it refuses the fourth even if the replicated
    // count still says 2.
    const int count = gc->serverPlayer ? itemsCloned() : itemsClonedClient;
    if (count >= itemLimit) {
        user->SayDialogue("CloneMachineOut");
        gc->audioHandler->Play(this, "CantDo");
        return true;
    }
    if (!user->inventory->hasEmptySlotForItem(item)) {
        user->inventory->PlayerFullResponse(user);
        return true;
    }
    // Payment is the last test, after the limit and the free slot, so a refused copy costs
    // nothing.
    if (!moneySuccess(determineMoneyCost(item, item->itemValue, "CloneMachineItem"))) {
        return true;
    }
    // Armour keeps its whole invItemCount, so a piece at 40 gives a copy at 40. For anything else
    // a single unit is copied: a stack of 8 yields 1.
    const bool worn = item->isArmor || item->isArmorHead;
    const Shared<InvItem> copy = InvItem::Create(item->invItemName, worn ? item->invItemCount : 1);
    copy->contents = item->contents;
    copy->identifiedContents = item->identifiedContents;
    copy->ItemSetup(true);
    // Set a second time so that the wanted count holds whatever ItemSetup did to it.
    copy->invItemCount = worn ? item->invItemCount : 1;
    user->inventory->AddItem(copy);
    user->SayDialogue("CloneMachineItem");
    PlayAnim("MachineOperate", user);
    setItemsCloned(itemsCloned() + 1);
    ++itemsClonedClient;
    // The copy is already in the user's inventory by now; the request only makes the host add 1 to
    // its count.
    if (!gc->serverPlayer) {
        machines::askHost(*this, user, "IncreaseItemsCloned");
    }
    return true;
}

// Cloning people

void CloneMachine::CloneSelf(Ref<Agent> causer) {
    if (!gc->serverPlayer) {
        machines::askHost(*this, causer, "CloneSelf");
        return;
    }
    ClonePerson("Self", causer);
}

void CloneMachine::CloneRandomPerson(Ref<Agent> causer) {
    if (!gc->serverPlayer) {
        machines::askHost(*this, causer, "CloneRandomPerson");
        return;
    }
    // The clone is made before the hack is used up and hacked is set. From then on
    // DetermineButtons no longer offers the random clone.
    ClonePerson("Random", causer);
    machines::useUpHack(*this, causer);
    setHacked(true);
}

std::string CloneMachine::RandomPersonKind() {
    // The seed depends on peopleCloned, so asking again without raising that count names the same
    // kind.
    machines::seedForObject(*this, peopleCloned());
    // The table has 34 entries, so the last valid index is 33 and the call relies on the upper
    // bound being left out. Reordering the table changes which kind a given seed yields.
    return kRandomPeople[rng::range(0, kRandomPeopleCount)];
}

void CloneMachine::ClonePerson(std::string personType, Ref<Agent> causer) {
    if (!causer) {
        return;
    }
    const Vec3 here = tr->position();
    // A machine walled in on every side puts its clone on the nearest open tile rather than at the world's origin.
    const Vec2 spot = machines::arrivalBeside(here.xy());
    // This is the kind for any personType but "Random", which replaces it below. For a causer with
    // mechFilled set, the kind comes from agentInMech instead of the agent's own name.
    std::string kind = causer->mechFilled ? causer->statusEffects->agentInMech : causer->agentName();
    if (personType == "Random") {
        kind = RandomPersonKind();
        // Raised after the draw, so the first random clone is seeded with 0 and the next with 1.
        // Cloning oneself does not change the count.
        setPeopleCloned(peopleCloned() + 1);
    }
    // The clone stands on the chosen tile but keeps the machine's height, and cameFromAgent
    // records who ordered it.
    gc->spawnerMain->SpawnAgent(Vec3(spot.x, spot.y, here.z), this, kind,
                                {.spawnType = "CloneMachine", .cameFromAgent = causer});
    PlayAnim("MachineOperate", causer);
}

// Breaking and the collectable part

void CloneMachine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void CloneMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void CloneMachine::CollectPart() {
    ObjectReal::CollectPart();
    setCollectedPart(true);
}

bool CloneMachine::CollectedPart() {
    return collectedPart();
}

// Streamed chunks and replicated state

void CloneMachine::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The two counts go to separate lists, items to intList and people to intList2, and
    // LoadWorldData has to read them back the same way round. itemsClonedClient is not stored, as
    // pressing CloneItem sets it anew.
    worldData->boolList[elementPosition] = hackable();
    worldData->boolList2[elementPosition] = hacked();
    worldData->intList[elementPosition] = itemsCloned();
    worldData->intList2[elementPosition] = peopleCloned();
}

void CloneMachine::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setHackable(worldData->boolList[elementPosition]);
    setHacked(worldData->boolList2[elementPosition]);
    setItemsCloned(worldData->intList[elementPosition]);
    setPeopleCloned(worldData->intList2[elementPosition]);
}

int CloneMachine::itemsCloned() const {
    return ora->objectInt1();
}

void CloneMachine::setItemsCloned(int value) {
    // Adding 1 at 255 asks for 256 and leaves 255, so the count does not fall back under the limit
    // by wrapping.
    ora->setObjectInt1(clamp(value, 0, kByteLimit));
}

int CloneMachine::peopleCloned() const {
    // Kept in a slot of its own, so copying items does not alter which person comes next.
    return ora->objectInt2();
}

void CloneMachine::setPeopleCloned(int value) {
    ora->setObjectInt2(clamp(value, 0, kByteLimit));
}

bool CloneMachine::hacked() const {
    return ora->bool1();
}

void CloneMachine::setHacked(bool value) {
    ora->setBool1(value);
}

bool CloneMachine::collectedPart() const {
    return ora->bool2();
}

void CloneMachine::setCollectedPart(bool value) {
    ora->setBool2(value);
}

}  // namespace gorvanth
