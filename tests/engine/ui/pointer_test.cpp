/*
 * Sends clicks, touches and mouse moves through the interface and checks who receives them, in
 * which order, and what blocks them. Buttons count their clicks, while a recording component
 * writes each event it gets to a log that the tests read and empty. Interface nodes and colliders
 * in the level are both covered, the latter through the camera that shows them. Several
 * expectations depend on what was pressed or selected just before, so the order of steps within a
 * test matters.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "ui_fixture.h"

namespace gorvanth {
namespace {

using UiPointerTest = UiTest;

struct Recorder final : Component, HoverHandler, PressHandler, DragHandler, WorldPointerHandler {
    // Empties the log as it returns it, so each expectation covers just the events since the last
    // one.
    std::string take() { return std::exchange(log, {}); }

    void onPointerEnter(const PointerEvent&) override { log += "enter "; }
    void onPointerExit(const PointerEvent&) override { log += "exit "; }
    void onPointerDown(const PointerEvent&) override { log += "down "; }
    void onPointerUp(const PointerEvent&) override { log += "up "; }
    void onPointerClick(const PointerEvent&) override { log += "click "; }
    void onBeginDrag(const PointerEvent&) override { log += "begin "; }
    // The pointer's number is logged as well, to tell which finger is dragging.
    void onDrag(const PointerEvent& event) override { log += fmt::format("drag{} ", event.pointerId); }
    void onEndDrag(const PointerEvent&) override { log += "end "; }
    void onMouseEnter() override { log += "mouseEnter "; }
    void onMouseOver() override { log += "over "; }
    void onMouseExit() override { log += "mouseExit "; }
    void onMouseDown() override { log += "mouseDown "; }

    std::string log;
};

TEST_F(UiPointerTest, AClickReachesAButtonOnlyWhenNothingForbidsIt) {
    int clicks = 0;
    // With an alpha of 0 the panel can't be seen but must still take clicks: the blocking comes
    // from the flags tried below, not from the look.
    const Widget panel = page.panel("Panel", {200, 200}).canvas().alpha(0).masked();
    const Widget button = panel.button("Button", "Go", [&] { ++clicks; });
    const Widget cover = page.backdrop("Cover").hidden();
    const auto clicksAt = [&](Vec2 offset = {}, int mouseButton = 0) {
        click(on(button, offset), mouseButton);
        // Returns the count and resets it, so one click can't be counted in the next expectation.
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(clicksAt(), 1);
    EXPECT_EQ(UiEvents::selected(), button.node());
    EXPECT_EQ(clicksAt({}, 1), 0);
    // The mask reaches 100 units from the middle, so a click at 130 must miss the button, and
    // pressing on nothing also ends the selection checked below.
    EXPECT_EQ(clicksAt({130, 0}), 0) << "outside the mask";
    EXPECT_FALSE(UiEvents::selected());
    EXPECT_FALSE(UiEvents::isPointerOverUi());

    // One flag at a time is lowered and raised again, so each is shown to stop the click alone:
    // the button's, the two of the group and the canvas's.
    for (bool* allowed : {&button.get<Button>()->interactable, &panel.get<CanvasGroup>()->interactable,
                          &panel.get<CanvasGroup>()->blocksRaycasts, &panel.get<Canvas>()->raycasts}) {
        *allowed = false;
        EXPECT_EQ(clicksAt(), 0);
        *allowed = true;
    }
    cover.node()->setActive(true);
    EXPECT_EQ(clicksAt(), 0);
    // The cover stops the click, yet the raycast lists what lies behind it too, from front to
    // back.
    const List<UiHit> hits = UiEvents::raycast(on(button));
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits[0].node->name + hits[1].node->name + hits[2].node->name, "CoverButtonPanel");

    // A higher order puts the panel's canvas before the cover, which is still active.
    panel.canvas(1);
    EXPECT_EQ(clicksAt(), 1);
    panel.get<Canvas>()->setEnabled(false);
    EXPECT_EQ(clicksAt(), 0);
    // These two go straight to the button without a raycast, so they work even with its canvas
    // switched off. Both add to the count, which clicksAt left at 0.
    UiEvents::sendClick(button);
    UiEvents::submit(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, TwoFingersEachKeepWhatTheyPressed) {
    const Widget stick = page.panel("Stick", {200, 200}).at(Align::Left);
    const Widget fire = page.panel("Fire", {200, 200}).at(Align::Right);
    const Widget icon = fire.image("Icon", nullptr, {50, 50});
    const Ref<Recorder> left = stick.add<Recorder>();
    const Ref<Recorder> right = fire.add<Recorder>();

    post(TouchEvent{7, TouchPhase::Began, on(stick)});
    post(TouchEvent{9, TouchPhase::Began, on(icon)});
    // 4 units is too small a move to begin a drag, so the log below holds just the enter and the
    // press.
    post(TouchEvent{7, TouchPhase::Moved, on(stick, {4, 0})});
    EXPECT_EQ(left->take(), "enter down ");
    post(TouchEvent{7, TouchPhase::Moved, on(page)});
    // Fingers are numbered by the order they came down, not by their touch ids: 7 is pointer 0 and
    // 9 is pointer 1.
    EXPECT_FALSE(UiEvents::isPointerOverUi(0));
    EXPECT_TRUE(UiEvents::isPointerOverUi(1));
    post(TouchEvent{9, TouchPhase::Ended, on(icon)});
    post(TouchEvent{7, TouchPhase::Ended, on(page)});
    runFrames(2);
    // The finger had left the stick before it was lifted, so no click comes, but the stick still
    // gets the drag and its end, since it was the one pressed.
    EXPECT_EQ(left->take(), "exit begin drag0 up end ");
    // The touch was on the icon; the events go to its parent, which has the handlers.
    EXPECT_EQ(right->take(), "enter down up click exit ");

    post(TouchEvent{3, TouchPhase::Began, on(icon)});
    post(TouchEvent{3, TouchPhase::Canceled, on(icon)});
    // A cancelled touch releases what it pressed without a click.
    EXPECT_EQ(right->take(), "enter down up exit ");

    Input::setMouseActsAsFinger(true);
    click(on(icon));
    runFrames(2);
    // The same log as for a real finger: the pointer exists just while the button is down, so the
    // release also brings the exit.
    EXPECT_EQ(right->take(), "enter down up click exit ");
}

TEST_F(UiPointerTest, WhereTheMouseIsAFingerOnlyAPressPointsIntoTheLevel) {
    const Ref<Camera> camera = Node::create("Camera")->add<Camera>();
    const Ref<Node> node = Node::create("Box");
    node->setPosition({0, 0, 0});
    addBoxTrigger(node, {1, 1});
    const Ref<Recorder> box = node->add<Recorder>();
    runFrames(1);
    const Vec2 over = camera->worldToScreen({0, 0});

    Input::setMouseActsAsFinger(true);
    moveMouse(over);
    runFrames(2);
    EXPECT_EQ(box->take(), "") << "a resting pointer is no finger";
    // Pressing makes the pointer arrive and releasing takes it away, so the box sees an enter and
    // an exit although the mouse doesn't move.
    mouseButton(true);
    mouseButton(false);
    runFrames(2);
    EXPECT_EQ(box->take(), "mouseEnter over mouseDown over mouseExit ");

    Input::setMouseActsAsFinger(false);
    moveMouse(over + Vec2{1, 0});
    // For a real mouse resting over the box is enough, with no press.
    EXPECT_EQ(box->take(), "mouseEnter over ");
}

TEST_F(UiPointerTest, AButtonMayDestroyItsOwnPanel) {
    const Ref<Node> panel = page.panel("Panel", {400, 400});
    // The handler destroys the button it belongs to while it is still running. The captured
    // reference doesn't keep the panel alive; it reads as false afterwards, as checked below.
    const Widget button = Widget(panel).button("Close", "Close", [panel] { destroyNow(panel); });
    click(on(button));
    reclaim();
    reclaim();
    // Another click once the memory has been reclaimed, because the pointer's state may still
    // refer to the button that was pressed.
    click(on(page));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(UiEvents::selected());
}

TEST_F(UiPointerTest, ViewCanvasesWorldCanvasesAndCollidersAreReachedThroughTheirCamera) {
    const Ref<Camera> camera = Node::create("Camera")->add<Camera>();
    // The camera shows in the right half of the screen, so converting points has to take its
    // viewport into account, and its position too once it moves below.
    camera->viewport = {0.5F, 0, 0.5F, 1};
    const Widget hud = Widget(Node::create("Hud")).viewCanvas(camera).panel("Corner", {100, 100}).at(Align::BottomLeft);
    camera->node()->setPosition({40, 20});
    const Widget sign = Widget(Node::create("Sign")).worldCanvas().frame(FrameStyle::Panel);
    sign.node()->setPosition({42, 20});
    const auto addBox = [](float z) {
        const Ref<Node> node = Node::create("Box");
        node->setPosition({40, 22, z});
        addBoxTrigger(node, {1, 1});
        return node->add<Recorder>();
    };
    const Ref<Recorder> behind = addBox(0);
    const Ref<Recorder> front = addBox(-9);
    // Lets the view canvas follow the camera, which moved after the canvas was made.
    runFrames(1);

    EXPECT_TRUE(near(hud.node()->position(), camera->worldRect().min()));
    // The right half starts at pixel 480, so 490, 10 lies just inside the panel in the view's
    // lower left corner.
    EXPECT_EQ(UiEvents::raycast({490, 10}).first().node, hud.node());
    // The sign is one world unit wide around 42: 42.4 is still on it and 42.6 is past its edge at
    // 42.5.
    EXPECT_EQ(UiEvents::raycast(camera->worldToScreen({42.4F, 20})).first().camera, camera);
    EXPECT_TRUE(UiEvents::raycast(camera->worldToScreen({42.6F, 20})).empty());

    click(camera->worldToScreen({40, 22}));
    // Pixel 5, 5 is outside the camera's half of the screen, so the pointer leaves the box.
    moveMouse({5, 5});
    EXPECT_EQ(front->take(), "mouseEnter over over mouseDown over mouseExit ");
    // Both boxes cover the same point; the one at z -9 is nearer to the camera and takes every
    // event.
    EXPECT_EQ(behind->take(), "");
}

}  // namespace
}  // namespace gorvanth
