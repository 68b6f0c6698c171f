// Applying an item to another item of the inventory, and to a person or thing in the world. Both are asked first with
// no combine type, to light up what would work, and again with "Combine" to do it.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

/// Nothing is ever applied to a target farther away than this, in world units.
constexpr float kTargetRange = 15.0f;
/// A walkie-talkie reaches the enforcers within this distance of its user.
constexpr float kWalkieTalkieRange = 17.0f;
/// An item worth this much or more refills every gun in an ammo processor.
constexpr float kFullRefillValue = 150.0f;

/// One combination of an applied item with another one.
struct Combination {
    Shared<InvItem> item;  ///< the one applied
    // Supplies the inventory and the screen for every rule, so it must have a `mainGUI` whenever a
    // rule hides or redraws something.
    Ref<Agent> agent;
    // Known to be a filled slot by the time a rule runs, since `CombineItems` turns away null and
    // empty records first; the rules read it without a test.
    Shared<InvItem> other;
    bool combine = false;  ///< carry it out, rather than only tell whether it would work

    Ref<InvDatabase> inventory() const { return agent->inventory; }
    Ref<InvInterface> screen() const { return agent->mainGUI->invInterface; }

    /// One unit of the applied item's kind, from the first record of it.
    void pay() const { inventory()->SubtractFromItemCount(inventory()->FindItem(item->invItemName), 1); }
    void hide() const {
        screen()->HideDraggedItem();
        screen()->HideTarget();
    }
    // The usual ending of a successful combination. Rules that keep the applied item in the
    // player's hand play the sound themselves and leave out the hiding.
    void finish() const {
        hide();
        gc->audioHandler->Play(agent, "CombineItem");
    }
    void unequipOther() const {
        const Ref<InvDatabase> inv = inventory();
        if (!other->equipped) {
            return;
        }
        // The `equipped` flag does not say where the item is worn, so the record is compared with
        // each equipment slot to pick the matching call.
        if (other == inv->equippedWeapon) {
            inv->UnequipWeapon();
        } else if (other == inv->equippedArmor) {
            inv->UnequipArmor();
        } else if (other == inv->equippedArmorHead) {
            inv->UnequipArmorHead();
        }
    }
    /// A machine item takes the other one whole when it is a piece of equipment, else one unit of it.
    void feed(bool unequipFirst) const {
        if (unequipFirst) {
            unequipOther();
        }
        const Ref<InvDatabase> inv = inventory();
        // For these kinds the count means ammunition, durability or charges, so taking one off
        // would cost a single point and leave the item. A gun with 30 rounds goes whole, while a
        // stack of 5 thrown weapons becomes 4.
        const bool whole = other->isArmor || other->isArmorHead || other->hasCharges ||
                           (other->isWeapon && other->itemType != "WeaponThrown");
        if (whole) {
            inv->DestroyItem(other);
        } else {
            inv->SubtractFromItemCount(other, 1);
        }
    }
};

bool isRefillableGun(const InvItem& gun) {
    // Used both to find out whether any gun can gain ammunition and to pick the guns that do, so
    // the two answers agree.
    return gun.itemType == "WeaponProjectile" && !gun.noRefills && !gun.Categories.contains("NotRealWeapons");
}

bool isDrug(const InvItem& item) {
    // A syringe counts by its name alone; any other item needs both the consumable type and the
    // drug category.
    return item.invItemName == "Syringe" || (item.itemType == "Consumable" && item.Categories.contains("Drugs"));
}

/// What a machine item will take in: something of worth that may be parted with.
bool canBeFed(const Combination& c) {
    const InvItem& other = *c.other;
    // Quest items, money, worthless items and those the agent may not drop are refused, and so is
    // the machine itself. A second record of the same machine can still pass.
    return !other.questItem && other.invItemName != "Money" && c.other != c.item && other.itemValue != 0 &&
           !other.CantDrop(c.agent);
}

/// The gun mods share their test: a gun that lacks this mod, and neither of the two is a gun that takes none.
bool takesGunMod(const Combination& c, std::initializer_list<std::string_view> refusingGuns) {
    const InvItem& gun = *c.other;
    // The mods of a gun are kept as names in its `contents`, so a mod already listed there is
    // refused and cannot be stacked.
    if (gun.itemType != "WeaponProjectile" || gun.contents.contains(c.item->invItemName)) {
        return false;
    }
    // A water pistol is excluded on either side, because its `contents` hold the liquid and not
    // mods.
    if (c.item->invItemName == "WaterPistol" || gun.invItemName == "WaterPistol") {
        return false;
    }
    return !oneOf(gun.invItemName, refusingGuns);
}

void addMod(const Combination& c) {
    // The name is stored on the gun before payment, since paying may use up the last unit of the
    // mod.
    c.other->contents.add(c.item->invItemName);
    c.pay();
}

bool silencer(Combination& c) {
    // Guns listed here refuse the silencer. The other mods pass their own lists, so a gun may take
    // one mod and refuse another.
    if (!takesGunMod(c, {"TranquilizerGun", "OilContainer", "Flamethrower", "GhostGibber", "LeafBlower",
                         "FireExtinguisher", "ResearchGun"})) {
        return false;
    }
    if (c.combine) {
        addMod(c);
        c.finish();
    }
    return true;
}

bool accuracyMod(Combination& c) {
    if (!takesGunMod(c, {"OilContainer", "ResearchGun"})) {
        return false;
    }
    // The answer is true even when this test fails; only the change to the gun, the payment and
    // the tutorial step depend on it.
    if (c.combine && c.other->isWeapon) {
        addMod(c);
        c.finish();
        if (gc->levelType == "Tutorial") {
            gc->tutorial->CombineItems();
        }
    }
    return true;
}

bool ammoCapacityMod(Combination& c) {
    if (!takesGunMod(c, {"OilContainer", "Taser", "ResearchGun"})) {
        return false;
    }
    if (c.combine && c.other->isWeapon) {
        addMod(c);
        c.finish();
        // Both products lose their fraction: a capacity of 12 becomes 16, not 16.8. The rounds in
        // the gun stay as they are, but later refills work from the larger capacity.
        c.other->maxAmmo = static_cast<int>(static_cast<float>(c.other->maxAmmo) * 1.4f);
        c.other->itemValue = static_cast<int>(static_cast<float>(c.other->itemValue) * 1.4f);
    }
    return true;
}

bool rateOfFireMod(Combination& c) {
    // Beyond the shared test, a gun that already fires rapidly is refused, even if this mod is not
    // in its list.
    if (!takesGunMod(c, {"OilContainer", "Taser", "ResearchGun"}) || c.item->rapidFire || c.other->rapidFire) {
        return false;
    }
    if (c.combine) {
        if (c.other->isWeapon) {
            addMod(c);
        }
        c.finish();
    }
    return true;
}

bool rubberBulletsMod(Combination& c) {
    const InvItem& gun = *c.other;
    // This mod names the guns it accepts instead of those it refuses, so a new gun is left out
    // until it is added here.
    if (gun.itemType != "WeaponProjectile" || gun.contents.contains("RubberBulletsMod") ||
        !oneOf(gun.invItemName, {"Pistol", "Shotgun", "MachineGun", "Revolver"})) {
        return false;
    }
    if (c.combine) {
        if (c.other->isWeapon) {
            addMod(c);
        }
        c.finish();
    }
    return true;
}

bool waterPistol(Combination& c) {
    if (!isDrug(*c.other)) {
        return false;
    }
    if (!c.combine) {
        return true;
    }
    Shared<InvItem> pistol = c.item;
    // Emptied before filling, so that the new drug replaces the old one in this record.
    pistol->contents.clear();
    // Without a keyboard the record to fill is looked up by name in the inventory, and the applied
    // one is kept if none is found.
    if (c.agent->controllerType != "Keyboard") {
        if (const Shared<InvItem> found = c.inventory()->FindItem("WaterPistol")) {
            pistol = found;
        }
    }
    const InvItem& drug = *c.other;
    // Syringes and cocktails carry their effect in `contents`, and other drugs in `statusEffect`.
    // The first two go in as not identified, the others as known.
    if (oneOf(drug.invItemName, {"Syringe", "Cocktail"})) {
        if (!drug.contents.empty()) {
            ItemFunctions::AddToWaterPistol(pistol, c.agent, drug.contents.first(), false, false);
        }
    } else {
        ItemFunctions::AddToWaterPistol(pistol, c.agent, drug.statusEffect, true, false);
    }
    // Uses up the drug without unequipping anything. The pistol is not paid for, so it can be
    // filled again.
    c.feed(false);
    c.finish();
    return true;
}

/// A wand identifies a syringe not yet known, or a cocktail; otherwise the next rule is tried.
bool identifyWand(Combination& c) {
    InvItem& other = *c.other;
    // A syringe is unknown only if it has contents, its effect is not in the game's list of
    // identified ones, and the user lacks the trait that reveals them.
    const bool syringe = other.invItemName == "Syringe" && !other.contents.empty() &&
                         !gc->syringesIdentified.contains(other.contents.first()) &&
                         !c.agent->statusEffects->hasTrait("IdentifyScience");
    const bool cocktail = other.invItemName == "Cocktail" && !other.identifiedContents;
    if (!syringe && !cocktail) {
        return false;
    }
    if (c.combine) {
        if (syringe) {
            // A syringe is identified by its effect, through the agent's status effects, while a
            // cocktail is marked on its own record only.
            c.agent->statusEffects->IdentifySyringe(other.contents.first());
        } else {
            other.identifiedContents = true;
        }
        c.pay();
        c.finish();
    }
    return true;
}

bool drinkMixer(Combination& c) {
    if (!isDrug(*c.other)) {
        return false;
    }
    if (!c.combine) {
        return true;
    }
    // A cocktail passes as a drug, so it lights up as a match, but when carried out it is refused
    // with a sound. Returning here keeps it from being used up.
    if (c.other->invItemName == "Cocktail") {
        gc->audioHandler->Play(c.agent, "CantDo");
        return true;
    }
    // Keeps hold of the record, because its contents are read below, after `feed` may have taken
    // it out of the inventory.
    const Shared<InvItem> drug = c.other;
    c.feed(true);
    const Shared<InvItem> cocktail = makeShared<InvItem>();
    cocktail->invItemName = "Cocktail";
    cocktail->invItemCount = 1;
    // The name has to be set first, as the details are filled in from it. Clearing the contents
    // afterwards leaves only the effect of the drug put in.
    cocktail->SetupDetails(false);
    cocktail->contents.clear();
    if (drug->invItemName == "Syringe") {
        const std::string content = drug->contents.empty() ? std::string() : drug->contents.first();
        cocktail->contents.add(content);
        // The cocktail counts as known if the effect is known in the game, the user has the trait,
        // or this syringe was marked already. Cocktails from other drugs are known from the start.
        cocktail->identifiedContents = gc->syringesIdentified.contains(content) ||
                                       c.agent->statusEffects->hasTrait("IdentifyScience") || drug->identifiedContents;
    } else {
        cocktail->contents.add(drug->statusEffect);
        cocktail->identifiedContents = true;
    }
    c.inventory()->AddItemOrDrop(cocktail);
    gc->audioHandler->Play(c.agent, "CombineItem");
    return true;
}

/// Pays one unit of the machine unless limits are off, and lets go of it once it is spent.
void payMachine(const Combination& c) {
    if (!gc->hasChallenge("NoLimits")) {
        c.pay();
        // The count is read after payment, so the last unit also clears the dragged item and the
        // target marker.
        if (c.item->invItemCount < 1) {
            c.hide();
        }
    }
}

bool foodProcessor(Combination& c) {
    // Food is refused because the machine's product is food, and banana peels are refused by name.
    if (c.other->Categories.contains("Food") || c.other->invItemName == "BananaPeel" || !canBeFed(c)) {
        return false;
    }
    if (c.combine) {
        c.feed(true);
        payMachine(c);
        c.inventory()->AddItemOrDrop("Fud", 1);
        // One processor may be fed to another, in which case the dragged picture is taken down
        // here even if the machine still has units left.
        if (c.other->invItemName == "FoodProcessor") {
            c.screen()->HideDraggedItem();
        }
        gc->audioHandler->Play(c.agent, "CombineItem");
    }
    return true;
}

/// Every refillable gun gains a share of its own full count.
void refillGuns(const Combination& c, float fraction, int least, int most) {
    for (const Shared<InvItem> gun : c.inventory()->InvItemList) {
        if (!gun || !isRefillableGun(*gun)) {
            continue;
        }
        // With a fraction of 0.5 a gun that holds 30 gains 15; if it has 20 rounds it stops at 30.
        // The lower limit gives a small gun at least one round when the fraction would round down
        // to none.
        int gain = static_cast<int>(fraction * static_cast<float>(gun->maxAmmo));
        gain = std::clamp(gain, least, most);
        gun->invItemCount = std::min(gun->invItemCount + gain, gun->maxAmmo);
        // The animation is started as a routine on the inventory for each gun, so the loop does
        // not wait for it.
        c.inventory()->start(c.inventory()->EquipItemAnim(gun), "EquipItemAnim");
    }
    c.screen()->DirtySlots();
}

bool ammoProcessor(Combination& c) {
    if (!canBeFed(c)) {
        return false;
    }
    if (!c.combine) {
        return true;
    }
    const bool anyGun =
        c.inventory()->InvItemList.any([](const Shared<InvItem>& gun) { return gun && isRefillableGun(*gun); });
    // Tested before anything is fed or paid, so without a gun to refill the player loses nothing.
    // The answer is still true, since the combination was recognised and dealt with.
    if (!anyGun) {
        c.agent->SayDialogue("CantUseAmmoProcessor");
        gc->audioHandler->Play(c.agent, "CantDo");
        c.hide();
        return true;
    }
    // Read before the item is fed to the machine. A value of 75 gives a fraction of 0.5, and 150
    // or more gives 1.
    const float value = static_cast<float>(c.other->itemValue);
    c.feed(true);
    payMachine(c);
    refillGuns(c, std::clamp(value / kFullRefillValue, 0.0f, 1.0f), 1, 1000);
    if (c.other->invItemName == "AmmoProcessor") {
        c.screen()->HideDraggedItem();
    }
    gc->audioHandler->Play(c.agent, "CombineItem");
    return true;
}

bool bombMaker(Combination& c) {
    if (oneOf(c.other->invItemName, {"RemoteBomb", "BombTrigger"}) || !canBeFed(c)) {
        return false;
    }
    if (!c.combine) {
        return true;
    }
    // The price is worked out while the item is still in the inventory, before `feed` takes it.
    const int price = c.agent->determineMoneyCost(c.other, c.other->itemValue, "BombMaker");
    c.feed(true);
    const int total = c.item->invItemCount + price;
    // The machine's count is a meter that stays between 0 and 99. At 60 a price of 50 makes 110,
    // which gives one bomb and leaves 10.
    if (total <= 99) {
        c.item->invItemCount = total;
    } else {
        c.item->invItemCount = (total - 100) % 100;
        // Reached only with a total of at least 100, which the leading 1 stands for. A total of
        // 230 gives 1 + 130 / 100 = 2 bombs, and the line above leaves 30.
        const int bombs = 1 + (total - 100) / 100;
        for (int i = 0; i < bombs; ++i) {
            c.inventory()->AddItemOrDrop("RemoteBomb", 1);
        }
    }
    gc->audioHandler->Play(c.agent, "CombineItem");
    return true;
}

bool portableSellOMatic(Combination& c) {
    if (!canBeFed(c)) {
        return false;
    }
    if (!c.combine) {
        return true;
    }
    // Still needed after the item has left the inventory, when the money is counted from its
    // value.
    const Shared<InvItem> sold = c.other;
    // The big quest's points come while the sold item is still held, unequipped.
    c.unequipOther();
    const Ref<ObjectMultAgent> network = c.agent->oma;
    if (network && sold->invItemName == network->bigQuestTarget1()) {
        // The server adds the points itself; a client asks for them through its player's network
        // object.
        if (gc->serverPlayer) {
            gc->quests->AddBigQuestPoints(c.agent, sold, "SellItem");
        } else {
            gc->playerAgent->objectMult->CmdAddBigQuestPoints("SellItem");
        }
    }
    // The item was unequipped above, so it is not asked for again.
    c.feed(false);
    const Shared<InvItem> money = makeShared<InvItem>();
    money->invItemName = "Money";
    // Name and count are set before `ItemSetup`, which then completes the record, and only after
    // that does it enter the inventory.
    money->invItemCount = c.agent->determineMoneyCostSelling(sold, sold->itemValue, "PortableSellOMatic");
    money->ItemSetup(true);
    c.inventory()->AddItemOrDrop(money);
    gc->audioHandler->Play(c.agent, "BuyItem");
    return true;
}

bool durabilityDoubler(Combination& c, bool fits) {
    if (!fits) {
        return false;
    }
    if (c.combine) {
        // The count is set to 200 and not multiplied, so an item at 30 and one at 150 both end at
        // 200.
        c.other->invItemCount = 200;
        c.pay();
        c.hide();
        gc->audioHandler->Play(c.agent, "CombineItem");
    }
    return true;
}

bool equalStacks(Combination& c) {
    const InvItem& item = *c.item;
    const InvItem& other = *c.other;
    // Two syringes with different first effects do not go together. If either has no contents, the
    // difference is not tested and they are accepted.
    if (item.invItemName == "Syringe" && !item.contents.empty() && !other.contents.empty() &&
        item.contents.first() != other.contents.first()) {
        return false;
    }
    // With a keyboard this rule only answers true and changes nothing. With other controllers it
    // also puts the dragged item back.
    if (c.combine && c.agent->controllerType != "Keyboard") {
        gc->audioHandler->Play(c.agent, "BeginCombine");
        c.screen()->PutDraggedItemBack();
    }
    return true;
}

using CombineRule = bool (*)(Combination& c);

const Map<std::string, List<CombineRule>>& combineRules() {
    // Built on the first call and kept from then on. An item may have several rules, which are
    // tried in list order until one answers true.
    static const Map<std::string, List<CombineRule>> rules = {
        {"Silencer", {silencer}},
        {"WaterPistol", {waterPistol}},
        {"IdentifyWand", {identifyWand}},
        {"AccuracyMod", {accuracyMod}},
        {"AmmoCapacityMod", {ammoCapacityMod}},
        {"RateOfFireMod", {rateOfFireMod}},
        {"RubberBulletsMod", {rubberBulletsMod}},
        {"DrinkMixer", {drinkMixer}},
        {"FoodProcessor", {foodProcessor}},
        {"AmmoProcessor", {ammoProcessor}},
        {"BombMaker", {bombMaker}},
        {"PortableSellOMatic", {portableSellOMatic}},
        {"ArmorDurabilityDoubler", {[](Combination& c) {
             // Armor whose count starts at 1 is refused, since such a count does not measure wear.
             return durabilityDoubler(c, (c.other->isArmor || c.other->isArmorHead) && c.other->initCount != 1);
         }}},
        {"MeleeDurabilityDoubler",
         {[](Combination& c) { return durabilityDoubler(c, c.other->itemType == "WeaponMelee"); }}},
    };
    return rules;
}

// Targets in the world

bool hackableAgent(const Agent& target) {
    if (target.dead()) {
        return false;
    }
    // Anyone with a slave owner can be hacked, whatever else they are. Otherwise the target must
    // be one of the robot kinds, report itself hackable and not be a player.
    return !target.slaveOwners.empty() ||
           ((target.killerRobot || target.copBot || target.electronic) && target.hackable() && target.isPlayer == 0);
}

bool notInUse(const PlayfieldObject& target) {
    return !target.interactingAgent && !target.someoneInteracting();
}

/// A hacked robot that is not hacked at once follows the hacker for a while.
void followHacker(Ref<Agent> target, Ref<Agent> hacker) {
    const bool immediate = (hacker->agentName() == "Hacker" && hacker->oma && hacker->oma->superSpecialAbility()) ||
                           hacker->statusEffects->hasTrait("HackImmediate");
    // Among the robots, a cop bot or an electronic agent that is not a killer robot follows; the
    // rest stay as they are.
    if (immediate || !(target->copBot || (target->electronic && !target->killerRobot))) {
        return;
    }
    target->job = "Follow";
    target->jobCode = jobType::Follow;
    target->SetFollowing(hacker);
    // Started after the following has been set up, as this routine is what ends it later.
    target->relationships->start(target->relationships->StopFollowing("Hack", hacker), "StopFollowing");
    // The first goal is read only if there is one. Battle or flight holds back just the search
    // sign; the robot follows and speaks all the same.
    const bool fighting = !target->brain->Goals.empty() &&
                          oneOf(target->brain->Goals.first()->goalCode, {goalType::Battle, goalType::Flee});
    if (!fighting) {
        gc->spawnerMain->SpawnStateIndicator(target, "Search");
    }
    target->SayDialogue("GettingHacked");
}

bool hack(Shared<InvItem> item, Ref<Agent> agent, Ref<PlayfieldObject> target, bool combine, bool laptop) {
    const Ref<Agent> targetAgent = target.as<Agent>();
    const Ref<ObjectReal> targetObject = target.as<ObjectReal>();
    // An agent goes by `hackableAgent`, while an object must be hackable and in working order.
    // Anything that is neither gives false.
    const bool hackable = targetAgent ? hackableAgent(*targetAgent)
                                      : (targetObject && targetObject->hackable() && targetObject->functional());
    // A burning target stops the laptop but not the hacking tool, and a target that someone is
    // using refuses both.
    if (!hackable || !notInUse(*target) || (laptop && target->fire)) {
        return false;
    }
    if (!combine) {
        return true;
    }
    agent->mainGUI->invInterface->HideTarget();
    // The tool is in hand before the far interaction starts its bar, whose length depends on it.
    if (!laptop) {
        agent->interactingUsingItem = item;
    }
    target->InteractFar(agent);
    if (targetAgent) {
        if (laptop) {
            agent->agentInteractions->LaptopHack(targetAgent, agent);
        } else {
            agent->agentInteractions->HackingToolHack(targetAgent, agent);
        }
        followHacker(targetAgent, agent);
    } else if (laptop) {
        targetObject->LaptopHack(agent);
    } else {
        targetObject->HackingToolHack(agent);
    }
    return true;
}

bool remoteControl(Ref<Agent> agent, Ref<PlayfieldObject> target, bool combine) {
    const Ref<ObjectReal> targetObject = target.as<ObjectReal>();
    // Unlike `hack`, this does not ask whether somebody is using the object, and no interaction is
    // opened: the switch is worked directly.
    if (!targetObject || !targetObject->hackable() || !targetObject->functional()) {
        return false;
    }
    if (combine) {
        logInfo("Hacked!");
        agent->mainGUI->invInterface->HideTarget();
        targetObject->SetObjectNameDisplay(agent);
        targetObject->SwitchLinkOperate("", "", agent);
    }
    return true;
}

void stealAmmo(Shared<InvItem> stealer, Ref<Agent> agent, Ref<Agent> target) {
    agent->agentInteractions->UseAmmoStealer(target, agent);
    const Shared<InvItem> weapon = target->inventory->equippedWeapon;
    // Count and capacity are read before the weapon is emptied, because the share is worked out
    // from them afterwards.
    const int taken = weapon->invItemCount;
    const int full = weapon->maxAmmo;
    target->inventory->SubtractFromItemCount(weapon, taken);
    // The share is a quarter of how full the weapon was: 10 rounds of 20 give 0.125, so a gun that
    // holds 40 gains 5. A capacity of 0 gives no share instead of a division by zero.
    const float share = full > 0 ? static_cast<float>(taken) / static_cast<float>(full) * 0.25f : 0.0f;
    for (const Shared<InvItem> gun : agent->inventory->InvItemList) {
        if (gun && isRefillableGun(*gun)) {
            // There is no least gain here, unlike in `refillGuns`: a share of 0.125 gives a gun
            // that holds 6 nothing.
            const int gain = static_cast<int>(share * static_cast<float>(gun->maxAmmo));
            gun->invItemCount = std::min(gun->invItemCount + gain, gun->maxAmmo);
        }
    }
    agent->mainGUI->invInterface->DirtySlots();
    gc->audioHandler->Play(target, "Hack");
    gc->spawnerMain->SpawnParticleEffect("Spawn", target->tr->position());
    agent->mainGUI->invInterface->HideTarget();
    agent->inventory->SubtractFromItemCount(agent->inventory->FindItem(stealer->invItemName), 1);
}

/// The items that act on a person: every one needs a free, living, visible non-player that is not the user.
bool useOnPerson(Shared<InvItem> item, Ref<Agent> agent, Ref<Agent> target, bool combine) {
    const std::string& name = item->invItemName;
    // The test for the user is lifted for the Haterator alone; the other conditions, including the
    // one against players, still hold for it.
    if (!notInUse(*target) || target->dead() || target->isPlayer != 0 || target->invisible ||
        (name != "Haterator" && target == agent)) {
        return false;
    }
    const Shared<Relationship> relation = target->relationships->GetRelationship(agent);
    const std::string rel = relation ? relation->relType : std::string();
    // Shared by the tools that are always paid for. The body swapper and the ammo stealer handle
    // their own cost.
    const auto hideAndPay = [&] {
        agent->mainGUI->invInterface->HideTarget();
        agent->inventory->SubtractFromItemCount(agent->inventory->FindItem(name), 1);
    };
    const Shared<AgentInteractions> interactions = agent->agentInteractions;
    if (name == "Hypnotizer" || name == "Hypnotizer2") {
        const bool first = name == "Hypnotizer";
        // Both kinds fail on the aligned and on those who resist mind control. The first also
        // fails on the friendly, whom the second still affects.
        if (target->preventsMindControl || rel == "Aligned" || (first && rel == "Friendly")) {
            return false;
        }
        if (combine) {
            hideAndPay();
            if (first) {
                interactions->UseHypnotizer(target, agent);
            } else {
                interactions->UseHypnotizer2(target, agent);
            }
        }
        return true;
    }
    if (name == "BodySwapper") {
        // An alien can be swapped with even though mind control is prevented on it; prisoners are
        // refused without exception.
        if (target->prisoner != 0 || (target->preventsMindControl && target->agentName() != "Alien")) {
            return false;
        }
        if (combine) {
            agent->mainGUI->invInterface->HideTarget();
            const Ref<StatusEffects> effects = agent->statusEffects;
            // The stronger trait is tested first, so an agent with both gets 80. Without either
            // the value is 0.
            const int luck = effects->hasTrait("ThiefToolsMayNotSubtract2")  ? 80
                             : effects->hasTrait("ThiefToolsMayNotSubtract") ? 40
                                                                             : 0;
            // A value of 0 skips the roll and the unit is paid. Otherwise `DetermineLuck` adjusts
            // the 80 or 40, and a successful roll saves the unit.
            if (luck == 0 || !gc->percentChance(agent->DetermineLuck(luck, "ThiefToolsMayNotSubtract", true))) {
                agent->inventory->SubtractFromItemCount(agent->inventory->FindItem(name), 1);
            }
            interactions->UseBodySwapper(target, agent);
        }
        return true;
    }
    if (name == "Haterator") {
        if (target->preventsMindControl) {
            return false;
        }
        if (combine) {
            hideAndPay();
            interactions->UseHaterator(target, agent);
        }
        return true;
    }
    if (name == "WalkieTalkie") {
        if (target->enforcer || target->prisoner != 0 || target->agentName() == "Mayor") {
            return false;
        }
        if (combine) {
            // The distance is measured from the user and not from the target, and players do not
            // count as enforcers here.
            const bool anyEnforcer = gc->agentList.any([&](const Ref<Agent>& other) {
                return other && other->isPlayer == 0 && other->enforcer &&
                       distance(other->tr->position(), agent->tr->position()) < kWalkieTalkieRange;
            });
            // No unit is paid when nobody is in reach. This is found out only on use, so the
            // target lights up as valid beforehand.
            if (!anyEnforcer) {
                agent->SayDialogue("CantUseWalkieTalkie");
                gc->audioHandler->Play(agent, "CantDo");
                return true;
            }
            hideAndPay();
            interactions->UseWalkieTalkie(target, agent);
        }
        return true;
    }
    if (name == "AmmoStealer") {
        const Shared<InvItem> weapon = target->inventory->equippedWeapon;
        // Checked in both passes, because `stealAmmo` reads the target's weapon without testing it
        // again.
        if (!weapon || weapon->itemType != "WeaponProjectile") {
            return false;
        }
        if (combine) {
            stealAmmo(item, agent, target);
        }
        return true;
    }
    return false;
}

}  // namespace

bool ItemFunctions::CombineItems(Shared<InvItem> item, Ref<Agent> agent, Shared<InvItem> otherItem, int slotNum,
                                 std::string combineType) {
    Combination c{item, agent, otherItem, combineType == "Combine"};
    if (!otherItem || otherItem->IsEmpty()) {
        return false;
    }
    // Two items of the same stackable kind are settled here, and the rule table is not asked about
    // them.
    if (item->invItemName == otherItem->invItemName && item->stackable) {
        return equalStacks(c);
    }
    // Items without an entry find nothing and the answer is false, so a new combining item needs
    // an entry in `combineRules`.
    if (const List<CombineRule>* rules = combineRules().find(item->invItemName)) {
        for (const CombineRule rule : *rules) {
            if (rule(c)) {
                return true;
            }
        }
    }
    return false;
}

bool ItemFunctions::TargetObject(Shared<InvItem> item, Ref<Agent> agent, Ref<PlayfieldObject> otherObject,
                                 std::string combineType) {
    // A target exactly 15 units away is still accepted. The null test comes first because the
    // position is read right after it.
    if (!otherObject || distance(otherObject->curPosition, agent->curPosition) > kTargetRange) {
        return false;
    }
    const bool combine = combineType == "Combine";
    const Ref<Agent> targetAgent = otherObject.as<Agent>();
    // These two kinds refuse every item, hacking tools included, so the test stands ahead of the
    // choice by name.
    if (targetAgent && (targetAgent->butlerBot || targetAgent->mechEmpty)) {
        return false;
    }
    const std::string& name = item->invItemName;
    // Hacking tools and the remote control are sorted out first because they work on objects too;
    // whatever is left needs a person as its target.
    if (name == "Laptop" || name == "HackingTool") {
        return hack(item, agent, otherObject, combine, name == "Laptop");
    }
    if (name == "RemoteControl") {
        return remoteControl(agent, otherObject, combine);
    }
    if (otherObject->playfieldObjectType != "Agent" || !targetAgent) {
        return false;
    }
    return useOnPerson(item, agent, targetAgent, combine);
}

}  // namespace gorvanth
