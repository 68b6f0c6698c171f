// The inventory's life: what it makes when it is created, how it binds to the HUD on its first frame, how its slots
// are built, emptied and reset for a pool, and the plain searches over them.
#include "items/inv_database.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "effects/buff_display.h"
#include "engine/ui/label.h"
#include "items/inv_database_support.h"
#include "items/inv_item.h"
#include "items/weapon_select_image.h"
#include "level/load_level.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Replaces the usual slot count in the server's inventory of a player other than its own; the
// toolbar slots are added on top.
constexpr int kOtherPlayerSlotsOnServer = 200;

/// The debug character's kit, in the order it is handed out.
struct TestItem {
    const char* name;
    int count;
};

constexpr TestItem kDebugItems[] = {
    {"Sword", 100},          {"Silencer", 1},
    {"Hypnotizer", 3},       {"FreezeRay", 100},
    {"GhostBlaster", 1000},  {"Flamethrower", 1000},
    {"BananaPeel", 10},      {"MolotovCocktail", 10},
    {"FirstAidKit", 10},     {"Rock", 10},
    {"MachineGun", 100},     {"Shotgun", 100},
    {"RocketLauncher", 100}, {"ResurrectionShampoo", 100},
    {"Money", 1500},         {"ShrinkRay", 10},
    {"Sledgehammer", 1000},  {"FriendPhone", 1000},
};

/// Every inventory made holds dozens of these, so they come from the block store.
Shared<InvItem> blank() {
    return makeSharedInBlocks<InvItem>();
}

/// How the blank entries of a list are made: a record each for the slots that hold the items, one record for all the
/// gaps of a sorted view. A view's gap is only ever replaced by what goes there, never written into, and after the
/// screen's first sort every gap is its sorting slot's one blank anyway; a record each would cost every agent on the
/// floor fifty records that nobody reads apart.
enum class Blanks { OneEach, OneForAll };

/// Builds `count` blank slots, or, when this component served the same kind of owner before in the streaming world,
/// resets the records it already has.
void buildSlots(List<Shared<InvItem>>& slots, int count, bool reuse, Blanks blanks = Blanks::OneEach) {
    // Reuse ignores the requested count: the list keeps its length and its records are reset in
    // place. The caller therefore has to make sure that the list was built for the same kind of
    // owner.
    if (reuse) {
        for (const Shared<InvItem>& record : slots) {
            record->RevertInvItem();
        }
        return;
    }
    // RevertAllVars keeps the lists in the streaming world, so records left from another kind of
    // owner have to go before new ones are added.
    if (gc->streamingWorld) {
        slots.clear();
    }
    slots.items().reserve(static_cast<std::size_t>(slots.size() + std::max(count, 0)));
    // One shared record fills all gaps of a sorted view. Code that writes into such a gap would
    // change every other gap with it.
    const Shared<InvItem> gap = blanks == Blanks::OneForAll && count > 0 ? blank() : nullptr;
    for (int index = 0; index < count; ++index) {
        slots.add(gap ? gap : blank());
    }
}

// A number outside 1 to 4 gives an empty reference, which bindWeaponSelection takes as nothing to
// bind.
Ref<Node> weaponSelectionGroupOf(int number) {
    switch (number) {
        case 1:
            return gc->weaponSelectionGO;
        case 2:
            return gc->weaponSelectionGO2;
        case 3:
            return gc->weaponSelectionGO3;
        case 4:
            return gc->weaponSelectionGO4;
        default:
            return {};
    }
}

}  // namespace

InvDatabase::InvDatabase() = default;

InvDatabase::~InvDatabase() = default;

void InvDatabase::onCreate() {
    RecycleAwake();
}

void InvDatabase::onStart() {
    RecycleStart();
}

void InvDatabase::RecycleAwake() {
    tr = node();
    go = node();
    rnd = gc->rnd;
    // A node with another tag, such as SpecialInvDatabase, gets no owner here; RecycleStart looks
    // for it on the parent.
    if (node()->tag == "Agent") {
        agent = node()->get<Agent>();
    } else if (node()->tag == "ObjectReal") {
        objectReal = node()->get<ObjectReal>();
    }
    defaultArmorHead = {};
    equippedWeapon = {};
    equippedSpecialAbility = {};
    equippedArmor = {};
    equippedArmorHead = {};
    startingHeadPiece.clear();

    // The fist stands in for having no weapon, so equippedWeapon is set from the start for
    // whatever owns this inventory.
    fist = InvItem::Create("Fist", 1);
    equippedWeapon = fist;
    lastEquippedWeapon = fist;
    lastEquippedWeaponType = fist->itemType;
    if (agent && gc->serverPlayer && agent->objectMult) {
        agent->objectMult->NetworkequippedWeapon("Fist");
        agent->oma->setEquippedArmor(0);
        agent->oma->setEquippedArmorHead(0);
    }
    weaponList.add(fist);

    moneyEmpty = blank();
    // The money record survives a second run of this method; its name and details are simply set
    // again.
    if (!money) {
        money = blank();
    }
    money->invItemName = "Money";
    money->SetupDetails(false);
    tempSlot = blank();
    // The slot counts must be in place before CreateInventory, which sizes the lists from them.
    playerInvSlots = Consts::playerInvSlots;
    toolbarSlots = Consts::toolbarSlots;
    npcInvSlots = 5;
    chestInvSlots = 3;
}

// Finds the weapon selection group of this player, fills it if it is empty and ties its pictures
// to the agent. The agent must be a player, because its number selects the group.
void InvDatabase::bindWeaponSelection() {
    const int number = agent->isPlayer;
    weaponSelectionGO = weaponSelectionGroupOf(number);
    // In local co-op, players 1 and 2 have their group moved under their own world space holder;
    // players 3 and 4 only in four player mode.
    const bool movesUnderScaler = gc->localCoop() && (number <= 2 || gc->fourPlayerMode);
    if (movesUnderScaler) {
        const bool moved = guarded("Error in weapon selection binding: ", number, [&] {
            const Ref<Node> holder = gc->worldSpaceHolderOf(number);
            weaponSelectionGO->setParent(holder->find("Scaler"), Keep::Local);
            weaponSelectionGO->setLayerRecursively(holder->layer());
        });
        // When the move fails, the group is looked up again, preferably as one that already sits
        // under the holder's Scaler. It may still be missing, hence the check that follows.
        if (!moved) {
            weaponSelectionGO = weaponSelectionGroupOf(number);
            if (const Ref<Node> holder = gc->worldSpaceHolderOf(number)) {
                weaponSelectionGO = holder->find("Scaler/WeaponSelection");
            }
        }
    }
    if (!weaponSelectionGO) {
        return;
    }
    // Builds the group just once; a group that already has children is bound as it stands.
    if (weaponSelectionGO->childCount() == 0) {
        buildWeaponSelection(weaponSelectionGO);
    }
    for (const Ref<Node>& child : weaponSelectionGO->children()) {
        if (child->name == "WeaponSelectBox") {
            if (const Ref<Node> text = child->find("Text")) {
                weaponSelectText = text->get<Label>();
            }
        } else if (const Ref<WeaponSelectImage> picture = child->get<WeaponSelectImage>()) {
            weaponSelectImageList.add(picture);
            picture->agent = agent;
        }
    }
}

// The order matters: the owner of a special inventory is found first, the slots are made next, and
// only then are items added or retrieved.
void InvDatabase::RecycleStart() {
    if (isLocalPlayer(agent)) {
        bindWeaponSelection();
    }
    // A special inventory sits on a child node, so its owner is read from the parent, which may be
    // an agent or an object.
    if (node()->tag == "SpecialInvDatabase") {
        const Ref<Node> parent = node()->parent();
        agent = parent ? parent->get<Agent>() : nullptr;
        objectReal = parent ? parent->get<ObjectReal>() : nullptr;
        isSpecialInventory = true;
    }
    if (!createdInventory) {
        CreateInventory();
    }
    if (!gc->multiplayerMode) {
        AddAgentTestItems();
    }
    if (isSpecialInventory && agent) {
        FillSpecialInv();
    }
    // Saved items and the HUD belong to ordinary inventories. For an object without an agent both
    // calls return without doing anything.
    if (!isSpecialInventory) {
        start(RetrieveInventory(), "RetrieveInventory");
        SetBuffDisplayRef();
    }
}

void InvDatabase::RecycleStartAgent() {
    start(RetrieveInventory(), "RetrieveInventory");
}

void InvDatabase::CreateInventory() {
    // Makes repeated calls harmless; RevertAllVars clears the flag so that the slots can be set up
    // again for a new owner.
    if (createdInventory) {
        return;
    }
    createdInventory = true;
    const std::string& tag = node()->tag;
    if (tag == "Agent") {
        // This has to come before the count is worked out below, as it changes playerInvSlots.
        if (gc->serverPlayer && agent->playerColor() != 0 && agent != gc->playerAgent) {
            playerInvSlots = kOtherPlayerSlotsOnServer;
        }
        const bool playerLike = agent->isPlayer != 0 || isDummyAgent(agent);
        // Kinds 1 and 2 are agents with and without a player's slots; 3 and 4 below are objects
        // and special inventories. Slots are reused only if the previous kind was the same, so a
        // component that goes from kind 2 to kind 1 gets a list of the new length.
        const int kind = playerLike ? 1 : 2;
        const int count = playerLike ? playerInvSlots + toolbarSlots : npcInvSlots;
        buildSlots(InvItemList, count, createdInventoryInitial == kind);
        if (gc->streamingWorld) {
            createdInventoryInitial = kind;
        }
        const bool reuseSorted = createdInventoryInitial == 1 || createdInventoryInitial == 2;
        buildSlots(sortedItemList, playerInvSlots + toolbarSlots, reuseSorted, Blanks::OneForAll);
        buildSlots(sortedUseItemList, playerInvSlots + toolbarSlots, reuseSorted, Blanks::OneForAll);
    } else if (tag == "ObjectReal" || tag == "SpecialInvDatabase") {
        const int kind = tag == "ObjectReal" ? 3 : 4;
        buildSlots(InvItemList, kind == 3 ? chestInvSlots : npcInvSlots, createdInventoryInitial == kind);
        if (gc->streamingWorld) {
            createdInventoryInitial = kind;
        }
    }
}

// Returns the component to its state before CreateInventory, ready for another owner. The money
// record and the fist are kept.
void InvDatabase::RevertAllVars() {
    // In the streaming world the lists stay, so that buildSlots can reset their records instead of
    // making new ones.
    if (!gc->streamingWorld) {
        InvItemList.clear();
        failsafeItemList.clear();
        sortedItemList.clear();
        sortedUseItemList.clear();
        newUsableItemList.clear();
        weaponList.clear();
    }
    invItemListCreated = false;
    usableItemListCreated = false;
    equippedSpecialAbility = {};
    equippedArmor = {};
    equippedArmorHead = {};
    defaultArmorHead = {};
    lastDestroyedItem = {};
    remoteKit.clear();
    announcedStarting.clear();
    remoteKitFloor = -1;
    copyKit.clear();
    copyKitFloor = -1;
    copyKitGiven = false;
    copyHeadPieceOwed = false;
    // CreateInventory may have raised this count to 200 for another player on the server, so it
    // goes back to the usual value.
    playerInvSlots = Consts::playerInvSlots;
    toolbarSlots = Consts::toolbarSlots;
    npcInvSlots = 5;
    chestInvSlots = 3;
    addingStartingHeadPiece = false;
    addingStartingArmor = false;
    invInterface = {};
    startingHeadPiece.clear();
    // An agent falls back to the fist as weapon; an object has no weapon at all.
    if (agent) {
        equippedWeapon = fist;
        lastEquippedWeapon = fist;
        lastEquippedWeaponType = fist ? fist->itemType : std::string();
    } else {
        equippedWeapon = {};
        lastEquippedWeapon = {};
        lastEquippedWeaponType.clear();
    }
    justPlayedPickup = false;
    createdInventory = false;
    hasPropertyDeed = false;
    updatingWeaponList = false;
    filledChestStreaming = false;
    filledSpecialInv = false;
    dontPlayPickupSound = false;
    dontPlayPickupSound2 = false;
    justEquippedSlaveHelmet = false;
}

Routine InvDatabase::RetrieveInventory() {
    // The owner is held in a local because the coroutine can wait over many frames, during which
    // the member may be reassigned.
    const Ref<Agent> owner = agent;
    if (!owner) {
        co_return;
    }
    // On a client, the agent with color 1 waits until both loading flags are set, checked once a
    // frame.
    if (!gc->serverPlayer && owner->playerColor() == 1) {
        while (!(gc->loadLevel->creatingMultPlayerAgent && gc->loadLevel->passedFirstLevelClient)) {
            co_await nextFrame();
        }
    }
    const Ref<SessionData> session = gc->sessionData;
    const int color = owner->playerColor();
    // In multiplayer the saved inventories are looked up by player color. The entry must be
    // filled, whether the session has data or this client is restoring its own character.
    if (gc->multiplayerMode && color != 0) {
        const bool restoring = gc->clientRestoringCharacter && owner == gc->playerAgent;
        if ((session->gotData || restoring) && session->filled[color]) {
            session->RetrieveInventory(color, owner);
            // Returning here keeps the same items from being retrieved a second time by the
            // branches below.
            co_return;
        }
    }
    // Local players are looked up by player number instead. The active flags count from zero, so
    // in four player mode player 3 needs entry 2.
    if (owner->isPlayer >= 1 && owner->localPlayer && session->gotData &&
        (!gc->fourPlayerMode || session->fourPlayerActive[owner->isPlayer - 1])) {
        session->RetrieveInventory(owner->isPlayer, {});
    } else if (owner->npcFromPreviousLevel >= 1) {
        session->RetrieveInventory(owner->npcFromPreviousLevel, owner);
    }
}

// Looks up the display of the local player who owns this inventory. Any other agent leaves
// buffDisplay unchanged.
void InvDatabase::SetBuffDisplayRef() {
    if (!agent) {
        return;
    }
    const auto displayUnder = [](Ref<NonClickableGUI> gui) -> Ref<BuffDisplay> {
        // Inactive children are included, so the display is found even while it is hidden.
        return gui ? gui->node()->getInChildren<BuffDisplay>(Inactive::Include) : nullptr;
    };
    if (agent == gc->playerAgent) {
        buffDisplay = displayUnder(gc->nonClickableGUI);
    } else if (gc->localCoop() && agent == gc->playerAgent2) {
        buffDisplay = displayUnder(gc->nonClickableGUI2);
    } else if (gc->fourPlayerMode && agent == gc->playerAgent3) {
        buffDisplay = displayUnder(gc->nonClickableGUI3);
    } else if (gc->fourPlayerMode && agent == gc->playerAgent4) {
        buffDisplay = displayUnder(gc->nonClickableGUI4);
    }
}

void InvDatabase::ClearInventory(bool reallyEverything) {
    const auto blankSlot = [&](int slot) {
        // In the streaming world the record is reset in place and anyone holding it sees it go
        // blank. Elsewhere a new record takes the slot and the old one stays as it was for its
        // other holders.
        if (gc->streamingWorld) {
            InvItemList[slot]->RevertInvItem();
        } else {
            InvItemList[slot] = blank();
        }
        // A container filled anew, as a mission's is, would otherwise still show its old names to the clients.
        if (gc->multiplayerMode && gc->serverPlayer && objectReal && !isSpecialInventory &&
            node()->tag == "ObjectReal" && slot < 3) {
            publishChestSlot(slot, "");
        }
    };
    const std::string& tag = node()->tag;
    const bool playerLike = tag == "Agent" && (agent->isPlayer != 0 || isDummyAgent(agent));
    // The counts follow the same split as in CreateInventory, and a node with an unknown tag has
    // nothing to clear. The loop also stops at the list's real length, which may be shorter.
    const int count = tag == "Agent"                ? (playerLike ? playerInvSlots + toolbarSlots : npcInvSlots)
                      : tag == "ObjectReal"         ? chestInvSlots
                      : tag == "SpecialInvDatabase" ? npcInvSlots
                                                    : 0;
    for (int slot = 0; slot < count && slot < InvItemList.size(); ++slot) {
        // Each slot is guarded by itself, so an error in one does not keep the rest from being
        // cleared.
        guarded("Error in ClearInventory: ", slot, [&] {
            if (!playerLike) {
                blankSlot(slot);
                return;
            }
            // Players and dummy agents keep what they cannot drop unless reallyEverything is set.
            // The weapon list is refreshed after every cleared slot so that it does not go on
            // listing removed weapons.
            if (reallyEverything || !InvItemList[slot]->CantDrop(agent)) {
                blankSlot(slot);
                UpdateWeaponList();
            }
        });
    }
}

void InvDatabase::AddAgentTestItems() {
    if (!agent) {
        return;
    }
    // Debug mode hands the local player the full kit and returns, so the editor case below applies
    // without debug mode only.
    if (gc->debugMode) {
        if (!agent->localPlayer) {
            return;
        }
        for (const TestItem& item : kDebugItems) {
            AddItem(item.name, item.count);
        }
        if (!HasItem("ItemTeleporter")) {
            AddItem("ItemTeleporter", 1);
        }
        return;
    }
    const bool fromEditor = gc->wasLevelEditingChunk || gc->wasLevelEditingLevel || gc->wasLevelEditingCampaign;
    // With debug controls, or in a level started from the editor, the local player gets the
    // teleporter alone. The HasItem test prevents a second one.
    if ((gc->debugControls || fromEditor) && isLocalPlayer(agent) && !HasItem("ItemTeleporter")) {
        AddItem("ItemTeleporter", 1);
    }
}

// Searches

bool InvDatabase::HasItem(std::string_view itemName) const {
    bool found = false;
    // If this search fails with an error, found stays false and the temporary slot and the
    // failsafe list are still searched.
    guarded("HasItem didn't work: ", InvItemList.size(),
            [&] { found = InvItemList.any([&](const Shared<InvItem>& item) { return isNamed(item, itemName); }); });
    if (found || isNamed(tempSlot, itemName)) {
        return true;
    }
    return failsafeItemList.any([&](const Shared<InvItem>& item) { return isNamed(item, itemName); });
}

// Returns the stored record itself, not a copy, so changes to it change the inventory. The slots
// come before tempSlot and the failsafe list, and null means that none of them has the item.
Shared<InvItem> InvDatabase::FindItem(std::string_view itemName) const {
    if (Shared<InvItem> held = InvItemList.find([&](const Shared<InvItem>& item) { return isNamed(item, itemName); })) {
        return held;
    }
    if (isNamed(tempSlot, itemName)) {
        return tempSlot;
    }
    return failsafeItemList.find([&](const Shared<InvItem>& item) { return isNamed(item, itemName); });
}

// An item without contents matches by name alone. Otherwise it must contain everything wanted and
// may contain more: for wanted A and B, an item with A, B and C matches and one with just A does
// not. An empty wanted list accepts any contents.
Shared<InvItem> InvDatabase::FindItem(std::string_view itemName, const List<std::string>& itemContents) const {
    const auto matches = [&](const Shared<InvItem>& item) {
        if (!isNamed(item, itemName)) {
            return false;
        }
        if (item->contents.empty()) {
            return true;
        }
        return !itemContents.any([&](const std::string& wanted) { return !item->contents.contains(wanted); });
    };
    if (Shared<InvItem> held = InvItemList.find(matches)) {
        return held;
    }
    // Here tempSlot is compared by name alone, and the failsafe list is not searched.
    return isNamed(tempSlot, itemName) ? tempSlot : nullptr;
}

// Returns the first match in slot order; blank slots are passed over by the name test.
Shared<InvItem> InvDatabase::FindQuestItem() const {
    return InvItemList.find([](const Shared<InvItem>& item) { return named(item) && item->questItem; });
}

// The count must be equal, not merely sufficient: asking for 3 does not find a stack of 5.
Shared<InvItem> InvDatabase::FindItemWithCount(std::string_view itemName, int itemCount) const {
    return InvItemList.find(
        [&](const Shared<InvItem>& item) { return isNamed(item, itemName) && item->invItemCount == itemCount; });
}

// True if a main quest without a quest giver has this item as its first target. Quests of the
// types FindBombs and MayorQuest do not count, even when the name matches.
bool InvDatabase::QuestItemCheck(std::string_view itemName) const {
    if (!gc->quests) {
        return false;
    }
    return gc->quests->mainQuestList.any([&](const Shared<Quest>& quest) {
        return !quest->hasQuestGiver && quest->questTargetName1 == itemName && quest->questType != "FindBombs" &&
               quest->questType != "MayorQuest";
    });
}

void InvDatabase::PlayerFullResponse(Ref<Agent> myAgent) {
    if (!myAgent) {
        return;
    }
    // Agents that are not players respond too, but a player who is not local stays silent here.
    if (isLocalPlayer(myAgent) || myAgent->isPlayer == 0) {
        myAgent->SayDialogue("InventoryFull");
        play(myAgent, "CantDo");
    }
}

}  // namespace gorvanth
