// The typing label with pictures: where each picture's glyph stands, its size and lift, when the typing reaches it,
// the pool of images, and the markup it cannot draw.
#include "menus/widgets/text_with_image.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Feeds marked-up strings to the label and checks what it derives from them. setText fills the
// picture lists at once, with a pooled image, a vertex index and an offset for each tag; the mesh
// and the pictures' places are read after a frame. A glyph has four vertices, so a picture's index
// is 4 times the glyphs before it plus 3, and typing reaches a picture when the mesh covers that
// index. The display count is in glyphs, while visibleCharacters also counts spaces and is -1 once
// the whole text shows.
constexpr const char* kCoinPrice = "<quad name=Icon/Coin size=167 width=1 offset=20 />20";

Ref<TextWithImage> pictureText(std::string text) {
    const Ref<Node> node = Node::create("PictureText");
    engine::Widget(node).size({900, 300});
    const Ref<TextWithImage> shown = node->add<TextWithImage>();
    shown->setText(std::move(text));
    return shown;
}

Vec2 pictureSize(const Ref<TextWithImage>& shown, int index) {
    return shown->_images_pool[index]->rectNode()->size();
}

/// Where the picture's middle stands in the label's own space, as the corners are given.
Vec2 pictureMiddle(const Ref<TextWithImage>& shown, int index) {
    const Ref<RectNode> label = shown->rectNode();
    return shown->_images_pool[index]->rectNode()->anchoredPosition() + label->rect().center();
}

bool offScreen(Vec2 middle) {
    constexpr float kFarAway = 1e6F;
    // A picture not yet reached stands far out on both axes; the bound lies well beyond anything
    // in the 900 by 300 label.
    return middle.x > kFarAway && middle.y > kFarAway;
}

struct QuadCase {
    const char* text;
    // One entry for each tag, in order. "a b" puts two glyphs before its tag, so 4 * 2 + 3 = 11;
    // spaces, line breaks and colour tags add nothing.
    List<int> vertices;
    // The tag's size is the height, and its width multiplies that: size 8 with width 1.5 gives 12
    // by 8.
    Vec2 firstSize;
    float firstOffset;
};

TEST_F(EngineTest, EachPictureStandsOnItsOwnGlyphWithItsSizeAndLift) {
    const QuadCase cases[] = {
        {.text = kCoinPrice, .vertices = {3}, .firstSize = {167, 167}, .firstOffset = 20},
        // The space takes no glyph.
        {.text = "a b<quad name=Icon/Coin size=10 width=2 />", .vertices = {11}, .firstSize = {20, 10}},
        // An earlier tag is one glyph.
        {.text = "<quad name=Icon/Coin size=10 width=1 /><quad name=Icon/Coin size=10 width=1 offset=-4 />",
         .vertices = {3, 7},
         .firstSize = {10, 10}},
        // Colour tags do not move a picture.
        {.text = "<color=yellow>ab</color><quad name=Icon/Coin size=10 width=1 />",
         .vertices = {11},
         .firstSize = {10, 10}},
        // A glyph is a character however many bytes it takes.
        {.text = "价格 <quad name=Icon/Coin size=10 width=1 />", .vertices = {11}, .firstSize = {10, 10}},
        {.text = "x\n<quad name=Icon/Coin size=8 width=1.5 offset=2.5 />",
         .vertices = {7},
         .firstSize = {12, 8},
         .firstOffset = 2.5F},
    };
    for (const QuadCase& quad : cases) {
        const Ref<TextWithImage> shown = pictureText(quad.text);
        EXPECT_EQ(shown->_images_vertex_index, quad.vertices) << quad.text;
        // This one asserts because the lines below read pool entry 0, which must exist.
        ASSERT_EQ(shown->_images_pool.size(), quad.vertices.size()) << quad.text;
        EXPECT_EQ(pictureSize(shown, 0), quad.firstSize) << quad.text;
        EXPECT_EQ(shown->_images_offset[0], quad.firstOffset) << quad.text;
        EXPECT_EQ(shown->_images_pool[0]->sprite, engine::Sprites::collection("Icon")->find("Coin")) << quad.text;
    }
}

TEST_F(EngineTest, APictureStandsOnItsFoldedPlaceholderAndTheDigitsFollowIt) {
    const Ref<TextWithImage> shown = pictureText(kCoinPrice);
    runFrames(1);
    const List<TextWithImage::UIVertex>& mesh = shown->mesh();
    ASSERT_EQ(mesh.size(), 12) << "the placeholder and two digits";
    // With three corners in one point, both triangles of the quad have no area, so the placeholder
    // paints nothing.
    for (int folded : {1, 2}) {
        EXPECT_EQ(mesh[folded].position, mesh[3].position) << "the placeholder folds to nothing";
    }
    // The picture stands by the glyph's corner as laid out, before the mesh is put on the pixel grid.
    ASSERT_EQ(shown->_v_points.size(), 12u);
    const Vec3 corner = shown->_v_points[3];
    const Vec2 middle = pictureMiddle(shown, 0);
    // Half of 167 is 83.5, so corner 3 is the lower left of the picture's room: the middle lies
    // 83.5 to the right and 83.5 + 20 = 103.5 up.
    EXPECT_NEAR(middle.x, corner.x + 167.0F / 2, 0.01F);
    EXPECT_NEAR(middle.y, corner.y + 167.0F / 2 + 20, 0.01F) << "20 above the placeholder's corner";
    EXPECT_GT(mesh[4].position.x, corner.x) << "the digits stand after the picture's room";
    EXPECT_EQ(shown->text.find("Icon/Coin"), std::string::npos) << "the label itself draws no coin";
}

TEST_F(EngineTest, APictureShowsFromTheMeshInWhichTheTypingReachesItsGlyph) {
    const Ref<TextWithImage> shown = pictureText("ab<quad name=Icon/Coin size=10 width=1 />c");
    ASSERT_EQ(shown->_images_vertex_index, List<int>{11});
    shown->DisplayCountZero();
    runFrames(1);
    EXPECT_TRUE(shown->mesh().empty());
    EXPECT_EQ(shown->visibleCharacters, 0);
    EXPECT_TRUE(offScreen(pictureMiddle(shown, 0))) << "off the screen until reached";
    // Two glyphs give vertices 0 to 7, short of index 11; the third brings 8 to 11 and with them
    // the picture.
    shown->setDisplayCount(2);
    runFrames(1);
    EXPECT_EQ(shown->mesh().size(), 8);
    EXPECT_TRUE(offScreen(pictureMiddle(shown, 0)));
    shown->DisplayCountAddOne();
    runFrames(1);
    EXPECT_FALSE(offScreen(pictureMiddle(shown, 0))) << "three glyphs reach its last corner";
    EXPECT_EQ(shown->visibleCharacters, 3);
    // The text has four glyphs, a, b, the picture and c, so this step is the last and the label
    // drops its limit.
    shown->DisplayCountAddOne();
    runFrames(1);
    EXPECT_TRUE(shown->DisplayFully()) << "the count that reaches the end shows all";
    EXPECT_EQ(shown->visibleCharacters, -1);
}

TEST_F(EngineTest, TheCountSkipsSpacesOnTheLabel) {
    const Ref<TextWithImage> shown = pictureText("ab cd");
    shown->DisplayCountZero();
    // a, b and c are three glyphs, but the label must show the four characters of "ab c" to
    // include the c.
    shown->setDisplayCount(3);
    runFrames(1);
    EXPECT_EQ(shown->visibleCharacters, 4) << "three glyphs take the space between them too";
    // The caller may set the count before it clears the flag; only the mesh joins the two.
    shown->setDisplayCount(0);
    shown->setDisplayFully(false);
    runFrames(1);
    EXPECT_FALSE(shown->DisplayFully());
}

TEST_F(EngineTest, TypingStepsOnceAnIntervalAndANewStartBeginsAgain) {
    const Ref<TextWithImage> shown = pictureText("abcd");
    shown->IncreasingDisplay(0.1F);
    EXPECT_EQ(shown->DisplayCount(), 0);
    // 0.25 seconds hold two whole intervals of 0.1; the restart below puts the count back to 0,
    // and 0.15 seconds then hold one.
    runFor(0.25s);
    EXPECT_EQ(shown->DisplayCount(), 2);
    shown->IncreasingDisplay(0.1F);
    EXPECT_EQ(shown->DisplayCount(), 0);
    runFor(0.15s);
    EXPECT_EQ(shown->DisplayCount(), 1) << "one routine types, not two";
    runFor(1s);
    EXPECT_TRUE(shown->DisplayFully());
    EXPECT_EQ(shown->DisplayCount(), 4);
}

TEST_F(EngineTest, PicturesAreReusedAcrossTextsAndATextSetOnTheLabelIsReadToo) {
    const Ref<TextWithImage> shown = pictureText("<quad name=Icon/Coin size=10 width=1 />1");
    const Ref<Image> coin = shown->_images_pool[0];
    shown->setText("no pictures");
    EXPECT_FALSE(coin->enabled()) << "a pooled picture that is not needed is off";
    // The text field is written directly here, without setText; after the next frame the label has
    // read the markup and taken the same image from the pool.
    shown->text = "2<quad name=Icon/Coin size=12 width=1 />";
    runFrames(1);
    EXPECT_EQ(shown->sourceText(), "2<quad name=Icon/Coin size=12 width=1 />");
    ASSERT_EQ(shown->_images_pool.size(), 1);
    EXPECT_EQ(shown->_images_pool[0], coin);
    EXPECT_TRUE(coin->enabled());
    EXPECT_EQ(pictureSize(shown, 0), Vec2(12, 12));
    shown->CleanUp();
    runFrames(1);
    EXPECT_FALSE(coin) << "cleaning up destroys the pictures";
    EXPECT_TRUE(shown->_images_pool.empty());
    EXPECT_EQ(shown->sourceText(), "");
}

TEST_F(EngineTest, UnreadableOrUnknownPicturesDrawNothingAndThrowNothing) {
    // A size in percent counts as unreadable, so the picture gets size zero, yet the tag is still
    // taken out of the label's text.
    const Ref<TextWithImage> shares = pictureText("<quad name=Icon/Coin size=50% width=1 />1");
    EXPECT_EQ(pictureSize(shares, 0), Vec2{});
    EXPECT_EQ(shares->text.find("50%"), std::string::npos);
    EXPECT_EQ(shares->glyphCount(), 2) << "the placeholder still takes its glyph";
    const Ref<TextWithImage> unknown = pictureText("<quad name=Nothing/Here size=10 width=1 />2");
    EXPECT_FALSE(unknown->_images_pool[0]->enabled()) << "no plain box where the picture is missing";
    runFrames(2);
    // Two glyphs of four vertices: the placeholder keeps its place before the 2 although its image
    // is off.
    EXPECT_EQ(unknown->mesh().size(), 8);
}

}  // namespace
}  // namespace gorvanth
