// The slideshow behind the title menu.
#include <algorithm>

#include "camera/quornel_looping_background.h"
#include "core/game_controller.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Texture;

// A slideshow is built by hand with short timings, so that four slides and a spell off the title
// fit into a few seconds.
TEST_F(GameTest, TheTitleSlideshowSlidesEachPictureAcrossTheOtherWayFromTheLastAndWaitsOffTheTitle) {
    startInArena();
    // The arena is not the title, so the flag the slideshow follows is set by hand.
    gc->menuGUI->titleScreen = true;
    const Ref<Node> node = Node::create("LoopingBackground");
    node->add<RectNode>();
    const Ref<Image> display = node->add<Image>();
    const Ref<QuornelLoopingBackground> slides = node->add<QuornelLoopingBackground>();
    // Blank textures are enough here, since the test only compares which texture object is
    // displayed.
    for (int index = 0; index < 3; ++index) {
        slides->looping.add(std::make_shared<Texture>(2, 2));
    }
    slides->display = display;
    slides->offset = {100, 0};
    slides->speed = 1;
    // The keys are in seconds at speed 1: the picture is fully opaque after 0.25 seconds and has
    // finished its slide after 2. The checks at 0.5 and 1.5 seconds therefore fall after the
    // fade-in and on either side of the middle.
    slides->alphaColor.keys = {{0, 0}, {0.25F, 1}};
    slides->posLerp.keys = {{0, 0}, {2, 1}};
    // Switching the node off and on enables the slideshow again now that its fields are filled in.
    // The two checks that follow run no frame, so the flag and the zero alpha must be set by the
    // enabling itself.
    node->setActive(false);
    node->setActive(true);
    EXPECT_TRUE(QuornelLoopingBackground::isInMainMenu);
    EXPECT_EQ(display->color.a, 0) << "a picture starts unseen";

    const auto x = [&] { return node->get<RectNode>()->anchoredPosition().x; };
    // Each picture takes two seconds to slide from its own side, through the middle, to the other.
    const float sides[] = {-1, 1, -1, -1};
    // With three pictures the fourth round wraps: 3 % 3 = 0, so picture 0 returns, from the same
    // side as in round 0.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        runFor(0.5s);
        EXPECT_EQ(slides->currentIndex, round % 3);
        EXPECT_EQ(display->texture, slides->looping[round % 3]);
        EXPECT_EQ(display->color.a, 1);
        // Multiplying by the side makes one check serve both directions: in round 1 the side is 1
        // and x must be positive, in round 0 the side is -1 and x must be negative.
        EXPECT_GT(x() * sides[round], 0) << "still on the side it came from";
        runFor(1s);
        EXPECT_LT(x() * sides[round], 0) << "past the middle toward the other side";
        // This completes the two seconds of the slide (0.5 + 1 + 0.5), so the next round starts
        // with the next picture.
        runFor(0.5s);
    }

    // The fifth slide is now under way, so the timer is above zero and the later check for 0
    // proves a reset.
    runFor(0.5s);
    const int index = slides->currentIndex;
    gc->menuGUI->titleScreen = false;
    runFrames(1);
    EXPECT_FALSE(display->enabled()) << "off the title screen the slideshow hides at once";
    // Three seconds is longer than a whole slide, so a slideshow that kept running while hidden
    // would have moved on to another picture.
    runFor(3s);
    EXPECT_EQ(slides->timer, 0);
    gc->menuGUI->titleScreen = true;
    runFrames(1);
    EXPECT_TRUE(display->enabled());
    EXPECT_EQ(slides->currentIndex, index) << "it goes on with the picture it showed";
    // The picture is the same but its slide begins again from the start, not from the half second
    // it had reached.
    EXPECT_LT(slides->timer, 0.1F);
    // The flag is static and would outlive this node, so disabling the slideshow has to clear it.
    node->setActive(false);
    EXPECT_FALSE(QuornelLoopingBackground::isInMainMenu);
}

// The name is used only as the suffix of the generated test's name.
struct TitleCase {
    const char* name;
    Edition edition;
    bool chinese;
};

class TitleSlideshowTest : public GameTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleSlideshowTest, TheTitleShowsThreeViewsOfTheCityBehindItsMenuOneAfterAnother) {
    startOnTitle({.edition = GetParam().edition, .chinese = GetParam().chinese});
    const List<Ref<QuornelLoopingBackground>> all = findAllOfType<QuornelLoopingBackground>();
    ASSERT_EQ(all.size(), 1) << "one slideshow, in the title menu";
    const Ref<QuornelLoopingBackground> slides = all[0];
    EXPECT_TRUE(QuornelLoopingBackground::isInMainMenu);
    const Ref<Node> menu = slides->node()->parent();
    ASSERT_TRUE(menu && menu->get<MenuGUI>()) << "it is a part of the title menu";
    EXPECT_EQ(menu->children().indexOf(slides->node()), 0) << "drawn first, under everything else of the menu";
    ASSERT_EQ(slides->looping.size(), 3);
    for (const auto& picture : slides->looping) {
        ASSERT_TRUE(picture);
        // The limit is a whole-number division, so it rounds down: a height of 720 asks for a
        // width of at least 1280.
        EXPECT_GE(picture->width(), 16 * picture->height() / 9) << "a wide view";
        // A floor covers the whole picture: none of its pixels is see-through.
        EXPECT_TRUE(std::ranges::all_of(picture->pixels(), [](engine::Rgba pixel) { return pixel.a == 255; }));
    }
    // Differing corner pixels show that the first two views are not the same picture loaded twice.
    EXPECT_NE(slides->looping[0]->pixels()[0], slides->looping[1]->pixels()[0]);

    // Three seconds is past the fade-in but well within the first picture's crossing.
    runFor(3s);
    ASSERT_TRUE(slides->display);
    EXPECT_TRUE(slides->display->enabled());
    EXPECT_EQ(slides->display->texture, slides->looping[0]);
    EXPECT_GT(slides->display->color.a, 0.9F);
    // The title as a player sees it is no longer a black screen.
    const engine::Texture picture = engine::Renderer::capture();
    // The sum takes the mean of the three channels of each pixel, on a scale of 0 to 255. An
    // average of 40 would be reached, for example, by half the screen at 80 and the rest black.
    double brightness = 0;
    for (const engine::Rgba pixel : picture.pixels()) {
        brightness += (pixel.r + pixel.g + pixel.b) / 3.0;
    }
    EXPECT_GE(brightness / static_cast<double>(picture.pixels().size()), 40);
    // Each picture crosses in a dozen seconds, and the next follows.
    runFor(12s);
    // Fifteen seconds have passed in all, more than one crossing of about twelve seconds and less
    // than two, so the second picture is showing.
    EXPECT_EQ(slides->currentIndex, 1);
    EXPECT_EQ(slides->display->texture, slides->looping[1]);
}

TEST_F(GameTest, AFloorPlayedFromTheStartHoldsNoneOfTheTitleSlideshowsPictures) {
    startGame();
    // Inactive nodes are included because the menu need not be open on a floor.
    const List<Ref<QuornelLoopingBackground>> onFloor = findAllOfType<QuornelLoopingBackground>(Inactive::Include);
    ASSERT_EQ(onFloor.size(), 1) << "the menu that the pause also uses is there on a floor";
    // The names are kept while the pictures are not, so the list of names alone must not cause any
    // to be made.
    EXPECT_EQ(onFloor[0]->pictureNames.size(), 3);
    EXPECT_TRUE(onFloor[0]->looping.empty()) << "a floor played from the start keeps no copy of the title's pictures";
}

TEST_F(GameTest, TheTitleMakesItsSlideshowsPicturesOnceFromTheTitlesSprites) {
    startOnTitle();
    const Ref<QuornelLoopingBackground> slides = findAllOfType<QuornelLoopingBackground>().first();
    ASSERT_EQ(slides->looping.size(), 3);
    const std::shared_ptr<const Texture> first = slides->looping[0];
    EXPECT_EQ(first->width(), engine::Sprites::get("Title", "Slide1")->image().width);
    // A second of further frames would reveal pictures made again, either as a longer list or as a
    // different object in the first place.
    runFor(1s);
    EXPECT_EQ(slides->looping.size(), 3) << "made once";
    EXPECT_EQ(slides->looping[0], first);
}

// On a screen of another shape the picture still covers it from edge to edge, at every point of its slide, and keeps
// the shape of a wide view rather than being stretched to the screen's.
TEST_F(GameTest, TheTitlesPicturesCoverScreensOfEveryShapeInTheirOwnShape) {
    startOnTitle();
    const Ref<QuornelLoopingBackground> slides = findAllOfType<QuornelLoopingBackground>().first();
    for (const engine::Resolution size :
         {engine::Resolution{1280, 720}, {1024, 768}, {1280, 1024}, {2560, 1080}, {1080, 1920}}) {
        engine::Screen::setResolution(size.width, size.height, false);
        const std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
        // The four moments lie three seconds apart and so span about one whole crossing, including
        // the ends of the slide, where an edge of the screen would be uncovered first.
        for (int moment = 0; moment < 4; ++moment) {
            runFor(3s);
            const Rect picture = slides->display->node()->get<RectNode>()->screenRect();
            // Covering means starting at or before zero and ending at or beyond the screen's size
            // on both axes. On 1080x1920 a 16:9 picture must be at least 1920 * 16 / 9, about
            // 3413, wide to do so.
            EXPECT_LE(picture.x, 0) << window << " at " << moment;
            EXPECT_LE(picture.y, 0) << window << " at " << moment;
            EXPECT_GE(picture.max().x, static_cast<float>(size.width)) << window << " at " << moment;
            EXPECT_GE(picture.max().y, static_cast<float>(size.height)) << window << " at " << moment;
            // The tolerance still tells the shapes apart: 16:9 is about 1.78, while a picture
            // stretched to 1024x768 would give 1.33.
            EXPECT_NEAR(picture.width / picture.height, 16.0F / 9.0F, 0.1F) << window << " at " << moment;
        }
    }
}

// Each edition is run in both languages, and the last argument turns the case's name into the
// test's suffix, which must consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, TitleSlideshowTest,
                         ::testing::Values(TitleCase{"Desktop", Edition::Desktop, false},
                                           TitleCase{"DesktopChinese", Edition::Desktop, true},
                                           TitleCase{"Phone", Edition::Phone, false},
                                           TitleCase{"PhoneChinese", Edition::Phone, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvanth
