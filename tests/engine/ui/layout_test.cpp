/*
 * Checks where interface nodes end up and what is then drawn, from anchors and new parents to
 * rows, grids, masks and canvases. Tests build widgets on the fixture's page, run a frame so that
 * layout can settle, and compare positions, sizes or captured pixels. Page units and screen pixels
 * differ: the page is 1080 units high on a screen of 540 pixels at the start, so lengths halve on
 * the way to the screen.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "ui_fixture.h"

namespace gorvanth {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchoredNodesFollowTheScreenTheirParentsAndTheirOwnMoves) {
    const Widget strip = page.group("Strip").dock(Align::Top, 100, 20);
    const Ref<RectNode> corner = strip.panel("Corner", {40, 20}).at(Align::BottomRight, {-10, 10});
    // In page units the corner's left edge is 1920 - 20 - 10 - 40 = 1850 and its lower edge 1080 -
    // 20 - 100 + 10 = 970; half of each is 925 and 485.
    EXPECT_TRUE(near(corner->screenRect().min(), {925, 485}));

    Screen::setResolution(2340, 1080, false);
    runFrames(1);
    // At 1080 pixels one unit is one pixel. The strip keeps its margins of 20 and takes the new
    // width: 2340 - 40 = 2300.
    EXPECT_TRUE(near(strip.rect()->size(), {2300, 100}));
    EXPECT_TRUE(near(corner->worldCorners()[0], {2270, 970}));
    EXPECT_TRUE(near(corner->anchoredPosition(), {-10, 10}));

    corner->node()->setPosition(corner->screenToWorld({2300, 1000}));
    // The node stood at 2310, 970 and was moved by -10, 30. That move must be turned back into the
    // anchored position, or the next layout would undo it.
    EXPECT_TRUE(near(corner->anchoredPosition(), {-20, 40}));

    // The page now follows the screen's width instead of its height, so it is 1920 units wide
    // again on any screen.
    page.get<Canvas>()->matchHeight = 0;
    runFrames(1);
    EXPECT_NEAR(page.rect()->width(), 1920, 0.01F);
}

TEST_F(UiLayoutTest, ReparentingKeepsEitherTheAnchoredPositionOrThePlaceOnScreen) {
    const Widget small = page.panel("Small", {200, 100}).at(Align::BottomLeft);
    const Widget large = page.panel("Large", {600, 400}).at(Align::TopRight);
    const Widget mover = small.group("Mover").fill(10);
    const Ref<RectNode> dot = mover.panel("Dot", {2, 2}).at(Align::TopLeft);

    // With the local values kept, the margin of 10 applies to the new parent: 600 by 400 gives 580
    // by 380. The dot's middle is then 300 - 10 - 1 = 289 left of the large panel's middle and 200
    // - 10 - 1 = 189 above it.
    mover.node()->setParent(large, Keep::Local);
    EXPECT_TRUE(near(mover.rect()->size(), {580, 380}));
    EXPECT_TRUE(near(on(dot), on(large, {-289, 189})));

    const Vec2 before = on(dot);
    // Keeping the place on screen means the mover doesn't shrink to fit the small panel, so its
    // margins change instead.
    mover.node()->setParent(small, Keep::World);
    EXPECT_TRUE(near(mover.rect()->size(), {580, 380}));
    EXPECT_TRUE(near(on(dot), before));
}

TEST_F(UiLayoutTest, RowsColumnsAndGridsPlaceTheirActiveChildren) {
    const Widget column = page.column("Column", 10).at(Align::TopLeft).width(400).padding(20).fitHeight();
    const Widget row = column.row("Row", 10).height(50);
    const Widget fixed = row.panel("Fixed", {40, 0});
    // Neither its width nor a gap for it may count, as the widths below show.
    row.panel("Hidden", {500, 0}).hidden();
    const Widget one = row.panel("One", {}).weight(1);
    const Widget two = row.panel("Two", {}).weight(2);
    const Widget grid = column.grid("Grid", {100, 30}, 0, 10);
    for (const char* name : {"A", "B", "C", "D"}) {
        grid.panel(name, {});
    }
    runFrames(1);

    EXPECT_TRUE(near(fixed.rect()->screenRect().min(), {10, 505}));
    // The row has 400 - 2 * 20 = 360 units. Less 40 for the fixed panel and two gaps of 10, 300
    // are left, shared 1 to 2 as 100 and 200.
    EXPECT_TRUE(near(one.rect()->size(), {100, 50}));
    EXPECT_TRUE(near(two.rect()->screenRect().max(), {190, 530}));
    // Three cells of 100 fit into 360, so D starts the second row, under A by a height of 30 and a
    // gap of 10.
    EXPECT_TRUE(near(on(grid["D"]), on(grid["A"], {0, -40})));
    EXPECT_TRUE(near(column.rect()->size(), {400, 20 + 50 + 10 + 70 + 20}));
}

TEST_F(UiLayoutTest, WhatIsDrawnFollowsOrderMasksGroupsAndCanvases) {
    const Ref<Camera> camera = Node::create("Camera")->add<Camera>();
    const auto shown = [&](Vec2 point) {
        runFrames(1);
        // The capture counts rows from the top and screen points count from the bottom, hence the
        // flipped y.
        return toColor(Renderer::capture().pixel(toInt(point.x), Screen::height() - 1 - toInt(point.y)));
    };
    const Widget red = page.image("Red", nullptr, {200, 200}).color(Color::red()).canvas();
    const Widget mask = page.group("Mask").at(Align::Center).size({100, 100}).masked().alpha(1);
    mask.image("Blue", nullptr, {400, 400}).color(Color::blue());
    EXPECT_EQ(shown(on(page)), Color::blue());
    // 70 units from the middle is outside the mask, which reaches 50, but inside the red square,
    // which reaches 100.
    EXPECT_EQ(shown(on(page, {70, 0})), Color::red());

    mask.alpha(0.5F);
    EXPECT_NEAR(shown(on(page)).b, 0.5F, 0.01F);
    // A higher order lifts the red canvas over the rest of the page although it was made first.
    red.canvas(1);
    EXPECT_EQ(shown(on(page)), Color::red());
    // A quarter filled from the left covers -100 to -50, so -70 is red and 70 shows the bare
    // background.
    red.get<Image>()->fillAmount = 0.25F;
    EXPECT_EQ(shown(on(page, {-70, 0})), Color::red());
    EXPECT_EQ(shown(on(page, {70, 0})), Color::black());
    // Switching off the page's canvas hides the red one nested in it as well.
    page.get<Canvas>()->setEnabled(false);
    EXPECT_EQ(shown(on(page, {-70, 0})), Color::black());

    const Widget sign = Widget(Node::create("Sign")).worldCanvas();
    sign.node()->setPosition({3, 2});
    sign.image("Green", nullptr, {50, 50}).color(Color::green());
    EXPECT_EQ(shown(camera->worldToScreen({3.2F, 2.2F})), Color::green());
    // The sign is in layer 0, so a camera that leaves that layer out must not draw it.
    camera->cullingMask = ~LayerMask::of(0);
    EXPECT_EQ(shown(camera->worldToScreen({3, 2})), Color::black());
}

TEST_F(UiLayoutTest, AWorldCanvasLaysOutEachRowThatComesWithinItsReach) {
    struct Row {
        Widget first;
        Widget second;
        /// 50 once the row has placed them, 0 while both stand in the middle where they were made.
        float gap() const { return second.rect()->anchoredPosition().x - first.rect()->anchoredPosition().x; }
    };
    const auto makeRow = [](const Widget& parent) {
        const Widget row = parent.row("Row", 10);
        return Row{row.panel("First", {40, 0}), row.panel("Second", {40, 0})};
    };
    // A sign of its own for each row, so that no other row's work lays it out.
    const auto makeSign = [] { return Widget(Node::create("Sign")).size({300, 100}).worldCanvas(); };
    const Widget shelf = makeSign().group("Shelf").canvas();
    shelf.get<Canvas>()->setEnabled(false);
    // Made after the canvas was switched off, so no frame has had a chance to lay this row out.
    const Row behindHiddenCanvas = makeRow(shelf);
    const Widget drawer = makeSign().group("Drawer").hidden();
    const Row inHiddenNode = makeRow(drawer);
    const Widget outside = Widget(Node::create("Outside")).size({300, 20});
    const Row outsideAnyCanvas = makeRow(outside);
    runFrames(1);
    EXPECT_EQ(behindHiddenCanvas.gap(), 0);
    EXPECT_EQ(inHiddenNode.gap(), 0);
    EXPECT_EQ(outsideAnyCanvas.gap(), 0);

    // A canvas switched on, a node made active and a move under a canvas: nothing in the rows
    // themselves changes, so each of these must by itself bring the waiting layout about.
    shelf.get<Canvas>()->setEnabled(true);
    drawer.node()->setActive(true);
    outside.node()->setParent(makeSign(), Keep::Local);
    runFrames(1);
    EXPECT_NEAR(behindHiddenCanvas.gap(), 50, 0.01F);
    EXPECT_NEAR(inHiddenNode.gap(), 50, 0.01F);
    EXPECT_NEAR(outsideAnyCanvas.gap(), 50, 0.01F);
}

}  // namespace
}  // namespace gorvanth
