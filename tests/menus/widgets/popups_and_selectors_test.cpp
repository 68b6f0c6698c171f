// The popups any part of the game can raise, the confirmation window's fade, and the pad's selection frame over its
// linked buttons.
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "menus/widgets/button_joy_selection_box.h"
#include "menus/widgets/button_joy_selector.h"
#include "menus/widgets/yes_no_popup.h"
#include "menus/widgets/yes_no_window.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Drives the yes/no popup, its fading window, and the pad's selectors and selection frame through
// their public methods and button callbacks, then reads their fields back. The popup is reached
// through one static instance, so this fixture clears it after each test; the selector, frame and
// scroll tests need only the plain engine fixture. A check straight after a call sees what the
// call itself did, while fades and slides advance as runFrames or runFor runs the engine.
class PopupsTest : public EngineTest {
protected:
    // Instance is static and outlives the test. Left filled, it could make the next test's popup
    // count as a second one, which removes itself.
    ~PopupsTest() override { YesNoPopup::Instance = {}; }

    /// A popup as a scene lays it out: its message, two buttons and their captions.
    static Ref<YesNoPopup> makePopup() {
        const Ref<Node> root = Node::create("YesNoPopup");
        const Widget popup(root);
        const Widget yes = popup.button("Yes", "");
        const Widget no = popup.button("No", "");
        const Ref<Label> message = popup.label("Message").get<Label>();
        // The scene's references are in place before the popup wakes.
        return buildNode("Popup",
                         [&](Ref<Node> node) {
                             const Ref<YesNoPopup> made = node->add<YesNoPopup>();
                             made->messageText = message;
                             made->yesButton = yes.get<Button>();
                             made->noButton = no.get<Button>();
                             made->yesButtonText = componentOf(yes);
                             made->noButtonText = componentOf(no);
                         })
            ->get<YesNoPopup>();
    }

    static Ref<Label> componentOf(const Widget& button) { return button.node()->find("Text")->get<Label>(); }
};

TEST_F(PopupsTest, AnAnswerIsToldOnceAndTheCaptionsFallBackToTheDefaults) {
    const Ref<YesNoPopup> popup = makePopup();
    EXPECT_FALSE(popup->node()->activeSelf()) << "it waits hidden";
    List<bool> answers;
    // The empty yes caption takes the default and the given no caption is kept, so one call covers
    // both paths.
    popup->Show("Really?", [&](bool yes) { answers.add(yes); }, "", "继续");
    EXPECT_TRUE(popup->node()->activeSelf());
    EXPECT_EQ(popup->messageText->text, "Really?");
    EXPECT_EQ(popup->yesButtonText->text, "是");
    EXPECT_EQ(popup->noButtonText->text, "继续");
    popup->noButton->onClick();
    // The first click has already used up the question, so this one must leave the list at its
    // single false.
    popup->noButton->onClick();
    EXPECT_EQ(answers, List<bool>({false}));
    EXPECT_FALSE(popup->node()->activeSelf());

    // A second question replaces the first, and closing tells nobody.
    popup->Show("First", [&](bool yes) { answers.add(yes); });
    // Both callbacks would lengthen the list, First by one entry and Second by two, so a list that
    // still holds the single false proves that neither ran.
    popup->Show("Second", [&](bool) {
        answers.add(true);
        answers.add(true);
    });
    popup->Close();
    popup->yesButton->onClick();
    EXPECT_EQ(answers, List<bool>({false}));
}

TEST_F(PopupsTest, ASecondPopupOfTheSceneRemovesItself) {
    const Ref<YesNoPopup> first = makePopup();
    const Ref<YesNoPopup> second = makePopup();
    runFrames(1);
    EXPECT_EQ(YesNoPopup::GetInstance(), first);
    EXPECT_FALSE(second);
}

TEST_F(PopupsTest, TheWindowFadesAndGrowsInEachTimeItShows) {
    const Ref<Node> root = Node::create("Window");
    const Ref<CanvasGroup> group = root->add<CanvasGroup>();
    // The window is added to a sleeping node so that its canvas group is set before the activation
    // that starts the fade.
    root->setActive(false);
    const Ref<YesNoWindow> window = root->add<YesNoWindow>();
    window->canvasGroup = group;
    root->setActive(true);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(root->localScale().x, 0.75F);
    runFor(0.3s);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(root->localScale().x, 1);
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(group->alpha, 0) << "it starts over";
}

TEST_F(EngineTest, NeighboursLinkBothWaysAndTheFrameFollowsTheSelection) {
    const auto selector = [](std::string name) {
        const Ref<Node> node = Node::create(std::move(name));
        Widget(node).size({100, 40});
        return node->add<ButtonJoySelector>();
    };
    const Ref<ButtonJoySelector> top = selector("Top");
    const Ref<ButtonJoySelector> bottom = selector("Bottom");
    const Ref<ButtonJoySelector> side = selector("Side");
    // One call writes both ends: bottom becomes top's lower neighbour and top becomes bottom's
    // upper one.
    top->setNearbyDown(bottom);
    EXPECT_EQ(bottom->NearbyUp(), top);
    top->setNearbyDown(bottom);
    top->setNearbyRight(side);
    EXPECT_EQ(side->NearbyLeft(), top);
    top->setNearbyDown({});
    EXPECT_FALSE(top->NearbyDown());
    EXPECT_EQ(bottom->NearbyUp(), top) << "clearing one side leaves the other";

    const Ref<Node> frame = Node::create("Frame");
    Widget(frame).size({10, 10});
    const Ref<ButtonJoySelectionBox> box = frame->add<ButtonJoySelectionBox>();
    bottom->node()->setPosition({0, -200, 0});
    box->SetCurrentSelector(top, true);
    runFrames(1);
    EXPECT_EQ(box->currentSelect, top);
    // With false the frame travels instead of jumping: the timer stands at 0 and the slide runs
    // over later frames.
    box->SetCurrentSelector(bottom, false);
    EXPECT_EQ(box->lerpTimer, 0);
    runFor(2s);
    EXPECT_NEAR(frame->position().y, -200, 1) << "the frame slides onto the new button";
    // An inactive selector only hands over the pad's button.
    side->node()->setActive(false);
    box->SetCurrentSelector(side, true);
    EXPECT_EQ(box->currentSelect, bottom);
}

TEST_F(EngineTest, TheFrameSetsOutFromTheSizeItHasOnAScaledCanvas) {
    // A canvas scales its panels to the screen: the frame and its buttons stand twice as large there.
    const Ref<Node> canvas = Node::create("Canvas");
    canvas->setLocalScale({2, 2, 2});
    const auto selector = [&](std::string name, float y) {
        const Ref<Node> node = Node::create(std::move(name));
        // Keep::Local keeps the child's own scale, so it takes on the canvas's 2: a button 100
        // wide covers 200 in world units while its rect still says 100.
        node->setParent(canvas, Keep::Local);
        Widget(node).size({100, 40});
        node->setPosition({0, y, 0});
        return node->add<ButtonJoySelector>();
    };
    const Ref<ButtonJoySelector> top = selector("Top", 0);
    const Ref<ButtonJoySelector> bottom = selector("Bottom", -200);
    const Ref<Node> frame = Node::create("Frame");
    frame->setParent(canvas, Keep::Local);
    Widget(frame).size({10, 10});
    const Ref<ButtonJoySelectionBox> box = frame->add<ButtonJoySelectionBox>();
    const Ref<RectNode> rect = frame->get<RectNode>();
    box->SetCurrentSelector(top, true);
    runFrames(1);
    EXPECT_NEAR(rect->size().x, 100, 0.01F) << "it covers the button at once";
    box->SetCurrentSelector(bottom, false);
    // One frame is early in the slide, so the size is still close to where it set out. A start
    // measured in world units would be near 200 here and miss the 100.
    runFrames(1);
    EXPECT_NEAR(rect->size().x, 100, 0.01F) << "a button of the same size keeps the frame's size as it moves";
    EXPECT_GT(frame->position().y, -200) << "and it is on its way";
}

TEST_F(EngineTest, ASelectorBelowItsListScrollsTheListAtOnceAndOnlyWhileItsTimeLasts) {
    const Ref<Node> panel = Node::create("Panel");
    const Widget list = Widget(panel).scrollView("List", {200, 200});
    Ref<Node> last;
    // The loop leaves last on Row11, the bottom row, which lies below the 200 high view while the
    // list stands at its top.
    for (int row = 0; row < 12; ++row) {
        last = list.content().button(fmt::format("Row{}", row), "").node();
    }
    runFrames(2);
    const Ref<ScrollView> view = list.get<ScrollView>();
    view->setVerticalPosition(1);
    const Ref<ButtonJoySelector> selector = last->add<ButtonJoySelector>();
    selector->SetScrollRect(view);
    selector->CheckScrollRect(5, 0.3F);
    EXPECT_LT(view->verticalPosition(), 1) << "the first step is taken as the move starts";
    runFor(0.5s);
    // 0.5 seconds outlast the 0.3 given to the move, so the position read here is final; exact
    // equality after another half second shows that no small drift remains.
    const float settled = view->verticalPosition();
    runFor(0.5s);
    EXPECT_EQ(view->verticalPosition(), settled) << "the move ends with its time";
}

}  // namespace
}  // namespace gorvanth
