// The order of the unlock lists, the counts of the random pools under them, and keeping other open lists of the same
// kind up to date.
#include <array>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/main_gui.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// The smallest pools, before they grow by a third of every unlock beyond them.
constexpr int kBaseMinTraits = 12;
constexpr int kBaseMinRewards = 19;
constexpr int kPoolGrowthDivisor = 3;

/// The three lines under a pool's list: how to change it, its count and its minimum.
constexpr std::array<std::string_view, 3> kTraitPoolKeys = {"PoolTraits1", "PoolTraits2", "PoolTraits3"};
constexpr std::array<std::string_view, 3> kRewardPoolKeys = {"PoolRewards1", "PoolRewards2", "PoolRewards3"};

/// The entries keep their own order: a stable sort by their comparison, which is not a strict order.
void sortByComparison(List<Shared<Unlock>>& entries) {
    // An insertion sort, because std::sort and std::stable_sort have undefined behaviour when the
    // comparison is not a strict weak order. This loop ends whatever CompareTo answers, since
    // place can only fall to 0.
    List<Shared<Unlock>> sorted;
    for (const Shared<Unlock>& entry : entries) {
        int place = sorted.size();
        // Moves left only past entries that compare greater, so equal ones keep their order. With
        // B and D placed, C passes D, stops at B and goes in at index 1.
        while (place > 0 && entry->CompareTo(sorted[place - 1]) < 0) {
            place--;
        }
        sorted.insert(place, entry);
    }
    entries = sorted;
}

void setColor(std::initializer_list<Ref<Label>> labels, Color color) {
    for (const Ref<Label> label : labels) {
        if (label) {
            label->color = color;
        }
    }
}

// Counts unlocked entries only, and active is the part of them not switched off, so active never
// exceeds count.
struct Pool {
    int count = 0;
    int active = 0;
};

Pool countPool(const List<Shared<Unlock>>& entries) {
    Pool pool;
    for (const Shared<Unlock>& entry : entries) {
        if (entry->unlocked) {
            pool.count++;
            if (!entry->notActive) {
                pool.active++;
            }
        }
    }
    return pool;
}

}  // namespace

// Rebuilds listUnlocks in three groups, each sorted on its own: owned, available (all
// prerequisites met) and locked. The list is cleared before the input is read, so myUnlockList
// must not be listUnlocks itself.
void ScrollingMenu::SortUnlocks(const List<Shared<Unlock>>& myUnlockList, std::string_view unlockType) {
    listUnlocks.clear();
    List<Shared<Unlock>> owned;
    List<Shared<Unlock>> available;
    List<Shared<Unlock>> locked;
    for (const Shared<Unlock>& entry : myUnlockList) {
        if (entry->unlocked) {
            owned.add(entry);
            continue;
        }
        if (!entry->nowAvailable) {
            // An entry without prerequisites keeps this true and counts as available. After the
            // first missing one, the remaining names are no longer looked up.
            bool met = true;
            for (const std::string& name : entry->prerequisites) {
                met = met && gc->unlocks->IsUnlocked(name, unlockType);
            }
            // Stored on the shared entry, not just used for this list. Once true, it is not worked
            // out again here.
            entry->nowAvailable = met;
        }
        (entry->nowAvailable ? available : locked).add(entry);
    }
    sortByComparison(owned);
    sortByComparison(available);
    sortByComparison(locked);
    const auto append = [this](const List<Shared<Unlock>>& group) {
        for (const Shared<Unlock>& entry : group) {
            listUnlocks.add(entry);
        }
    };
    // Loadouts show nothing that is not owned yet. Items and trait unlocks put what can be
    // obtained now at the top and owned entries last; the remaining lists start with the owned
    // ones.
    if (menuType == "Loadouts") {
        append(owned);
    } else if (menuType == "Items" || menuType == "TraitUnlocks") {
        append(available);
        append(locked);
        append(owned);
    } else {
        append(owned);
        append(available);
        append(locked);
    }
    if (unlockType != "Challenge") {
        return;
    }
    // The list was emptied at the start, so this made-up row appears once however often the list
    // is sorted. It goes in after sorting so that it stays on top.
    listUnlocks.insert(0, makeShared<Unlock>("ClearAll", "Challenge", true));
    // Starts behind "ClearAll" and moves "CreateAMutator" to second place, keeping the order of
    // the rest: ClearAll, A, B, CreateAMutator becomes ClearAll, CreateAMutator, A, B. The local
    // reference keeps the entry alive between removal and insertion.
    for (int i = 1; i < listUnlocks.size(); i++) {
        if (listUnlocks[i]->unlockName == "CreateAMutator") {
            const Shared<Unlock> mutator = listUnlocks[i];
            listUnlocks.removeAt(i);
            listUnlocks.insert(1, mutator);
            break;
        }
    }
}

// Counts over the full lists in the session data, not over listUnlocks. Menu types other than
// "TraitUnlocks" and "Items" have no pool and return with everything unchanged, so
// SetInstructionText can call this for any list.
void ScrollingMenu::UpdateActiveCount() {
    const SessionDataBig& big = *gc->sessionDataBig;
    const std::array<std::string_view, 3>* keys = nullptr;
    int* active = nullptr;
    int* minimum = nullptr;
    int base = 0;
    const List<Shared<Unlock>>* entries = nullptr;
    if (menuType == "TraitUnlocks") {
        entries = &big.traitUnlocks;
        active = &activeTraitCount;
        minimum = &minTraits;
        base = kBaseMinTraits;
        keys = &kTraitPoolKeys;
    } else if (menuType == "Items") {
        entries = &big.itemUnlocks;
        active = &activeRewardCount;
        minimum = &minRewards;
        base = kBaseMinRewards;
        keys = &kRewardPoolKeys;
    } else {
        return;
    }
    // The minimum grows with the unlocked entries, in whole numbers: 30 unlocked traits give 12 +
    // 18 / 3 = 18, while 20 give 12 + 8 / 3 = 14, the remainder being dropped.
    const Pool pool = countPool(*entries);
    *active = pool.active;
    *minimum = base + (pool.count - base) / kPoolGrowthDivisor;
    // A personal list still has its counts brought up to date above; only the three text lines are
    // left out.
    if (isPersonal) {
        return;
    }
    const auto line = [keys](int n) { return gc->nameDB->GetName((*keys)[n - 1], "Interface"); };
    const auto withNumber = [](std::string text, int number) {
        const std::string marker = "[num]";
        // Replaces every marker in the text. The search goes on behind the digits just written, so
        // the inserted text is not scanned again.
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
            const std::string digits = std::to_string(number);
            text.replace(at, marker.size(), digits);
            at += digits.size();
        }
        return text;
    };
    if (instructionTextB1) {
        instructionTextB1->text = agent->controllerType == "Keyboard" ? line(1) : "";
    }
    if (instructionTextB2) {
        instructionTextB2->text = withNumber(line(2), *active);
    }
    if (instructionTextB3) {
        instructionTextB3->text = withNumber(line(3), *minimum);
    }
}

// Personal lists are left out because UpdateActiveCount writes no pool lines for them.
void ScrollingMenu::ActiveCountFlash() {
    if (isPersonal) {
        return;
    }
    start(activeCountFlash(), "ActiveCountFlash");
}

// Red for three frames, then white. The labels end up white whatever colour they had before.
Routine ScrollingMenu::activeCountFlash() {
    setColor({instructionTextB1, instructionTextB2, instructionTextB3}, Color(1, 0, 0, 1));
    co_await nextFrame();
    co_await nextFrame();
    co_await nextFrame();
    setColor({instructionTextB1, instructionTextB2, instructionTextB3}, Color(1, 1, 1, 1));
}

// Fills the existing rows again in place, without building the list anew. Only the four types
// whose rows come straight from listUnlocks are handled; others return untouched.
void ScrollingMenu::redressRows(std::string_view myMenuType) {
    using Setup = void (ScrollingMenu::*)(Shared<ButtonData>, Shared<Unlock>);
    Setup setup = nullptr;
    if (myMenuType == "Loadouts") {
        setup = &ScrollingMenu::SetupLoadouts;
    } else if (myMenuType == "Items") {
        setup = &ScrollingMenu::SetupItemUnlocks;
    } else if (myMenuType == "TraitUnlocks") {
        setup = &ScrollingMenu::SetupTraitUnlocks;
    } else if (myMenuType == "Challenges") {
        setup = &ScrollingMenu::SetupChallenges;
    } else {
        return;
    }
    // Row and unlock are paired by index, and the shortest of the three lengths ends the loop, so
    // a list that is only partly built is not overrun.
    for (int i = 0; i < numButtons && i < buttonsData.size() && i < listUnlocks.size(); i++) {
        (this->*setup)(buttonsData[i], listUnlocks[i]);
    }
    UpdateActiveCount();
    // The row data has changed by now, so the cells on screen are drawn again last.
    if (scrollerController && scrollerController->myScroller) {
        scrollerController->myScroller->refreshVisibleCells();
    }
}

// Passes a change in one list on to other open lists of the same type. In multiplayer that is just
// the shared menu of gc->playerAgent, and only for "Challenges". Otherwise it is the personal list
// of every other player who has one open.
void ScrollingMenu::UpdateOtherVisibleMenus(std::string myMenuType) {
    const auto showing = [&myMenuType](const ScrollingMenu& menu) {
        return menu.menuType == myMenuType && menu.numButtons > 0;
    };
    if (gc->multiplayerMode) {
        const Ref<MainGUI> gui = gc->playerAgent ? gc->playerAgent->mainGUI : Ref<MainGUI>();
        const Ref<ScrollingMenu> shared = gui ? gui->scrollingMenuScript : Ref<ScrollingMenu>();
        if (shared && gui->openedScrollingMenu && showing(*shared) && myMenuType == "Challenges") {
            shared->redressRows(myMenuType);
        }
        return;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        // This menu's own agent is skipped: the press that caused the change refreshes its own
        // rows in PushedButton.
        if (!player || player == agent || !player->mainGUI || !player->mainGUI->openedScrollingMenuPersonal) {
            continue;
        }
        const Ref<ScrollingMenu> personal = player->mainGUI->scrollingMenuPersonalScript;
        if (personal && showing(*personal)) {
            personal->redressRows(myMenuType);
        }
    }
}

}  // namespace gorvanth
