// Filling chests, crates, safes and the like when a level is populated or a mission is placed on them, and the stock
// of shops, loadout machines and cash machines. The server decides; clients mirror the names it publishes.
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/inv_item_light.h"
#include "net/object_mult_object.h"
#include "save/save_game.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Serves twice: as the usual number of draws for an agent's special stock, and as the loadout
// machine's budget, which the chosen loadout spends before starting items may use the rest.
constexpr int kLoadoutBudget = 5;

}  // namespace

// The special cases are tried in turn and each ends the filling: supply crates, the mayor's
// office, then the tutorial. Only what is left reaches fillChestContents.
void InvDatabase::FillChest(bool afterQuestAssigned) {
    if (filledChestStreaming || !objectReal) {
        return;
    }
    seedFilling(gc->streamingWorld ? objectReal->streamingChunkObjectID : objectReal->objectRealID);
    // A client makes no draws of its own. It copies the published names, as its own choice could
    // differ from the server's.
    if (!gc->serverPlayer) {
        mirrorChestOnClient();
        return;
    }
    // Both are drawn ahead of the special cases and passed on, so their place in the sequence does
    // not depend on the kind of container. As with agents, 0 means yes.
    const int second = drawNumber("ObjectSecondItemChance");
    const int third = drawNumber("ObjectThirdItemChance");
    const std::string& kind = objectReal->objectName();
    if (kind == "Crate") {
        const Ref<Crate> crate = objectReal.as<Crate>();
        if (crate && !crate->supplyCrate().empty()) {
            crate->AddSupplies();
            return;
        }
    }
    // The evidence is the sole content here: returning at once keeps presets, random items and
    // money out.
    if ((kind == "Safe" || kind == "ChestBasic") && objectReal->startingChunkRealDescription() == "MayorOffice") {
        const Shared<InvItem> evidence = makeShared<InvItem>();
        evidence->invItemName = "MayorEvidence";
        evidence->SetupDetails(false);
        AddItem(evidence, 0);
        return;
    }
    // In the tutorial only a ChestBasic gets something, a fixed Lockpick; other containers stay
    // empty.
    if (gc->levelType == "Tutorial") {
        if (kind == "ChestBasic") {
            AddItem(InvItem::Create("Lockpick", 1), 0);
        }
        return;
    }
    fillChestContents(afterQuestAssigned, second, third);
}

void InvDatabase::mirrorChestOnClient() {
    FollowChestSlots();
    // Checked after the slots were followed, since the server may have published nothing and the
    // chest must then not be offered for opening.
    if (isEmpty() && objectReal->chestReal) {
        objectReal->MakeChestNonInteractable();
    }
}

void InvDatabase::FollowChestSlots() {
    const Ref<ObjectMultObject> fields = objectReal ? objectReal->ora : nullptr;
    // Does nothing on the server, whose inventory is the source of the names, or without an object
    // whose fields can be read.
    if (gc->serverPlayer || !fields) {
        return;
    }
    // A copy that the host sends already wrecked is followed as it starts, which may come before its inventory has
    // made its slots; no fill of the floor comes after for a wreck.
    CreateInventory();
    List<std::string> published;
    for (const std::string& name : {fields->chestItem1(), fields->chestItem2(), fields->chestItem3()}) {
        if (!name.empty()) {
            published.add(name);
        }
    }
    // Empty slots are left out on both sides, so a gap in the middle does not count as a
    // difference.
    List<std::string> held;
    for (const Shared<InvItem>& item : InvItemList) {
        if (item && !item->IsEmpty()) {
            held.add(item->invItemName);
        }
    }
    // The server takes from its containers without a word when they do not end up empty (its own player's pick, a
    // person's theft): the names it publishes are then all that tells.
    if (held == published) {
        return;
    }
    // Rebuilds everything instead of patching. If "Knife" and "Money" are published but only
    // "Knife" is held, the knife goes too and both are added again. Each gets a count of 1, as
    // only names are published and compared.
    ClearInventory(true);
    for (const std::string& name : published) {
        AddItem(name, 1);
    }
}

// Presets replace random items, and money is the fallback when neither gave anything. What is
// added is collected in a list so that owner, chunk and treasure number can be stamped on all of
// it afterwards.
void InvDatabase::fillChestContents(bool afterQuestAssigned, int second, int third) {
    const bool owned = objectReal->owner() >= 1;
    List<Shared<InvItem>> added;
    bool holdsThree = false;
    const std::string presets[] = {objectReal->extraVarString, objectReal->extraVarString2,
                                   objectReal->extraVarString3};
    const bool anyPreset = !presets[0].empty() || !presets[1].empty() || !presets[2].empty();
    if (anyPreset) {
        for (const std::string& preset : presets) {
            if (preset.empty()) {
                continue;
            }
            if (const Shared<InvItem> record = AddItemReal(SwapWeaponTypes(preset))) {
                if (owned) {
                    record->stealable = true;
                }
                added.add(record);
            }
        }
        // Depends on the third preset being set, not on its item having been added, so a set third
        // preset rules out money either way.
        holdsThree = !presets[2].empty();
    } else {
        const std::string place = objectReal->startingChunkRealDescription();
        // Treasure chests in a bank or casino skip the random items and fall through to money. The
        // same goes for chests filled after a quest was assigned.
        const bool vault = objectReal->startingChunkReal && objectReal->chestType == "Treasure" &&
                           (place == "Bank" || place == "Casino");
        if (!afterQuestAssigned && !vault) {
            const Shared<InvItem> first = AddRandItem("1");
            if (first) {
                added.add(first);
            }
            // Each further item depends on the one before: without a first there is no second, and
            // without a second no third, whatever the chances say.
            if (second == 0 && first) {
                const Shared<InvItem> secondItem = AddRandItem("2");
                if (secondItem) {
                    added.add(secondItem);
                }
                if (third == 0 && secondItem) {
                    if (const Shared<InvItem> thirdItem = AddRandItem("3")) {
                        added.add(thirdItem);
                    }
                    holdsThree = true;
                }
            }
        }
        for (const Shared<InvItem>& record : added) {
            if (owned) {
                record->stealable = true;
            }
        }
    }
    // Drawn once per container and shared by its records, so the contents of one treasure chest
    // carry the same number. It is drawn for other containers too, which keeps the later draws in
    // step.
    const int treasure = rng::range(2, 999999);
    const bool isTreasure = objectReal->chestType == "Treasure";
    for (const Shared<InvItem>& record : added) {
        if (isTreasure) {
            record->treasureVal = treasure;
        }
        record->startingChunk = objectReal->startingChunk();
        record->ownerID = objectReal->owner();
    }
    // Items already added stay in the grave; only the money is at stake. An empty gravestone thus
    // gets to the money draw one time in four.
    if (objectReal->objectName() == "Gravestone" && gc->percentChance(75)) {
        return;
    }
    if (holdsThree || !added.empty()) {
        return;
    }
    const int money = FindMoneyAmt(afterQuestAssigned);
    if (money == 0) {
        return;
    }
    // The cash was not in the list stamped above, so chunk, owner, stealable and treasure number
    // are set here by hand.
    if (const Shared<InvItem> cash = AddItem("Money", money)) {
        cash->startingChunk = objectReal->startingChunk();
        cash->ownerID = objectReal->owner();
        if (owned) {
            cash->stealable = true;
        }
        if (isTreasure) {
            cash->treasureVal = treasure;
        }
    }
}

// Fills once: the flag is set before any work, so a repeated call leaves the stock as it is, even
// if the first one added nothing.
void InvDatabase::FillSpecialInv() {
    if (filledSpecialInv) {
        return;
    }
    filledSpecialInv = true;
    if (gc->levelType == "Tutorial") {
        AddItem(InvItem::Create("HackingTool", 1), 0);
        return;
    }
    if (agent && !objectReal) {
        int items = kLoadoutBudget;
        // Bartenders get 3 to 5 draws. A cloned agent's 2 to 3 replaces that number, but the
        // bartender's draw has been made by then.
        if (agent->agentName() == "Bartender") {
            items = rng::range(3, 6);
        }
        if (agent->clonedAgent) {
            items = rng::range(2, 4);
        }
        for (int item = 0; item < items; ++item) {
            dontPlayPickupSound = true;
            dontPlayPickupSound2 = true;
            // The number is left empty because randomListName ignores it for special inventories.
            // The loop counts draws, not items, so the stock is smaller when a draw yields
            // nothing.
            AddRandItem("");
        }
        return;
    }
    if (!objectReal) {
        return;
    }
    if (objectReal->objectName() == "LoadoutMachine") {
        fillLoadoutMachine();
    } else if (objectReal->objectName() == "ATMMachine") {
        const Ref<SessionDataBig> session = gc->sessionDataBig;
        // The machine offers what the session has in its five slots. Unused slots are null and
        // passed over, and a restored record without a name is not added.
        for (const Shared<InvItemLight>& stored : {session->storedItem, session->storedItem2, session->storedItem3,
                                                   session->storedItem4, session->storedItem5}) {
            if (!stored) {
                continue;
            }
            const Shared<InvItem> record = gc->saveGame->GetItem(stored);
            if (named(record)) {
                AddItem(record, 0);
            }
        }
    }
}

// What the player cannot drop is refused, with OilContainer as the one exception when the caller
// allows it. The machine allows it for starting items but not for the chosen loadout.
bool InvDatabase::loadoutAllows(const Shared<InvItem>& record, const Ref<Agent>& player, bool oilAllowed) const {
    if (record->CantDrop(player) && !(oilAllowed && record->invItemName == "OilContainer")) {
        return false;
    }
    return !record->permanentHeadPiece && !record->notInLoadoutMachine;
}

void InvDatabase::addLoadoutRecord(const Shared<InvItem>& record) {
    const bool counted = oneOf(record->itemType, {"WeaponProjectile", "WeaponMelee", "WeaponThrown"}) ||
                         record->isArmor || record->isArmorHead;
    record->invItemCount = counted ? record->initCount : 1;
    // The melee count is written to the record that AddItem returns, after adding, and so
    // overrides the initCount set just above.
    if (const Shared<InvItem> stored = AddItem(record, 0); stored && stored->itemType == "WeaponMelee") {
        stored->invItemCount = 200;
    }
}

// Stocks the machine in two rounds: first the player's chosen loadout, then random picks from the
// character's starting items while budget remains.
void InvDatabase::fillLoadoutMachine() {
    const Ref<SessionDataBig> session = gc->sessionDataBig;
    const std::string& name = node()->name;
    Ref<Agent> player = gc->playerAgent;
    List<std::string> loadout;
    List<std::string> startingItems;
    const List<std::string>* loadouts[] = {&session->loadoutsForMachine1, &session->loadoutsForMachine2,
                                           &session->loadoutsForMachine3, &session->loadoutsForMachine4};
    const List<std::string>* starts[] = {&session->characterStartingItems1, &session->characterStartingItems2,
                                         &session->characterStartingItems3, &session->characterStartingItems4};
    for (int number = 1; number <= 4; ++number) {
        // The node's name ties the inventory to a player: "SpecialInventory2" takes player 2 with
        // the second loadout and starting items. If no number matches, both lists stay empty and
        // nothing is stocked.
        if (name == fmt::format("SpecialInventory{}", number)) {
            player = gc->player(number);
            loadout = *loadouts[number - 1];
            startingItems = *starts[number - 1];
        }
    }
    if (!player) {
        return;
    }
    int budget = kLoadoutBudget;
    for (const std::string& entry : loadout) {
        if (entry == "Money") {
            continue;
        }
        const Shared<InvItem> record = InvItem::Create(SwapWeaponTypes(entry), 1);
        if (loadoutAllows(record, player, false)) {
            addLoadoutRecord(record);
            // The loadout is not cut off at the budget. Seven allowed entries are all added and
            // leave the budget at -2, which simply keeps the second round from running.
            --budget;
        }
    }
    List<std::string> candidates;
    for (const std::string& entry : startingItems) {
        if (entry != "Money") {
            candidates.add(entry);
        }
    }
    List<std::string> noted;
    // Picks without putting back: each candidate is removed before it is judged, so the loop ends
    // even if all are refused. Refused ones cost no budget.
    while (budget > 0 && !candidates.empty()) {
        const int pick = rng::range(0, candidates.size());
        const std::string candidate = candidates[pick];
        candidates.removeAt(pick);
        const Shared<InvItem> record = InvItem::Create(candidate, 1);
        // Compares with the loadout's names as they were chosen, before any weapon swap.
        if (!loadoutAllows(record, player, true) || loadout.contains(candidate)) {
            continue;
        }
        noted.add(candidate);
        // Ends after the pick that uses the last of the budget. With a budget of 2 the first pick
        // lowers it to 1 and the second stops here, so two names are noted.
        if (budget == 1) {
            break;
        }
        --budget;
    }
    // Adding waits until the picking is over and works from new records made from the noted names.
    for (const std::string& entry : noted) {
        const Shared<InvItem> record = InvItem::Create(entry, 1);
        if (loadoutAllows(record, player, true)) {
            addLoadoutRecord(record);
        }
    }
}

}  // namespace gorvanth
