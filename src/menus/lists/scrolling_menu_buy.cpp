// Spending nuggets at the home base: item and trait unlocks, their place in the random pools, and the loadouts.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"

namespace gorvanth {

void ScrollingMenu::refuse(Ref<ButtonHelper> myButton, bool showDetails) {
    gc->audioHandler->Play(agent, "CantDo");
    if (showDetails) {
        ShowDetails(myButton);
    }
}

// One press serves two purposes: an entry already owned is switched in or out of the active pool
// for free, and any other is bought if it is available and affordable.
void ScrollingMenu::pushedUnlock(Ref<ButtonHelper> myButton, Shared<ButtonData> /*row*/) {
    const bool items = menuType == "Items";
    const std::string unlockType = items ? "Item" : "Trait";
    const auto setupRows = [this, items] {
        // Bounded by the button count, the row data and the unlock list together, because a list
        // shorter than the screen would otherwise be read past its end.
        for (int i = 0; i < numButtons && i < buttonsData.size() && i < listUnlocks.size(); i++) {
            if (items) {
                SetupItemUnlocks(buttonsData[i], listUnlocks[i]);
            } else {
                SetupTraitUnlocks(buttonsData[i], listUnlocks[i]);
            }
        }
    };
    Unlock& entry = *myButton->scrollingButtonUnlock;
    Unlocks& unlocks = *gc->unlocks;
    if (entry.unlocked) {
        const bool atMinimum = items ? activeRewardCount <= minRewards : activeTraitCount <= minTraits;
        // Only switching off is held back. With a minimum of 5 and 5 active, an active entry stays
        // on, while an inactive one can still be added. The count flashes to show the reason.
        if (!entry.notActive && atMinimum) {
            gc->audioHandler->Play(agent, "CantDo");
            ActiveCountFlash();
            ShowDetails(myButton);
            return;
        }
        entry.notActive = !entry.notActive;
        gc->audioHandler->Play(gc->playerAgent, "ClickButton");
        setupRows();
        UpdateOtherVisibleMenus(menuType);
        UpdateActiveCount();
        unlocks.SaveUnlockData(true);
        ShowDetails(myButton);
        return;
    }
    // Having exactly the cost is enough: an entry of cost 5 can be bought with 5 nuggets. An entry
    // not yet available is refused whatever the balance.
    if (!entry.nowAvailable || entry.cost > gc->sessionDataBig->nuggets) {
        refuse(myButton, true);
        return;
    }
    unlocks.SubtractNuggets(entry.cost);
    unlocks.DoUnlock(myButton->scrollingButtonType, unlockType);
    UpdateActiveCount();
    gc->audioHandler->Play(agent, "BuyUnlock");
    // The rows are rebuilt only after the unlock, so that they, the other visible menus and the
    // details show the entry as owned.
    setupRows();
    UpdateOtherVisibleMenus(menuType);
    ShowDetails(myButton);
}

/// The player's one chosen loadout is kept as its name; what was paid for it can always be given back.
void ScrollingMenu::pushedLoadout(Ref<ButtonHelper> myButton, Shared<ButtonData> row) {
    SessionDataBig& big = *gc->sessionDataBig;
    Unlocks& unlocks = *gc->unlocks;
    // This may be null, so each later use tests it. Without a list nothing counts as already
    // spent, and no choice is stored.
    List<std::string>* chosen = loadoutsOf(agent->isPlayer);
    // What this player paid for the loadout they hold; another player's choice is not theirs to take back.
    const Shared<Unlock> previous =
        chosen && !chosen->empty() ? unlocks.GetUnlock(chosen->first(), "Item") : Shared<Unlock>();
    const int spent = previous ? previous->cost2 : 0;
    if (myButton->scrollingButtonType == "ReRollLoadouts") {
        // The refund counts towards the price. With 1 nugget in hand, 2 spent on the held loadout
        // and a re-roll cost of 3, the press goes through and leaves 1 - 3 + 2 = 0.
        if (big.nuggets + spent < reRollCost) {
            refuse(myButton, false);
            return;
        }
        RefreshLoadouts(true);
        const Ref<ScrollingMenu> shared = gc->mainGUI->scrollingMenuScript;
        // The flag is raised on the shared menu, which need not be this one, and only for the
        // length of the sort. It has to be lowered again before the rows are set up.
        shared->loadingLoadouts = true;
        SortUnlocks(loadoutList, "Loadout");
        shared->loadingLoadouts = false;
        // Row 0 is left as it is. Rows beyond the end of the new list are set up with an empty
        // unlock, so no loadout from before the re-roll stays in them.
        for (int i = 1; i < numButtons && i < buttonsData.size(); i++) {
            SetupLoadouts(buttonsData[i], i < listUnlocks.size() ? listUnlocks[i] : Shared<Unlock>());
        }
        unlocks.SubtractNuggets(reRollCost);
        unlocks.AddNuggets(spent);
        big.loadoutNuggetsSpent = 0;
        // The refund has been paid, so the name must go too; left in place, it would be counted as
        // spent again at the next press.
        if (chosen) {
            chosen->clear();
        }
        gc->audioHandler->Play(agent, "BuyItem");
        unlocks.SaveUnlockData(true);
        return;
    }
    const Unlock& entry = *myButton->scrollingButtonUnlock;
    // Pressing the chosen loadout a second time returns its cost and leaves the player with none.
    if (myButton->scrollingHighlighted) {
        unlocks.AddNuggets(entry.cost2);
        big.loadoutNuggetsSpent = 0;
        markChosen(myButton, *row, false);
        if (chosen) {
            chosen->remove(myButton->scrollingButtonType);
        }
        gc->audioHandler->Play(agent, "BuyItem");
        return;
    }
    if (entry.cost2 > big.nuggets + spent) {
        refuse(myButton, false);
        return;
    }
    // Only the difference is charged. Going from a loadout of cost 4 to one of cost 6 takes 2
    // nuggets, which is why the test above adds spent to the balance.
    unlocks.SubtractNuggets(entry.cost2 - spent);
    big.loadoutNuggetsSpent = entry.cost2;
    // All marks are cleared before the new one is set, so that a single row at most shows as
    // chosen.
    for (const Shared<ButtonData>& each : buttonsData) {
        each->scrollingHighlighted = false;
        each->highlightedSprite = solidObjectButton;
    }
    markChosen(myButton, *row, true);
    if (chosen) {
        // Clearing first keeps the list at one name, which the refund relies on when it reads only
        // the first.
        chosen->clear();
        chosen->add(myButton->scrollingButtonType);
    }
    gc->audioHandler->Play(agent, "BuyItem");
}

}  // namespace gorvanth
