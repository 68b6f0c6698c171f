// Items that recharge by themselves, and the wear of armor and melee weapons, whose count is their durability.
#include "agents/combat.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "tutorial/tutorial.h"
#include "weapons/melee.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Runs the counts of items that recharge by themselves as coroutines, and lowers the counts of
// armor and melee weapons as they wear. An entry method sets the record's rechargingItem flag and
// starts a routine, which ticks the count after each wait and clears the flag when it ends. One
// kind counts down to 1, the other counts up to rechargeAmountInverse; both hold still while
// clockPaused says so and end once the record is no longer held. The wear methods stop an emptied
// count at 0, take the piece off or destroy it, report the break and then have a replacement
// chosen.
constexpr float kRechargeStep = 1;
// Waited once per refill, so a refill that is started again also pauses again.
constexpr float kRefillPause = 2;
// Going from 0 to 8 takes the pause of 2 seconds and then 8 steps of 0.25, about 4 seconds in all.
constexpr float kRefillStep = 0.25f;

}  // namespace

// A paused clock does not end a recharge: the routines go on waiting and leave the count alone
// until this turns false.
bool InvDatabase::clockPaused() const {
    if (!gc->loadComplete) {
        return true;
    }
    // An inventory without an agent keeps recharging once loading is complete. The test must also
    // come before the agent's state is read below.
    if (!agent) {
        return false;
    }
    return agent->dead() || agent->FellInHole() || agent->teleporting || agent->KnockedOut() || agent->finishedLevel ||
           agent->finishedLevelImmediate || agent->finishedLevelRealMult;
}

// A record being dragged on the inventory screen counts as held even if the list does not contain
// it, so picking it up with the cursor does not end its recharge.
bool InvDatabase::stillHeld(const Shared<InvItem>& record) const {
    if (InvItemList.contains(record)) {
        return true;
    }
    const Ref<InvInterface> screen = screenOf(agent);
    return screen && screen->draggedInvItem == record;
}

/// A shot fired while the countdown runs leaves it where it is: only a fresh countdown starts from the top.
void InvDatabase::RechargeItem(Shared<InvItem> myItem, bool restartCount) {
    // A second routine on the same record would make its count fall twice as fast.
    if (myItem->rechargingItem) {
        return;
    }
    if (restartCount) {
        myItem->invItemCount = myItem->rechargeAmount;
    }
    myItem->rechargingItem = true;
    start(RechargeItem2(myItem));
}

Routine InvDatabase::RechargeItem2(Shared<InvItem> myItem) {
    // A count of 1 means ready. Starting from 3, one second brings it to 2, the next to 1 with the
    // text and the sound, and the loop ends.
    while (myItem->invItemCount >= 2) {
        co_await seconds(kRechargeStep);
        if (!stillHeld(myItem)) {
            break;
        }
        // The count is tested again because RechargeItemsFully may have set it to 1 during the
        // wait; the loop condition then ends the routine without a text.
        if (clockPaused() || myItem->invItemCount <= 1) {
            continue;
        }
        dirtyMainSlots();
        myItem->invItemCount -= 1;
        if (myItem->invItemCount == 1 && agent) {
            agent->statusEffects->CreateBuffText("Recharged", agent->objectNetID);
            play(agent, "Recharge");
        }
    }
    // Reached both when the count is ready and when the record has left, so a later RechargeItem
    // can start afresh.
    myItem->rechargingItem = false;
}

void InvDatabase::RechargeItemInverse(Shared<InvItem> myItem, bool restartCount) {
    if (rechargeItemInverseCoroutine) {
        stopRoutine(rechargeItemInverseCoroutine);
        rechargeItemInverseCoroutine = {};
        // A stopped routine never reaches its own last line, so the flag is cleared here;
        // otherwise the test below would return and no refill would start.
        myItem->rechargingItem = false;
    }
    if (restartCount) {
        myItem->invItemCount = myItem->rechargeAmount;
    }
    if (myItem->rechargingItem) {
        return;
    }
    myItem->rechargingItem = true;
    rechargeItemInverseCoroutine = start(RechargeItemInverse2(myItem));
}

Routine InvDatabase::RechargeItemInverse2(Shared<InvItem> myItem) {
    co_await seconds(kRefillPause);
    while (myItem->invItemCount < myItem->rechargeAmountInverse) {
        co_await seconds(kRefillStep);
        if (!stillHeld(myItem)) {
            break;
        }
        // The limit is tested again after the wait, since a count that rose meanwhile would
        // otherwise go one past it.
        if (!clockPaused() && myItem->invItemCount < myItem->rechargeAmountInverse) {
            dirtyMainSlots();
            myItem->invItemCount += 1;
        }
    }
    myItem->rechargingItem = false;
}

void InvDatabase::RechargeItemsFully() {
    for (const Shared<InvItem>& record : InvItemList) {
        if (record->rechargingItem) {
            // The countdown routine is not stopped here. It wakes, finds a count of 1 and ends by
            // itself.
            record->invItemCount = 1;
            record->rechargingItem = false;
        }
    }
}

// Wear

void InvDatabase::reportBreak(std::string textType, const std::string& itemName) {
    gc->spawnerMain->SpawnStatusText(agent, textType, itemName, {.textDB = "Item"});
    if (!gc->serverPlayer && agent->isPlayer != 0 && agent->objectMultPlayfield) {
        agent->objectMultPlayfield->SpawnStatusText(std::move(textType), itemName, "Item", agent->objectNetID, "", "");
    }
}

void InvDatabase::DepleteArmor(std::string armorType, int amount) {
    const bool head = armorType == "Head";
    // Holds its own handle, because the equipped slot may change while the record is still needed
    // below.
    const Shared<InvItem> piece = head ? equippedArmorHead : equippedArmor;
    dirtyMainSlots();
    if (!piece || !agent) {
        return;
    }
    piece->invItemCount -= amount;
    if (piece->invItemCount > 0) {
        return;
    }
    // Wear can exceed what is left: a count of 10 less 15 gives -5, which is brought back to 0.
    piece->invItemCount = 0;
    // Copied before the piece is taken off or destroyed, since the text and the choice of the next
    // piece still use it.
    const std::string name = piece->invItemName;
    // A piece that can be fixed stays in the inventory at 0 and is only taken off; any other is
    // destroyed.
    if (piece->canFix) {
        if (head) {
            UnequipArmorHead(true, false);
        } else {
            UnequipArmor(true, false);
        }
    } else {
        DestroyItem(piece, true, false);
    }
    play(agent, "ArmorBreak");
    reportBreak("OutOfArmor", name);
    if (head) {
        ChooseArmorHead(name);
    } else {
        ChooseArmor(name);
    }
}

void InvDatabase::DepleteMelee(int amount) {
    DepleteMelee(amount, equippedWeapon);
}

void InvDatabase::DepleteMelee(int amount, Shared<InvItem> myMelee) {
    if (!agent || !myMelee) {
        return;
    }
    const bool endless = hasChallenge("InfiniteMeleeDurability") || hasChallenge("InfiniteAmmoNormalWeapons");
    const bool unbreakable = oneOf(myMelee->invItemName, {"Fist", "ChloroformHankie", "StealingGlove", "Handcuffs"});
    // One attack wears the weapon once at most, however many hits call this. The flag is set below
    // and is not cleared here.
    const bool worn = agent->melee && agent->melee->depletedDuringThisAttack;
    if (endless || unbreakable || worn || myMelee->itemType != "WeaponMelee" || myMelee->invItemCount == 0) {
        return;
    }
    if (!gc->serverPlayer && agent->isPlayer == 0 && agent->combat && agent->combat->clientBattle && gc->playerAgent &&
        gc->playerAgent->objectMult) {
        // Sends the amount before scaling, and the local copy is still worn below.
        gc->playerAgent->objectMult->CmdDepleteMelee(agent->objectNetID, amount);
    }
    float scaled = static_cast<float>(amount);
    // The stronger trait replaces the weaker one, while "Giant" multiplies on top: 20 with
    // "MeleeLastLonger" and "Giant" becomes 12 and then 3.
    if (hasTrait(agent, "MeleeLastLonger2")) {
        scaled *= 0.3f;
    } else if (hasTrait(agent, "MeleeLastLonger")) {
        scaled *= 0.6f;
    }
    if (agent->statusEffects->hasStatusEffect("Giant")) {
        scaled *= 0.25f;
    }
    const int wear = toInt(scaled);
    dirtyMainSlots();
    myMelee->invItemCount -= wear;
    if (agent->melee) {
        agent->melee->depletedDuringThisAttack = true;
        agent->melee->depletedDuringThisAttackAmount = wear;
    }
    if (myMelee->invItemCount > 0) {
        // The clients' copies of the host's own player wear the blade down with it; one that breaks leaves them as
        // its destroy below says.
        if (gc->serverPlayer && gc->multiplayerMode && agent->localPlayer && agent->isPlayer != 0 && wear > 0 &&
            agent->objectMult && InvItemList.contains(myMelee)) {
            agent->objectMult->RpcSubtractFromItemCount(myMelee->invItemName, wear);
        }
        return;
    }
    myMelee->invItemCount = 0;
    play(agent, "MeleeWeaponBreak");
    reportBreak("OutOfAmmo", myMelee->invItemName);
    DestroyItem(myMelee, true, false);
    ChooseWeapon(false);
    if (gc->levelType == "Tutorial" && gc->tutorial) {
        gc->tutorial->OutOfMelee();
    }
}

}  // namespace gorvanth
