// Equipment online: what an agent holds and wears shows the same on every peer. The equips of one frame leave
// together at its end, at most one per kind; the receiving peer equips a fresh copy of the catalogue's item.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/items/item_calls.h"
#include "net/items/item_wire.h"
#include "net/object_mult.h"
#include "weapons/gun.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr int kCopyCount = 1000;
constexpr int kWaterPistolCharges = 100;
/// How long the server holds a client's equips for its copy of the player to get its kit back, in real seconds: the
/// kit comes back within moments of the player's coming into the floor, however busy the machine.
constexpr float kLongestKitWait = 10;

List<std::optional<std::string>> tenContents(const InvItem& item) {
    return ItemWire::of(item).contentsArray;
}

List<std::string> presentEntries(const List<std::optional<std::string>>& entries) {
    List<std::string> kept;
    for (const std::optional<std::string>& entry : entries) {
        if (entry && !entry->empty()) {
            kept.add(*entry);
        }
    }
    return kept;
}

/// The owner client and the server know the equip already.
bool knownHere(const ObjectMult& hub) {
    return gc->serverPlayer || hub.agent->localPlayer;
}

bool named(const Shared<InvItem>& item, std::string_view itemName) {
    return item && item->invItemName == itemName;
}

/// The server equips a client's player with a copy that it builds from the catalogue by the name that the client
/// sends, so the name must be that of something the player holds in the server's copy of its inventory: an item in
/// its slots, or its fist, mech weapon or special ability, or the head piece that its character wears without a
/// slot (a server that set up a joining player's character after the floor loaded holds that piece and does not yet
/// wear it: the client's equip puts it on). Anything else is dropped with a line.
bool equipsItsOwn(const ObjectMult& hub, std::string_view command, std::string_view itemName) {
    const InvDatabase& inventory = *hub.agent->inventory;
    if (inventory.HasItem(itemName) || named(inventory.fist, itemName) || named(inventory.mechWeapon, itemName) ||
        named(inventory.equippedSpecialAbility, itemName) || named(inventory.defaultArmorHead, itemName)) {
        return true;
    }
    logWarning("{} of {} from {}, who holds none, is dropped.", command, itemName, hub.agent->debugName());
    return false;
}

/// Whether this server has still to give a client's player back what it carried from the floor before, as it does
/// once its copy of the player comes into the floor. Until then the copy holds nothing of that, while the player's
/// own game may already have taken its kit back and sent what it holds in hand.
bool kitStillComing(const ObjectMult& hub) {
    const int slot = hub.agent->playerColor();
    if (!gc->serverPlayer || slot <= 0 || slot >= SessionData::kSlotCount) {
        return false;
    }
    const SessionData& kept = *gc->sessionData;
    return kept.inventoryPending[slot] || (kept.gotData && kept.filled[slot] && kept.invItemList[slot]);
}

void judgeEquip(ObjectMult& hub, const HeldEquip& equip) {
    if (hub.agent->inventory && equipsItsOwn(hub, equip.command, equip.itemName)) {
        hub.EquipItem2(equip.itemName, equip.contents, "", 0, equip.sfx);
    }
}

/// Judges a client's equip now, or holds it, behind any held already, until the server's copy of the player has its
/// kit back.
void takeEquip(ObjectMult& hub, HeldEquip equip) {
    if (hub.equipsAwaitingKit.empty() && !kitStillComing(hub)) {
        judgeEquip(hub, equip);
        return;
    }
    hub.equipsAwaitingKit.add(std::move(equip));
    if (!hub.equipsAwaitingKitRoutine.running()) {
        hub.equipsAwaitingKitRoutine = hub.start(hub.EquipOnceKitIsBack(), "EquipOnceKitIsBack");
    }
}

/// The world object that a client's player is to carry over its head must be one that its toss could lift: an
/// object of this floor within the player's reach here that may be picked up and is neither burning nor going. A
/// carried object is moved and destroyed with its carrier, so anything else is dropped with a line.
bool carriesWhatItReaches(const ObjectMult& hub, std::string_view command, std::uint32_t hoistingObjectID) {
    if (hoistingObjectID == 0) {
        return true;
    }
    const Ref<PlayfieldObject> found = item_calls::serverObject(hub, hoistingObjectID);
    const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>();
    const Ref<InteractionHelper> helper = hub.agent->interactionHelper;
    const bool inReach = object && helper && helper->TriggerList.any([&](const Ref<Node>& entry) {
        return entry && reach::objectOf(entry) == object;
    });
    if (inReach && object->pickUppable && !object->fire && !object->destroying && !object->tempNoInteractions &&
        object->node()->activeInHierarchy()) {
        return true;
    }
    logWarning("{} from {} lifts {}, which is {}; it is dropped.", command, hub.agent->debugName(), hoistingObjectID,
               !object    ? "no world object of this floor"
               : !inReach ? "out of its reach"
                          : "nothing it may carry");
    return false;
}

/// A piece of armour that the agent already wears, with the same contents, is not put on afresh: taking it off first
/// would take away the effects that its contents name, and the agent's own traits of those names with them.
bool alreadyWears(const InvDatabase& inventory, const InvItem& piece) {
    const Shared<InvItem>& worn = piece.isArmorHead ? inventory.equippedArmorHead
                                  : piece.isArmor   ? inventory.equippedArmor
                                                    : Shared<InvItem>();
    return worn && worn->invItemName == piece.invItemName && worn->contents == piece.contents;
}

}  // namespace

void ObjectMult::EquipItem(Shared<InvItem> invItem, bool sfx) {
    if (!gc->multiplayerMode) {
        return;
    }
    equipSfx = sfx && gc->loadComplete;
    if (!endOfFrameWeapon && !endOfFrameArmor && !endOfFrameArmorHead) {
        start(EquipItemB(), "EquipItemB");
    }
    if (invItem->isWeapon) {
        endOfFrameWeapon = invItem;
    } else if (invItem->isArmor) {
        endOfFrameArmor = invItem;
    } else if (invItem->isArmorHead) {
        endOfFrameArmorHead = invItem;
    }
}

Routine ObjectMult::EquipItemB() {
    co_await endOfFrame();
    for (const Shared<InvItem>& item : {endOfFrameWeapon, endOfFrameArmor, endOfFrameArmorHead}) {
        if (item) {
            EquipItemC(item);
        }
    }
    endOfFrameWeapon = {};
    endOfFrameArmor = {};
    endOfFrameArmorHead = {};
}

void ObjectMult::EquipItemC(Shared<InvItem> invItem) {
    if (invItem->invItemName == "TossItem") {
        return;
    }
    if (invItem->contents.empty()) {
        if (gc->serverPlayer) {
            if (agent->localPlayer || gc->loadComplete) {
                RpcEquipItem(invItem->invItemName, equipSfx);
            }
        } else if (agent->localPlayer && !restoredKitUntold) {
            CmdEquipItem(invItem->invItemName, equipSfx);
        }
        return;
    }
    if (gc->serverPlayer) {
        RpcEquipItemWithContent(invItem->invItemName, tenContents(*invItem), equipSfx);
    } else if (agent->localPlayer && !restoredKitUntold) {
        logInfo("CmdEquipItemWithContents {} - {}", invItem->invItemName, item_calls::describe(agent));
        CmdEquipItemWithContent(invItem->invItemName, tenContents(*invItem), equipSfx);
    }
}

void ObjectMult::EquipItem2(std::string itemName, List<std::string> itemContent, std::string spriteName,
                            std::uint32_t hoistingObjectID, bool sfx) {
    const Shared<InvItem> copy = makeShared<InvItem>();
    copy->invItemName = std::move(itemName);
    copy->invItemCount = kCopyCount;
    for (const std::string& content : itemContent) {
        if (!content.empty()) {
            copy->contents.add(content);
        }
    }
    copy->SetupDetails(false);
    if (!spriteName.empty()) {
        copy->spriteName = spriteName;
    }
    if (hoistingObjectID != 0) {
        const Ref<PlayfieldObject> found = item_calls::serverObject(*this, hoistingObjectID);
        if (const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>()) {
            agent->hoistingObject = object;
            agent->isHoisting = true;
        }
    }
    InvDatabase& inventory = *agent->inventory;
    if (alreadyWears(inventory, *copy)) {
        return;
    }
    if (copy->invItemName == "WaterPistol") {
        copy->isWeapon = true;
        copy->invItemCount = kWaterPistolCharges;
        copy->itemType = "WeaponProjectile";
        inventory.EquipWeapon(copy, sfx);
    } else if (copy->isWeapon) {
        inventory.EquipWeapon(copy, sfx);
    } else if (copy->isArmor) {
        inventory.EquipArmor(copy, sfx);
    } else if (copy->isArmorHead) {
        inventory.EquipArmorHead(copy, sfx);
    }
}

void ObjectMult::UnequipItem(Shared<InvItem> invItem) {
    const bool server = gc->serverPlayer;
    if (!server && !agent->localPlayer) {
        return;
    }
    if (invItem->isArmor) {
        server ? RpcUnequipArmor() : CmdUnequipArmor();
    } else if (invItem->isArmorHead) {
        server ? RpcUnequipArmorHead() : CmdUnequipArmorHead();
    }
}

void ObjectMult::HideGun() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        if (agent->localPlayer || gc->loadComplete) {
            RpcHideGun();
        }
    } else if (agent->localPlayer) {
        CmdHideGun();
    }
}

void ObjectMult::OnCmdEquipItem(std::string itemName, bool sfx) {
    takeEquip(*this, {.command = "CmdEquipItem", .itemName = std::move(itemName), .sfx = sfx});
}

void ObjectMult::OnCmdEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent,
                                           bool sfx) {
    takeEquip(*this, {.command = "CmdEquipItemWithContent",
                      .itemName = std::move(itemName),
                      .contents = presentEntries(itemContent),
                      .sfx = sfx});
}

Routine ObjectMult::EquipOnceKitIsBack() {
    const float giveUpAt = Time::realTime() + kLongestKitWait;
    co_await until([this, giveUpAt] { return !kitStillComing(*this) || Time::realTime() >= giveUpAt; });
    // Judged in the order they came, so that the last one sent is the one in hand.
    while (!equipsAwaitingKit.empty()) {
        const HeldEquip equip = equipsAwaitingKit[0];
        equipsAwaitingKit.removeAt(0);
        judgeEquip(*this, equip);
    }
}

void ObjectMult::OnRpcEquipItem(std::string itemName, bool sfx) {
    if (!knownHere(*this)) {
        EquipItem2(std::move(itemName), {}, "", 0, sfx);
    }
}

void ObjectMult::OnRpcEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent,
                                           bool sfx) {
    if (!knownHere(*this)) {
        EquipItem2(std::move(itemName), presentEntries(itemContent), "", 0, sfx);
    }
}

void ObjectMult::OnCmdEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID) {
    if (agent->inventory && equipsItsOwn(*this, "CmdEquipTossItem", itemName) &&
        carriesWhatItReaches(*this, "CmdEquipTossItem", hoistingObjectID)) {
        EquipItem2(std::move(itemName), {}, std::move(spriteName), hoistingObjectID, true);
    }
}

void ObjectMult::OnRpcEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID) {
    if (!knownHere(*this)) {
        EquipItem2(std::move(itemName), {}, std::move(spriteName), hoistingObjectID, true);
    }
}

void ObjectMult::OnCmdUnequipArmor() {
    agent->inventory->UnequipArmor();
}

void ObjectMult::OnCmdUnequipArmorHead() {
    agent->inventory->UnequipArmorHead();
}

void ObjectMult::OnRpcUnequipArmor() {
    if (!knownHere(*this)) {
        agent->inventory->UnequipArmor();
    }
}

void ObjectMult::OnRpcUnequipArmorHead() {
    if (!knownHere(*this)) {
        agent->inventory->UnequipArmorHead();
    }
}

void ObjectMult::OnCmdDepleteMelee(std::uint32_t agentID, int amount) {
    if (const Ref<Agent> fighter = item_calls::serverAgent(*this, agentID); fighter && fighter->inventory) {
        fighter->inventory->DepleteMelee(amount);
    }
}

void ObjectMult::OnCmdHideGun() {
    if (agent->gun) {
        agent->gun->HideGun();
    }
}

void ObjectMult::OnRpcHideGun() {
    if (!knownHere(*this) && agent->gun) {
        agent->gun->HideGun();
    }
}

}  // namespace gorvanth
