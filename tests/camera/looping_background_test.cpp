// The slideshow behind the title menu.
#include "camera/quornel_looping_background.h"
#include "core/game_controller.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Texture;

TEST_F(GameTest, TheTitleSlideshowSlidesEachPictureAcrossTheOtherWayFromTheLastAndWaitsOffTheTitle) {
    startInArena();
    gc->menuGUI->titleScreen = true;
    const Ref<Node> node = Node::create("LoopingBackground");
    node->add<RectNode>();
    const Ref<Image> display = node->add<Image>();
    const Ref<QuornelLoopingBackground> slides = node->add<QuornelLoopingBackground>();
    for (int index = 0; index < 3; ++index) {
        slides->looping.add(std::make_shared<Texture>(2, 2));
    }
    slides->display = display;
    slides->offset = {100, 0};
    slides->speed = 1;
    slides->alphaColor.keys = {{0, 0}, {0.25F, 1}};
    slides->posLerp.keys = {{0, 0}, {2, 1}};
    node->setActive(false);
    node->setActive(true);
    EXPECT_TRUE(QuornelLoopingBackground::isInMainMenu);
    EXPECT_EQ(display->color.a, 0) << "a picture starts unseen";

    const auto x = [&] { return node->get<RectNode>()->anchoredPosition().x; };
    // Each picture takes two seconds to slide from its own side, through the middle, to the other.
    const float sides[] = {-1, 1, -1, -1};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        runFor(0.5s);
        EXPECT_EQ(slides->currentIndex, round % 3);
        EXPECT_EQ(display->texture, slides->looping[round % 3]);
        EXPECT_EQ(display->color.a, 1);
        EXPECT_GT(x() * sides[round], 0) << "still on the side it came from";
        runFor(1s);
        EXPECT_LT(x() * sides[round], 0) << "past the middle toward the other side";
        runFor(0.5s);
    }

    runFor(0.5s);
    const int index = slides->currentIndex;
    gc->menuGUI->titleScreen = false;
    runFrames(1);
    EXPECT_FALSE(display->enabled()) << "off the title screen the slideshow hides at once";
    runFor(3s);
    EXPECT_EQ(slides->timer, 0);
    gc->menuGUI->titleScreen = true;
    runFrames(1);
    EXPECT_TRUE(display->enabled());
    EXPECT_EQ(slides->currentIndex, index) << "it goes on with the picture it showed";
    EXPECT_LT(slides->timer, 0.1F);
    node->setActive(false);
    EXPECT_FALSE(QuornelLoopingBackground::isInMainMenu);
}

}  // namespace
}  // namespace gorvanth
