// A menu button's caption by its name and the menu it stands on, and the looks of hover and of the pad's selection.
#include "menus/widgets/menu_button_helper.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets/button.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The helpers go through gc, so a test has to start the game before it calls them. Expected
// captions are looked up by key in the same name table, which leaves the tests independent of the
// wording.
class MenuButtonHelperTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    static std::string interfaceText(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    /// A button of that name with its caption, as the menu's templates make one.
    static Ref<MenuButtonHelper> button(std::string name) {
        // Nobody hands the helper its parts, yet the tests read its myText, image and selectable;
        // they are therefore in place before it is added.
        const Ref<Node> node = Node::create(std::move(name));
        node->add<Image>();
        node->add<Button>();
        // This text differs from the captions expected below, so a caption that was never set
        // shows up as a failure.
        node->addChild("Text")->add<Label>()->text = "as the scene wrote it";
        return node->add<MenuButtonHelper>();
    }

    // Each call makes a new button, so no caption is left over from an earlier state of the menu
    // or the edition.
    static std::string caption(std::string name) {
        const Ref<MenuButtonHelper> helper = button(std::move(name));
        helper->SetupText3();
        return helper->myText->text;
    }
};

TEST_F(MenuButtonHelperTest, ACaptionFollowsTheButtonsNameTheMenuAndTheEdition) {
    startInArena();
    menu().titleScreen = false;
    // The name of the button is not always the key of its caption: away from the title,
    // StartNewGame reads as EndGameButton.
    EXPECT_EQ(caption("StartNewGame"), interfaceText("EndGameButton"));
    EXPECT_EQ(caption("SettingsButton"), interfaceText("QuitToMainMenuButton"));
    EXPECT_EQ(caption("ReadThisButton"), interfaceText("SettingsButton"));
    EXPECT_EQ(caption("GoBackButtonMultiplayerJoin"), interfaceText("GoBack")) << "a part of the name is enough";
    EXPECT_EQ(caption("ResumeHostMatchButton"), interfaceText("ResumeGame"));
    EXPECT_EQ(caption("KoreanButton"), "한국어") << "a language reads its own name";
    // The pads' own settings are lettered by the pad that the console edition knows.
    EXPECT_EQ(caption("VibrationG3Button"), interfaceText("VibrationG3Button"));
    // The same button name now leads to another key, G3 to B3; the flag is cleared again before
    // the title's captions are checked.
    gc->ps4Version = true;
    EXPECT_EQ(caption("VibrationG3Button"), interfaceText("VibrationB3Button"));
    EXPECT_EQ(caption("CameraSpeedG1Button"), interfaceText("CameraSpeedB1Button"));
    gc->ps4Version = false;

    menu().titleScreen = true;
    EXPECT_EQ(caption("ReadThisButton"), interfaceText("GameCredits"));
    // Made without caption(), because the node itself is needed: SetupText3 switches it off here.
    const Ref<MenuButtonHelper> reload = button("ReloadButton");
    reload->SetupText3();
    EXPECT_FALSE(reload->node()->activeSelf()) << "the title has no floor to get unstuck on";
    gc->levelType = "Tutorial";
    EXPECT_EQ(caption("StartNewGame"), interfaceText("SkipTutorial"));
}

TEST_F(MenuButtonHelperTest, ThePadsSelectionKeepsTheRedOfDeletionAndAnIdleButtonIsClear) {
    startInArena();
    // Set before the first frame, since the looks checked here are those of a pad's selection.
    gc->playerAgent->controllerType = "Gamepad";
    const Ref<MenuButtonHelper> red = button("DeleteCharacter");
    red->isRed = true;
    const Ref<MenuButtonHelper> plain = button("Plain");
    runFrames(1);
    menu().curSelected = red->selectable;
    runFrames(1);
    EXPECT_EQ(red->image->color, Color::bytes(197, 0, 94, 255));
    // An idle plain button has an alpha of 0, while an idle red one, further down, stays opaque in
    // a darker red.
    EXPECT_EQ(plain->image->color, Color::bytes(1, 0, 30, 0));
    menu().curSelected = plain->selectable;
    runFrames(1);
    EXPECT_EQ(red->image->color, Color::bytes(197, 0, 94, 255)) << "it was lit by the pad and still looks hovered";
    // Moving the selection away does not end the lit look; ExitSlot does, and the next frame
    // paints the darker red.
    red->ExitSlot();
    runFrames(1);
    EXPECT_EQ(red->image->color, Color::bytes(135, 0, 64, 255));
    // The brightness changes as it pulses, so it is read after the frame and sent through
    // Color::bytes to be scaled like the button's own alpha.
    const int pulse = static_cast<int>(menu().selectionBoxBrightness);
    EXPECT_EQ(plain->image->color.a, Color::bytes(0, 0, 0, pulse).a) << "the selection pulses";
}

TEST_F(MenuButtonHelperTest, OnThePhoneThePointerLeavingKeepsTheHoverUntilTheSelectionMovesOn) {
    startOnTitle({.edition = Edition::Phone});
    const Ref<MenuButtonHelper> first = button("First");
    const Ref<MenuButtonHelper> second = button("Second");
    runFrames(1);
    first->onPointerEnter({});
    EXPECT_TRUE(first->mouseEnteredSlot);
    EXPECT_EQ(menu().curSelected, first->selectable) << "a touch selects";
    // The exit alone changes nothing; it is the entry into the second button that clears the first
    // one's flag, with no frame in between.
    first->onPointerExit({});
    EXPECT_TRUE(first->mouseEnteredSlot);
    second->onPointerEnter({});
    EXPECT_FALSE(first->mouseEnteredSlot);
    EXPECT_EQ(menu().curSelected, second->selectable);
}

}  // namespace
}  // namespace gorvanth
