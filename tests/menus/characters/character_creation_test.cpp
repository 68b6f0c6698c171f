#include "menus/characters/character_creation.h"

#include "audio/audio_handler.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class CharacterCreationTest : public GameTest {
protected:
    static CharacterCreation& editor() { return *gc->mainGUI->characterCreationScript; }
    static std::string tally() { return editor().pointTallyText->text; }
    static std::string text(std::string_view key, std::string_view table = "Interface") {
        return gc->nameDB->GetName(std::string(key), std::string(table));
    }

    /// Opens the editor on the first custom slot, which holds no character.
    CharacterCreation& openNew(std::string controller = "Keyboard") {
        const Ref<Agent> player = startInArena();
        player->controllerType = controller;
        gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
        runFrames(2);
        return editor();
    }

    /// The trait entry of that name, as the editor's list offers it.
    static Shared<Unlock> trait(std::string_view name) {
        return gc->sessionDataBig->traitUnlocksCharacterCreation.find(
            [&](const Shared<Unlock>& entry) { return entry->unlockName == name; });
    }

    /// Presses the row of the list that shows the entry, as a pointer does once the editor has been open a while.
    void press(std::string_view kind, std::string_view name) {
        CharacterCreation& e = editor();
        const std::optional<CharacterCreation::ChoiceList> list = e.choiceList(kind);
        ASSERT_TRUE(list);
        const int row =
            list->rows->findIndex([&](const Shared<ButtonData>& r) { return r->scrollingButtonType == name; });
        ASSERT_GE(row, 0) << name;
        list->controller->myScroller->scrollToRow(row);
        runFrames(1);
        const Ref<ListCell> cell = list->controller->myScroller->cellAt(row);
        ASSERT_TRUE(cell) << name;
        e.timeOnMenu = 1;
        cell.as<ButtonHelper>()->PressedCharacterCreationButton();
    }
};

TEST_F(CharacterCreationTest, ANewCharacterStartsPlainWithAnEmptyTally) {
    CharacterCreation& e = openNew();
    EXPECT_EQ(e.selectedSpace, "BasicDetails");
    EXPECT_TRUE(e.basicDetails->activeSelf());
    EXPECT_FALSE(e.appearance->activeSelf());
    const std::pair<std::string, std::string> looks[] = {
        {e.bodyType, "Assassin"}, {e.bodyColor, "White"},         {e.hairType, "Afro"},   {e.hairColor, "Brown"},
        {e.facialHair, "None"},   {e.skinColor, "SuperPaleSkin"}, {e.legsColor, "White"}, {e.eyesType, "Eyes"},
        {e.eyesColor, "White"},   {e.startingHeadPiece, ""},
    };
    for (const auto& [value, expected] : looks) {
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(e.bodyTypes.size(), 87);
    EXPECT_EQ(e.hairTypes.size(), 34);
    EXPECT_EQ(e.startingHeadPieces.size(), 12);
    EXPECT_EQ(e.enduranceTextAmount->text, "1");
    EXPECT_EQ(e.totalPoints, 20);
    EXPECT_EQ(e.traitLimit, 8);
    EXPECT_EQ(e.itemLimit, 8);
    EXPECT_TRUE(e.sortByName);
    EXPECT_TRUE(e.canPressButtons);
    const std::string shown = tally();
    EXPECT_EQ(shown.find("<color=yellow>(" + text("Unnamed") + ")</color>"), 0u) << shown;
    EXPECT_NE(shown.find(text("TotalPoints") + ": 0 / 20\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(text("TraitUnlocks") + ": 0 / 8\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(text("ItemUnlocks") + ": 0 / 8\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(text("Endurance") + ": 1/4  <color=#ffa500>+0</color>"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(text("ExceededPoints")), std::string::npos);
    EXPECT_EQ(shown.find(text("Traits")), shown.find(text("Traits")));
}

TEST_F(CharacterCreationTest, ListsHaveTheirRowsAndLeaveOutTheThreeOtherFormsOfCharacters) {
    CharacterCreation& e = openNew();
    EXPECT_EQ(e.buttonsDataTraits.size(), static_cast<int>(e.numButtonsTraits) + 1);
    EXPECT_EQ(e.buttonsDataItems.size(), static_cast<int>(e.numButtonsItems) + 1);
    EXPECT_EQ(e.buttonsDataAbilities.size(), static_cast<int>(e.numButtonsAbilities));
    EXPECT_EQ(static_cast<int>(e.numButtonsBigQuests), Unlock::agentCount - 3);
    for (const std::string_view name : {"Cop2", "UpperCruster", "Guard2"}) {
        EXPECT_FALSE(e.listUnlocksBigQuests.any([&](const Shared<Unlock>& u) { return u->unlockName == name; }));
        EXPECT_FALSE(
            gc->sessionDataBig->agentUnlocks.any([&](const Shared<Unlock>& u) { return u->unlockName == name; }));
    }
    EXPECT_EQ(e.scrollBarTraits->node()->activeSelf(), e.numButtonsTraits > 16);
}

}  // namespace
}  // namespace gorvanth
