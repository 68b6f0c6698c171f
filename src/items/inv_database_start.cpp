// A character's starting things: the items a player begins each level with, the head piece and body armor it wears
// from the start, and the session's memory of starting items for the new-character-every-level challenge.
#include "agents/body/agent_hitbox.h"
#include "agents/catalogue/agent_type_rules.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {

using namespace inventory;

namespace {

constexpr float kAddingHold = 5;
constexpr int kLongLastingMelee = 200;

/// The count that a starting item is given: -1 asks for its reward count, 0 for its starting count (a long-lasting
/// melee weapon's 200), and any other count stands.
int startingCount(const InvItem& record, int asked) {
    if (asked == -1) {
        return record.rewardCount;
    }
    if (asked == 0) {
        const bool longMelee = record.itemType == "WeaponMelee" && record.rewardCount == kLongLastingMelee;
        return longMelee ? kLongLastingMelee : record.initCount;
    }
    return asked;
}

// A custom character's own items never travel, so the server's run of its kit gives none of them; the client gives
// them by the custom kit's rule, which the stacks that it names let this side follow too.
List<AgentTypeRules::KitEntry> customItemsKit(const Agent& agent, const List<Shared<InvItem>>& announced) {
    List<std::string> names;
    for (const Shared<InvItem>& stack : announced) {
        names.add(stack->invItemName);
    }
    return AgentTypeRules::customItemsKitOfStacks(names, agent);
}

/// Whether the agent is given its starting items on this peer: a player on an ordinary floor, or the preview of the
/// character screens; never a backup, nor while it possesses or transforms.
bool startsWithItems(const Ref<Agent>& agent) {
    return ((agent->isPlayer >= 1 && gc->levelType == "Normal") || isDummyAgent(agent)) &&
           !contains(agent->node()->name, "BackupAgent") && !agent->possessing && !agent->transforming;
}

}  // namespace

bool InvDatabase::agentChunkLoaded() const {
    if (!gc->streamingWorld || !gc->streamingWorldController || !agent) {
        return true;
    }
    return gc->streamingWorldController->StreamingLoaded(agent->startingChunk(), agent->startingChunkReal);
}

void InvDatabase::AddItemPlayerStart(std::string itemName, int itemCount) {
    if (!agent || HoldsWhatTheServerSaid()) {
        return;
    }
    if (gc->serverPlayer && agent->isPlayer != 0 && !agent->localPlayer) {
        // The client gives its player the item, under the name that the weapon challenges swap in for it; what it
        // tells of it is that name alone.
        forgetOtherFloorsKit();
        remoteKit.add({SwapWeaponTypes(itemName), itemCount});
        countStartingStacks();
        // Once the client has named its stacks too, their counts are known here, and its other peers are told them.
        if (!announcedStarting.empty() && agent->objectMult) {
            agent->objectMult->SendPlayerInventory();
        }
        return;
    }
    if (!gc->serverPlayer && !agent->localPlayer && !gc->dummyAgent) {
        // A copy of another peer's player that comes before this peer has built its character screens is given
        // nothing yet: what its kit asks is remembered, and it takes up its character once the floor is up.
        if (!isDummyAgent(agent)) {
            forgetOtherFloorsCopyKit();
            copyKit.add({.asked = itemName, .count = itemCount});
            copyKitGiven = false;
        }
        return;
    }
    const bool newCharacters = hasChallenge("NewCharacterEveryLevel");
    const bool given = startsWithItems(agent);
    std::string name = itemName;
    if (given) {
        name = SwapWeaponTypes(itemName);
        if (!name.empty() && name != "Empty") {
            giveStartingItem(name, itemCount, newCharacters);
        }
    }
    if (!gc->serverPlayer && !agent->localPlayer && !isDummyAgent(agent)) {
        // This client's copy of another peer's player: what it was given is remembered, to be put right once the
        // host's challenges or the player's number come.
        forgetOtherFloorsCopyKit();
        copyKit.add({.asked = itemName, .count = itemCount, .given = given ? startingItemName(itemName) : ""});
        copyKitGiven = given;
    }
    if (newCharacters && agent->isPlayer != 0) {
        SaveStartingItemSessionData(name);
    }
}

void InvDatabase::AddDealtItem(const std::string& itemName, int itemCount, int itemNetID) {
    const std::string name = startingItemName(itemName);
    if (!name.empty()) {
        giveStartingItem(name, itemCount, hasChallenge("NewCharacterEveryLevel"), itemNetID);
    }
}

std::string InvDatabase::startingItemName(const std::string& itemName) {
    if (!agent || !startsWithItems(agent)) {
        return {};
    }
    std::string name = SwapWeaponTypes(itemName);
    return name == "Empty" ? std::string() : name;
}

void InvDatabase::ForgetCopyKit() {
    copyKit.clear();
    copyKitGiven = false;
    copyHeadPieceOwed = false;
    copyKitFloor = gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0;
}

void InvDatabase::forgetOtherFloorsCopyKit() {
    if ((gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0) != copyKitFloor) {
        ForgetCopyKit();
    }
}

void InvDatabase::RetakeCopyKit() {
    const int floor = gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0;
    if (!agent || gc->serverPlayer || agent->localPlayer || floor != copyKitFloor || HoldsWhatTheServerSaid()) {
        return;
    }
    const bool newCharacters = hasChallenge("NewCharacterEveryLevel");
    for (int i = 0; i < copyKit.size(); ++i) {
        const std::string now = startingItemName(copyKit[i].asked);
        if (now == copyKit[i].given) {
            continue;
        }
        takeBackKitItem(copyKit[i]);
        if (!now.empty()) {
            giveStartingItem(now, copyKit[i].count, newCharacters);
        }
        copyKit[i].given = now;
    }
    copyKitGiven = startsWithItems(agent);
}

void InvDatabase::TakeAPlayersSlots() {
    while (InvItemList.size() < playerInvSlots + toolbarSlots) {
        InvItemList.add(makeShared<InvItem>());
    }
}

void InvDatabase::SettleCopyKit() {
    copyKitGiven = true;
    copyHeadPieceOwed = true;
}

/// A copy set up once the floor had loaded is given no head piece to carry: it carries the one that the host says its
/// player started with, as soon as the host's word of it has come, and wears it as the host says.
void InvDatabase::CarryOwedHeadPiece() {
    if (!copyHeadPieceOwed || !agent || !agent->oma || agent->oma->startingHeadPiece() == 0) {
        return;
    }
    copyHeadPieceOwed = false;
    const std::string& name = ObjectMultAgent::convertIntToArmorHead(agent->oma->startingHeadPiece());
    if (name.empty() || HasItem(name) || InvItem::Create(name, 1)->permanentHeadPiece) {
        return;
    }
    if (const Shared<InvItem> stored = AddItem(name, 1)) {
        stored->invItemCount = stored->initCount;
    }
}

bool InvDatabase::OwesCopyKit() const {
    return !copyKitGiven && !copyKit.empty() && agent && startsWithItems(agent) &&
           copyKitFloor == (gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0);
}

bool InvDatabase::GaveCopyKit() const {
    return copyKitGiven && !copyKit.empty() && copyKitFloor == (gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0);
}

void InvDatabase::AddChallengeItem(std::string challenge, std::string itemName) {
    if (!agent) {
        return;
    }
    const int before = copyKit.size();
    AddItemPlayerStart(itemName, 0);
    if (gc->serverPlayer || !gc->multiplayerMode || isDummyAgent(agent)) {
        return;
    }
    if (copyKit.size() > before) {
        copyKit.last().challenge = std::move(challenge);
    } else if (agent->localPlayer && startsWithItems(agent)) {
        // This client's own player, set up before the host's challenges came.
        forgetOtherFloorsCopyKit();
        copyKit.add(
            {.asked = itemName, .count = 0, .given = startingItemName(itemName), .challenge = std::move(challenge)});
    }
}

void InvDatabase::TakeBackChallengeItem(std::string_view challenge) {
    const int floor = gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0;
    if (!agent || gc->serverPlayer || floor != copyKitFloor || HoldsWhatTheServerSaid()) {
        return;
    }
    for (int i = copyKit.size() - 1; i >= 0; --i) {
        if (copyKit[i].challenge == challenge) {
            takeBackKitItem(copyKit[i]);
            copyKit.removeAt(i);
        }
    }
}

/// What the kit gave for that item goes again: the count that it added to the stack of its name, or the whole stack
/// when it holds no more. A copy changes only on this peer; the player's own game holds what it holds.
void InvDatabase::takeBackKitItem(const CopyKitItem& item) {
    if (item.given.empty()) {
        return;
    }
    const Shared<InvItem> stack = InvItemList.find(
        [&](const Shared<InvItem>& held) { return held->invItemName == item.given && held->startingItem; });
    if (!stack) {
        return;
    }
    const int added = startingCount(*stack, item.count);
    if (stack->invItemCount > added) {
        stack->invItemCount -= added;
    } else {
        // Only this client's own player tells the host, and only of a record that its start named to the host.
        DestroyItem(stack, true, stack->itemNetID == 0);
    }
}

void InvDatabase::giveStartingItem(const std::string& name, int itemCount, bool newCharacters,
                                   std::optional<int> dealtNetID) {
    const Shared<InvItem> before = FindItem(name);
    leavesHoldToOwner = dealtNetID && agent && !agent->localPlayer;
    const Shared<InvItem> record =
        dealtNetID ? AddItem(name, itemCount,
                             AddItemOptions{.fromClientOrServer = kAddMadeOnEveryPeer, .itemNetID = *dealtNetID})
                   : AddItem(name, itemCount);
    leavesHoldToOwner = false;
    if (!record) {
        return;
    }
    record->startingItem = true;
    if (newCharacters && record->CantDrop(agent) && agent->localPlayer) {
        record->justAddedForNewCharacterEveryLevel = true;
    }
    if (itemCount == -1 || itemCount == 0) {
        // A stack of that name that was there already took the record's count as it stands, which only asks for
        // one: it gains the count asked for, as a stack of its own would hold it.
        const bool merged = before && before != record && !InvItemList.contains(record) &&
                            !failsafeItemList.contains(record) && tempSlot != record;
        InvItem& held = merged ? *before : *record;
        held.invItemCount += startingCount(*record, itemCount) - itemCount;
    }
    if (record->goesInToolbar && isLocalPlayer(agent)) {
        for (int slot = 0; slot < playerInvSlots && slot < InvItemList.size(); ++slot) {
            if (InvItemList[slot] == record) {
                MoveItemToToolbar(slot);
                break;
            }
        }
    }
    SaveStartingItemSessionData(name);
}

void InvDatabase::TakeStartingCounts(List<Shared<InvItem>> announced) {
    forgetOtherFloorsKit();
    announcedStarting = std::move(announced);
    countStartingStacks();
}

/// A kit and the stacks that it counts belong to one floor: a kit run again on a later floor leaves alone what the
/// player has carried there.
void InvDatabase::forgetOtherFloorsKit() {
    const int floor = gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0;
    if (floor != remoteKitFloor) {
        remoteKit.clear();
        announcedStarting.clear();
        remoteKitFloor = floor;
    }
}

// The client's kit and its announcement of the stacks reach the server in either order; whichever comes second
// counts them. The stacks of one name take the kit's items of that name in order, and the last of them takes all
// that is left over of that name, as the client stacks them.
void InvDatabase::countStartingStacks() {
    const bool custom = agent && agent->agentName() == "Custom";
    const List<AgentTypeRules::KitEntry> customKit =
        custom ? customItemsKit(*agent, announcedStarting) : List<AgentTypeRules::KitEntry>();
    for (int i = 0; i < announcedStarting.size(); ++i) {
        const std::string& name = announcedStarting[i]->invItemName;
        const auto named = [&](const auto& entry) { return entry->invItemName == name; };
        if (announcedStarting.findIndex(named) != i) {
            continue;
        }
        List<int> asked;
        for (const KitItem& item : remoteKit) {
            if (item.name == name) {
                asked.add(item.count);
            }
        }
        if (asked.empty() && custom && AgentTypeRules::isCustomGift(name)) {
            asked.add(0);
        }
        if (asked.empty()) {
            for (const AgentTypeRules::KitEntry& entry : customKit) {
                if (entry.name == name) {
                    asked.add(entry.count);
                }
            }
        }
        List<Shared<InvItem>> stacks;
        for (const Shared<InvItem>& stack : announcedStarting) {
            if (named(stack)) {
                stacks.add(stack);
            }
        }
        for (int j = 0; j < stacks.size() && j < asked.size(); ++j) {
            InvItem& stack = *stacks[j];
            int count = startingCount(stack, asked[j]);
            for (int k = j + 1; j == stacks.size() - 1 && k < asked.size(); ++k) {
                count += startingCount(stack, asked[k]);
            }
            stack.invItemCount = count;
        }
    }
    if (!custom) {
        return;
    }
    // What the names leave open is left to the player's own count, up to what its own things would add: the last
    // stack of the name takes what is left over, as it takes the rest of the kit.
    List<std::string> names;
    for (const Shared<InvItem>& stack : announcedStarting) {
        names.add(stack->invItemName);
    }
    for (const AgentTypeRules::KitEntry& entry : AgentTypeRules::customItemsKitLeftOpen(names, *agent)) {
        for (int i = announcedStarting.size() - 1; i >= 0; --i) {
            InvItem& stack = *announcedStarting[i];
            if (stack.invItemName == entry.name) {
                stack.startingCountLeeway = startingCount(stack, entry.count);
                break;
            }
        }
    }
}

void InvDatabase::SaveStartingItemSessionData(std::string itemName) {
    if (!agent || agent->isPlayer < 1 || agent->isPlayer > 4 || !gc->sessionDataBig) {
        return;
    }
    const Ref<SessionDataBig> session = gc->sessionDataBig;
    List<std::string>* lists[] = {&session->characterStartingItems1, &session->characterStartingItems2,
                                  &session->characterStartingItems3, &session->characterStartingItems4};
    lists[agent->isPlayer - 1]->addOnce(std::move(itemName));
}

void InvDatabase::RemoveHeadPiece(std::string itemName) {
    if (itemName.empty()) {
        return;
    }
    if (const Shared<InvItem> record = FindItem(itemName)) {
        DestroyItem(record);
    }
}

void InvDatabase::AddStartingHeadPiece(std::string itemName, bool mustAddHeadPiece) {
    if (itemName.empty() || !agent) {
        return;
    }
    if (isDummyAgent(agent)) {
        AddStartingHeadPiece2(itemName);
    }
    if (mustAddHeadPiece || (!addingStartingHeadPiece && !agent->possessing && !agent->transforming)) {
        addingStartingHeadPiece = true;
        start(AddStartingHeadPieceWait(itemName));
    }
    if (hasChallenge("NewCharacterEveryLevel") && agent->isPlayer != 0) {
        SaveStartingItemSessionData(itemName);
    }
}

void InvDatabase::AddStartingHeadPieceByForce(std::string itemName) {
    if (itemName.empty()) {
        return;
    }
    // Without the wait, a player who has no special ability has no strip yet when the piece goes on, and the strip
    // would never learn of it.
    if (isLocalPlayer(agent) && !buffDisplay) {
        SetBuffDisplayRef();
    }
    AddStartingHeadPiece2(std::move(itemName));
}

Routine InvDatabase::AddStartingHeadPieceWait(std::string itemName) {
    while (!createdInventory) {
        co_await nextFrame();
    }
    if (isLocalPlayer(agent) && !buffDisplay) {
        SetBuffDisplayRef();
    }
    AddStartingHeadPiece2(itemName);
}

bool InvDatabase::hostsPlayerStarting() const {
    return gc->serverPlayer && agent && agent->isPlayer > 0 && agent->localPlayer && agent->currentlySettingUpStats;
}

bool InvDatabase::wearsFromTheStart() const {
    return !gc->loadComplete || !agentChunkLoaded() || hostsPlayerStarting();
}

bool InvDatabase::carriedOverAlready() const {
    return hasChallenge("NewCharacterEveryLevel") && (agent->isPlayer != 0 || agent->playerColor() != 0) &&
           gc->sessionData && gc->sessionData->gotData;
}

/// Adds the piece while the level is still being built, and for agents that have just come into it.
Shared<InvItem> InvDatabase::addStartingPiece(const std::string& itemName) {
    const bool takesSlot =
        wearsFromTheStart() || isDummyAgent(agent) || (gc->fourPlayerMode && agent->justSpawnedFourPlayer);
    if (!takesSlot) {
        return {};
    }
    const Shared<InvItem> stored = AddItem(itemName, 1);
    if (stored) {
        stored->invItemCount = stored->initCount;
    }
    return stored;
}

void InvDatabase::AddStartingHeadPiece2(std::string itemName) {
    if (!agent) {
        return;
    }
    const Shared<InvItem> probe = InvItem::Create(itemName, 1);
    if (carriedOverAlready() && !probe->permanentHeadPiece) {
        return;
    }
    const bool wears = gc->percentChance(probe->chanceToWear);
    if (wears || agent->isPlayer != 0) {
        Shared<InvItem> worn;
        if (probe->permanentHeadPiece) {
            defaultArmorHead = probe;
            worn = probe;
        } else {
            worn = addStartingPiece(itemName);
        }
        if (worn && wearsFromTheStart()) {
            EquipArmorHead(worn, true);
        }
    }
    if (gc->serverPlayer && agent->isPlayer != 0 && agent->oma) {
        agent->oma->setStartingHeadPiece(ObjectMultAgent::convertArmorHeadToInt(itemName));
    }
    SaveStartingItemSessionData(itemName);
    if (agent->agentHitboxScript) {
        agent->agentHitboxScript->MustRefresh();
        agent->agentHitboxScript->UpdateAnim();
    }
    start(NotAddingHeadPiece());
}

void InvDatabase::AddStartingArmor(std::string itemName) {
    if (!agent || carriedOverAlready()) {
        return;
    }
    if (isDummyAgent(agent)) {
        AddStartingArmor2(itemName);
    }
    if (!addingStartingArmor && !agent->possessing && !agent->transforming) {
        addingStartingArmor = true;
        start(AddStartingArmorWait(itemName));
    }
    if (hasChallenge("NewCharacterEveryLevel") && agent->isPlayer != 0) {
        SaveStartingItemSessionData(itemName);
    }
}

Routine InvDatabase::AddStartingArmorWait(std::string itemName) {
    while (!createdInventory) {
        co_await nextFrame();
    }
    if (isLocalPlayer(agent) && !buffDisplay) {
        SetBuffDisplayRef();
    }
    AddStartingArmor2(itemName);
}

void InvDatabase::AddStartingArmor2(std::string itemName) {
    if (!agent) {
        return;
    }
    const Shared<InvItem> probe = InvItem::Create(itemName, 1);
    if (gc->percentChance(probe->chanceToWear) || agent->isPlayer != 0) {
        const Shared<InvItem> worn = addStartingPiece(itemName);
        if (worn && wearsFromTheStart()) {
            EquipArmor(worn, true);
        }
    }
    SaveStartingItemSessionData(itemName);
    start(NotAddingArmor());
}

Routine InvDatabase::WaitBeforeAddingAgain() {
    if (gc->streamingWorld) {
        if (agentChunkLoaded()) {
            co_await seconds(kAddingHold);
        } else {
            while (!agentChunkLoaded()) {
                co_await nextFrame();
            }
        }
    } else if (gc->loadComplete) {
        co_await seconds(kAddingHold);
    } else {
        while (!gc->loadComplete) {
            co_await nextFrame();
        }
    }
}

Routine InvDatabase::NotAddingHeadPiece() {
    co_await WaitBeforeAddingAgain();
    addingStartingHeadPiece = false;
}

Routine InvDatabase::NotAddingArmor() {
    co_await WaitBeforeAddingAgain();
    addingStartingArmor = false;
}

}  // namespace gorvanth
