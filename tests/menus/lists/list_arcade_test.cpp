// The arcade mode's character list: the chosen row puts that character into play beside the other players, with
// nothing of the old body but the traits it earned.
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "support/game_test.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

class ListArcadeTest : public GameTest {};

// The two traits take different ways in: "Addict" sits on the body alone, while "Diminutive" is
// put into the arcade's savedTraits alone. After the choice the first must be gone and the second
// must be on the new body, which shows that the traits come from the saved list and not from the
// old agent.
TEST_F(ListArcadeTest, AChosenRowPutsThatCharacterIntoPlayWithOnlyTheTraitsEarnedInPlay) {
    const Ref<Agent> player = startInArena("Soldier");
    ArcadeGUI& arcade = *player->mainGUI->arcadeGUIScript;
    arcade.agent = player;
    // The state is set by hand to the one in which a character is chosen, and the choice has to
    // move it on to "InGame".
    arcade.gameState = "CharacterSelect";
    give(player, "Wrench");
    player->statusEffects->AddTrait("Addict");
    const auto earned = makeShared<Trait>();
    earned->traitName = "Diminutive";
    arcade.savedTraits.add(earned);

    // The characters that the character select screen offers.
    gc->mainGUI->characterSelectScript->slotAgentTypes = {"Soldier", "Hobo", "Gorilla"};
    player->mainGUI->ShowScrollingMenuPersonal("CharacterSelect", {});
    runFor(1s);
    ScrollingMenu& list = *player->mainGUI->scrollingMenuPersonalScript;
    ASSERT_EQ(list.menuType, "CharacterSelect");
    int row = -1;
    // The loop stops at the first match, because row turns non-negative then; a list without the
    // gorilla leaves it at -1 for the assertion below.
    for (int i = 0; i < list.buttonsData.size() && row < 0; i++) {
        row = list.buttonsData[i]->scrollingButtonType == "Gorilla" ? i : -1;
    }
    ASSERT_GE(row, 0) << "the list offers the gorilla";
    // A row has a cell just while it is in view, so it is scrolled there and given two frames
    // before cellAt is asked.
    list.scrollerController->myScroller->scrollToRow(row, 0.5f);
    runFrames(2);
    const Ref<ButtonHelper> cell = list.scrollerController->myScroller->cellAt(row).as<ButtonHelper>();
    ASSERT_TRUE(cell);
    cell->button->onSubmit();
    runFor(1s);

    EXPECT_FALSE(player->mainGUI->openedScrollingMenuPersonal) << "the choice closes the list";
    EXPECT_EQ(player->agentName(), "Gorilla");
    EXPECT_EQ(arcade.gameState, "InGame");
    EXPECT_TRUE(gc->sessionData->fourPlayerActive[0]);
    EXPECT_FALSE(player->dead());
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "the old body's things stay behind";
    EXPECT_FALSE(player->statusEffects->hasTrait("Addict"));
    EXPECT_TRUE(player->statusEffects->hasTrait("Diminutive")) << "a trait earned in play comes along";
    // The saved traits are used up by the change of body, so a later one cannot hand them out
    // again.
    EXPECT_TRUE(arcade.savedTraits.empty());
}

}  // namespace
}  // namespace gorvanth
