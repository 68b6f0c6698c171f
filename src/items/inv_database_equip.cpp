// Putting a weapon in hand and armor on, taking them away, who may hold what, and the short highlight of an equipped
// slot. The fist is in hand whenever nothing else is.
#include "agents/body/agent_hitbox.h"
#include "audio/sound_helper.h"
#include "core/consts.h"
#include "effects/buff_display.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_slot.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/item_functions.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Seconds for which justEquippedSlaveHelmet stays set after the helmet goes on in multiplayer.
constexpr float kSlaveHelmetGuard = 2;
constexpr int kHudToolbarOffset = 5;
constexpr int kFirstToolbarSlot = Consts::playerInvSlots;

/// The dialogue line of a refused weapon: the first row whose test holds.
struct Refusal {
    bool (*applies)(const Ref<Agent>& agent);
    const char* dialogue;
};

// Row order decides when several tests hold: an agent with both CantAttack and CantUseGuns says
// the CantAttack line. The table only picks the words; the refusal itself comes from
// DetermineIfCanUseWeapon, and if no row fits, nothing is said.
const Refusal kRefusals[] = {
    {[](const Ref<Agent>& a) { return hasTrait(a, "CantAttack") || hasTrait(a, "AttacksOneDamage"); }, "CantAttack"},
    {[](const Ref<Agent>& a) { return oneOf(a->agentName(), {"Gorilla", "Zombie"}); }, "CantUseGuns"},
    {[](const Ref<Agent>& a) { return oneOf(a->agentName(), {"Doctor", "WerewolfB"}); }, "CantUseWeapons"},
    {[](const Ref<Agent>& a) { return hasTrait(a, "CantUseWeapons"); }, "CantUseWeapons"},
    {[](const Ref<Agent>& a) { return hasTrait(a, "CantUseWeapons2"); }, "CantUseWeapons2"},
    {[](const Ref<Agent>& a) { return hasTrait(a, "CantUseGuns"); }, "CantUseGuns"},
};

/// The guard clip did not start in this very frame.
bool guardClipQuiet(std::string_view guardClip) {
    return !gc->soundHelperList.any([&](const Ref<SoundHelper>& helper) {
        return helper && helper->clipName == guardClip && helper->clipTicks == 0;
    });
}

// An empty record is not the fist, so callers that treat empty as fist must replace it first, as
// EquipWeapon does.
bool isFist(const Shared<InvItem>& item) {
    return item && item->invItemName == "Fist";
}

}  // namespace

// Keeps equipment sounds quiet while the level loads, in the agent's first moments, during stat
// setup, and when the guard clip started in the same frame. Only weapon sounds obey
// dontPlayPickupSound, which CopyAllFromOtherAgent sets around its adds.
void InvDatabase::playEquipSound(bool sfx, std::string clipName, std::string_view guardClip, bool weapon) {
    if (!sfx || !gc->loadComplete || !agent || !guardClipQuiet(guardClip)) {
        return;
    }
    if (agent->timeSinceSpawn <= 1 || agent->currentlySettingUpStats || (weapon && dontPlayPickupSound)) {
        return;
    }
    play(agent, std::move(clipName));
}

// Without an agent or an item there is nothing to refuse, so the answer is true.
bool InvDatabase::DetermineIfCanUseWeapon(Shared<InvItem> item) {
    if (!agent || !item) {
        return true;
    }
    const bool fist = isFist(item);
    // Three separate bans. CantUseGuns stops projectile weapons, CantUseWeapons spares the
    // NonViolent and NotRealWeapons categories, and the last three traits spare the fist alone. A
    // NonViolent item is therefore allowed under CantUseWeapons but refused under CantUseWeapons2.
    const bool refused = (item->itemType == "WeaponProjectile" && hasTrait(agent, "CantUseGuns") &&
                          !categoriesHold(item, "NotRealWeapons")) ||
                         (!fist && !categoriesHold(item, "NonViolent") && !categoriesHold(item, "NotRealWeapons") &&
                          hasTrait(agent, "CantUseWeapons")) ||
                         (!fist && (hasTrait(agent, "CantUseWeapons2") || hasTrait(agent, "CantAttack") ||
                                    hasTrait(agent, "AttacksOneDamage")));
    if (!refused) {
        return true;
    }
    // Another peer's player: that peer decides.
    return agent->isPlayer != 0 && !agent->localPlayer;
}

// Puts a weapon in hand, with an empty item meaning the fist. A refused, already equipped or
// used-up item returns early and leaves the current weapon as it is.
void InvDatabase::EquipWeapon(Shared<InvItem> item, bool sfx) {
    if (gc->mainGUI && gc->mainGUI->invInterface) {
        gc->mainGUI->invInterface->DirtySlots();
    }
    if (!item) {
        item = fist;
    }
    if (isFist(item)) {
        playEquipSound(sfx, "EquipWeapon", "AmmoOut", true);
    }
    if (!DetermineIfCanUseWeapon(item)) {
        for (const Refusal& refusal : kRefusals) {
            if (refusal.applies(agent)) {
                agent->SayDialogue(refusal.dialogue);
                break;
            }
        }
        if (isLocalPlayer(agent)) {
            play(agent, "CantDo");
        }
        return;
    }
    // The fist is the usual fallback and is often asked for while already in hand, so that case
    // stays silent for the local player.
    if (item->equipped || item->invItemCount < 1) {
        if (isLocalPlayer(agent) && item != fist) {
            play(agent, "CantDo");
        }
        return;
    }
    // Must come before the new flag is set, because UnequipWeapon clears the flag of the agent's
    // equipped weapons in the list and would clear this one too. The second argument holds back
    // the UnequipItem messages, as EquipItem below tells the other peers.
    UnequipWeapon(sfx, true);
    item->equipped = true;
    start(EnsureEquippedWeapon());
    equippedWeapon = item;
    if (gc->serverPlayer && agent && agent->objectMult) {
        agent->objectMult->NetworkequippedWeapon(item->invItemName);
    }
    playEquipSound(sfx, "EquipWeapon", "AmmoOut", true);
    // UnequipWeapon does not clear the fist's own flag when the fist is outside the list. Left
    // set, it would make a later EquipWeapon(fist) return early as already equipped.
    if (item != fist) {
        fist->equipped = false;
    }
    start(EquipItemAnim(item));
    // TossItem is not remembered, so the last weapon remains the one held before the throw.
    if (item->invItemName != "TossItem") {
        lastEquippedWeapon = item;
        lastEquippedWeaponType = item->itemType;
    }
    if (gc->multiplayerMode && agent && agent->objectMult) {
        agent->objectMult->EquipItem(item, sfx);
    }
    refreshHands();
}

// Makes the melee part refresh its weapon and ends a held attack, so that a button still pressed
// does not carry over to what is now in hand.
void InvDatabase::refreshHands() {
    if (!agent) {
        return;
    }
    if (agent->melee) {
        agent->melee->refreshWeapon = true;
    }
    if (agent->gun) {
        agent->gun->holdingAttack = false;
    }
}

// Leaves the fist's equipped flag alone. Callers must have checked the agent, which is used here
// without a test.
void InvDatabase::putFistInHand() {
    equippedWeapon = fist;
    if (gc->serverPlayer && agent->objectMult) {
        agent->objectMult->NetworkequippedWeapon("Fist");
    }
}

// Gives the screen only while the local player is visibly dragging a record. The unequip methods
// look at that record separately, because their search through InvItemList may not find it.
Ref<InvInterface> InvDatabase::draggingScreen() const {
    const Ref<InvInterface> screen = isLocalPlayer(agent) ? screenOf(agent) : nullptr;
    if (!screen || !screen->draggedItem || !screen->draggedItem->activeInHierarchy() || !screen->draggedInvItem) {
        return {};
    }
    return screen;
}

// dontUnequipMulti holds back the UnequipItem messages only. A client's local player still reports
// the fist for each equipped weapon found in the list.
void InvDatabase::UnequipWeapon(bool sfx, bool dontUnequipMulti) {
    dirtyMainSlots();
    if (!agent) {
        return;
    }
    playEquipSound(sfx, "EquipWeapon", "AmmoOut", true);
    guarded("UnequipWeapon Error", [&] {
        for (const Shared<InvItem>& record : InvItemList) {
            if (!record->equipped || !record->isWeapon) {
                continue;
            }
            // A record that already belongs to another agent keeps its flag, which now speaks for
            // that agent. This agent gets the fist in either case.
            if (record->agent == agent) {
                record->equipped = false;
                if (gc->multiplayerMode && !dontUnequipMulti && agent->objectMult) {
                    agent->objectMult->UnequipItem(record);
                }
            }
            putFistInHand();
            if (!gc->serverPlayer && isLocalPlayer(agent) && agent->objectMult) {
                agent->objectMult->EquipItem(fist, sfx);
            }
        }
    });
    refreshHands();
    if (const Ref<InvInterface> screen = draggingScreen()) {
        const Shared<InvItem> dragged = screen->draggedInvItem;
        if (dragged->equipped && dragged->isWeapon) {
            dragged->equipped = false;
            putFistInHand();
            if (gc->multiplayerMode && !dontUnequipMulti && agent->objectMult) {
                agent->objectMult->UnequipItem(dragged);
            }
        }
    }
}

void InvDatabase::EquipArmor(Shared<InvItem> item, bool sfx) {
    dirtyMainSlots();
    if (!item || item->equipped || item->invItemCount < 1) {
        return;
    }
    // The old piece goes first: unequipArmorPiece takes the first flagged armor in the list, which
    // could be the new piece if its flag were already set.
    if (equippedArmor) {
        UnequipArmor(sfx, true);
    }
    item->equipped = true;
    equippedArmor = item;
    if (gc->serverPlayer && agent && agent->oma) {
        // Armor is stored on the network object as a number, where 0 means nothing worn, as
        // unequipArmorPiece sets it.
        agent->oma->setEquippedArmor(ObjectMultAgent::convertArmorToInt(item->invItemName));
    }
    start(EnsureEquippedArmor());
    playEquipSound(sfx, "EquipArmor", "ArmorBreak", false);
    wearerChanged(item, true);
    if (isLocalPlayer(agent) && buffDisplay) {
        buffDisplay->AddArmor("Armor");
    }
    start(EquipItemAnim(item));
    // Only a client sends this, and only for its own player; on the server the number set above is
    // the shared state.
    if (gc->multiplayerMode && !gc->serverPlayer && agent && agent->localPlayer && agent->objectMult) {
        agent->objectMult->EquipItem(item, sfx);
    }
}

void InvDatabase::EquipArmorHead(Shared<InvItem> item, bool sfx) {
    guarded("", [] { dirtyMainSlots(); });
    if (!item || item->equipped || item->invItemCount < 1) {
        return;
    }
    // Putting a SlaveHelmet over another skips the unequip step, so the removal effects and sounds
    // of the first one do not run.
    const bool helmetOverHelmet = isNamed(equippedArmorHead, "SlaveHelmet") && item->invItemName == "SlaveHelmet";
    if (equippedArmorHead && !helmetOverHelmet) {
        UnequipArmorHead(sfx, true);
    }
    item->equipped = true;
    equippedArmorHead = item;
    if (gc->serverPlayer && agent && agent->oma) {
        agent->oma->setEquippedArmorHead(ObjectMultAgent::convertArmorHeadToInt(item->invItemName));
    }
    start(EnsureEquippedArmorHead());
    playEquipSound(sfx, "EquipArmor", "ArmorBreak", false);
    wearerChanged(item, true);
    if (isLocalPlayer(agent) && buffDisplay) {
        buffDisplay->AddArmor("ArmorHead");
    }
    start(EquipItemAnim(item));
    if (item->invItemName == "SlaveHelmet" && gc->multiplayerMode) {
        start(EquippingSlaveHelmet());
    }
    if (gc->multiplayerMode && !gc->serverPlayer && agent && agent->localPlayer && agent->objectMult) {
        agent->objectMult->EquipItem(item, sfx);
    }
}

/// The wearer effects and the body's look after a piece went on or came off.
void InvDatabase::wearerChanged(const Shared<InvItem>& item, bool on) {
    if (!agent) {
        return;
    }
    if (on) {
        ItemFunctions::EquipArmor(item, agent);
    } else {
        ItemFunctions::UnequipArmor(item, agent);
    }
    if (agent->agentHitboxScript) {
        agent->agentHitboxScript->prevDir.clear();
    }
}

void InvDatabase::UnequipArmor(bool sfx, bool dontUnequipMulti) {
    unequipArmorPiece(false, sfx, dontUnequipMulti);
}

void InvDatabase::UnequipArmorHead(bool sfx, bool dontUnequipMulti) {
    unequipArmorPiece(true, sfx, dontUnequipMulti);
}

// Shared by body and head armor. It handles the worn piece first and then a piece being dragged on
// the screen; either step may find nothing.
void InvDatabase::unequipArmorPiece(bool head, bool sfx, bool dontUnequipMulti) {
    dirtyMainSlots();
    if (!agent) {
        return;
    }
    // A reference, so clearing it below empties the member itself.
    Shared<InvItem>& worn = head ? equippedArmorHead : equippedArmor;
    const char* display = head ? "ArmorHead" : "Armor";
    const auto setNumberNone = [&] {
        if (gc->serverPlayer && agent->oma) {
            if (head) {
                agent->oma->setEquippedArmorHead(0);
            } else {
                agent->oma->setEquippedArmor(0);
            }
        }
    };
    // The flag in the list is trusted before the member. The member serves as fallback for a piece
    // that is worn but no longer in the list.
    Shared<InvItem> record = InvItemList.find(
        [&](const Shared<InvItem>& slot) { return slot->equipped && (head ? slot->isArmorHead : slot->isArmor); });
    if (!record) {
        record = worn;
    }
    if (record) {
        if (record->agent == agent) {
            record->equipped = false;
        }
        // The local record keeps the piece alive after the member is emptied, as the wearer
        // effects and the network message still need it.
        worn = {};
        setNumberNone();
        wearerChanged(record, false);
        if (head && agent->agentHitboxScript) {
            agent->agentHitboxScript->SetWBSprites();
        }
        if (isLocalPlayer(agent) && buffDisplay) {
            buffDisplay->RemoveArmor(display);
        }
        playEquipSound(sfx, "EquipArmor", "ArmorBreak", false);
        if (gc->multiplayerMode && !gc->serverPlayer && !dontUnequipMulti && agent->localPlayer && agent->objectMult) {
            agent->objectMult->UnequipItem(record);
        }
    }
    const Ref<InvInterface> screen = draggingScreen();
    if (!screen) {
        return;
    }
    const Shared<InvItem> dragged = screen->draggedInvItem;
    // If the dragged record is the piece just taken off, its flag is already cleared and this
    // returns, so the wearer effects are not removed twice.
    if (!dragged->equipped || !(head ? dragged->isArmorHead : dragged->isArmor)) {
        return;
    }
    if (gc->multiplayerMode && !dontUnequipMulti && agent->objectMult) {
        agent->objectMult->UnequipItem(dragged);
    }
    dragged->equipped = false;
    worn = {};
    setNumberNone();
    // The head piece uses a shorter set of conditions than playEquipSound: the agent's time since
    // spawn and stat setup do not silence it.
    if (head) {
        if (sfx && gc->loadComplete && guardClipQuiet("ArmorBreak")) {
            play(agent, "EquipArmor");
        }
    } else {
        playEquipSound(sfx, "EquipArmor", "ArmorBreak", false);
    }
    ItemFunctions::UnequipArmor(dragged, agent);
    if (agent->isPlayer != 0 && buffDisplay) {
        buffDisplay->RemoveArmor(display);
    }
}

// One frame later the flag of what is in hand or worn wins over whatever else ran in this frame.

Routine InvDatabase::EnsureEquippedWeapon() {
    // The member is read after the wait, so when two weapons are equipped within one frame, both
    // routines set the flag of the second.
    co_await nextFrame();
    if (equippedWeapon) {
        equippedWeapon->equipped = true;
    }
}

Routine InvDatabase::EnsureEquippedArmor() {
    co_await nextFrame();
    if (equippedArmor) {
        equippedArmor->equipped = true;
    }
}

Routine InvDatabase::EnsureEquippedArmorHead() {
    co_await nextFrame();
    if (equippedArmorHead) {
        equippedArmorHead->equipped = true;
    }
}

Routine InvDatabase::EquippingSlaveHelmet() {
    justEquippedSlaveHelmet = true;
    co_await seconds(kSlaveHelmetGuard);
    justEquippedSlaveHelmet = false;
}

// Flashes the slot of a newly equipped item for the local player. The load state is taken before
// the wait, so equipment put on during loading does not flash once loading ends a frame later.
Routine InvDatabase::EquipItemAnim(Shared<InvItem> item) {
    const bool wasLoaded = gc->loadComplete;
    co_await nextFrame();
    if (!wasLoaded || !isLocalPlayer(agent)) {
        co_return;
    }
    // A slot number of -1 means that the item has no slot to flash.
    if (item->slotNum == -1 || (agent->worldSpaceGUI && agent->worldSpaceGUI->openedUseOn)) {
        co_return;
    }
    const Ref<MainGUI> gui = agent->mainGUI;
    const Ref<InvInterface> screen = screenOf(agent);
    if (!screen || item->slotNum >= screen->Slots.size()) {
        co_return;
    }
    const Ref<InvSlot> widget = screen->Slots[item->slotNum];
    const auto flash = [&](const Ref<InvSlot>& slotWidget) {
        const Sprite* picture = slotWidget->itemImage ? slotWidget->itemImage->sprite : nullptr;
        gc->spawnerMain->SpawnUIAnim("EquipItem", slotWidget->node()->position(), picture, gui);
    };
    // Slots of the "Player" type flash only while the inventory is open; other slot types flash
    // either way.
    if (!(widget->slotType == "Player" && !gui->openedInventory)) {
        flash(widget);
    }
    // The same toolbar item has a second widget five places further on, so slot n also flashes
    // widget n + 5. This applies to toolbar slots without a keyboard and with the inventory
    // closed, and the index is checked against the widget list first.
    const int hudSlot = item->slotNum + kHudToolbarOffset;
    if (item->slotNum >= kFirstToolbarSlot && agent->controllerType != "Keyboard" && !gui->openedInventory &&
        !(gc->fourPlayerMode && gui->fourPlayerNoToolbar) && hudSlot < screen->Slots.size()) {
        flash(screen->Slots[hudSlot]);
    }
}

}  // namespace gorvanth
