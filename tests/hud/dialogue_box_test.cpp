// The dialogue box: its prefixes that never cut a colour tag, typing a line out, and closing over a level change.
#include "hud/widgets/dialogue_box.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/widgets/increasing_text_pro.h"
#include "menus/widgets/text_with_image.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {
namespace {

// Exercises the dialogue box from its text cutting up to the pixels it draws. The string helpers
// are called directly, while the other tests start a floor, open the box through MainGUI and hand
// it a line with gui.start(box.ShowText(...)). That routine advances only as frames run, so the
// state it leaves in the box is read after runFor, runFrames or runUntil. The open box, the
// floor's player and the global gc are shared by these steps, and the flags a test sets on them
// steer what the next frames do.
TEST(DialogueBoxText, APrefixNeverCutsAColourTagAndClosesAnOpenOne) {
    const std::string text = "ab<color=red>cd</color>ef";
    struct Row {
        int len;
        std::string prefix;
        int fixedLen;
    };
    // The source is 25 characters long: the opening tag fills indexes 2 to 12, the closing one 15
    // to 22. A length of 3 would end inside the opening tag, so the cut moves past it and takes
    // one visible letter, ending at 14. The closing tag added to that prefix is not counted in
    // fixedLen, which stays a position in the source. At 15 the source's own closing tag comes
    // next and is taken whole, so fixedLen is 23.
    const Row rows[] = {
        {1, "a", 1},
        {2, "ab", 2},
        {3, "ab<color=red>c</color>", 14},
        {13, "ab<color=red>c</color>", 14},
        {15, "ab<color=red>cd</color>", 23},
        {24, "ab<color=red>cd</color>e", 24},
        {40, text, 25},
    };
    for (const Row& row : rows) {
        // No row expects -1, so a call that left the output untouched would fail here.
        int fixedLen = -1;
        EXPECT_EQ(DialogueBox::SmartSubstring(text, row.len, fixedLen), row.prefix) << row.len;
        EXPECT_EQ(fixedLen, row.fixedLen) << row.len;
    }
}

// With an opening tag that has no closing one there is no pair to keep whole, so the prefix is the
// first four characters even though that splits the tag.
TEST_F(GameTest, UnbalancedColourTagsAreCutByPlainLength) {
    startInArena("Soldier");
    int fixedLen = 0;
    EXPECT_EQ(DialogueBox::SmartSubstring("ab<color=red>cd", 4, fixedLen), "ab<c");
    EXPECT_EQ(fixedLen, 4);
    expectGuards(0);
    int end = 0;
    // The return value counts the opening tags and end is the index of the last one's closing
    // bracket. The tags fill indexes 0 to 8 and 18 to 26, which gives 2 and 26; the closing tag
    // between them does not match because of its slash.
    EXPECT_EQ(DialogueBox::FindValeFromString("<color", ">", "<color=a>x</color><color=b>", end), 2);
    EXPECT_EQ(end, 26);
    EXPECT_EQ(DialogueBox::FindValeFromString("x", ""), 0);
}

TEST_F(GameTest, TheDialogueBoxTypesALineOutAndAPressShowsItAllThenDismissesIt) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *gc->mainGUI;
    DialogueBox& box = *gui.dialogueBoxScript;
    gui.ShowDialogueBox();
    ASSERT_TRUE(gui.openedDialogueBox);
    EXPECT_FALSE(gui.showingInterface) << "the open box alone blocks no click";
    const std::string line = "A long line that takes a while to type out on the screen.";
    gui.start(box.ShowText(player, line));
    // Long enough for some letters and too short for the whole line, which the two bounds on the
    // visible count below rely on.
    runFor(0.2s);
    EXPECT_TRUE(box.writingText);
    ASSERT_TRUE(box.myIncreasingText);
    EXPECT_EQ(box.myText->text, line) << "the whole line is laid out, and drawn as far as it has typed";
    // Progress is kept as a number of visible characters, not as a growing string, so the label's
    // text alone cannot tell how far the typing has come.
    const int shown = box.myIncreasingText->visibleCharacters;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, static_cast<int>(line.size()));
    EXPECT_EQ(box.slotAgentText->text, player->agentRealName);

    // Setting the flag takes the place of a press. The typing routine sees it on a later frame,
    // hence the short run before the checks.
    box.moveTextToEnd = true;
    runFor(0.1s);
    EXPECT_FALSE(box.writingText);
    EXPECT_EQ(box.myText->text, line);
    EXPECT_TRUE(box.myIncreasingText->DisplayFully());
    // Showing the rest of the line does not finish it: the box goes on holding the full text.
    EXPECT_FALSE(box.finished);

    // An empty agent reference makes the line narration: the portrait's slot is switched off and
    // myText points at the label textFull instead, so code that keeps the old label would write to
    // the wrong one.
    gui.start(box.ShowText({}, "Narration."));
    runFor(0.5s);
    EXPECT_FALSE(box.bigSlot->activeSelf()) << "narration has no portrait";
    EXPECT_EQ(box.myText, box.textFull);
}

// A line begun while another is still typing takes its place, and a new speaker's portrait grows in where the same
// speaker's stands at once.
TEST_F(GameTest, ANewLineCutsTheOldOneShortAndANewSpeakerZoomsIn) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> worker = spawnAgent("Worker", at(2));
    MainGUI& gui = *gc->mainGUI;
    DialogueBox& box = *gui.dialogueBoxScript;
    gui.ShowDialogueBox();
    gui.start(box.ShowText(player, "The first line, which is long enough to be cut short."));
    runFor(0.3s);
    // Without this the second line might start after the first had ended, and nothing would be cut
    // short.
    ASSERT_TRUE(box.writingText);
    EXPECT_FALSE(box.agentZoom) << "the first speaker is shown at once";
    const std::string second = "The second line.";
    gui.start(box.ShowText(worker, second));
    // A single frame catches the portrait while it is still growing; after a longer run its scale
    // would be back at 1.
    runFrames(1);
    EXPECT_TRUE(box.agentZoom);
    EXPECT_LT(box.slotAgent->localScale().x, 1);
    runFor(1s);
    // A first routine still alive would go on writing its own line here, so the text proves that
    // it was replaced.
    EXPECT_EQ(box.myText->text, second);
    EXPECT_TRUE(box.myIncreasingText->DisplayFully());
    EXPECT_FALSE(box.agentZoom);
    EXPECT_FLOAT_EQ(box.slotAgent->localScale().x, 1);
    EXPECT_EQ(box.slotAgentText->text, worker->agentRealName);
    gui.start(box.ShowText(worker, "Again."));
    runFrames(2);
    EXPECT_FALSE(box.agentZoom) << "the same speaker again";
}

TEST_F(GameTest, TheContinueHintStandsAtTheRightOfTheBoxWithTheKeysAndWithAPad) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *gc->mainGUI;
    DialogueBox& box = *gui.dialogueBoxScript;
    gui.ShowDialogueBox();
    runFrames(30);
    // Measured once, after thirty frames have let the opened box settle, and used as the yardstick
    // for both controllers.
    const Rect frame = gui.dialogueBox->get<RectNode>()->screenRect();
    gc->cinematics->cinematicPlayer = player;
    for (const char* controller : {"Keyboard", "Gamepad"}) {
        player->controllerType = controller;
        // Called again after each change of controllerType, since the hint's words and place are
        // set up for one controller at a time. The two frames after it let the layout catch up
        // before it is measured.
        box.SetupInstructionText();
        runFrames(2);
        const Rect hint = box.instructionText1->node()->get<RectNode>()->screenRect();
        // The hint is aligned to its right edge, which stands in the right quarter of the box.
        EXPECT_LE(hint.max().x, frame.max().x) << controller;
        // For a box from x 100 with a width of 400, the hint's right edge has to lie above 400
        // and, by the check before, at most at 500.
        EXPECT_GT(hint.max().x, frame.x + frame.width * 3 / 4) << controller;
        if (std::string_view(controller) == "Gamepad") {
            const Rect button = box.instructionTextImage1->node()->get<RectNode>()->screenRect();
            EXPECT_GE(button.x, hint.max().x) << "the pad's button stands right of the words";
            EXPECT_LE(button.max().x, frame.max().x);
        }
    }
}

TEST_F(GameTest, ThePhonesTapHintEndsWhereTheKeyboardsHintEnds) {
    float keyboardEnd = 0;
    // The desktop must come first, because its pass stores the distance that the phone's pass is
    // compared with.
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        const Ref<Agent> player = startInArena("Soldier", {.edition = edition});
        MainGUI& gui = *gc->mainGUI;
        DialogueBox& box = *gui.dialogueBoxScript;
        gui.ShowDialogueBox();
        runFrames(30);
        gc->cinematics->cinematicPlayer = player;
        player->controllerType = edition == Edition::Phone ? "Gamepad" : "Keyboard";
        box.SetupInstructionText();
        runFrames(2);
        const Label& hint = *box.instructionText1;
        // The distance below is taken from the node's rectangle, not from the letters, so it tells
        // where the words end only if they are aligned to the right.
        ASSERT_EQ(hint.align, engine::Align::TopRight) << "the words end at the right edge of their line";
        // Counted from the right edge of the box, which on the phone is narrower.
        const float end =
            gui.dialogueBox->get<RectNode>()->screenRect().max().x - hint.node()->get<RectNode>()->screenRect().max().x;
        if (edition == Edition::Desktop) {
            keyboardEnd = end;
            continue;
        }
        EXPECT_EQ(hint.text, gc->nameDB->GetName("Press2Continue", "Interface"));
        EXPECT_NEAR(end, keyboardEnd, 1);
    }
}

// The phone's box shows pictures among its words: a coin typed out where its tag stands, hidden until the typing
// reaches it, and the whole line at the end.
TEST_F(GameTest, ThePhonesBoxTypesALineWithACoinInIt) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    MainGUI& gui = *gc->mainGUI;
    DialogueBox& box = *gui.dialogueBoxScript;
    gui.ShowDialogueBox();
    const std::string line = "That will be <quad name=Icon/Coin size=24 width=1 />200, paid before the door opens.";
    gui.start(box.ShowText(player, line));
    runFrames(3);
    ASSERT_TRUE(box.myImageText);
    // For this line on the phone the box fills myImageText and leaves myIncreasingText empty, so
    // code that handles both editions has to check which one is set.
    EXPECT_FALSE(box.myIncreasingText);
    const TextWithImage& text = *box.myImageText;
    ASSERT_EQ(text._images_pool.size(), 1);
    const Ref<Image> coin = text._images_pool[0];
    EXPECT_EQ(coin->sprite, engine::Sprites::collection("Icon")->find("Coin"));
    // An unreached picture is hidden by its position, far outside any screen, and not by switching
    // its node off, so activeSelf would not tell the two states apart.
    const auto coinShown = [&] { return coin->node()->get<RectNode>()->anchoredPosition().x < 1e6F; };
    EXPECT_FALSE(coinShown()) << "not reached yet";
    EXPECT_TRUE(runUntil([&] { return coinShown(); }, 5s)) << "the typing reaches the coin";
    EXPECT_FALSE(text.DisplayFully()) << "with the words after it still to come";
    box.moveTextToEnd = true;
    runFor(0.2s);
    EXPECT_FALSE(box.writingText);
    EXPECT_TRUE(text.DisplayFully());
    // The source still holds the picture's tag, although the tag is drawn as an image.
    EXPECT_EQ(text.sourceText(), line);
    EXPECT_TRUE(coinShown());
}

TEST_F(GameTest, AGhostsPortraitIsGhostlyFromHeadToFoot) {
    const Ref<Agent> player = startInArena("Soldier");
    DialogueBox& box = *gc->mainGUI->dialogueBoxScript;
    // The beard and the ghost flag are set before ShowSlotAgent, which dresses and colours the
    // portrait from the agent in the same call; no frame runs before the colours are read.
    player->agentHitboxScript->facialHairType = "Beard";
    player->ghost = true;
    box.ShowSlotAgent(player);
    const Color ghost = Color::bytes(188, 252, 255, 204);
    for (const char* part :
         {"Body", "Head/Head", "Head/Eyes", "Head/Hair", "Head/FacialHair", "Arms/Arm1", "Legs/Leg2"}) {
        EXPECT_EQ(box.slotAgent->find(part)->get<Image>()->color, ghost) << part;
    }
    player->ghost = false;
}

// The speaker's figure stands taller than its frame and is cut at the frame's foot, where the feet stood out below
// the frame onto the box.
TEST_F(GameTest, TheSpeakersFeetStayInsideThePortraitsFrame) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *gc->mainGUI;
    DialogueBox& box = *gui.dialogueBoxScript;
    gui.ShowDialogueBox();
    gui.start(box.ShowText(player, "A line."));
    box.moveTextToEnd = true;
    runFor(1s);
    const Ref<Node> frame = box.slotAgent->parent();
    ASSERT_EQ(frame->name, "BigSlot");
    // The legs reach below the frame, so a figure that is not cut shows them there.
    const Rect legs = box.slotAgent->find("Legs/Leg1")->get<RectNode>()->screenRect();
    const Rect slot = frame->get<RectNode>()->screenRect();
    // A figure that fitted its frame would leave the count below at zero without any cutting, so
    // this has to hold first.
    ASSERT_LT(legs.y, slot.y) << "the figure stands taller than its frame";
    const engine::Texture picture = engine::Renderer::capture();
    // Screen rectangles count y upward and the picture's rows count downward, hence the
    // subtraction. With a height of 1080 and a slot foot at 200, the sample is taken in row 882,
    // four pixels right of the frame, where only the box's background shows.
    const engine::Rgba back = picture.pixel(toInt(slot.max().x) + 4, engine::Screen::height() - toInt(slot.y) + 2);
    int figure = 0;
    // The band runs from just under the frame to just above the lowest point of the legs. With the
    // slot at 200 and the legs at 180 on a height of 1080, that is rows 881 to 899. Every pixel
    // differing from the sampled background counts as figure, so the box must be of one colour
    // there.
    for (int y = engine::Screen::height() - toInt(slot.y) + 1; y <= engine::Screen::height() - toInt(legs.y) - 1; ++y) {
        for (int x = toInt(slot.x); x < toInt(slot.max().x); ++x) {
            figure += picture.pixel(x, y) == back ? 0 : 1;
        }
    }
    EXPECT_EQ(figure, 0) << "pixels of the figure below its frame";
}

TEST_F(GameTest, ClosingTheDialogueBoxOverALevelChangeSkipsItsAnimation) {
    startInArena("Soldier");
    MainGUI& gui = *gc->mainGUI;
    gui.ShowDialogueBox();
    runFor(0.3s);
    // Must be set before HideDialogueBox. No frame runs between that call and the checks, so the
    // closed state, alpha 0 and scale 0.75, has to be written inside the call itself.
    gc->levelTransitioning = true;
    gui.HideDialogueBox();
    EXPECT_FALSE(gui.openedDialogueBox);
    EXPECT_EQ(gui.dialogueBox->get<CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(gui.dialogueBox->localScale().x, 0.75F);
    gc->levelTransitioning = false;
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(GameTest, TheDialogueBoxMovesAsideWhileTheInventoryIsOpen) {
    startInArena("Soldier");
    MainGUI& gui = *gc->mainGUI;
    const Ref<RectNode> box = gui.dialogueBox->get<RectNode>();
    // Taken before the inventory opens, as both the slide away and the return are measured against
    // it. The box is not opened here, so it is its resting place that moves.
    const float normal = box->anchoredPosition().y;
    gui.ShowInventory({});
    runFor(1.5s);
    EXPECT_LT(box->anchoredPosition().y, normal - 100) << "it slides below the screen's edge";
    gui.HideInventory();
    runFor(1.5s);
    EXPECT_NEAR(box->anchoredPosition().y, normal, 1);
}

}  // namespace
}  // namespace gorvanth
