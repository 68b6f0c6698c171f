// Using an item: the checks every use goes through, then the row of the item's name. Food, drink, drugs and the
// items that only open a screen are here; the gadgets that act on the world are in item_functions_gadgets.cpp.
#include "items/item_functions_use.h"

#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_functions.h"
#include "level/spawner_main.h"
#include "menus/screens/end_stats.h"
#include "net/object_mult.h"
#include "progression/unlocks.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

/// Slots from this index on are the toolbar; the toolbar's own widget lies this many places further on.
constexpr int kFirstToolbarSlot = Consts::playerInvSlots;
constexpr int kToolbarWidgetOffset = 5;

// The healing family

/// A reason not to heal, with the line the agent says.
struct HealRefusal {
    // A plain function pointer keeps the refusals usable as constexpr values; the check gets the
    // agent alone, so a refusal cannot depend on the item.
    bool (*applies)(Agent& agent);
    std::string_view dialogueKey;
};

bool restoredByOil(Agent& agent) {
    return agent.statusEffects->hasTrait("OilRestoresHealth");
}
bool restoredByBlood(Agent& agent) {
    return agent.statusEffects->hasTrait("BloodRestoresHealth");
}
bool isElectronic(Agent& agent) {
    return agent.electronic;
}
bool restoredByCannibalizing(Agent& agent) {
    return agent.statusEffects->hasTrait("CannibalizeRestoresHealth");
}
bool healthFull(Agent& agent) {
    return agent.health == agent.healthMax;
}
// Either trait lifts the refusal: one for agents who live on blood, the other for those trained to
// give it.
bool noDoctorForBlood(Agent& agent) {
    return !agent.statusEffects->hasTrait("BloodRestoresHealth") &&
           !agent.statusEffects->hasTrait("MedicalProfessional");
}

constexpr HealRefusal kOil = {restoredByOil, "OnlyOilGivesHealth"};
constexpr HealRefusal kBlood = {restoredByBlood, "OnlyBloodGivesHealth"};
constexpr HealRefusal kElectronic = {isElectronic, "OnlyChargeGivesHealth"};
constexpr HealRefusal kCannibal = {restoredByCannibalizing, "OnlyCannibalizeGivesHealth"};
constexpr HealRefusal kFull = {healthFull, "HealthFullCantUseItem"};

// The first match wins and supplies the line, so the order matters. An agent restored by oil who
// is also at full health says the oil line, because kFull comes last.
constexpr std::initializer_list<HealRefusal> kFoodRefusals = {kOil, kBlood, kElectronic, kCannibal, kFull};
// Electronic agents and those restored by cannibalizing are not turned away from drinks, unlike
// from food.
constexpr std::initializer_list<HealRefusal> kDrinkRefusals = {kOil, kBlood, kFull};
constexpr std::initializer_list<HealRefusal> kFullOnly = {kFull};

/// Heals by the item's amount and shares it with followers; tells whether it did.
bool heal(ItemUse& use, std::initializer_list<HealRefusal> refusals, std::string sound) {
    // Every refusal is checked before anything changes, so a refused item is neither consumed nor
    // animated.
    for (const HealRefusal& refusal : refusals) {
        if (refusal.applies(*use.agent)) {
            use.refuse(std::string(refusal.dialogueKey));
            return false;
        }
    }
    // Worked out once, before the item is consumed, and used for both the agent and the followers.
    // GiveFollowersHealth then decides whether they get all or half of it.
    const int amount = ItemFunctions::DetermineHealthChange(use.item, use.agent);
    use.agent->statusEffects->ChangeHealth(static_cast<float>(amount));
    if (use.agent->statusEffects->hasTrait("HealthItemsGiveFollowersExtraHealth") ||
        use.agent->statusEffects->hasTrait("HealthItemsGiveFollowersExtraHealth2")) {
        ItemFunctions::GiveFollowersHealth(use.agent, amount);
    }
    use.consumeOne();
    use.play(std::move(sound));
    use.animate();
    return true;
}

void tutorialHealth() {
    if (gc->levelType == "Tutorial") {
        gc->tutorial->QuickHealth();
    }
}

void food(ItemUse& use) {
    heal(use, kFoodRefusals, "UseFood");
}

void tutorialFood(ItemUse& use) {
    if (heal(use, kFoodRefusals, "UseFood")) {
        tutorialHealth();
    }
}

// Full health is the sole reason to refuse popcorn, so agents restored by oil or blood can eat it
// too.
void popcorn(ItemUse& use) {
    if (heal(use, kFullOnly, "UseFood")) {
        tutorialHealth();
    }
}

void banana(ItemUse& use) {
    // Checked here rather than in heal, so that the peel is dropped solely after a banana that was
    // really eaten; heal then gets an empty list and cannot refuse.
    for (const HealRefusal& refusal : kFoodRefusals) {
        if (refusal.applies(*use.agent)) {
            use.refuse(std::string(refusal.dialogueKey));
            return;
        }
    }
    // Fetched before heal consumes the banana, so the peel goes to the inventory that held it.
    const Ref<InvDatabase> inventory = use.holder();
    heal(use, {}, "UseFood");
    inventory->AddItemOrDrop("BananaPeel", 1);
    tutorialHealth();
}

void alcohol(ItemUse& use) {
    if (!heal(use, kDrinkRefusals, "UseDrink")) {
        return;
    }
    const int player = use.agent->isPlayer;
    // A reference, so the increment lands in the session data itself. Agents whose isPlayer is 0
    // share one entry.
    int& drinks = gc->sessionData->drankAlcoholicBeverages[player];
    ++drinks;
    // Drinks are counted for whoever drinks, but the unlock is asked for on the drinker's own
    // machine. It is asked for again with each drink past the threshold.
    if (use.localPlayer() && drinks >= Unlocks::bartenderUnlockAmount) {
        gc->unlocks->DoUnlock("Bartender", "Agent");
    }
}

// An agent restored by blood passes the doctor check without medical training and drinks the bag;
// others need the training and use it as a syringe.
void bloodBag(ItemUse& use) {
    constexpr HealRefusal kNeedDoctor = {noDoctorForBlood, "NeedDoctorForBloodBag"};
    const bool drinksBlood = use.agent->statusEffects->hasTrait("BloodRestoresHealth");
    heal(use, {kElectronic, kOil, kNeedDoctor, kFull}, drinksBlood ? "UseDrink" : "UseSyringe");
}

// Electronic agents and those restored by blood get lines of their own here, in place of the ones
// used for food.
void firstAidKit(ItemUse& use) {
    constexpr HealRefusal kRobot = {isElectronic, "CantHealFirstAid"};
    constexpr HealRefusal kVampire = {restoredByBlood, "OnlyBloodGivesHealth2"};
    heal(use, {kRobot, kOil, kVampire, kFull}, "Heal");
}

// Plain effects

void plainEffect(ItemUse& use, std::string sound) {
    use.consumeOne();
    // Reading the item after consuming it works because use.item still refers to it, even when the
    // last one has left the inventory.
    use.agent->statusEffects->AddStatusEffect(use.item->statusEffect);
    use.play(std::move(sound));
    use.animate();
}

void effectEatenOrDrunk(ItemUse& use) {
    plainEffect(use, "UseFood");
}

// Only a Resurrection without a time limit blocks the shampoo; a timed one does not.
void resurrectionShampoo(ItemUse& use) {
    const bool alreadyForever = use.agent->statusEffects->StatusEffectList.any([](const Shared<StatusEffect>& effect) {
        return effect->statusEffectName == "Resurrection" && effect->infiniteTime;
    });
    if (alreadyForever) {
        use.refuse("CantUseResurrectionShampoo");
        return;
    }
    plainEffect(use, "UseDrink");
}

void ragePoison(ItemUse& use) {
    use.consumeOne();
    use.agent->statusEffects->AddStatusEffect(use.item->statusEffect);
    use.animate();
}

void cigarettes(ItemUse& use) {
    const Ref<InvDatabase> inventory = use.holder();
    // Either tool will do, and neither is used up.
    if (!inventory->HasItem("CigaretteLighter") && !inventory->HasItem("Blowtorch")) {
        use.refuse("CigaretteNeedLighter");
        return;
    }
    use.consumeOne();
    use.agent->statusEffects->AddStatusEffectSpecial(use.item->statusEffect, use.agent, use.agent, false);
    use.agent->SayDialogue("CigaretteSmoked");
    use.play("UseCigarettes");
    use.animate();
}

void cyanidePill(ItemUse& use) {
    // Players refuse the pill unless their status effects are prevented; other agents take it
    // without question. The refusal is spelled out instead of calling use.refuse, because the
    // sound is limited to the local player.
    if (use.agent->isPlayer != 0 && !use.agent->preventStatusEffects) {
        use.agent->SayDialogue("WontEatCyanide");
        if (use.localPlayer()) {
            use.play("CantDo");
        }
        return;
    }
    use.consumeOne();
    use.agent->statusEffects->AddStatusEffectSpecial(use.item->statusEffect, use.agent, use.agent, false);
    use.play("UseFood");
    use.animate();
}

// The pill is used up in every case. An electronic agent gets the recharge alone, any other agent
// gets the status effect as well.
void electroPill(ItemUse& use) {
    use.consumeOne();
    if (!use.agent->electronic) {
        use.agent->statusEffects->AddStatusEffect(use.item->statusEffect);
    }
    use.agent->statusEffects->RechargeRechargeable();
    use.play("UseFood");
    use.animate();
}

// Drugs with drawn contents

void syringe(ItemUse& use) {
    if (use.item->contents.empty()) {
        return;
    }
    // Copied before the item is consumed and its effect applied, so the name is still at hand for
    // IdentifySyringe.
    const std::string content = use.item->contents.first();
    use.consumeOne();
    use.item->addStatusEffectFromContents(use.agent, use.agent);
    // With effects prevented the syringe is spent but its content stays unidentified.
    if (!use.agent->preventStatusEffects) {
        use.agent->statusEffects->IdentifySyringe(content);
    }
    use.play("UseSyringe");
    use.animate();
}

void cocktail(ItemUse& use) {
    if (use.item->contents.empty()) {
        return;
    }
    const Ref<StatusEffects> effects = use.agent->statusEffects;
    // Starts the delayed effect as a routine on the agent's StatusEffects, so the method goes on
    // at once. The content's name is read before the cocktail is consumed.
    effects->start(effects->AddStatusEffectDelayed(use.item->contents.first(), use.agent), "AddStatusEffectDelayed");
    use.consumeOne();
    use.agent->SayDialogue("DrankDrink");
    use.play("UseDrink");
    use.animate();
}

void flask(ItemUse& use) {
    if (use.item->contents.empty()) {
        return;
    }
    use.item->addStatusEffectFromContents(use.agent, use.agent);
    // The flask itself is kept and merely emptied; another use returns at the check above until it
    // has contents again.
    use.item->contents.clear();
    use.play("UseDrink");
    use.animate();
}

// Items that open a screen, a mode or a box

void cardboardBox(ItemUse& use) {
    use.play("BeginCombine");
    // Being invisible counts like being under the box, so using the item then leaves the box
    // instead of entering it.
    if (use.agent->underBox || use.agent->invisible) {
        use.agent->statusEffects->ExitBox(false);
    } else {
        use.agent->statusEffects->EnterBox();
    }
}

void hologram(ItemUse& use) {
    gc->spawnerMain->SpawnAgent(use.agent->tr->position(), use.agent, "Hologram",
                                {.spawnType = "Hologram", .cameFromAgent = use.agent});
    use.consumeOne();
    use.animate();
}

void itemTeleporter(ItemUse& use) {
    // With several players the menu goes through the personal variant, which is not given the
    // agent.
    if (gc->coopMode || gc->fourPlayerMode) {
        use.agent->mainGUI->ShowScrollingMenuPersonal("FreeItems", {});
    } else {
        use.agent->mainGUI->ShowScrollingMenu("FreeItems", {}, use.agent);
    }
}

void readNewspaper(ItemUse& use) {
    use.agent->mainGUI->ShowBigImage("Newspaper Text", "BaconCheeseburger", "", {});
}

void laptop(ItemUse& use) {
    use.agent->mainGUI->invInterface->ShowTarget(use.item);
}

void hackingTool(ItemUse& use) {
    if (use.agent->statusEffects->hasTrait("NoTechSkill")) {
        use.refuse("CantUseTech");
        return;
    }
    use.targetMode();
}

void targetMode(ItemUse& use) {
    use.targetMode();
}

void mechTransform(ItemUse& use) {
    const Ref<StatusEffects> effects = use.agent->statusEffects;
    // While either flag is set the use is dropped silently, without a line or a sound.
    if (!effects->recentlyPossessed && !effects->recentlyDepossessed) {
        effects->PressedMechTransform();
    }
}

void fireworks(ItemUse& use) {
    // With 9 in the world a tenth may still be dropped; from 10 on the use is refused.
    if (countWorldItems("Fireworks") > 9) {
        use.refuse("CantUseFireworks");
        return;
    }
    use.dropOne();
}

// For items with no action of their own when used. They still pass the checks in UseItem and count
// as used.
void nothing(ItemUse& /*use*/) {}

using UseRow = void (*)(ItemUse& use);

// The key is the item's name, matched exactly. Names in capitals that are not defined above come
// from gadget_use, and lambdas fill in the sound where plainEffect needs one.
const Map<std::string, UseRow>& useRows() {
    using namespace gadget_use;
    // Built on the first call and kept for the rest of the run, so later uses pay for a lookup
    // alone.
    static const Map<std::string, UseRow> rows = {
        {"AmmoStealer", targetMode},
        {"Antidote", effectEatenOrDrunk},
        {"BaconCheeseburger", tutorialFood},
        {"Banana", banana},
        {"Beer", alcohol},
        {"Blindenizer", AreaEffect},
        {"BloodBag", bloodBag},
        {"BodySwapper", targetMode},
        {"BodyVanisher", BodyVanisher},
        {"BombMaker", nothing},
        {"BombTrigger", ExplosiveStimulator},
        {"Boombox", DroppedToy},
        {"BooUrn", BooUrn},
        {"BoyPopcorn", popcorn},
        {"BoyPopcornS", popcorn},
        {"CardboardBox", cardboardBox},
        {"Cigarettes", cigarettes},
        {"CigaretteLighter", CigaretteLighter},
        {"Cocaine", [](ItemUse& use) { plainEffect(use, "UseCocaine"); }},
        {"Cocktail", cocktail},
        {"Cologne", [](ItemUse& use) { plainEffect(use, "UseCologne"); }},
        {"CritterUpper", effectEatenOrDrunk},
        {"CyanidePill", cyanidePill},
        {"DeliveryApp", DeliveryApp},
        {"Depossessor", Depossessor},
        {"ElectroPill", electroPill},
        {"ExplosiveStimulator", ExplosiveStimulator},
        {"FirstAidKit", firstAidKit},
        {"Fireworks", fireworks},
        {"Flask", flask},
        {"FriendPhone", FriendPhone},
        {"Fud", food},
        {"Giantizer", effectEatenOrDrunk},
        {"HackingTool", hackingTool},
        {"HamSandwich", food},
        {"Haterator", targetMode},
        {"HearingBlocker", AreaEffect},
        {"HologramItem", hologram},
        {"HotFud", food},
        {"Hypnotizer", targetMode},
        {"Hypnotizer2", targetMode},
        {"ItemTeleporter", itemTeleporter},
        {"KillerThrower", effectEatenOrDrunk},
        {"Laptop", laptop},
        {"MagicLamp", nothing},
        {"Map", nothing},
        {"MechTransformItem", mechTransform},
        {"MemoryEraser", MemoryEraser},
        {"MindReaderDevice", nothing},
        {"MiniFridge", nothing},
        {"MonkeyBarrel", DroppedToy},
        {"Necronomicon", Necronomicon},
        {"Newspaper", readNewspaper},
        {"Note", readNewspaper},
        {"OilContainer", OilContainer},
        {"QuickEscapeTeleporter", QuickEscapeTeleporter},
        {"RagePoison", ragePoison},
        {"RemoteBomb", DroppedToy},
        {"RemoteControl", targetMode},
        {"ResurrectionShampoo", resurrectionShampoo},
        {"SafeCombination", nothing},
        {"Shrinker", effectEatenOrDrunk},
        {"SlaveHelmetRemote", SlaveHelmetRemote},
        {"SlaveHelmetRemover", SlaveHelmetRemover},
        {"Steroids", effectEatenOrDrunk},
        {"Syringe", syringe},
        {"Teleporter", Teleporter},
        {"TimeBomb", DroppedToy},
        {"VisionDetector", nothing},
        {"WalkieTalkie", targetMode},
        {"WallBypasser", WallBypasser},
        {"WarpZoner", WarpZoner},
        {"Whiskey", alcohol},
    };
    return rows;
}

/// A player may use only what it holds, or the item of its special ability.
bool holdsItem(const ItemUse& use) {
    // Compares names, not the item object: holding another item of the same name is enough.
    const Ref<InvDatabase> inventory = use.agent->inventory;
    if (inventory->HasItem(use.item->invItemName)) {
        return true;
    }
    const Shared<InvItem> ability = inventory->equippedSpecialAbility;
    return ability && ability->invItemName == use.item->invItemName;
}

void countFirstUse(const ItemUse& use) {
    InvItem& item = *use.item;
    // An item counts once in its life, and solely if it is in the Usable category or is a
    // Consumable. Using one stack three times adds 1 to itemsUsed.
    if (item.used || (!item.Categories.contains("Usable") && item.itemType != "Consumable")) {
        return;
    }
    item.used = true;
    if (use.agent->isPlayer >= 1) {
        // The stats entry may be empty; the item is then marked used without being counted.
        if (const Shared<EndStats> stats = gc->sessionData->endStats[use.agent->isPlayer]) {
            ++stats->itemsUsed;
        }
    }
}

/// Cocaine eases the withdrawal from itself.
void cocaineFirst(const ItemUse& use) {
    const Ref<StatusEffects> effects = use.agent->statusEffects;
    // Withdrawal is swapped for FeelingGood, and a FeelingGood already running is added again.
    // With neither present nothing happens here, and the item's own effect follows from its row.
    if (effects->hasStatusEffect("Withdrawal")) {
        effects->RemoveStatusEffect("Withdrawal", {.showText = false});
        effects->AddStatusEffect("FeelingGood", {.showText = false, .dontPrevent = true});
    } else if (effects->hasStatusEffect("FeelingGood")) {
        effects->AddStatusEffect("FeelingGood", {.showText = false, .dontPrevent = true});
    }
}

void reportToAccostingRobot(const ItemUse& use) {
    // -1 stands for no robot. An ID that matches no agent in the list is ignored as well.
    const int robotID = use.agent->copBotAccosting;
    if (robotID == -1) {
        return;
    }
    const Ref<Agent> robot =
        gc->agentList.find([&](const Ref<Agent>& other) { return other && other->agentID == robotID; });
    if (robot) {
        robot->agentSecurityBeams->DroppedItem(use.item, use.agent);
    }
}

}  // namespace

bool ItemUse::localPlayer() const {
    return agent->localPlayer;
}

bool ItemUse::onServer() {
    return gc->serverPlayer;
}

void ItemUse::refuse(std::string dialogueKey) const {
    agent->SayDialogue(std::move(dialogueKey));
    play("CantDo");
}

void ItemUse::play(std::string clipName) const {
    gc->audioHandler->Play(agent, std::move(clipName));
}

// The item's own database comes first, so consuming or dropping acts on the inventory that really
// holds the item; the agent's inventory serves an item without one.
Ref<InvDatabase> ItemUse::holder() const {
    return item->database ? item->database : agent->inventory;
}

void ItemUse::consumeOne() const {
    holder()->SubtractFromItemCount(item, 1);
}

void ItemUse::dropOne() const {
    holder()->DropItemAmount(item, 1, {.actionsAfterDrop = true});
}

void ItemUse::animate() const {
    ItemFunctions::UseItemAnim(item, agent);
}

void ItemUse::askServer() const {
    // Sends the item's net ID and name rather than the item object.
    agent->objectMult->CmdClientUseItem(item->itemNetID, item->invItemName);
}

void ItemUse::targetMode() const {
    agent->mainGUI->invInterface->ShowOrHideTarget(item);
}

int countWorldItems(std::string_view itemName) {
    // Entries may be empty or carry no item, so both are tested before the name is read.
    return gc->itemList.count([&](const Ref<Item>& worldItem) {
        return worldItem && worldItem->invItem && worldItem->invItem->invItemName == itemName;
    });
}

void ItemFunctions::UseItem(Shared<InvItem> item, Ref<Agent> agent) {
    // A record without a holder has been packed for the next floor, or has left every inventory: nobody uses it.
    if (!agent) {
        return;
    }
    ItemUse use{item, agent};
    // A ghost gets the sound without a spoken line, which is why refuse is not called.
    if (agent->ghost) {
        use.play("CantDo");
        return;
    }
    // Food is let through by itemType, not by its categories.
    if (agent->statusEffects->hasTrait("CantInteract") && item->itemType != "Food") {
        use.refuse("CantInteract");
        return;
    }
    // Holding the item is checked, and the use counted, just for the local player; for other
    // agents the row runs without either step.
    if (use.localPlayer()) {
        if (!holdsItem(use)) {
            return;
        }
        countFirstUse(use);
    }
    // Must come before the row, which adds the item's own effect: the checks are to see the state
    // from before this dose.
    if (item->invItemName == "Cocaine") {
        cocaineFirst(use);
    }
    // A name without a row does nothing, though the use has already been counted.
    if (const UseRow* row = useRows().find(item->invItemName)) {
        (*row)(use);
    }
    // Read after the row has run, since the row gets use by reference and can change the flag.
    if (use.reportToSecurity) {
        reportToAccostingRobot(use);
    }
}

void ItemFunctions::UseItemAnim(Shared<InvItem> item, Ref<Agent> agent) {
    // Without a slot, marked by -1, there is no place to draw, and indexing the slots with it
    // would be out of range.
    if (!agent->localPlayer || item->slotNum == -1) {
        return;
    }
    const Ref<MainGUI> mainGUI = agent->mainGUI;
    const List<Ref<InvSlot>>& slots = mainGUI->invInterface->Slots;
    const auto spawnAt = [&](int index) {
        const Ref<InvSlot> slot = slots[index];
        gc->spawnerMain->SpawnUIAnim("UseItem", slot->tr->position(), slot->itemImage->sprite, mainGUI);
    };
    // With the keyboard the animation plays at the item's own slot, whether the inventory is open
    // or not.
    if (agent->controllerType == "Keyboard") {
        spawnAt(item->slotNum);
        return;
    }
    if (mainGUI->openedInventory) {
        spawnAt(item->slotNum);
    }
    // With the inventory closed, a toolbar item is drawn at its widget: slot n becomes n + 5. An
    // item outside the toolbar then shows nothing.
    if (item->slotNum >= kFirstToolbarSlot && !mainGUI->openedInventory) {
        spawnAt(item->slotNum + kToolbarWidgetOffset);
    }
}

}  // namespace gorvanth
