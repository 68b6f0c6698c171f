// The figure of a character that the select screen's slots, the large previews and the editor dress.
#include "menus/characters/character_figure.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// The shared helper builds the figure as a select-screen slot holds it, so the tests exercise the
// real node tree rather than a hand-made one.
class CharacterFigureTest : public EngineTest {
protected:
    Ref<Node> slotFigure() {
        const Ref<Node> screen = Node::create("Screen");
        // The canvas is set up before the slot goes under it, so the slot has a screen to be laid
        // out on and measured against.
        engine::Widget(screen).screenCanvas();
        return instantiate("InvSlotAgent", {.parent = screen});
    }
};

TEST_F(CharacterFigureTest, ASlotsFigureHasEveryPartAndItsMarksStartHidden) {
    const Ref<Node> figure = slotFigure();
    for (const std::string_view path : CharacterFigure::kParts) {
        EXPECT_TRUE(CharacterFigure::part(figure, path)) << path;
    }
    // The shoes must exist yet start inactive. ASSERT comes first because the next line
    // dereferences what find returns.
    for (const std::string_view path : {"Legs/Leg1/Footwear1", "Legs/Leg2/Footwear2"}) {
        ASSERT_TRUE(CharacterFigure::part(figure, path)) << path;
        EXPECT_FALSE(figure->find(path)->activeSelf()) << path;
    }
    for (const std::string_view mark : {"LockImage", "DisabledImage", "HighlightImage"}) {
        ASSERT_TRUE(figure->find(mark)) << mark;
        EXPECT_FALSE(figure->find(mark)->activeSelf()) << mark;
    }
    // Children are drawn in order, so the inner node, which shares its parent's name, has to be
    // child 0 to lie beneath its siblings.
    EXPECT_EQ(figure->find("Head")->childAt(0)->name, "Head") << "the face and hair are drawn over the head";
}

TEST_F(CharacterFigureTest, ATallFigureWithAHatStaysInsideItsSlot) {
    const Ref<Node> figure = slotFigure();
    // Sets the sprite, fits the part to it and then activates the node, since some parts, such as
    // the footwear, start hidden.
    const auto dress = [&](std::string_view path, const Sprite* sprite) {
        const Ref<Image> image = CharacterFigure::part(figure, path);
        image->sprite = sprite;
        CharacterFigure::fitTo(image, sprite);
        image->node()->setActive(true);
    };
    dress("Body", Sprites::get("Bodies", "Cop2S"));
    dress("Head/Hair", Sprites::get("Hair", "AfroS"));
    dress("Head/HeadPiece", Sprites::get("HeadPieces", "MayorHatS"));
    dress("Legs/Leg1/Footwear1", Sprites::get("Agents", "Footwear"));
    runFrames(1);
    const engine::Rect box = figure->get<RectNode>()->screenRect();
    // Arm2 is never dressed here, so it is measured with the sprite it came with.
    for (const std::string_view path : {"Body", "Head/Hair", "Head/HeadPiece", "Legs/Leg1/Footwear1", "Arms/Arm2"}) {
        // What the picture really covers: its canvas has clear margins round the art.
        const Ref<Image> image = CharacterFigure::part(figure, path);
        const engine::Rect art = image->sprite->cut().local;
        const Ref<RectNode> rect = image->node()->get<RectNode>();
        const Vec2 low = rect->localToScreen(art.min() * CharacterFigure::kPartScale);
        const Vec2 high = rect->localToScreen(art.max() * CharacterFigure::kPartScale);
        // The far corner is pulled in by a hundredth of a pixel, so art that ends exactly on the
        // slot's edge still counts as inside.
        EXPECT_TRUE(box.contains(low) && box.contains(high - Vec2(0.01F, 0.01F)))
            << path << " covers " << low.x << "," << low.y << " to " << high.x << "," << high.y;
    }
}

TEST_F(CharacterFigureTest, ALookThatATableLacksDrawsBlankInsteadOfFailing) {
    Map<std::string, const Sprite*> hair;
    hair.set("AfroS", Sprites::get("Hair", "AfroS"));
    hair.set("NoArtS", Sprites::get("Hair", "NoArtS"));
    EXPECT_EQ(CharacterFigure::picture(hair, "AfroS"), Sprites::get("Hair", "AfroS"));
    // One name was never put in the map and the other is there with whatever Sprites::get gave for
    // it. Both must yield a sprite that is non-null and empty but not flagged as missing.
    for (const std::string_view stray : {"FishbowlS", "NoArtS"}) {
        const Sprite* drawn = CharacterFigure::picture(hair, stray);
        ASSERT_NE(drawn, nullptr) << stray;
        EXPECT_TRUE(drawn->empty()) << stray;
        EXPECT_FALSE(drawn->missing()) << stray;
    }
}

TEST_F(CharacterFigureTest, RaisingAHeadPartDrawsItLast) {
    const Ref<Node> figure = slotFigure();
    CharacterFigure::raise(figure, "Hair");
    const Ref<Node> head = figure->find("Head");
    EXPECT_EQ(head->childAt(head->childCount() - 1)->name, "Hair");
}

}  // namespace
}  // namespace gorvanth
