/*
 * Hands an agent the belongings stored for its slot and adds what the floor brings: dealt random
 * items, a new character's kit, ammunition and money. RetrieveInventory starts a routine that
 * waits for the agent, and RetrieveInventory3 then takes an InventoryReader through the steps.
 * Their order matters: the starting kit is noted before the stored list replaces it, the deal and
 * the swap are done before anything is equipped, and the special ability is back before later
 * steps ask about it. The stored list is released once its items are attached, so it serves one
 * retrieval per store.
 */
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/session_fields.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

using namespace session;

constexpr int kMostDraws = 100;
constexpr int kFirstDealtNetID = 10000;
constexpr int kDealtNetIDEnd = 100000;
constexpr int kMostExclusiveItems = 20;
constexpr int kSlaveHelmetRemoteCharges = 3;
constexpr float kReloadShare = 0.4F;
constexpr float kUpgradedReloadShare = 0.65F;

// A slot can hold no record or a blank one without a name, such as the end of a floor leaves
// behind. Both count as empty here.
bool named(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

/// Gives one agent the belongings of one slot.
struct InventoryReader {
    SessionData& data;
    int slot;
    Ref<Agent> agent;
    // Members are initialised in the order they are declared, so agent has to stay above these two
    // references. It must not be null when the reader is built, as both are bound through it.
    InvDatabase& inventory = *agent->inventory;
    StatusEffects& effects = *agent->statusEffects;
    List<Shared<InvItem>> newCharacterItems;

    // Keeps handles to the kit that the set-up gave the new character. It has to run before the
    // stored list overwrites InvItemList, or swapCharacterItems would have nothing to hand over.
    void noteNewCharacterItems() {
        for (const Shared<InvItem>& item : inventory.InvItemList) {
            if (item->justAddedForNewCharacterEveryLevel) {
                newCharacterItems.add(item);
            }
        }
    }

    /// The language may have changed.
    void refreshTexts() const {
        for (const Shared<InvItem>& item : inventory.InvItemList) {
            if (named(item)) {
                item->invItemRealName = gc->nameDB->GetName(item->invItemName, "Item");
                item->invItemDescription = gc->nameDB->GetName(item->invItemName, "Description");
            }
        }
    }

    /// An item of the list that the agent does not hold yet and was not dealt already, with its usual count; empty
    /// when none comes up.
    Shared<InvItem> drawNewItem(const std::string& list, const List<Shared<InvItem>>& dealt, Random& dealer) const {
        // Online only the slots count, which hold the same on every peer: what a copy keeps beyond them is this
        // peer's own.
        const auto held = [&](const std::string& name) {
            const auto isIt = [&](const Shared<InvItem>& item) { return item && item->invItemName == name; };
            // Dealt items enter the inventory after the last draw, so dealt is searched as well;
            // otherwise both healing picks could be the same item.
            return (gc->multiplayerMode ? inventory.InvItemList.any(isIt) : inventory.HasItem(name)) || dealt.any(isIt);
        };
        for (int draws = 1; draws <= kMostDraws; ++draws) {
            const std::string name = gc->multiplayerMode ? gc->rnd->RandomSelectWith(dealer, list, "Items")
                                                         : gc->rnd->RandomSelect(list, "Items");
            // The hundredth draw ends the search even if its name would do. A list whose items are
            // all held already thus costs 100 draws and gives an empty handle instead of looping
            // for ever.
            if (!held(name) && draws < kMostDraws) {
                const Shared<InvItem> item = InvItem::Create(name, 1);
                item->invItemCount = item->initCount;
                return item;
            }
        }
        return {};
    }

    /// Online every peer deals each player the same things: the draws follow from the floor's seed and the player's
    /// colour, as the set-up of a person follows from the seed and its id, and not from what each peer drew before or
    /// draws as it gives; each peer takes away and gives on its own copy of every player, telling nobody. The host's
    /// challenges are the run's on every peer, so they decide whether a floor deals at all.
    Random dealer() const {
        const int player = agent->playerColor() != 0 ? agent->playerColor() : agent->isPlayer;
        // Unsigned addition wraps on overflow, where signed addition would be undefined. With
        // randomSeedNum 5000, curLevelEndless 3 and colour 2 the seed is 5005; the player with
        // colour 3 starts from 5006 and so gets a sequence of its own.
        const auto seed = static_cast<unsigned>(gc->loadLevel->randomSeedNum) +
                          static_cast<unsigned>(gc->sessionDataBig->curLevelEndless) + static_cast<unsigned>(player);
        return Random(static_cast<int>(seed));
    }

    void dealRandomItems() const {
        for (const Shared<InvItem>& item : List(inventory.InvItemList)) {
            if (named(item) && item->invItemName != "Money" && !item->CantDrop(agent)) {
                inventory.DestroyItem(item, true, true);  // every peer takes it away on its own
            }
        }
        Random seeded = dealer();
        List<Shared<InvItem>> dealt;
        const auto deal = [&](const Shared<InvItem>& item, int count) {
            if (item) {
                item->invItemCount = count;
                dealt.add(item);
            }
        };
        for (const char* list : {"RandomItemsEveryLevelMelee", "RandomItemsEveryLevelGun"}) {
            const Shared<InvItem> weapon = drawNewItem(list, dealt, seeded);
            deal(weapon, weapon ? weapon->invItemCount : 0);
        }
        for (int i = 0; i < 2; ++i) {
            deal(drawNewItem("RandomItemsEveryLevelHealing", dealt, seeded), 1);
        }
        // A weapon among the tools is drawn again without using up a pick. Redraws are counted
        // over the three picks together: after 100 of them weapons are accepted, so a list of
        // nothing but weapons still ends the loop. An empty draw does use up a pick.
        for (int picks = 0, redraws = 0; picks < 3;) {
            const Shared<InvItem> tool = drawNewItem("RandomItemsEveryLevelTool", dealt, seeded);
            if (tool && tool->isWeapon && redraws++ < kMostDraws) {
                continue;
            }
            deal(tool, tool ? tool->invItemCount : 0);
            ++picks;
        }
        // The ids are the deal's too, in the range of those that a client gives, so that what the player does with
        // a dealt item names the same record on every peer.
        for (const Shared<InvItem>& item : dealt) {
            // Ids come from the same generator after the last item draw, so one draw more or less
            // on a peer would shift its ids as well as its items.
            inventory.AddDealtItem(item->invItemName, item->invItemCount,
                                   seeded.range(kFirstDealtNetID, kDealtNetIDEnd));
        }
    }

    // Removes the starting items reserved for the previous character, then adds the noted kit,
    // leaving out what is held already. Each removal is followed by a new search, because
    // DestroyItem changes the list.
    void swapCharacterItems() const {
        const std::string& previous = data.previousAgentName[slot];
        for (int i = 0; i < kMostExclusiveItems; ++i) {
            const Shared<InvItem> exclusive = inventory.InvItemList.find([&](const Shared<InvItem>& item) {
                return named(item) && item->startingItem && item->characterExclusiveSpecificCharacter == previous;
            });
            if (!exclusive) {
                break;
            }
            inventory.DestroyItem(exclusive);
        }
        for (const Shared<InvItem>& item : newCharacterItems) {
            if (inventory.HasItem(item->invItemName)) {
                continue;
            }
            if (!inventory.hasEmptySlot()) {
                dropOneItem(previous);
            }
            if (const Shared<InvItem> added = inventory.AddItem(item)) {
                added->justAddedForNewCharacterEveryLevel = false;
                added->startingItem = item->startingItem;
            }
        }
    }

    // Makes room by dropping the first item that the given character may part with, and moves it
    // to the agent's starting position. If there is no such item, nothing is dropped and the slots
    // stay full.
    void dropOneItem(const std::string& character) const {
        const Shared<InvItem> spare = inventory.InvItemList.find(
            [&](const Shared<InvItem>& item) { return named(item) && !item->CantDrop(character); });
        if (const Ref<Item> dropped = spare ? inventory.DropItem(spare) : nullptr) {
            dropped->node()->setPositionXY(agent->startingPosition());
        }
    }

    void attachItems() const {
        // These records are shared with the inventory, which took a copy of the list but not of
        // the items. Linking them here therefore gives the agent's own items their owner,
        // inventory and interface.
        for (const Shared<InvItem>& item : *data.invItemList[slot]) {
            item->agent = agent;
            item->database = agent->inventory;
            item->invInterface = agent->mainGUI ? agent->mainGUI->invInterface : nullptr;
            if (item->invItemName == "Money") {
                data.start(data.SetInventoryMoney(agent, item));
            }
        }
        data.invItemList[slot].reset();
    }

    // Looks the stored item up by name and count in the present inventory, so that something
    // destroyed by the deal or the swap is not worn again. Passing the equip method in lets
    // weapon, armour and head armour share these steps.
    void equipAgain(const Shared<InvItem>& stored, void (InvDatabase::*equip)(Shared<InvItem>, bool)) const {
        if (!named(stored)) {
            return;
        }
        if (const Shared<InvItem> item = inventory.FindItemWithCount(stored->invItemName, stored->invItemCount)) {
            item->equipped = false;
            (inventory.*equip)(item, false);
        }
    }

    void restoreSpecialAbility() const {
        const Shared<InvItem> stored = data.equippedSpecialAbility[slot];
        if (!named(stored)) {
            return;
        }
        stored->equipped = false;
        effects.GiveSpecialAbility(stored->invItemName);
        // The ability was given by name alone, so its count is put back afterwards: a projectile
        // ability stored with 3 goes on with 3. For a Firefighter with superSpecialAbility the
        // full initCount then replaces that number.
        if (const Shared<InvItem> ability = inventory.equippedSpecialAbility) {
            if (ability->itemType == "WeaponProjectile") {
                ability->invItemCount = data.specialAbilityCount[slot];
            }
            if (agent->agentName() == "Firefighter" && agent->oma->superSpecialAbility()) {
                ability->invItemCount = ability->initCount;
            }
        }
        if (agent->isPlayer > 0 && agent->localPlayer) {
            inventory.buffDisplay->AddSpecialAbility();
        }
    }

    // A permanent head piece stays with its character and is not put on a new one. In other cases
    // the slots are tried first, and wearPermanentPieceAgain acts if the head is still bare.
    void restoreHeadArmor() const {
        const Shared<InvItem> stored = data.equippedArmorHead[slot];
        if (stored && !(stored->permanentHeadPiece && isNewCharacterPlayer(*agent))) {
            equipAgain(stored, &InvDatabase::EquipArmorHead);
            wearPermanentPieceAgain(stored);
        }
    }

    /// A head piece worn without a slot is in no slot for the lookup to find. On a new floor the character's set-up
    /// has put it on already; a guest who comes back in the middle of a floor takes its player up from these records
    /// alone, and would go on without it.
    void wearPermanentPieceAgain(const Shared<InvItem>& stored) const {
        if (!named(stored) || !stored->permanentHeadPiece || inventory.equippedArmorHead) {
            return;
        }
        stored->equipped = false;
        inventory.EquipArmorHead(stored, false);
    }

    void restoreDefaultHeadArmor() const {
        const Shared<InvItem> stored = data.defaultArmorHead[slot];
        if (!named(stored)) {
            return;
        }
        inventory.defaultArmorHead = stored;
        agent->agentHitboxScript->prevDir = "XX";  // no real facing, so the body is drawn anew
        if (gc->serverPlayer && agent->isPlayer != 0) {
            agent->oma->setStartingHeadPiece(ObjectMultAgent::convertArmorHeadToInt(stored->invItemName));
        }
    }

    // Asks about the ability as well as the name, so it must follow restoreSpecialAbility. The
    // count is set and not added to: a remote with 1 charge and one with 5 both end at 3.
    void refillHelmetRemote() const {
        const bool slaver = agent->agentName() == "Slavemaster" || effects.hasSpecialAbility("Enslave");
        if (slaver && agent->isPlayer != 0 && inventory.HasItem("SlaveHelmetRemote")) {
            inventory.FindItem("SlaveHelmetRemote")->invItemCount = kSlaveHelmetRemoteCharges;
        }
    }

    void reloadWeapons() const {
        const bool upgraded = effects.hasTrait("ReloadWeaponsNewLevel2");
        if (!(upgraded || effects.hasTrait("ReloadWeaponsNewLevel")) || (agent->isPlayer != 0 && !agent->localPlayer)) {
            return;
        }
        for (const Shared<InvItem>& item : inventory.InvItemList) {
            if (item->itemType == "WeaponProjectile" && !item->noRefills &&
                !item->Categories.contains("NotRealWeapons")) {
                // With maxAmmo 20 the plain trait adds 8 rounds: a weapon with 5 goes to 13, and
                // one with 15 stops at 20 instead of 23. If both traits are held, the upgraded
                // share counts.
                const int rounds =
                    toInt(static_cast<float>(item->maxAmmo) * (upgraded ? kUpgradedReloadShare : kReloadShare));
                item->invItemCount = std::min(item->invItemCount + rounds, item->maxAmmo);
            }
        }
        if (const Shared<InvItem> ability = inventory.equippedSpecialAbility;
            ability && ability->itemType == "WeaponProjectile") {
            ability->invItemCount = ability->initCount;
        }
    }

    // Players are paid on their own peer and other agents on the host, so that an agent is not
    // paid once per peer. Holding both start money traits still pays once.
    void payLevelStartMoney() const {
        if (!(agent->isPlayer != 0 ? agent->localPlayer : gc->serverPlayer)) {
            return;
        }
        if (effects.hasTrait("MoneyAtLevelStart") || effects.hasTrait("MoneyAtLevelStart2")) {
            agent->AddMoneyAtPlayerStart();
        }
        if (effects.hasStatusEffect("Revenue")) {
            agent->AddRevenueAtPlayerStart();
        }
    }
};

}  // namespace

void SessionData::RetrieveInventory(int playerNum, Ref<Agent> npcAgent) {
    inventoryPending[playerNum] = true;
    start(RetrieveInventory2(playerNum, npcAgent));
}

Routine SessionData::RetrieveInventory2(int playerNum, Ref<Agent> npcAgent) {
    // The first frame passes before anything is tested, so the retrieval does not run at once even
    // if the agent is ready.
    do {
        co_await nextFrame();
    } while (waitsForClientData() || !gc->playerAgent || !agentOfSlot(playerNum, npcAgent));
    const Ref<Agent> agent = agentOfSlot(playerNum, npcAgent);
    if (gc->hasChallenge("RandomItemsEveryLevel") && agent->isPlayer != 0) {
        co_await until([] { return gc->rnd->loadedRandomness; });
    }
    RetrieveInventory3(agent, playerNum, npcAgent);
}

void SessionData::RetrieveInventory3(Ref<Agent> myAgent, int playerNum, Ref<Agent> /*npcAgent*/) {
    inventoryPending[playerNum] = false;
    InventoryReader reader{*this, playerNum, myAgent};
    const bool newCharacters = gc->hasChallenge(kNewCharacterChallenge);
    if (newCharacters) {
        guarded("FAILED RETRIEVEINVENTORY 1", [&] { reader.noteNewCharacterItems(); });
    }
    if (invItemList[playerNum]) {
        reader.inventory.InvItemList = *invItemList[playerNum];
    }
    reader.refreshTexts();
    // The deal has to see the stored items to take them away, and has to finish before equipping,
    // so that equipAgain looks among what is left.
    if (gc->hasChallenge("RandomItemsEveryLevel") && myAgent->isPlayer != 0) {
        guarded("FAILED RETRIEVEINVENTORY 2.5 - ", myAgent, [&] { reader.dealRandomItems(); });
    }
    if (newCharacters) {
        guarded("FAILED RETRIEVEINVENTORY 3", [&] { reader.swapCharacterItems(); });
    }
    // The deal and the swap have been done by now even without a stored list, but nothing gets
    // equipped, recharged or paid.
    if (!invItemList[playerNum]) {
        logError("Couldn't retrieve inventory for player {}", playerNum);
        return;
    }

    // The special ability and the default head piece go with the character, so a new one is not
    // given those of the last. Weapon and armour are tried in both cases.
    const bool sameCharacter = !isNewCharacterPlayer(*myAgent);
    guarded("FAILED RETRIEVEINVENTORY 5", [&] { reader.attachItems(); });
    guarded("FAILED RETRIEVEINVENTORY 6",
            [&] { reader.equipAgain(equippedWeapon[playerNum], &InvDatabase::EquipWeapon); });
    if (sameCharacter) {
        guarded("FAILED RETRIEVEINVENTORY 7", [&] { reader.restoreSpecialAbility(); });
    }
    guarded("FAILED RETRIEVEINVENTORY 8",
            [&] { reader.equipAgain(equippedArmor[playerNum], &InvDatabase::EquipArmor); });
    guarded("FAILED RETRIEVEINVENTORY 9", [&] { reader.restoreHeadArmor(); });
    if (sameCharacter) {
        guarded("FAILED RETRIEVEINVENTORY 10", [&] { reader.restoreDefaultHeadArmor(); });
    }
    guarded("FAILED RETRIEVEINVENTORY 11", [&] { reader.refillHelmetRemote(); });
    guarded("FAILED RETRIEVEINVENTORY 12", [&] { reader.inventory.RechargeItemsFully(); });
    guarded("FAILED RETRIEVEINVENTORY 13", [&] { reader.reloadWeapons(); });
    guarded("FAILED RETRIEVEINVENTORY 13", [&] { reader.payLevelStartMoney(); });
}

// attachItems starts this without waiting for it, so the inventory's money can be set later than
// the other belongings.
Routine SessionData::SetInventoryMoney(Ref<Agent> myAgent, Shared<InvItem> myInvItem) {
    co_await until([] { return gc->loadCompleteReally; });
    myAgent->inventory->money = myInvItem;
    myAgent->inventory->MoneyCheck();
}

}  // namespace gorvanth
