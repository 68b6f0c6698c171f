// What each list's rows show: their key, text, look and the entry behind them, and the five loadouts.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/level_feelings.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "save/save_configs.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// A loadout slot is drawn at most this often; only the draws before the last may fill it.
constexpr int kLoadoutDraws = 500;
// The slots come after the re-roll entry, so a fully filled loadout list holds six entries: index
// 0 for the re-roll and 1 to 5 for the slots.
constexpr int kLoadoutSlots = 5;

std::string nameIn(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(key, table);
}

/// A price on a row: with the nugget icon on the phone, with a dollar sign elsewhere.
std::string priced(const std::string& name, int price) {
    if (gc->phoneVersion) {
        return fmt::format("{} - {}{}", name, price, ScrollingMenu::coinProNugget);
    }
    return fmt::format("{} - ${}", name, price);
}

// The state of a row, one flag for each of the four highlight fields. With no flag set the row is
// plain, which is why callers can pass {} or name a single flag.
struct Look {
    bool chosen = false;
    bool buyable = false;
    bool unavailable = false;
    bool switchedOff = false;
};

// All four highlights, the sprite and the press state are overwritten together, so nothing of the
// row's earlier look survives. The row also becomes pressable here: a caller that wants a dead row
// has to clear interactable after this call, not before.
void setLook(ButtonData& row, Look look, const Sprite* sprite) {
    row.scrollingHighlighted = look.chosen;
    row.scrollingHighlighted2 = look.buyable;
    row.scrollingHighlighted3 = look.unavailable;
    row.scrollingHighlighted4 = look.switchedOff;
    row.highlightedSprite = sprite;
    row.interactable = true;
}

}  // namespace

// The list lives in the session data, so the pointer gives direct access to it. Player numbers
// outside 1 to 4 have no list and get null, which callers must test for.
List<std::string>* ScrollingMenu::loadoutsOf(int player) {
    SessionDataBig& big = *gc->sessionDataBig;
    switch (player) {
        case 1:
            return &big.loadouts1;
        case 2:
            return &big.loadouts2;
        case 3:
            return &big.loadouts3;
        case 4:
            return &big.loadouts4;
        default:
            return nullptr;
    }
}

/// An entry whose prerequisites are all owned becomes available for good, and the unlock file is written.
bool ScrollingMenu::prerequisitesMet(Unlock& entry, std::string_view unlockType) {
    // Once the flag is set the prerequisites are not looked at again, which also keeps needSave
    // from being raised on later calls.
    if (entry.nowAvailable) {
        return true;
    }
    for (const std::string& name : entry.prerequisites) {
        // The names are looked up under the caller's unlock type, so an entry can depend just on
        // unlocks of that one type. The first one missing settles the answer.
        if (!gc->unlocks->IsUnlocked(name, unlockType)) {
            return false;
        }
    }
    // An entry without prerequisites skips the loop and arrives here on its first call.
    entry.nowAvailable = true;
    needSave = true;
    return true;
}

/// What the player owns is never hidden. A character's own trait that is owned from the start names the character as
/// its prerequisite, which no trait list can find unlocked.
bool ScrollingMenu::ownedOrPrerequisitesMet(Unlock& entry, std::string_view unlockType) {
    // The order matters: for an owned entry the second call is skipped, so showing it neither sets
    // nowAvailable nor asks for a save.
    return entry.unlocked || prerequisitesMet(entry, unlockType);
}

// The name is masked, but the unlock stays attached, and both callers have already stored the real
// type. A press can therefore still tell which entry it hit.
void ScrollingMenu::setHiddenName(ButtonData& row, Shared<Unlock> myUnlock) {
    row.buttonText = "?????";
    row.scrollingButtonUnlock = myUnlock;
    setLook(row, {.unavailable = true}, solidObjectButtonRed);
}

// A locked challenge keeps its readable name and just turns red, unlike items and traits, whose
// names are hidden until their prerequisites are met. The chosen look is read from the challenges
// in force, so a rebuilt list shows the current choice.
void ScrollingMenu::SetupChallenges(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    const Unlock& entry = *myUnlock;
    row.scrollingButtonType = entry.unlockName;
    row.scrollingButtonUnlock = myUnlock;
    row.buttonText = gc->unlocks->GetChallengeName(entry.unlockName);
    // Tested first, so a locked challenge is red whether or not it is in force.
    if (!entry.unlocked) {
        setLook(row, {.unavailable = true}, solidObjectButtonRed);
    } else if (gc->challenges->contains(entry.unlockName)) {
        setLook(row, {.chosen = true}, solidObjectButtonSelected);
    } else {
        setLook(row, {}, solidObjectButton);
    }
}

/// The unlock screens of items and traits differ only in the table of their names.
void ScrollingMenu::setupUnlockRow(ButtonData& row, Shared<Unlock> myUnlock, std::string_view unlockType,
                                   std::string_view nameTable) {
    // Three outcomes: masked while prerequisites are missing, priced while it can be bought, and
    // the bare name once owned. An entry costing 8 reads "Name - $8" off the phone, then "Name"
    // after it is bought.
    Unlock& entry = *myUnlock;
    row.scrollingButtonType = entry.unlockName;
    if (!ownedOrPrerequisitesMet(entry, unlockType)) {
        setHiddenName(row, myUnlock);
        return;
    }
    row.scrollingButtonUnlock = myUnlock;
    const std::string name = nameIn(entry.unlockName, nameTable);
    if (entry.unlocked) {
        row.buttonText = name;
        // Owned entries can be switched off by the player; such a row keeps the ordinary sprite
        // and differs by its fourth highlight.
        setLook(row, {.switchedOff = entry.notActive}, solidObjectButton);
    } else {
        row.buttonText = priced(name, entry.cost);
        setLook(row, {.buyable = true}, solidObjectButtonLocked);
    }
}

void ScrollingMenu::SetupItemUnlocks(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    setupUnlockRow(*myButtonData, myUnlock, "Item", "Item");
}

void ScrollingMenu::SetupTraitUnlocks(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    // Traits are unlocked under "Trait" but have their names under "StatusEffect", so the two
    // arguments must not be merged.
    setupUnlockRow(*myButtonData, myUnlock, "Trait", "StatusEffect");
}

// Nothing is sold in this list, so no price is shown. An entry with its prerequisites met that is
// not owned yet shows its name in red, and pushedFreeItem refuses it.
void ScrollingMenu::SetupFreeItems(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    Unlock& entry = *myUnlock;
    row.scrollingButtonType = entry.unlockName;
    if (!ownedOrPrerequisitesMet(entry, "Item")) {
        setHiddenName(row, myUnlock);
        return;
    }
    row.scrollingButtonUnlock = myUnlock;
    row.buttonText = nameIn(entry.unlockName, "Item");
    if (entry.unlocked) {
        setLook(row, {}, solidObjectButton);
    } else {
        setLook(row, {.unavailable = true}, solidObjectButtonRed);
    }
}

/// A slot that no draw could fill shows as an empty row that cannot be pressed.
void ScrollingMenu::SetupLoadouts(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock) {
    ButtonData& row = *myButtonData;
    if (!myUnlock) {
        row.scrollingButtonType.clear();
        row.scrollingButtonUnlock = {};
        row.buttonText.clear();
        setLook(row, {}, solidObjectButton);
        row.interactable = false;
        return;
    }
    Unlock& entry = *myUnlock;
    row.scrollingButtonType = entry.unlockName;
    row.scrollingButtonUnlock = myUnlock;
    // The answer is dropped on purpose: the row is shown either way, and the call is made for its
    // effect of marking the entry available and asking for a save.
    prerequisitesMet(entry, "Loadout");
    const List<std::string>* taken = loadoutsOf(agent->isPlayer);
    // A player number without a list counts as having chosen nothing.
    const bool chosen = taken && taken->contains(entry.unlockName);
    // A throwaway item, built to learn the reward count and kind that the unlock itself does not
    // carry. The name has to be set before SetupDetails, which works from it.
    const Shared<InvItem> item = makeShared<InvItem>();
    item->invItemName = entry.unlockName;
    item->SetupDetails(false);
    const std::string name = nameIn(entry.unlockName, "Item");
    // The re-roll's price comes from the menu's reRollCost; other rows use the entry's own cost2.
    if (!chosen && entry.unlockName == "ReRollLoadouts") {
        row.buttonText = priced(name, reRollCost);
    } else {
        // The count is left out when it is one, and for armor, head armor and melee weapons
        // whatever it is. With a rewardCount of 5 and a cost2 of 3 a row reads "Name (5) - $3",
        // while a melee weapon with the same numbers reads "Name - $3".
        const bool single =
            item->rewardCount == 1 || item->isArmor || item->isArmorHead || item->itemType == "WeaponMelee";
        row.buttonText = priced(single ? name : fmt::format("{} ({})", name, item->rewardCount), entry.cost2);
    }
    if (chosen) {
        setLook(row, {.chosen = true}, solidObjectButtonSelected);
    } else {
        setLook(row, {}, solidObjectButton);
    }
}

void ScrollingMenu::SetupCharacterSelect(Shared<ButtonData> myButtonData, std::string agentName) {
    ButtonData& row = *myButtonData;
    row.scrollingButtonType = agentName;
    row.buttonText = nameIn(agentName, "Agent");
    setLook(row, {}, solidObjectButton);
    row.scrollingButtonUnlock = {};
    // The name is moved out here, so this has to stay the last use of agentName.
    row.scrollingButtonAgentName = std::move(agentName);
}

void ScrollingMenu::SetupConfigs(Shared<ButtonData> myButtonData, Shared<ConfigSaveData> myData) {
    ButtonData& row = *myButtonData;
    // This untranslated name goes into the type and the config name, while the visible text is
    // translated separately. pushedConfig compares against "Empty", which would fail in other
    // languages if the translated text were stored.
    const std::string name = myData ? myData->configName : "Empty";
    row.scrollingButtonType = name;
    row.buttonText = myData ? myData->configName : nameIn("Empty", "Object");
    setLook(row, {}, solidObjectButton);
    row.scrollingButtonUnlock = {};
    row.scrollingButtonConfigName = name;
}

/// The rows of the lists that are not unlock screens. False drops the row.
bool ScrollingMenu::fillVoteOrRecordRow(Shared<ButtonData> myRow, int rowNum) {
    ButtonData& row = *myRow;
    const SessionDataBig& big = *gc->sessionDataBig;
    if (menuType == "Achievements" || menuType == "Floors") {
        const List<Shared<Unlock>>& source = menuType == "Achievements" ? big.achievementUnlocks : big.floorUnlocks;
        // A row number past the end of the source drops the row instead of reading outside the
        // list.
        if (rowNum >= source.size()) {
            return false;
        }
        const Shared<Unlock> entry = source[rowNum];
        row.scrollingButtonType = entry->unlockName;
        row.scrollingButtonUnlock = entry;
        if (menuType == "Achievements") {
            row.buttonText = nameIn(entry->unlockName, "Unlock");
            setLook(row, {}, solidObjectButton);
            // This must follow setLook, which makes the row pressable. An achievement not yet
            // earned looks like the others but cannot be pressed.
            row.interactable = entry->unlocked;
        } else {
            // The name is looked up with a suffix: "Floor2" is found under "Floor2Name".
            row.buttonText = nameIn(entry->unlockName + "Name", "Interface");
            if (entry->unlocked) {
                setLook(row, {}, solidObjectButton);
            } else {
                setLook(row, {.unavailable = true}, solidObjectButtonRed);
            }
        }
        return true;
    }
    if (menuType == "LevelFeelings") {
        const std::string feeling = gc->levelFeelingsScript->GetLevelFeeling();
        // No feeling came back, so the row is dropped before anything is added to the vote's list
        // or counted.
        if (feeling.empty()) {
            return false;
        }
        smallLevelFeelingList.add(feeling);
        if (big.twitchOn && big.twitchLevelFeelings) {
            twitchButtonNum++;
        }
        row.scrollingButtonType = feeling;
        row.scrollingButtonLevelFeeling = feeling;
        setLook(row, {}, solidObjectButton);
        RefreshButtonText(rowNum, myRow);
        return true;
    }
    // The reward vote
    const std::string drawn = gc->quests->GetRewardItem(false);
    // Any menu type not handled above ends up here. An empty draw skips the weapon swap, and the
    // check below catches both an empty draw and an empty swap result.
    const std::string itemName = drawn.empty() ? drawn : gc->playerAgent->inventory->SwapWeaponTypes(drawn);
    if (itemName.empty()) {
        return false;
    }
    const Shared<InvItem> item = makeShared<InvItem>();
    item->invItemName = itemName;
    item->SetupDetails(false);
    // A reward carries its rewardCount, whereas giveFreeItem hands out initCount. SetupDetails has
    // to run first to fill in the number.
    item->invItemCount = item->rewardCount;
    smallRewardList.add(item);
    if (big.twitchOn && big.twitchRewards) {
        twitchButtonNum++;
    }
    row.scrollingButtonType = item->invItemName;
    row.scrollingButtonItem = item;
    setLook(row, {}, solidObjectButton);
    RefreshButtonText(rowNum, myRow);
    return true;
}

// With changeLoadouts the slots are all drawn afresh; without it the player's saved entries are
// kept and just the gaps are drawn. The result is written back, so the next plain refresh shows
// the same loadouts.
void ScrollingMenu::RefreshLoadouts(bool changeLoadouts) {
    loadoutList.clear();
    loadoutList.add(makeShared<Unlock>("ReRollLoadouts", "Challenge", true));
    const int player = agent->isPlayer;
    // A reference, so the write-back at the end changes the session's own list for this player.
    List<Shared<Unlock>>& saved = gc->sessionDataBig->loadoutList[player];
    for (int slot = 0; slot < kLoadoutSlots; slot++) {
        // A slot that was never saved is logged and then falls through to a draw, as does a saved
        // slot holding null.
        if (!changeLoadouts && slot >= saved.size()) {
            logError("Error in Load Unlock");
        } else if (!changeLoadouts && saved[slot]) {
            const Shared<Unlock> kept = saved[slot];
            // A saved name already in the list is not added twice; its slot gets a new draw
            // instead.
            if (!inLoadouts(kept->unlockName)) {
                logInfo("Loaded loadout: " + kept->unlockName);
                loadoutList.add(kept);
                continue;
            }
            logInfo("Loaded loadout already exists: " + kept->unlockName);
        }
        drawLoadout();
    }
    // The offset of one skips the re-roll entry, so saved slot 0 takes list index 1. With three
    // saved slots and five loadouts, slots 0 to 2 are overwritten and the last two are appended.
    for (int k = 0; k + 1 < loadoutList.size(); k++) {
        if (k < saved.size()) {
            saved[k] = loadoutList[k + 1];
        } else {
            saved.add(loadoutList[k + 1]);
        }
    }
}

// Entries are compared by name, not by identity, so two unlock objects with the same name count as
// duplicates. Entries in the list must not be null.
bool ScrollingMenu::inLoadouts(const std::string& name) const {
    for (const Shared<Unlock>& entry : loadoutList) {
        if (entry->unlockName == name) {
            return true;
        }
    }
    return false;
}

void ScrollingMenu::drawLoadout() {
    const List<Shared<Unlock>>& items = gc->sessionDataBig->itemUnlocks;
    // Without items there is nothing to index, and the slot stays unfilled.
    if (items.empty()) {
        return;
    }
    for (int draw = 0; draw < kLoadoutDraws; draw++) {
        const Shared<Unlock> entry = items[rng::range(0, items.size())];
        // Drawable items are owned, switched on, not marked unavailable and not in the list yet.
        // Draws can hit the same entry again, so with three drawable items the fourth and fifth
        // slots would search forever without the limit on draws.
        const bool fits = entry->unlocked && !inLoadouts(entry->unlockName) && !entry->notActive &&
                          !entry->unavailable && entry->unlockName != "SkeletonKey";
        if (!fits) {
            continue;
        }
        logInfo("Created loadout: " + entry->unlockName);
        if (draw < kLoadoutDraws - 1) {
            loadoutList.add(entry);
        }
        return;
    }
}

}  // namespace gorvanth
