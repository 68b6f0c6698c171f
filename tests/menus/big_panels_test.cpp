// The big image of a sign and the big message with its prompt.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "menus/screens/big_image.h"
#include "menus/screens/big_message.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ASignShowsItsTextOnTheBigImageWithoutAPicture) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    BigImage& sign = *gui.bigImageScript;
    EXPECT_EQ(sign.agent, player);
    EXPECT_EQ(sign.myText->text, "");
    gui.ShowBigImage("Keep off the grass.", "", "", {});
    runFrames(30);
    EXPECT_TRUE(gui.openedBigImage);
    EXPECT_TRUE(gui.bigImage->get<Canvas>()->enabled());
    EXPECT_EQ(sign.myText->text, "Keep off the grass.");
    // activeInHierarchy also needs the parents to be active, so this shows that the panel around
    // the text is open, while activeSelf below asks about the picture's own node alone.
    EXPECT_TRUE(sign.myText->node()->activeInHierarchy());
    EXPECT_FALSE(sign.myImage->node()->activeSelf());
    EXPECT_EQ(sign.backgroundImage->size(), sign.backgroundImageSize);
}

TEST_F(GameTest, TheBigImagesTextStandsInTheMiddleOfTheBoxOrUnderItsPicture) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    const BigImage& panel = *gui.bigImageScript;
    // A function and not a stored value, because the text's place has to be measured again after
    // each showing.
    const auto textRect = [&] { return panel.myText->rectNode()->screenRect(); };
    // Measured once, before the panel is first opened, so the checks below count on the box
    // keeping its place throughout.
    const engine::Rect box = panel.backgroundImage->screenRect();

    // A picture, then a sign without one, then the picture again: each time the text takes its place anew.
    for (const bool picture : {true, false, true}) {
        gui.ShowBigImage("Newspaper Text", picture ? "BaconCheeseburger" : "", "", {});
        runFrames(30);
        const engine::Rect text = textRect();
        if (picture) {
            const engine::Rect shown = panel.myImage->rectNode()->screenRect();
            // The text's centre must lie above or below the picture: one 200 high needs a distance
            // of more than 100.
            EXPECT_GT(std::abs(text.center().y - shown.center().y), shown.height / 2)
                << "the text stays off the picture";
        } else {
            EXPECT_NEAR(text.center().y, box.center().y, 1) << "a sign's text is not left low in its box";
        }
        EXPECT_NEAR(text.center().x, box.center().x, 1);
        // Asks for a shared area, not for the whole text to fit inside the box.
        EXPECT_TRUE(box.overlaps(text));
        // Closing and letting frames pass makes the next round open the panel afresh instead of
        // changing an open one.
        gui.HideBigImage();
        runFrames(30);
    }
}

TEST_F(GameTest, TheBigMessageAsksAKeyboardPlayerToGoOnWithoutAPadButton) {
    const Ref<Agent> player = startInArena("Soldier");
    // The checks below hold for a keyboard player, so another controller type stops the test here.
    ASSERT_EQ(player->controllerType, "Keyboard");
    const BigMessage& message = *gc->mainGUI->bigMessageScript;
    // The message is not opened in this test; activeSelf reads each node's own switch, whatever
    // its parents' state.
    EXPECT_TRUE(message.instructionText->activeSelf());
    EXPECT_FALSE(message.instructionTextImage1->node()->activeSelf());
    EXPECT_FLOAT_EQ(message.instructionText1->node()->localPosition().x, -40);
}

}  // namespace
}  // namespace gorvanth
