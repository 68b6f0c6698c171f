// The typing text with pictures: where each picture's glyph stands, its size and lift, when the typing reaches it,
// and the markup it cannot draw.
#include "menus/widgets/text_with_image.h"

#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

Ref<TextWithImage> pictureText(std::string text) {
    const Ref<Node> node = Node::create("PictureText");
    node->add<Label>();
    const Ref<TextWithImage> shown = node->add<TextWithImage>();
    shown->setText(std::move(text));
    return shown;
}

struct QuadCase {
    const char* text;
    List<int> vertices;
    Vec2 firstSize;
    float firstOffset;
};

TEST_F(EngineTest, EachPictureStandsOnItsOwnGlyphWithItsSizeAndLift) {
    const QuadCase cases[] = {
        {.text = "<quad name=Icon/Coin size=167 width=1 offset=20 />20",
         .vertices = {3},
         .firstSize = {167, 167},
         .firstOffset = 20},
        // The space takes no glyph.
        {.text = "a b<quad name=Icon/Coin size=10 width=2 />",
         .vertices = {11},
         .firstSize = {20, 10},
         .firstOffset = 0},
        // An earlier tag is one glyph.
        {.text = "<quad name=Icon/Coin size=10 width=1 /><quad name=Icon/Coin size=10 width=1 offset=-4 />",
         .vertices = {3, 7},
         .firstSize = {10, 10},
         .firstOffset = 0},
        // Colour tags do not move a picture.
        {.text = "<color=yellow>ab</color><quad name=Icon/Coin size=10 width=1 />",
         .vertices = {11},
         .firstSize = {10, 10},
         .firstOffset = 0},
        {.text = "x\n<quad name=Icon/Coin size=8 width=1.5 offset=2.5 />",
         .vertices = {7},
         .firstSize = {12, 8},
         .firstOffset = 2.5F},
    };
    for (const QuadCase& quad : cases) {
        const Ref<TextWithImage> shown = pictureText(quad.text);
        EXPECT_EQ(shown->_images_vertex_index, quad.vertices) << quad.text;
        ASSERT_FALSE(shown->_images_size.empty()) << quad.text;
        EXPECT_EQ(shown->_images_size[0], quad.firstSize) << quad.text;
        EXPECT_EQ(shown->_images_offset[0], quad.firstOffset) << quad.text;
    }
}

TEST_F(EngineTest, APictureAppearsWithItsOwnTypedGlyph) {
    const Ref<TextWithImage> shown = pictureText("<quad name=Icon/Coin size=167 width=1 offset=20 />20");
    const Ref<Label> label = shown->node()->get<Label>();
    EXPECT_EQ(shown->glyphCount(), 3);
    shown->DisplayCountZero();
    EXPECT_EQ(label->visibleCharacters, 0);
    EXPECT_FALSE(shown->pictureShown(0));
    shown->DisplayCountAddOne();
    EXPECT_TRUE(shown->pictureShown(0));
    EXPECT_EQ(label->visibleCharacters, 1);
    shown->DisplayCountAddOne();
    shown->DisplayCountAddOne();
    runFrames(1);
    EXPECT_TRUE(shown->DisplayFully()) << "the count that reaches the end shows all";
    EXPECT_EQ(label->visibleCharacters, -1);
}

TEST_F(EngineTest, TheCountSkipsSpacesOnTheLabel) {
    const Ref<TextWithImage> shown = pictureText("ab cd");
    const Ref<Label> label = shown->node()->get<Label>();
    shown->DisplayCountZero();
    shown->setDisplayCount(3);
    EXPECT_EQ(label->visibleCharacters, 4) << "three glyphs take the space between them too";
    // The caller may set the count before it clears the flag; only the drawing joins the two.
    shown->setDisplayCount(0);
    shown->setDisplayFully(false);
    runFrames(1);
    EXPECT_FALSE(shown->DisplayFully());
}

TEST_F(EngineTest, TypingStepsOnceAnIntervalUntilTheTextIsFull) {
    const Ref<TextWithImage> shown = pictureText("abcd");
    shown->IncreasingDisplay(0.1F);
    EXPECT_EQ(shown->DisplayCount(), 0);
    runFor(0.25s);
    EXPECT_EQ(shown->DisplayCount(), 2);
    runFor(1s);
    EXPECT_TRUE(shown->DisplayFully());
    EXPECT_EQ(shown->DisplayCount(), 4);
}

TEST_F(EngineTest, UnreadableOrUnknownPicturesDrawNothingAndThrowNothing) {
    const Ref<TextWithImage> shares = pictureText("<quad name=Icon/Coin size=50% width=1 />1");
    EXPECT_EQ(shares->_images_size[0], Vec2{});
    EXPECT_EQ(shares->node()->get<Label>()->text.find("50%"), std::string::npos);
    EXPECT_EQ(shares->glyphCount(), 2) << "the placeholder still takes its glyph";
    const Ref<TextWithImage> unknown = pictureText("<quad name=Nothing/Here size=10 width=1 />2");
    EXPECT_EQ(unknown->_images_name[0], "Nothing/Here");
    runFrames(2);
    unknown->CleanUp();
    EXPECT_TRUE(unknown->_images_vertex_index.empty());
    EXPECT_EQ(unknown->text(), "");
}

}  // namespace
}  // namespace gorvanth
