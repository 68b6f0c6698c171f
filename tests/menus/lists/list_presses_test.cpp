// The lists that the home base, the booth and the items open, pressed as a player presses their rows.
#include "agents/interactions/interaction_helper.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/save_configs.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Holds the steps that the list tests share: opening a list, finding a row by its key and pressing
// it through its button. The shared window belongs to gc's main interface, the personal one there
// is player 1's; which of them a test must look at depends on who opened the list.
class ListPressesTest : public GameTest {
protected:
    static ScrollingMenu& shared() { return *gc->mainGUI->scrollingMenuScript; }
    static ScrollingMenu& personal() { return *gc->mainGUI->scrollingMenuPersonalScript; }

    // Rows are found by their key and not by their label, which depends on language and price. The
    // first match counts, and -1 stands for no such row.
    static int rowOf(const ScrollingMenu& list, std::string_view key) {
        for (int i = 0; i < list.buttonsData.size(); i++) {
            if (list.buttonsData[i]->scrollingButtonType == key) {
                return i;
            }
        }
        return -1;
    }

    /// Player 1 takes up the first pad in place of the keyboard and mouse.
    static void playWithAPad(Ref<Agent> player) {
        gc->sessionDataBig->player1Controller = "Gamepad";
        gc->playerControl->ChangeKeys(1, "Xbox", false);
        // An assertion leaves just this helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE so that
        // a test does not go on with the keyboard still in charge.
        ASSERT_EQ(player->controllerType, "Gamepad");
        // The pad events in the tests below carry this same id, 1.
        engine::Input::post(engine::PadConnectedEvent{.padId = 1});
    }

    /// Brings the row into view and clicks it, as the mouse does.
    void press(ScrollingMenu& list, int row) {
        // Catches the -1 of rowOf before it is used as an index. As in any helper, a failed
        // assertion ends the press but not the test.
        ASSERT_GE(row, 0);
        // Cells exist for rows in view only, so the row is scrolled there first and the list gets
        // two frames to fill the cell.
        list.scrollerController->myScroller->scrollToRow(row, 0.5f);
        runFrames(2);
        const Ref<ListCell> shown = list.scrollerController->myScroller->cellAt(row);
        ASSERT_TRUE(shown) << row;
        const Ref<ButtonHelper> cell = shown.as<ButtonHelper>();
        // The button's handler is called directly below, so this check stands in for what a real
        // click would find out: whether the button takes presses at all. A row whose press the
        // list refuses still has to pass it.
        ASSERT_TRUE(cell->button->interactable) << row;
        cell->button->onSubmit();
        runFrames(2);
    }

    // A key that no row has becomes -1 and fails in the other overload.
    void press(ScrollingMenu& list, std::string_view key) { press(list, rowOf(list, key)); }

    /// Uses the object in reach with the interact key.
    void pressInteract() {
        // Down and up are posted with frames between them, so the game gets to see the key held
        // before it is released.
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        runFrames(3);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        runFrames(3);
    }

    /// Walks up to a new booth and asks it for one of its services.
    void useBooth(Ref<Agent> player, const std::string& service) {
        const Ref<ObjectReal> booth = spawnObject("AugmentationBooth", at(0, 1), "S");
        place(player, at(0, 0.3f));
        // The frames let the player's interaction helper notice the booth; without them the key
        // would find nothing in reach.
        runFrames(10);
        pressInteract();
        ASSERT_EQ(player->interactionHelper->interactionObjectReal, booth);
        // The booth's own button is pressed by name, and the second after it lets the list open
        // and accept presses.
        booth->PressedButton(service, 0);
        runFor(1s);
    }

    /// Opens the shared list as the home base's buttons do, and waits until its rows may be pressed.
    void open(std::string type, Ref<Agent> player) {
        gc->mainGUI->ShowScrollingMenu(std::move(type), {}, player);
        // Tests that press rows rely on this wait. Each call also reopens the shared window, so
        // row numbers from before it may no longer fit.
        runFor(1s);
    }
};

TEST_F(ListPressesTest, TheItemMachineListsBuyableThenLockedThenOwnedItemsAndCountsThePool) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> machine = spawnObject("Unlocker", at(2));
    machine->Interact(player);
    runFor(1s);
    ScrollingMenu& list = shared();
    ASSERT_EQ(list.menuType, "Items");
    ASSERT_EQ(list.buttonsData.size(), gc->sessionDataBig->itemUnlocks.size());
    // Rises from row to row and must not fall. Each entry is ranked 0, 1 or 2, and a rank below
    // the highest seen so far means that the rows are out of order.
    int group = 0;  // buyable, then locked, then owned
    for (int i = 0; i < list.listUnlocks.size(); i++) {
        const Unlock& entry = *list.listUnlocks[i];
        // Ownership is asked first: an owned entry ranks 2 whatever nowAvailable says, and only
        // for the rest does availability decide between 0 and 1.
        const int own = entry.unlocked ? 2 : (entry.nowAvailable ? 0 : 1);
        EXPECT_GE(own, group) << entry.unlockName;
        group = std::max(group, own);
        const ButtonData& row = *list.buttonsData[i];
        EXPECT_EQ(row.scrollingButtonType, entry.unlockName);
        if (own == 1) {
            // A locked row hides its name but keeps its key, which is why the key is compared for
            // all ranks above and the label for these two alone.
            EXPECT_EQ(row.buttonText, "?????");
            EXPECT_TRUE(row.scrollingHighlighted3);
        } else if (own == 0) {
            EXPECT_TRUE(row.scrollingHighlighted2);
            EXPECT_NE(row.buttonText.find(fmt::format(" - ${}", entry.cost)), std::string::npos) << row.buttonText;
        }
    }
    // The last rank reached is 2, so the list did contain owned items and the order check did not
    // pass on a list without them.
    EXPECT_EQ(group, 2);
    int owned = 0;
    for (const Shared<Unlock>& entry : gc->sessionDataBig->itemUnlocks) {
        owned += entry->unlocked ? 1 : 0;
    }
    // Nineteen is the base, and each full three items owned beyond it raise the minimum by one,
    // the division dropping the rest: 19 owned give 19, 24 give 20 and 25 give 21.
    EXPECT_EQ(list.minRewards, 19 + (owned - 19) / 3);
    EXPECT_NE(list.instructionTextB2->text.find(std::to_string(list.activeRewardCount)), std::string::npos);
}

TEST_F(ListPressesTest, AnUnlockOfTenNuggetsIsRefusedWithNineAndBoughtWithTen) {
    const Ref<Agent> player = startInArena("Soldier");
    open("TraitUnlocks", player);
    ScrollingMenu& list = shared();
    int row = -1;
    for (int i = 0; i < list.listUnlocks.size() && row < 0; i++) {
        if (!list.listUnlocks[i]->unlocked && list.listUnlocks[i]->nowAvailable) {
            row = i;
        }
    }
    ASSERT_GE(row, 0);
    const Shared<Unlock> entry = list.listUnlocks[row];
    // The price is set here so that the test does not hang on a real one. The entry is shared with
    // the list, so the list sees the change without being opened again.
    entry->cost = 10;
    gc->sessionDataBig->nuggets = 9;
    // The refused press must leave the row pressable, since the same row is pressed again with one
    // nugget more.
    press(list, row);
    EXPECT_FALSE(entry->unlocked);
    EXPECT_EQ(gc->sessionDataBig->nuggets, 9);
    gc->sessionDataBig->nuggets = 10;
    press(list, row);
    EXPECT_TRUE(entry->unlocked);
    EXPECT_EQ(gc->sessionDataBig->nuggets, 0);
    // Once bought, the label is the bare name, with no price behind it.
    EXPECT_EQ(list.buttonsData[row]->buttonText, gc->nameDB->GetName(entry->unlockName, "StatusEffect"));
}

/// A fresh save owns eleven pool traits, one fewer than the least minimum the rule gives them, and nineteen rewards, as
/// many as theirs: neither pool can shrink yet, and the third line says what it takes for one to come out.
TEST_F(ListPressesTest, AFreshSavesPoolsCannotShrinkAndSayWhenTheyCan) {
    const Ref<Agent> player = startGame({.character = "Hobo", .floor = 0});
    // Expected count, minimum and third line for each list. Traits start at 11 against 12, below
    // their minimum already, and items at 19 against 19, exactly on it. In both cases taking one
    // out would leave too few.
    const struct {
        const char* list;
        int active;
        int minimum;
        const char* line;
    } rows[] = {
        {"TraitUnlocks", 11, 12, "Can take out above: 12"},
        {"Items", 19, 19, "Can take out above: 19"},
    };
    for (const auto& [type, active, minimum, line] : rows) {
        SCOPED_TRACE(type);
        open(type, player);
        ScrollingMenu& list = shared();
        const bool items = list.menuType == "Items";
        // The two pools keep their counts in different fields of the same window, so the pair is
        // picked by the list's type. It is read again after the press to show that nothing moved.
        const auto counts = [&list, items] {
            return std::pair{items ? list.activeRewardCount : list.activeTraitCount,
                             items ? list.minRewards : list.minTraits};
        };
        EXPECT_EQ(counts(), std::pair(active, minimum));
        EXPECT_EQ(list.instructionTextB3->text, line);
        int row = -1;
        for (int i = 0; i < list.listUnlocks.size() && row < 0; i++) {
            // Finds the first owned row; pressing one that is not owned would try to buy it and
            // say nothing about the pool.
            row = list.listUnlocks[i]->unlocked ? i : -1;
        }
        ASSERT_GE(row, 0);
        press(list, row);
        EXPECT_FALSE(list.listUnlocks[row]->notActive) << "the press is refused";
        EXPECT_EQ(counts(), std::pair(active, minimum));
        // The next row of the table opens the same window, so this one is closed and given time to
        // go.
        gc->mainGUI->HideScrollingMenu();
        runFor(0.5s);
    }
}

TEST_F(ListPressesTest, SwitchingOwnedItemsOutOfThePoolStopsAtItsMinimum) {
    const Ref<Agent> player = startInArena("Soldier");
    // Owning all items lifts the pool well above its minimum. It has to happen before the list
    // opens, so that the rows and counts it builds include them.
    for (const Shared<Unlock>& item : gc->sessionDataBig->itemUnlocks) {
        item->unlocked = true;
    }
    open("Items", player);
    ScrollingMenu& list = shared();
    const int before = list.activeRewardCount;
    ASSERT_GT(before, list.minRewards);
    // Goes through all rows on purpose, beyond the point where the minimum is reached. Presses
    // after that are refused, so the count has to end on the minimum exactly.
    for (int i = 0; i < list.listUnlocks.size(); i++) {
        if (list.listUnlocks[i]->unlocked && !list.listUnlocks[i]->notActive) {
            press(list, i);
        }
    }
    EXPECT_EQ(list.activeRewardCount, list.minRewards);
    int switchedOff = 0;
    for (const Shared<ButtonData>& row : list.buttonsData) {
        switchedOff += row->scrollingHighlighted4 ? 1 : 0;
    }
    // Each accepted press marks one row. With 40 active and a minimum of 26, 14 rows would carry
    // the mark.
    EXPECT_EQ(switchedOff, before - list.minRewards);
    // Switching one on again is always allowed.
    for (int i = 0; i < list.listUnlocks.size(); i++) {
        if (list.listUnlocks[i]->notActive) {
            press(list, i);
            break;
        }
    }
    EXPECT_EQ(list.activeRewardCount, list.minRewards + 1);
}

TEST_F(ListPressesTest, ALoadoutIsPaidForChangedForACheaperOneGivenBackAndReRolled) {
    const Ref<Agent> player = startInArena("Soldier");
    SessionDataBig& big = *gc->sessionDataBig;
    open("Loadouts", player);
    ScrollingMenu& list = shared();
    // One row for the re-roll and five for the loadouts on offer, so offered[0] belongs to row 1.
    ASSERT_EQ(list.buttonsData.size(), 6);
    ASSERT_EQ(list.buttonsData[0]->scrollingButtonType, "ReRollLoadouts");
    EXPECT_NE(list.buttonsData[0]->buttonText.find(" - $5"), std::string::npos);
    List<std::string> offered;
    for (int i = 1; i < 6; i++) {
        // The five must differ from each other, and the skeleton key must not be among them.
        const std::string& name = list.buttonsData[i]->scrollingButtonType;
        EXPECT_NE(name, "SkeletonKey");
        EXPECT_FALSE(offered.contains(name));
        offered.add(name);
    }
    // Loadouts are priced by cost2, not by the cost field that the unlock lists use. Fixed prices
    // of 3 and 2 make the sums below exact.
    list.listUnlocks[1]->cost2 = 3;
    list.listUnlocks[2]->cost2 = 2;
    big.nuggets = 5;
    press(list, 1);
    // 5 - 3 = 2. What was paid is also kept in loadoutNuggetsSpent, from which a change of mind is
    // paid back.
    EXPECT_EQ(big.nuggets, 2);
    EXPECT_EQ(big.loadoutNuggetsSpent, 3);
    EXPECT_EQ(big.loadouts1, List<std::string>{offered[0]});
    press(list, 2);
    // Choosing another loadout first returns the 3 and then takes 2: 2 + 3 - 2 = 3. The first row
    // loses its highlight, as one loadout is held at a time.
    EXPECT_EQ(big.nuggets, 3);
    EXPECT_EQ(big.loadoutNuggetsSpent, 2);
    EXPECT_FALSE(list.buttonsData[1]->scrollingHighlighted);
    EXPECT_TRUE(list.buttonsData[2]->scrollingHighlighted);
    press(list, 2);
    // Pressing the chosen row again gives it back: 3 + 2 = 5, with nothing left as spent.
    EXPECT_EQ(big.nuggets, 5);
    EXPECT_EQ(big.loadoutNuggetsSpent, 0);
    EXPECT_TRUE(big.loadouts1.empty());
    // A re-roll with 3 nuggets and 2 spent on a loadout ends at none.
    press(list, 2);
    ASSERT_EQ(big.nuggets, 3);
    // The re-roll costs 5 and the loadout's 2 count towards it: 3 + 2 - 5 = 0. The choice is
    // dropped with it, because its row may not be on offer any longer.
    press(list, 0);
    EXPECT_EQ(big.nuggets, 0);
    EXPECT_TRUE(big.loadouts1.empty());
    EXPECT_EQ(big.loadoutNuggetsSpent, 0);
    // Fewer than five, counting what is spent, cannot re-roll.
    const List<std::string> kept = {list.buttonsData[1]->scrollingButtonType};
    // Nothing is spent at this point, so 4 is the whole sum and one short of the price.
    big.nuggets = 4;
    press(list, 0);
    EXPECT_EQ(big.nuggets, 4);
    // The same first offer shows that the refused press did not draw new loadouts.
    EXPECT_EQ(List<std::string>{list.buttonsData[1]->scrollingButtonType}, kept);
}

/// Pointing at a booth's service names it and tells what it does in the tooltip; pointing at "Done" clears every row.
TEST_F(ListPressesTest, TheBoothsTooltipNamesAServiceAndClearsForDone) {
    // The steps of useBooth are repeated without its last one, because pressing a service would
    // open the list, and here the booth's buttons are to be pointed at.
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> booth = spawnObject("AugmentationBooth", at(0, 1), "S");
    place(player, at(0, 0.3f));
    runFrames(10);
    pressInteract();
    ASSERT_EQ(player->interactionHelper->interactionObjectReal, booth);
    ASSERT_TRUE(booth->buttons.contains("Done"));
    const Ref<InvInterface> screen = player->mainGUI->invInterface;
    // The keyboard player's tooltip is a different node from the one in the world that other
    // controllers get.
    const Ref<Node> tooltip = player->controllerType == "Keyboard" ? screen->tooltip : screen->tooltipWorldSpace;
    List<Ref<Label>> rows;
    for (int index = 0; index < tooltip->childCount(); ++index) {
        // Children without a label are passed over, so an index into rows counts text lines and
        // not child nodes.
        if (const Ref<Label> label = tooltip->childAt(index)->get<Label>()) {
            rows.add(label);
        }
    }
    ASSERT_GE(rows.size(), 3);
    // Planted text shows that the third line is actually emptied. A service fills two lines, and
    // without this a line that had been empty from the start would pass as well.
    rows[2]->text = "left over";
    booth->EnteredButton("RemoveTrait");
    EXPECT_EQ(rows[0]->text, gc->nameDB->GetName("RemoveTrait", "StatusEffect"));
    EXPECT_EQ(rows[1]->text, gc->nameDB->GetName("RemoveTrait", "Description"));
    EXPECT_EQ(rows[2]->text, "");
    rows[2]->text = "left over";
    booth->EnteredButton("Done");
    for (const Ref<Label>& row : rows) {
        EXPECT_EQ(row->text, "");
    }
}

/// Only bad traits of -4 and above can be removed, for 150 a point; the booth takes the money.
TEST_F(ListPressesTest, TheAugmentationBoothRemovesABadTraitForItsPriceAndRefusesWithoutTheMoney) {
    const Ref<Agent> player = startInArena("Soldier");
    // Its price follows as 4 x 150 = 600, so the 599 handed out below is one short.
    player->statusEffects->AddTrait("Diminutive");                 // -4
    player->statusEffects->AddTrait("CannibalizeRestoresHealth");  // -5: only without limits
    give(player, "Money", 599);
    useBooth(player, "RemoveTrait");
    ScrollingMenu& list = personal();
    ASSERT_TRUE(gc->mainGUI->openedScrollingMenuPersonal);
    // Two bad traits are worn but one row is shown: the one worth -5 is beyond the limit.
    ASSERT_EQ(list.buttonsData.size(), 1);
    EXPECT_EQ(list.buttonsData[0]->scrollingButtonType, "Diminutive");
    EXPECT_NE(list.buttonsData[0]->buttonText.find(" | $600"), std::string::npos) << list.buttonsData[0]->buttonText;
    press(list, 0);
    // After the refusal the trait stays and so does the list, which lets the same row be pressed
    // again once the missing coin is there.
    EXPECT_TRUE(player->statusEffects->hasTrait("Diminutive"));
    EXPECT_TRUE(gc->mainGUI->openedScrollingMenuPersonal);
    give(player, "Money", 1);
    press(list, 0);
    EXPECT_FALSE(player->statusEffects->hasTrait("Diminutive"));
    const Shared<InvItem> money = player->inventory->FindItem("Money");
    // The price takes the last coin. Whether the money is then gone from the inventory or left
    // with a count of zero makes no difference here.
    EXPECT_EQ(money ? money->invItemCount : 0, 0);
    EXPECT_FALSE(gc->mainGUI->openedScrollingMenuPersonal);
}

TEST_F(ListPressesTest, TheBoothSwapsATraitForAnotherOfTheSameValue) {
    const Ref<Agent> player = startInArena("Soldier");
    // The swap needs other traits of the same value to choose from, so all of them are unlocked
    // before the booth is asked.
    for (const Shared<Unlock>& trait : gc->sessionDataBig->traitUnlocks) {
        trait->unlocked = true;
    }
    player->statusEffects->AddTrait("GoodTrader");  // worth 3
    give(player, "Money", 1000);
    useBooth(player, "ChangeTraitRandom");
    ScrollingMenu& list = personal();
    const int row = rowOf(list, "GoodTrader");
    ASSERT_GE(row, 0);
    // A trait worth 3 costs 105 to swap, which is 35 a point.
    EXPECT_NE(list.buttonsData[row]->buttonText.find(" | $105"), std::string::npos);
    const int traitsBefore = player->statusEffects->TraitList.size();
    press(list, row);
    EXPECT_FALSE(player->statusEffects->hasTrait("GoodTrader"));
    // One goes and one comes, so the number stays the same. The new trait is expected at the end
    // of the list, which is where the next line looks for it.
    EXPECT_EQ(player->statusEffects->TraitList.size(), traitsBefore);
    const Shared<Trait> swapped = player->statusEffects->TraitList.last();
    // The replacement is drawn at random, so its value is compared and not its name.
    EXPECT_EQ(gc->unlocks->GetUnlock(swapped->traitName, "Trait")->cost3, 3) << swapped->traitName;
    EXPECT_EQ(player->inventory->FindItem("Money")->invItemCount, 1000 - 105);
}

/// An upgraded trait is swapped for any upgraded trait the character lacks, whatever its worth, at the price of its
/// own.
TEST_F(ListPressesTest, TheBoothSwapsAnUpgradedTraitForAnotherUpgrade) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("MoreKnockingThroughWalls2");  // an upgrade worth 3
    give(player, "Money", 1000);
    useBooth(player, "ChangeTraitRandom");
    ScrollingMenu& list = personal();
    const int row = rowOf(list, "MoreKnockingThroughWalls2");
    ASSERT_GE(row, 0);
    EXPECT_NE(list.buttonsData[row]->buttonText.find(" | $105"), std::string::npos)
        << list.buttonsData[row]->buttonText;
    // The names are copied before the press, because the trait gained is random and is found below
    // as the one name that was not there earlier.
    List<std::string> before;
    for (const Shared<Trait>& trait : player->statusEffects->TraitList) {
        before.add(trait->traitName);
    }
    press(list, row);
    EXPECT_FALSE(player->statusEffects->hasTrait("MoreKnockingThroughWalls2"));
    std::string gained;
    for (const Shared<Trait>& trait : player->statusEffects->TraitList) {
        if (!before.contains(trait->traitName)) {
            gained = trait->traitName;
        }
    }
    ASSERT_FALSE(gained.empty());
    const Shared<Unlock> entry = gc->unlocks->GetUnlock(gained, "Trait");
    ASSERT_TRUE(entry) << gained;
    EXPECT_TRUE(entry->isUpgrade) << gained;
    // An upgrade tied to a special ability may be handed out only to a character that has the
    // ability. The empty case is asked first, so that the first element is not read from an empty
    // list.
    EXPECT_TRUE(entry->specialAbilities.empty() || player->statusEffects->hasSpecialAbility(entry->specialAbilities[0]))
        << gained;
    EXPECT_EQ(player->inventory->FindItem("Money")->invItemCount, 1000 - 105);
}

TEST_F(ListPressesTest, TheChallengeSetterListsClearAllFirstAndAChallengeTurnsOffWhatItCancels) {
    const Ref<Agent> player = startInArena("Soldier");
    spawnObject("ChallengeSetter", at(0, 1), "S");
    place(player, at(0, 0.3f));
    runFrames(10);
    pressInteract();
    runFor(1s);
    ScrollingMenu& list = shared();
    ASSERT_EQ(list.menuType, "Challenges");
    EXPECT_EQ(list.buttonsData[0]->scrollingButtonType, "ClearAll");
    // One row more than there are challenges, for "ClearAll" at the top. This also shifts the
    // entries by one, so row 1 is the first real challenge.
    EXPECT_EQ(list.buttonsData.size(), gc->sessionDataBig->challengeUnlocks.size() + 1);
    EXPECT_TRUE(list.listUnlocks[1]->unlocked) << "owned challenges come first";
    EXPECT_TRUE(gc->unlocks->GetUnlock("NewCharacterEveryLevel", "Challenge")->unlocked);
    press(list, "FullHealth");
    EXPECT_TRUE(gc->challenges->contains("FullHealth"));
    // The two exclude each other. Choosing the second has to take the first out of both challenge
    // lists of the game controller and remove the highlight from its row, without a press on that
    // row.
    press(list, "HalfHealth");
    EXPECT_FALSE(gc->challenges->contains("FullHealth"));
    EXPECT_FALSE(gc->originalChallenges->contains("FullHealth"));
    EXPECT_EQ(*gc->challenges, List<std::string>{"HalfHealth"});
    EXPECT_FALSE(list.buttonsData[rowOf(list, "FullHealth")]->scrollingHighlighted);
    EXPECT_TRUE(list.buttonsData[rowOf(list, "HalfHealth")]->scrollingHighlighted);
    // The description is followed directly by the colour tag, and the space stands inside the tag
    // before "(On)".
    EXPECT_NE(list.DetailsText().find(gc->nameDB->GetName("D_HalfHealth", "Unlock") + "<color=#00ffff> (On)"),
              std::string::npos)
        << "the state stands a space apart from the description: " << list.DetailsText();
    EXPECT_EQ(gc->sessionDataBig->challenges, gc->challenges);
    // A name that no row shows stays through "ClearAll".
    gc->challenges->add("Unlisted");
    // Clearing works through the rows shown and does not empty the list as a whole, so the name
    // added by hand is what remains.
    press(list, "ClearAll");
    EXPECT_EQ(*gc->challenges, List<std::string>{"Unlisted"});
    EXPECT_FALSE(list.buttonsData[rowOf(list, "HalfHealth")]->scrollingHighlighted);
    // The blocked challenges only say so.
    press(list, "RandomMutators");
    // The press is taken by the row, but it adds nothing to the challenges and just changes the
    // details text.
    EXPECT_FALSE(gc->challenges->contains("RandomMutators"));
    EXPECT_EQ(list.DetailsText(), "<color=red>" + gc->nameDB->GetName("MutatorBlocked", "Interface") + "</color>")
        << "the desktop says so in its own words";
}

TEST_F(ListPressesTest, OnThePhoneABlockedChallengeSaysSoInTheLeadersWords) {
    // The leader's own words are Chinese; a phone in any other language says the same in its own.
    const struct {
        bool chinese;
        const char* words;
    } phones[] = {{true, "<color=red>选这个可就犯规了！\n不许开启！\n\n    —— R联盟领袖</color>"},
                  {false, "<color=red>That one would be cheating. It stays off.</color>"}};
    // Each row is a start of the program of its own: the edition is a start option, and a Chinese start leaves the
    // player's language to the start after it.
    for (const auto& phone : phones) {
        // Objects from the row before belong to the program that ended, so the player, the list
        // and the cell are all fetched again after this.
        restartProgram();
        const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone, .chinese = phone.chinese});
        open("Challenges", player);
        ScrollingMenu& list = shared();
        // A tap on the phone only selects the row; the press itself comes from the list's own button.
        const int row = rowOf(list, "NewCharacterEveryLevel");
        // PushedButton is handed the row's cell, and cellAt has one to give only when the row is
        // in view.
        list.scrollerController->myScroller->scrollToRow(row, 0.5f);
        runFrames(2);
        list.PushedButton(list.scrollerController->myScroller->cellAt(row).as<ButtonHelper>());
        EXPECT_FALSE(gc->challenges->contains("NewCharacterEveryLevel"));
        EXPECT_EQ(list.DetailsText(), phone.words) << (phone.chinese ? "Chinese" : "English");
    }
}

TEST_F(ListPressesTest, AFloorRowSetsTheStartingLevelByTheQuickGame) {
    // The level that the third floor stands for. It fits two levels to a floor in the quick game
    // and three otherwise: 1 + 2 x 2 = 5 and 1 + 2 x 3 = 7.
    const struct {
        bool quick;
        int level;
    } rows[] = {{true, 5}, {false, 7}};
    for (const auto& row : rows) {
        const Ref<Agent> player =
            startInArena("Soldier", {.mutators = row.quick ? List<std::string>{"QuickGame"} : List<std::string>{}});
        ASSERT_EQ(gc->challenges->contains("QuickGame"), row.quick);
        for (const Shared<Unlock>& floor : gc->sessionDataBig->floorUnlocks) {
            // All floors but the fourth are open, which gives one locked row to press and leaves
            // the third free to choose.
            floor->unlocked = floor->unlockName != "Floor4";
        }
        open("Floors", player);
        ScrollingMenu& list = shared();
        ASSERT_EQ(list.buttonsData.size(), Unlock::floorCount);
        EXPECT_TRUE(list.buttonsData[rowOf(list, "Floor4")]->scrollingHighlighted3);
        // No floor sets -1, so anything that the locked row wrote would show up.
        gc->sessionDataBig->elevatorLevel = -1;
        press(list, "Floor4");
        EXPECT_EQ(gc->sessionDataBig->elevatorLevel, -1) << "a locked floor ignores the press";
        EXPECT_TRUE(gc->mainGUI->openedScrollingMenu);
        const int row3 = rowOf(list, "Floor3");
        // Pressed without the helper, which would run frames afterwards. The level must be set and
        // the list closed by the press itself.
        list.scrollerController->myScroller->cellAt(row3).as<ButtonHelper>()->button->onSubmit();
        EXPECT_EQ(gc->sessionDataBig->elevatorLevel, row.level);
        EXPECT_FALSE(gc->mainGUI->openedScrollingMenu);
    }
}

TEST_F(ListPressesTest, TheItemTeleporterNamesItsListGivesFreeItemsAndABombMakerBringsItsTriggerOnce) {
    const Ref<Agent> player = startInArena("Soldier");
    const Shared<InvItem> teleporter = give(player, "ItemTeleporter");
    // Left behind on purpose: the list has to write its own title over whatever the window showed
    // last.
    shared().titleText->text = "Stale title";
    ItemFunctions::UseItem(teleporter, player);
    runFor(1s);
    ScrollingMenu& list = shared();
    ASSERT_EQ(list.menuType, "FreeItems");
    EXPECT_EQ(list.titleText->text, gc->nameDB->GetName("ItemTeleporter", "Item"));
    press(list, "BombMaker");
    EXPECT_TRUE(player->inventory->HasItem("BombMaker"));
    // The bomb maker comes with a trigger that was not in the list's row.
    EXPECT_EQ(player->inventory->FindItem("BombTrigger")->invItemCount, 1);
    EXPECT_TRUE(gc->mainGUI->openedScrollingMenu) << "the list stays open for more";
    press(list, "BombMaker");
    // Taking a second bomb maker does not add another trigger, so the count stays at one.
    EXPECT_EQ(player->inventory->FindItem("BombTrigger")->invItemCount, 1);
}

TEST_F(ListPressesTest, AConfigurationIsSavedUnderACutNameAndDeletedInTwoPresses) {
    const Ref<Agent> player = startInArena("Soldier");
    open("TraitConfigs", player);
    ScrollingMenu& list = shared();
    // The extra row is "Empty" in front of the saved ones; with nothing saved it is the whole
    // list.
    ASSERT_EQ(list.buttonsData.size(), gc->saveConfigs->dataList.size() + 1);
    EXPECT_EQ(list.buttonsData[0]->scrollingButtonType, "Empty");
    list.configInputField->setText("   ");
    list.PressedSaveConfigButton(false);
    EXPECT_EQ(gc->saveConfigs->dataList.size(), 0) << "a blank name saves nothing";
    // The name is cut where the slash begins, so "Mine/../x" is stored as "Mine" and no path gets
    // into it.
    list.configInputField->setText("Mine/../x");
    list.PressedSaveConfigButton(false);
    runFor(1s);
    ScrollingMenu& reopened = shared();
    // Saving opened the list anew and one second has passed since. If the counting from the first
    // opening still ran beside the new one, the time would come out near 2.
    EXPECT_NEAR(reopened.timeOnMenu, 1, 0.05f) << "the list opened again counts its time once";
    const int row = rowOf(reopened, "Mine");
    ASSERT_GE(row, 0);
    // With the keyboard a press picks the row; the first delete only asks.
    press(reopened, row);
    EXPECT_EQ(reopened.configInputField->text(), "Mine");
    // The first press must leave the row in place; it is the separate confirming call that removes
    // the configuration.
    reopened.PressedDeleteConfigButton();
    EXPECT_EQ(rowOf(shared(), "Mine"), row);
    reopened.PressedReallyDeleteConfigButton();
    runFor(1s);
    EXPECT_EQ(rowOf(shared(), "Mine"), -1);
}

TEST_F(ListPressesTest, TheConfigurationButtonsReadInTheEditionsLanguage) {
    const Ref<Agent> player = startInArena("Soldier", {.chinese = true});
    open("TraitConfigs", player);
    for (const char* name : {"LoadConfigButton", "SaveConfigButton", "DeleteConfigButton"}) {
        const Ref<Node> button = shared().configButtons->find(name);
        ASSERT_TRUE(button && button->activeInHierarchy()) << name;
        // The label is compared with the name table, so a change of wording there does not break
        // the loop. The literal after the loop then makes sure that the table really answered in
        // Chinese.
        EXPECT_EQ(button->find("Text")->get<Label>()->text, gc->nameDB->GetName(name, "Interface")) << name;
    }
    EXPECT_EQ(shared().configButtons->find("SaveConfigButton")->find("Text")->get<Label>()->text, "保存");
}

/// The keyboard types a configuration's name as soon as the list opens, and again once a save opened it anew; Escape
/// still closes the list.
TEST_F(ListPressesTest, AConfigurationListTakesTheTypedNameAtOnceAndEscapeClosesIt) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_EQ(player->controllerType, "Keyboard");
    open("TraitConfigs", player);
    // The text is posted without a click on the field, so it arrives there only if opening the
    // list gave the field the focus.
    engine::Input::post(engine::TextEvent{.text = "Mine"});
    runFrames(2);
    EXPECT_EQ(shared().configInputField->text(), "Mine");
    shared().PressedSaveConfigButton(false);
    runFor(1s);
    ASSERT_GE(rowOf(shared(), "Mine"), 0);
    engine::Input::post(engine::TextEvent{.text = "Yours"});
    runFrames(2);
    // The exact match also shows that the field is empty after the save: leftover text would give
    // "MineYours".
    EXPECT_EQ(shared().configInputField->text(), "Yours");
    // The name field still has the focus at this point, and the key must get past it to the list.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
    runFrames(2);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
    runFor(0.5s);
    EXPECT_FALSE(gc->mainGUI->openedScrollingMenu);
}

/// The name field and the buttons of a configuration list cover neither the list, nor the line that says what the
/// list is for, nor a pad's hints.
TEST_F(ListPressesTest, TheConfigurationButtonsStandClearOfTheListAndItsInstructions) {
    const Ref<Agent> player = startInArena("Soldier");
    for (const char* controller : {"Keyboard", "Gamepad"}) {
        // Both type fields are set directly, which is enough to switch the hints that the list
        // shows; no pad is connected and none is used.
        player->controllerType = controller;
        player->controllerTypeSpecific = controller;
        open("TraitConfigs", player);
        ScrollingMenu& list = shared();
        ASSERT_EQ(list.instructionTextMain->text, gc->nameDB->GetName("TraitConfigsInstr", "Interface"));
        List<Rect> covered = {list.scrollViewNew->node()->get<RectNode>()->screenRect()};
        for (const Ref<Label>& label :
             {list.instructionTextMain, list.instructionText1, list.instructionText2, list.instructionText3}) {
            // Empty or hidden labels are left out. Their rectangles still exist, and overlapping
            // them would be no fault that a player could see.
            if (!label->text.empty() && label->node()->activeInHierarchy()) {
                covered.add(label->node()->get<RectNode>()->screenRect());
            }
        }
        for (const Ref<Image>& picture :
             {list.instructionTextImage2, list.instructionTextImage3, list.instructionTextImage4}) {
            if (picture->node()->activeInHierarchy()) {
                covered.add(picture->node()->get<RectNode>()->screenRect());
            }
        }
        const Rect window = list.node()->get<RectNode>()->screenRect();
        int shown = 0;
        for (int i = 0; i < list.configButtons->childCount(); i++) {
            const Ref<Node> part = list.configButtons->childAt(i);
            if (!part->activeInHierarchy()) {
                continue;
            }
            shown++;
            const Rect place = part->get<RectNode>()->screenRect();
            // Each part must lie wholly inside the window, edges included, or it could be cut off
            // or drawn beside it.
            EXPECT_TRUE(place.x >= window.x && place.y >= window.y && place.max().x <= window.max().x &&
                        place.max().y <= window.max().y)
                << controller << " " << part->name;
            for (const Rect& other : covered) {
                EXPECT_FALSE(place.overlaps(other)) << controller << " " << part->name;
            }
        }
        // Makes sure that the checks ran for four visible parts; with all of them hidden the loop
        // would pass without comparing anything.
        EXPECT_EQ(shown, 4) << controller;
        gc->mainGUI->HideScrollingMenu();
        runFor(0.5s);
    }
}

// A save opens the list again, and there a pad's delete key still asks first and deletes at the second press.
TEST_F(ListPressesTest, APadSavesANamedConfigurationAndInTheListOpenedAgainDeletesItInTwoPresses) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_NO_FATAL_FAILURE(playWithAPad(player));
    open("RewardConfigs", player);
    shared().configInputField->setText("Mine");
    // On a pad, Y saves under the name in the field. The value 1 presses the control and 0 lets it
    // go.
    engine::Input::post(engine::PadControlEvent{.padId = 1, .control = engine::PadControl::Y, .value = 1});
    runFrames(2);
    engine::Input::post(engine::PadControlEvent{.padId = 1, .control = engine::PadControl::Y, .value = 0});
    runFrames(2);
    EXPECT_EQ(gc->saveConfigs->dataList.size(), 1);
    EXPECT_GE(rowOf(shared(), "Mine"), 0);
    EXPECT_TRUE(gc->mainGUI->openedScrollingMenu);

    // In the list opened again, the delete key first asks and then deletes.
    runFor(1s);
    // The name is entered again because it says which configuration the delete key is meant for.
    shared().configInputField->setText("Mine");
    const auto tapX = [this] {
        engine::Input::post(engine::PadControlEvent{.padId = 1, .control = engine::PadControl::X, .value = 1});
        runFrames(2);
        engine::Input::post(engine::PadControlEvent{.padId = 1, .control = engine::PadControl::X, .value = 0});
        runFrames(2);
    };
    tapX();
    EXPECT_EQ(gc->saveConfigs->dataList.size(), 1) << "one press only asks";
    EXPECT_TRUE(shared().configButtons->find("ReallyDeleteConfigButton")->activeSelf());
    // The same key now confirms. The first press has shown the confirming button, and that state
    // is what gives the second press its other meaning.
    tapX();
    runFrames(2);
    EXPECT_EQ(gc->saveConfigs->dataList.size(), 0);
}

TEST_F(ListPressesTest, TheDetailsOfALockedItemNameItsMissingPrerequisites) {
    const Ref<Agent> player = startInArena("Soldier");
    open("Items", player);
    ScrollingMenu& list = shared();
    const int row = rowOf(list, "Revolver");  // needs the machine gun
    ASSERT_GE(row, 0);
    // The rest depends on the prerequisite still being locked, so a save that already owned it
    // must stop the test here.
    ASSERT_FALSE(gc->unlocks->IsUnlocked("MachineGun", "Item"));
    list.scrollerController->myScroller->scrollToRow(row, 0.5f);
    runFrames(2);
    const Ref<ButtonHelper> cell = list.scrollerController->myScroller->cellAt(row).as<ButtonHelper>();
    // Does what the pointer does on entering a cell, which both shows the details and moves the
    // selection to that row.
    cell->EnteredSlot();
    // The item's own name stays hidden in the title, while the text beneath names what is needed
    // to open it.
    EXPECT_EQ(list.detailsTitle->text, "?????");
    EXPECT_NE(list.DetailsText().find(gc->nameDB->GetName("MachineGun", "Item")), std::string::npos);
    EXPECT_EQ(list.curSelectedButtonNum, row);
    gc->unlocks->DoUnlock("MachineGun", "Item");
    open("Items", player);
    // The row is searched again because buyable items are listed before locked ones, so the
    // revolver may have moved now that its prerequisite is met.
    const int available = rowOf(shared(), "Revolver");
    EXPECT_TRUE(gc->unlocks->GetUnlock("Revolver", "Item")->nowAvailable);
    EXPECT_TRUE(shared().buttonsData[available]->scrollingHighlighted2);
}

/// A pad's hint under the list shows the triggers beside paging: they jump ten rows, stop at the ends and bring the
/// row they reach into view with its details, without firing the gun in hand; the shoulders leave the list where it
/// is, and B closes it.
TEST_F(ListPressesTest, APadsTriggersPageTheListAsItsHintShowsAndItsBackButtonClosesIt) {
    using engine::PadControl;
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_NO_FATAL_FAILURE(playWithAPad(player));
    player->controllerTypeSpecific = "Gamepad";
    give(player, "MachineGun", 50);
    // The gun has to be in hand, as the triggers might otherwise leave the ammunition alone for
    // want of a weapon.
    player->inventory->EquipWeapon(player->inventory->FindItem("MachineGun"));
    open("Items", player);
    ScrollingMenu& list = shared();
    EXPECT_EQ(list.instructionText3->text, gc->nameDB->GetName("ScrollingInstr5", "Interface"));
    // The line above compares with the name table; this one fixes the English word itself.
    EXPECT_EQ(list.instructionText3->text, "Page");
    EXPECT_EQ(list.instructionTextImage3->sprite, gc->playerControl->buttonRT);
    EXPECT_EQ(list.instructionTextImage4->sprite, gc->playerControl->buttonLT);
    EXPECT_TRUE(list.instructionTextImage3->node()->activeInHierarchy());
    EXPECT_TRUE(list.instructionTextImage4->node()->activeInHierarchy());

    const int rows = list.buttonsData.size();
    // Enough rows that the jumps to 10 and 20 are full ones and not cut short by the end of the
    // list.
    ASSERT_GT(rows, 25);
    // Each entry gives a control and the row selected after it, carried on from the one before:
    // 10, 20, held at 20 by the shoulder, back to 10, held again, then 0, and still 0 when the
    // trigger is pressed at the top.
    const struct {
        PadControl key;
        int row;
    } jumps[] = {
        {PadControl::RightTrigger, 10}, {PadControl::RightTrigger, 20}, {PadControl::RightShoulder, 20},
        {PadControl::LeftTrigger, 10},  {PadControl::LeftShoulder, 10}, {PadControl::LeftTrigger, 0},
        {PadControl::LeftTrigger, 0},
    };
    for (const auto& [key, row] : jumps) {
        tapPad(1, key);
        runFrames(3);
        EXPECT_EQ(list.curSelectedButtonNum, row);
        // The selection is kept in the list and in the player's main interface. Both have to
        // follow a jump, or the next submit would act on a different row from the one shown.
        EXPECT_EQ(player->mainGUI->curSelectedChild, row);
        const Ref<ListCell> cell = list.scrollerController->myScroller->cellAt(row);
        ASSERT_TRUE(cell) << row << " is in view";
        EXPECT_EQ(player->mainGUI->curSelected, cell->node()->getInChildren<Selectable>()) << row;
    }
    // One press more than the full tens, which reaches the end from the top for any length: 47
    // rows take five presses, by way of 10, 20, 30 and 40 to row 46.
    for (int jump = 0; jump <= rows / 10; jump++) {
        tapPad(1, PadControl::RightTrigger);
        runFrames(3);
    }
    EXPECT_EQ(list.curSelectedButtonNum, rows - 1) << "the last row is as far as a jump goes";
    EXPECT_TRUE(list.scrollerController->myScroller->cellAt(rows - 1));
    EXPECT_EQ(player->inventory->FindItem("MachineGun")->invItemCount, 50) << "paging fires nothing";

    tapPad(1, PadControl::B);
    runFor(0.5s);
    EXPECT_FALSE(gc->mainGUI->openedScrollingMenu);
}

TEST_F(ListPressesTest, APadMovesDownTheListAndItsSubmitBuysTheSelectedUnlock) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_NO_FATAL_FAILURE(playWithAPad(player));
    gc->sessionDataBig->nuggets = 50;
    open("Items", player);
    ScrollingMenu& list = shared();
    // The selection starts on row 0, so one step down reaches row 1. That row must still be for
    // sale, or the submit below would switch it out of the pool and not buy it.
    ASSERT_FALSE(list.listUnlocks[1]->unlocked);
    tapPad(1, engine::PadControl::DPadDown);
    EXPECT_EQ(list.curSelectedButtonNum, 1);
    EXPECT_EQ(list.detailsTitle->text, gc->nameDB->GetName(list.listUnlocks[1]->unlockName, "Item"));
    const int cost = list.listUnlocks[1]->cost;
    tapPad(1, engine::PadControl::A);
    EXPECT_TRUE(list.listUnlocks[1]->unlocked);
    EXPECT_EQ(gc->sessionDataBig->nuggets, 50 - cost);
}

TEST_F(ListPressesTest, AVotedRewardIsHandedOutASecondAfterThePressAndTheListCloses) {
    const Ref<Agent> player = startInArena("Soldier");
    const Shared<Quest> mission = makeShared<Quest>();
    // The reward is started as a routine on the quests object and runs on over the following
    // frames, so the three seconds below belong to it.
    gc->quests->start(gc->quests->GetTwitchReward(player, mission), "GetTwitchReward");
    runFor(3s);
    ScrollingMenu& list = shared();
    ASSERT_EQ(list.menuType, "Rewards");
    ASSERT_GT(list.buttonsData.size(), 0);
    EXPECT_EQ(list.smallRewardList.size(), list.buttonsData.size());
    // Kept in a variable of its own, because the list's rows may be gone by the time the item is
    // looked for in the inventory.
    const Shared<InvItem> reward = list.buttonsData[0]->scrollingButtonItem;
    EXPECT_EQ(list.buttonsData[0]->buttonText, reward->invItemRealName);
    press(list, 0);
    // Further presses are blocked at once, before the item is handed over, so a second reward
    // cannot be picked during the delay.
    EXPECT_FALSE(list.canPressButtons);
    EXPECT_FALSE(player->inventory->HasItem(reward->invItemName));
    // Just over the second that the handover takes.
    runFor(1.2s);
    EXPECT_TRUE(player->inventory->HasItem(reward->invItemName));
    EXPECT_FALSE(gc->mainGUI->openedScrollingMenu);
}

TEST_F(ListPressesTest, TheBoothUpgradesATraitForItsUpgradesValue) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("GoodTrader");  // its upgrade is worth 5
    give(player, "Money", 400);
    useBooth(player, "UpgradeTrait");
    ScrollingMenu& list = personal();
    const int row = rowOf(list, "GoodTrader");
    ASSERT_GE(row, 0);
    // The price follows the upgrade's value of 5 and not the trait's own 3: 375 is 75 a point, and
    // 400 - 375 leaves the 25 checked at the end.
    EXPECT_NE(list.buttonsData[row]->buttonText.find(" | $375"), std::string::npos)
        << list.buttonsData[row]->buttonText;
    press(list, row);
    EXPECT_TRUE(player->statusEffects->hasTrait("GoodTrader2"));
    EXPECT_FALSE(player->statusEffects->hasTrait("GoodTrader"));
    EXPECT_EQ(player->inventory->FindItem("Money")->invItemCount, 25);
}

TEST_F(ListPressesTest, InCoOpAnItemSwitchedOffInOnePlayersListShowsInTheOthers) {
    const Ref<Agent> one = startInArena("Soldier", {.players = 2});
    const Ref<Agent> two = gc->playerAgent2;
    ASSERT_TRUE(two);
    // With all items owned, a press on row 0 switches it out of the pool; on an item not yet owned
    // it would be an attempt to buy.
    for (const Shared<Unlock>& item : gc->sessionDataBig->itemUnlocks) {
        item->unlocked = true;
    }
    one->mainGUI->ShowScrollingMenuPersonal("Items", {});
    two->mainGUI->ShowScrollingMenuPersonal("Items", {});
    runFor(1s);
    ScrollingMenu& mine = *one->mainGUI->scrollingMenuPersonalScript;
    ScrollingMenu& theirs = *two->mainGUI->scrollingMenuPersonalScript;
    ASSERT_EQ(theirs.menuType, "Items");
    const std::string item = mine.listUnlocks[0]->unlockName;
    // The item is found by name in the second list, so the test does not depend on both lists
    // having the same order.
    ASSERT_FALSE(theirs.buttonsData[rowOf(theirs, item)]->scrollingHighlighted4);
    press(mine, 0);
    EXPECT_TRUE(mine.listUnlocks[0]->notActive);
    // The second window was built before the press and is not reopened here. Its row and its count
    // have to be brought up to date by the press in the first one.
    EXPECT_TRUE(theirs.buttonsData[rowOf(theirs, item)]->scrollingHighlighted4);
    EXPECT_EQ(theirs.activeRewardCount, mine.activeRewardCount);
}

TEST_F(ListPressesTest, ACharactersDetailsListItsStatsTraitsAndStartingItems) {
    const Ref<Agent> player = startInArena("Soldier");
    open("Items", player);
    ScrollingMenu& list = shared();
    // The character's data are taken from gc's dummy agent, which is turned into that character
    // for the purpose. The loops below compare the text with what this agent then carries.
    list.ShowAgentStats("Soldier");
    const std::string text = list.DetailsText();
    for (const char* stat : {"Endurance", "Strength", "Accuracy", "Speed"}) {
        EXPECT_NE(text.find(gc->nameDB->GetName(stat, "Interface") + ": "), std::string::npos) << stat;
    }
    // Some stat line must end with its value out of four.
    EXPECT_NE(text.find("/4\n"), std::string::npos);
    const Ref<Agent> dummy = gc->dummyAgent;
    EXPECT_EQ(dummy->agentName(), "Soldier");
    for (const Shared<Trait>& trait : dummy->statusEffects->TraitList) {
        EXPECT_NE(text.find(gc->nameDB->GetName(trait->traitName, "StatusEffect")), std::string::npos);
    }
    int items = 0;
    for (const Shared<InvItem>& item : dummy->inventory->InvItemList) {
        // The inventory list can hold empty slots, either null or without a name, and these have
        // no line in the text.
        if (item && !item->invItemName.empty()) {
            EXPECT_NE(text.find(item->invItemRealName), std::string::npos) << item->invItemName;
            items++;
        }
    }
    // Without at least one item the loop above would have compared nothing.
    EXPECT_GT(items, 0);
}

TEST_F(ListPressesTest, ADisasterPickedFromTheListIsTheNextFloorsAndTheFloorEnds) {
    const Ref<Agent> player = startInArena("Soldier");
    open("LevelFeelings", player);
    ScrollingMenu& list = shared();
    ASSERT_GT(list.buttonsData.size(), 0);
    EXPECT_EQ(list.smallLevelFeelingList.size(), list.buttonsData.size());
    // Copied before the press, since the floor ends afterwards and the rows with it.
    const std::string feeling = list.buttonsData[0]->scrollingButtonLevelFeeling;
    EXPECT_EQ(list.buttonsData[0]->buttonText, gc->nameDB->GetName("LevelFeeling" + feeling + "_Name", "Interface"));
    const int floor = gc->sessionDataBig->curLevel;
    press(list, 0);
    // The choice is stored for the coming floor at the moment of the press, while the change of
    // floor follows some time later.
    EXPECT_EQ(gc->sessionData->nextLevelFeeling, feeling);
    EXPECT_FALSE(list.canPressButtons);
    EXPECT_TRUE(runUntil([&] { return gc->sessionDataBig->curLevel == floor + 1; }, 5s));
}

/// The shared window keeps its list view between lists: one left scrolled to its end must not make the next, shorter
/// list ask for rows that it does not have.
TEST_F(ListPressesTest, AListLeftScrolledToItsEndOpensAShorterListWhole) {
    const Ref<Agent> player = startGame({.character = "Hobo", .floor = 0});
    open("TraitUnlocks", player);
    ScrollingMenu& list = shared();
    ASSERT_GT(list.buttonsData.size(), 12);
    const Ref<RecyclingList> view = list.scrollerController->myScroller;
    view->scrollToRow(list.buttonsData.size() - 1, 1.0f);
    runFrames(3);
    // The position has to lie beyond the whole of the next list, which has six rows. A view that
    // kept it would start at a row that does not exist there.
    ASSERT_GT(view->firstVisibleRow(), 6);
    gc->mainGUI->HideScrollingMenu();
    runFor(0.5s);
    open("Loadouts", player);
    EXPECT_TRUE(gc->mainGUI->openedScrollingMenu);
    ASSERT_EQ(list.buttonsData.size(), 6);
    EXPECT_EQ(view->firstVisibleRow(), 0);
    for (int row = 0; row < 6; row++) {
        const Ref<ListCell> cell = view->cellAt(row);
        ASSERT_TRUE(cell) << row;
        // A cell may be reused from the longer list, so its own key is compared with the data of
        // the row that it now stands for.
        EXPECT_EQ(cell.as<ButtonHelper>()->scrollingButtonType, list.buttonsData[row]->scrollingButtonType);
    }
    expectGuards(0);
}

/// An owned entry is named on its row whatever its prerequisites, which for a character's own trait is the character.
TEST_F(ListPressesTest, EveryOwnedUnlockShowsItsNameOnItsRowAndInTheDetails) {
    const Ref<Agent> player = startGame({.character = "Hobo", .floor = 0});
    const struct {
        const char* list;
        const char* table;
    } lists[] = {{"TraitUnlocks", "StatusEffect"}, {"Items", "Item"}};
    for (const auto& [type, table] : lists) {
        open(type, player);
        ScrollingMenu& list = shared();
        for (int i = 0; i < list.buttonsData.size(); i++) {
            const ButtonData& row = *list.buttonsData[i];
            // Rows that stand for no unlock have a null entry here and are passed over.
            if (row.scrollingButtonUnlock && row.scrollingButtonUnlock->unlocked) {
                EXPECT_EQ(row.buttonText, gc->nameDB->GetName(row.scrollingButtonType, table)) << type;
                EXPECT_FALSE(row.scrollingHighlighted3) << row.scrollingButtonType;
            }
        }
        gc->mainGUI->HideScrollingMenu();
        runFor(0.5s);
    }
    open("TraitUnlocks", shared().agent);
    ScrollingMenu& list = shared();
    const int row = rowOf(list, "OwnersNotHostile");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(list.listUnlocks[row]->unlocked);
    list.scrollerController->myScroller->scrollToRow(row, 0.5f);
    runFrames(2);
    // The details are asked for directly, with the cell as argument, so the row must have been
    // scrolled into view first.
    list.ShowDetails(list.scrollerController->myScroller->cellAt(row).as<ButtonHelper>());
    EXPECT_EQ(list.detailsTitle->text, gc->nameDB->GetName("OwnersNotHostile", "StatusEffect"));
    // Position 0 means that the text begins with the description, with no line about missing
    // prerequisites before it.
    EXPECT_EQ(list.DetailsText().find(gc->nameDB->GetName("OwnersNotHostile", "Description")), 0) << list.DetailsText();
}

/// In co-op each player's own loadout list is titled in that player's colour with the player's name.
TEST_F(ListPressesTest, InCoOpEachPlayersLoadoutListNamesThePlayer) {
    startGame({.character = "Hobo", .floor = 0, .players = 2});
    const std::pair<int, std::string_view> players[] = {{1, "<color=#00ffff>"}, {2, "<color=#00ff00>"}};
    for (const auto& [number, colour] : players) {
        MainGUI& gui = *gc->mainGUIOf(number);
        gui.ShowScrollingMenuPersonal("Loadouts", {});
        runFor(1s);
        // For player 2 the title is the green tag, the list's translated name, " (Player 2)" and
        // the closing tag.
        EXPECT_EQ(
            gui.scrollingMenuPersonalScript->titleText->text,
            fmt::format("{}{} (Player {})</color>", colour, gc->nameDB->GetName("Loadouts", "Interface"), number));
        // Each player has a personal list of their own, and the first is closed before the second
        // player's is opened.
        gui.HideScrollingMenuPersonal();
        runFor(0.5s);
    }
}

/// The residents of the home base open the shops and the challenges.
TEST_F(ListPressesTest, TheHomeBaseResidentsOpenTheirLists) {
    // Who is asked, the button pressed on them, and the type of the list that must open. The last
    // two differ for the doctor and the thief, so the button's key cannot be used as the list's
    // type.
    const struct {
        const char* resident;
        const char* key;
        const char* list;
    } rows[] = {
        {"Doctor", "UnlockTraits", "TraitUnlocks"},
        {"Thief", "UnlockItems", "Items"},
        {"Hacker", "Challenges", "Challenges"},
        {"Soldier", "Loadouts", "Loadouts"},
    };
    const Ref<Agent> player = startGame({.character = "Hobo", .floor = 0});
    for (const auto& row : rows) {
        Ref<Agent> resident;
        for (const Ref<Agent> agent : gc->agentList) {
            // The list of agents may hold null entries, and the player has to be left out as well
            // as anyone else who plays, because a player may be of the same character type as a
            // resident.
            if (agent && agent != player && !agent->isPlayer && agent->agentName() == row.resident) {
                resident = agent;
            }
        }
        ASSERT_TRUE(resident) << row.resident;
        resident->Interact(player);
        // The buttons are filled by the interaction just before, so the key is looked for after it
        // and not earlier.
        ASSERT_TRUE(resident->buttons.contains(row.key)) << row.resident;
        resident->PressedButton(row.key, 0);
        runFor(1s);
        EXPECT_TRUE(gc->mainGUI->openedScrollingMenu) << row.key;
        EXPECT_EQ(shared().menuType, row.list);
        EXPECT_GT(shared().buttonsData.size(), 0) << row.list;
        // All residents but one would otherwise find the shared window already open, and
        // openedScrollingMenu would then prove nothing for them.
        gc->mainGUI->HideScrollingMenu();
        runFor(0.5s);
    }
}

}  // namespace
}  // namespace gorvanth
