/*
 * Draws small scenes into memory and checks the pixels, byte counts, quad counts and batch counts
 * that come out. The scene tests share a fixture with a camera, a screen on which 25 pixels make
 * one world unit, and a set of hand-made sprites, so a 16 pixel tile is 0.64 units wide. Control
 * runs from building nodes, through rendering a whole frame, to reading single pixels back or
 * comparing two pictures. Several tile tests draw one level by two routes and ask for the same
 * picture. The painter tests skip the scene and drive a device directly.
 */
#include <functional>

#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_blocks.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Also what a frame shows where nothing is drawn, so many tests read this colour as "nothing
// here".
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

/// "0" is a white tile. "Corner" and tile 1 are blue with a red top left quarter. Tile 2 is a half-clear white one;
/// tiles 3 and 4 are the red top and bottom halves of a cell. "Dot" is a small red block off the centre of a clear
/// picture, and "HazyDot" the same with its clear pixels a breath less than clear. Tile 5 is clear and larger than a
/// cell.
const SpriteCollection* testSprites() {
    // The lambda runs once, on the first call, so the collection is registered a single time and
    // later calls return the same pointer.
    static const SpriteCollection* sprites = [] {
        SpriteImage image{16, 16, 8, 8, std::vector<Rgba>(256, kWhite)};
        SpriteSheet sheet;
        sheet.add("0", image);
        for (int index = 0; index < 256; ++index) {
            // Row 0 is the top of a picture. Index 20 is column 4 of row 1 and red; index 200 is
            // column 8 of row 12 and blue.
            image.pixels[index] = index % 16 < 8 && index / 16 < 8 ? kRed : kBlue;
        }
        sheet.add("Corner", image);
        sheet.add("1", image);
        sheet.add("2", {16, 16, 8, 8, std::vector<Rgba>(256, Rgba{255, 255, 255, 128})});
        // The two halves have the same size and differ in their pivot row: with 8 the picture
        // stands on the middle of the cell, with 0 it hangs down from it.
        sheet.add("3", {16, 8, 8, 8, std::vector<Rgba>(128, kRed)});
        sheet.add("4", {16, 8, 8, 0, std::vector<Rgba>(128, kRed)});
        SpriteImage dot{16, 16, 8, 8, std::vector<Rgba>(256, Rgba{})};
        // An alpha of 1 out of 255 still counts as visible, so this picture is not trimmed to its
        // dot, yet black at that alpha leaves a black background as it was.
        SpriteImage hazy{16, 16, 8, 8, std::vector<Rgba>(256, Rgba{0, 0, 0, 1})};
        for (int y = 9; y < 12; ++y) {
            for (int x = 3; x < 7; ++x) {
                // Columns 3 to 6 and rows 9 to 11 make 4 x 3 = 12 red pixels. The tests of the
                // visible part rely on these numbers.
                dot.at(x, y) = hazy.at(x, y) = kRed;
            }
        }
        sheet.add("Dot", dot);
        sheet.add("HazyDot", hazy);
        // With the pivot in the middle, 24 pixels on a 16 pixel cell reach 4 pixels past it on
        // each side.
        sheet.add("5", {24, 24, 12, 12, std::vector<Rgba>(24 * 24, Rgba{})});
        return Sprites::add("RenderTest", std::move(sheet));
    }();
    return sprites;
}

/// A screen of 320 x 180 on which one pixel of the art is one pixel.
class RenderTest : public EngineTest {
protected:
    // The camera has a default member initialiser, so it already exists when this body runs,
    // although it is declared further down.
    RenderTest() {
        Screen::setResolution(320, 180, false);
        // This is half the height of the view: 7.2 units over 180 pixels make 0.04 units a pixel.
        // The view then spans 6.4 units to the left and right of the camera.
        camera->orthographicSize = 3.6f;
    }

    // Puts the sprite on a node of its own without a parent, so a test can move, turn or reparent
    // it alone. The colour is multiplied into the picture: the white "0" with Color::red() comes
    // out as kRed.
    Ref<SpriteRenderer> addSprite(std::string_view name, Vec3 position = {}, Color color = {}) {
        const Ref<SpriteRenderer> sprite = Node::create("Sprite")->add<SpriteRenderer>();
        sprite->node()->setPosition(position);
        sprite->setSprite(testSprites()->get(name));
        sprite->color = color;
        return sprite;
    }

    Ref<TileMap> addFloor() {
        const Ref<TileMap> map = Node::create("Floor")->add<TileMap>();
        map->node()->add<TileMapRenderer>();
        // The floor is 24 * 0.64 = 15.36 units wide, so half of that to the left and down centres
        // it. The lower left corner of cell (12, 12) then lies at the world's origin, and the
        // floor reaches past the view on every side.
        map->node()->setPosition({-7.68f, -7.68f});
        map->sheet = testSprites();
        map->resize(24, 24);
        for (int cell = 0; cell < 24 * 24; ++cell) {
            map->setTile(cell % 24, cell / 24, 0, 0);
        }
        return map;
    }

    /// A map of that many layers over the whole floor, drawn among the sprites.
    Ref<TileMap> addTops(const Ref<TileMap>& floor, int layers) {
        // Shares the floor's position, so cells with the same numbers lie exactly over each other.
        // The map is returned empty, for the test to fill.
        const Ref<TileMap> tops = Node::create("Tops")->add<TileMap>();
        tops->node()->setPosition(floor->node()->position());
        tops->sheet = testSprites();
        tops->resize(24, 24, layers);
        tops->node()->add<TileMapRenderer>()->sortingLayer = SortingLayer::Default;
        return tops;
    }

    // Renders a new frame on each call, so a change made just before it is seen. Screen y counts
    // up from the bottom while picture rows count down from the top: y 0 is row 179 and y 179 is
    // row 0.
    static Rgba pixelAt(Vec2 screen) {
        return Renderer::capture().pixel(toInt(screen.x), Screen::height() - 1 - toInt(screen.y));
    }
    Rgba colorAt(Vec2 world) { return pixelAt(camera->worldToScreen(world)); }

    Ref<Camera> camera = Node::create("Camera")->add<Camera>();
};

// An unknown name gets id 0 like the clear sprite, so the renderer has to tell the two apart by
// the name that it keeps.
TEST_F(RenderTest, ClearIsIdZeroAndAnUnknownSpriteKeepsItsNameBehindAMarker) {
    const Ref<SpriteRenderer> sprite = addSprite("Corner");
    sprite->setSpriteId(0);
    EXPECT_EQ(sprite->spriteName(), "Clear");
    EXPECT_EQ(colorAt({}), kBlack);

    sprite->setSprite("Nonesuch");
    // Writing the renderer's own id back must not turn the missing sprite into the clear one, even
    // though both have id 0.
    sprite->setSpriteId(sprite->spriteId());
    EXPECT_EQ(sprite->spriteName(), "Nonesuch");
    EXPECT_EQ(sprite->spriteIdOf("Nonesuch"), 0);
    // 0.02 units is half a pixel, so this reads the centre of the pixel just right of and below
    // the node, where the pivot pixel of the marker is drawn.
    EXPECT_EQ(colorAt({0.02f, -0.02f}),
              missingSpriteImage().get(toInt(missingSpriteImage().pivotX), toInt(missingSpriteImage().pivotY)));
    // The name was asked for more than once above and must still be listed a single time.
    EXPECT_EQ(std::ranges::count(Sprites::missingNames(), "RenderTest/Nonesuch"), 1);
}

TEST_F(RenderTest, EachNameFindsItsOwnCollectionHoweverTheLookUpsAlternate) {
    const SpriteCollection* made = testSprites();
    std::string asked = "RenderTest";
    EXPECT_EQ(Sprites::collection(asked), made);
    // The text that was asked with says something else now.
    asked = "RenderTesu";
    const SpriteCollection* other = Sprites::collection("RenderTesu");
    EXPECT_NE(other, made);
    // Asks for the same name twice running and then for another, so a remembered last answer is
    // both used and replaced. "RenderTes" is the beginning of both names and must match neither.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Sprites::collection("RenderTest"), made);
        EXPECT_EQ(Sprites::collection("RenderTest"), made);
        EXPECT_EQ(Sprites::collection("RenderTesu"), other);
        EXPECT_NE(Sprites::collection("RenderTes"), made);
    }
    EXPECT_EQ(Sprites::get("RenderTest", "Dot"), made->get("Dot"));
}

TEST_F(RenderTest, TheMemoryCountsGrowByTheBytesOfEachPictureAndEachAtlasPage) {
    // The counts cover whatever other tests have registered or packed as well, so only differences
    // are compared.
    const std::size_t paintedBefore = Sprites::paintedBytes();
    SpriteSheet sheet;
    sheet.add("Small", {3, 2, 1, 1, std::vector<Rgba>(6, kRed)});
    // Wider than an atlas page, so it starts a page of its own that is as wide as it is with its border.
    sheet.add("Wide", {2100, 1, 1050, 0, std::vector<Rgba>(2100, kBlue)});
    const SpriteCollection* counted = Sprites::add("MemoryCountTest", std::move(sheet));
    EXPECT_EQ(Sprites::paintedBytes() - paintedBefore, (6 + 2100) * sizeof(Rgba));

    const std::size_t atlasBefore = Sprites::atlasBytes();
    // Asking for the region is what packs the picture into the atlas, so the count before has to
    // be taken ahead of this line. One pixel of border on both sides makes the page 2100 + 2 =
    // 2102 wide.
    ASSERT_NE(counted->get("Wide")->region().texture, nullptr);
    // The page is as high as every page.
    EXPECT_EQ(Sprites::atlasBytes() - atlasBefore, std::size_t{2102} * 512 * sizeof(Rgba));
    // Asked again, the picture is found where it was packed and takes no more room.
    counted->get("Wide")->region();
    EXPECT_EQ(Sprites::atlasBytes() - atlasBefore, std::size_t{2102} * 512 * sizeof(Rgba));
}

TEST_F(RenderTest, SpritesAreDrawnPixelForPixelAndFollowFlipsAndTurns) {
    const Ref<SpriteRenderer> sprite = addSprite("Corner");
    const Texture picture = Renderer::capture();
    // The red quarter is 8 x 8 = 64 pixels and the rest 256 - 64 = 192. Exact counts show that no
    // pixel is lost, doubled or blended at the edges.
    EXPECT_EQ(std::ranges::count(picture.pixels(), kRed), 64);
    EXPECT_EQ(std::ranges::count(picture.pixels(), kBlue), 192);
    EXPECT_EQ(colorAt({-0.2f, 0.2f}), kRed);
    sprite->flipX = true;
    EXPECT_EQ(colorAt({0.2f, 0.2f}), kRed);
    sprite->flipX = false;
    // A positive angle turns counterclockwise: the red quarter's point (-0.2, 0.2) goes to (-0.2,
    // -0.2).
    sprite->node()->setRotation(90);
    EXPECT_EQ(colorAt({-0.2f, -0.2f}), kRed);
    // Half the width is now 0.32 * 3 = 0.96, so a point at 0.9 is on the sprite only if the scale
    // is applied. Turned back by 90 degrees it is (0.9, -0.9), in the blue lower right.
    sprite->node()->setLocalScale({3, 3, 1});
    EXPECT_EQ(colorAt({0.9f, 0.9f}), kBlue);
}

// Guards the test of what is in view: it has to go by the sprite's scaled and turned bounds, not
// by its node, and has to do so for each camera.
TEST_F(RenderTest, ALongSpriteWhoseNodeIsOutOfEveryViewShowsWhereItReachesIn) {
    const Ref<Camera> right = Node::create("Right")->add<Camera>();
    // Half the screen is 160 x 180 pixels, so this camera now sees 3.2 units to either side and
    // 3.6 up and down.
    camera->viewport = {0, 0, 0.5f, 1};
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->node()->setPosition({20, 0});
    struct Row {
        Vec3 scale;
        float turn;
        Vec2 node;
        Vec2 shows;
        const Camera* seenBy;
    };
    // A scale of 20 makes the tile 12.8 units long, 6.4 to each side of its node. In the first row
    // the node at x -9 is outside the view, whose edge is at -3.2, but the sprite reaches to -2.6
    // and so covers -3. The last row has a negative scale, which must not turn the bounds inside
    // out: from 27 it reaches back to 20.6 and covers 21.
    const Row rows[] = {
        {{20, 1, 1}, 0, {-9, 0}, {-3, 0}, &*camera},
        {{1, 20, 1}, 0, {0, -8}, {0, -2}, &*camera},
        {{20, 1, 1}, 90, {1, -9}, {1, -3}, &*camera},
        {{-20, 1, 1}, 0, {27, 0}, {21, 0}, &*right},
    };
    for (const Row& row : rows) {
        const Ref<SpriteRenderer> sprite = addSprite("0", row.node);
        sprite->node()->setLocalScale(row.scale);
        sprite->node()->setRotation(row.turn);
        EXPECT_EQ(pixelAt(row.seenBy->worldToScreen(row.shows)), kWhite) << row.node.x << ", " << row.node.y;
        // Takes this row's sprite out of the picture, so that it can't stand in for the next one.
        sprite->setEnabled(false);
    }
}

TEST_F(RenderTest, OnlyTheVisiblePartOfAPictureIsDrawnAndItStaysInPlace) {
    const SpriteCut& cut = testSprites()->get("Dot")->cut();
    EXPECT_EQ(cut.pixels, (PixelRect{3, 9, 4, 3}));
    EXPECT_EQ(testSprites()->get("HazyDot")->cut().pixels, (PixelRect{0, 0, 16, 16}));
    // The outline adds one pixel on each side of the dot: 4 + 2 wide and 3 + 2 high.
    EXPECT_EQ(testSprites()->get("Dot")->cut(SpriteForm::Outline).pixels, (PixelRect{3, 9, 6, 5}));
    EXPECT_EQ(testSprites()->get("Clear")->cut().region.texture, nullptr);

    // The position is 13 pixels right and 7 down, whole pixels, so the dot is drawn without being
    // resampled.
    const Ref<SpriteRenderer> sprite = addSprite("Dot", {0.52f, -0.28f});
    const auto pictureOf = [&](std::string_view name) {
        sprite->setSprite(testSprites()->get(name));
        return Renderer::capture();
    };
    // The trimmed picture and the untrimmed one have to give the same frame. If trimming moved the
    // pivot, or a flip mirrored the cut part about its own middle, the dot would shift and the two
    // would differ.
    const auto sameBothWays = [&] {
        return std::ranges::equal(pictureOf("Dot").pixels(), pictureOf("HazyDot").pixels());
    };
    EXPECT_EQ(std::ranges::count(pictureOf("Dot").pixels(), kRed), 12);
    EXPECT_TRUE(sameBothWays());
    sprite->flipX = true;
    sprite->node()->setLocalScale({2, 3, 1});
    EXPECT_TRUE(sameBothWays());
    sprite->node()->setRotation(90);
    EXPECT_TRUE(sameBothWays());
    sprite->flipY = true;
    EXPECT_TRUE(sameBothWays());
    // The scale of 2 by 3 turns each of the 12 pixels into 6, and neither the turn nor the flips
    // change the count.
    EXPECT_EQ(std::ranges::count(pictureOf("Dot").pixels(), kRed), 12 * 6);
}

TEST_F(RenderTest, OrderIsSortingLayerThenOrderThenTheSmallestStepOfDepth) {
    const Ref<SpriteRenderer> red = addSprite("0", {0, 0, -1.95f}, Color::red());
    const Ref<SpriteRenderer> green = addSprite("0", {}, Color::green());
    red->node()->setParent(Node::create("Body"));
    green->node()->setParent(red->node());
    // A larger z is further back, so red stays in front by a millionth of a unit. Near -1.95 a
    // float still resolves about a ten-millionth, so the step survives being added to the parent's
    // depth.
    green->node()->setLocalPosition({0, 0, 0.000001f});
    EXPECT_EQ(colorAt({}), kRed);
    // A higher order wins although green lies deeper; the sorting layer set next wins over that
    // order in turn.
    green->sortingOrder = 1;
    EXPECT_EQ(colorAt({}), kGreen);
    green->sortingLayer = SortingLayer::Floors;
    EXPECT_EQ(colorAt({}), kRed);
    // Destroys the red renderer but not its node, so green, a child of that node, is still drawn.
    destroyNow(red);
    EXPECT_EQ(colorAt({}), kGreen);
}

TEST_F(RenderTest, RenderModesInARedAmbientLight) {
    camera->lighting = true;
    Lighting::ambient = Color::red();
    // Lies behind the sprite under test and is lit, so it shows red. It is what the additive and
    // outline modes let through.
    addSprite("0", {0, 0, 1});
    const Ref<SpriteRenderer> sprite = addSprite("Corner");
    // Both points are read with the picture's blue quarter in place. Lit blue times red light is
    // black; additive blue over the red behind it is (255, 0, 255). The outline mode leaves the
    // inside open, so the red behind shows, and draws a white rim.
    const struct {
        RenderMode mode;
        Rgba inside;
        Rgba justOutside;
    } cases[] = {
        {RenderMode::Lit, kBlack, kBlack},   {RenderMode::Unlit, kBlue, kBlack},
        {RenderMode::Flash, kWhite, kBlack}, {RenderMode::Additive, {255, 0, 255, 255}, kBlack},
        {RenderMode::Outline, kRed, kWhite},
    };
    for (const auto& [mode, inside, justOutside] : cases) {
        sprite->mode = mode;
        EXPECT_EQ(colorAt({0.2f, 0.2f}), inside) << static_cast<int>(mode);
        // 0.34 units is 8.5 pixels, the centre of the first pixel past the sprite's edge at 8.
        // That is where a rim one pixel wide must lie.
        EXPECT_EQ(colorAt({0.34f, 0.2f}), justOutside) << static_cast<int>(mode);
    }
}

// The mask sits at the body's own height, so it cuts at y 0: the point above stays, the one below
// goes, and a neighbour at the same height is untouched.
TEST_F(RenderTest, AWaterMaskHidesTheLowerPartOfItsOwnBodyOnly) {
    const Ref<Node> mask = addSprite("0")->node()->addChild("DepthMask");
    mask->add<WaterMask>();
    addSprite("0", {1, 0});
    EXPECT_EQ(colorAt({0, 0.1f}), kWhite);
    EXPECT_EQ(colorAt({0, -0.1f}), kBlack);
    EXPECT_EQ(colorAt({1, -0.1f}), kWhite);
    mask->setActive(false);
    EXPECT_EQ(colorAt({0, -0.1f}), kWhite);
}

TEST_F(RenderTest, TilesFillTheViewWithoutSeamsAtAnyZoom) {
    const Ref<TileMap> map = addFloor();
    // Neither offset is a whole number of pixels: 0.317 / 0.04 is 7.925. Tile edges therefore fall
    // inside pixels, where a rounding gap would let the black background through.
    camera->node()->setPosition({0.317f, -0.211f});
    // A tile is 16 pixels wide at the first size but about 19.9 and 51 at the others, so
    // neighbouring edges have to round to the same pixel.
    for (const float size : {3.6f, 2.9f, 1.13f}) {
        camera->orthographicSize = size;
        const Texture picture = Renderer::capture();
        EXPECT_EQ(std::ranges::count(picture.pixels(), kWhite), 320 * 180) << size;
    }
    map->clearTile(12, 12);
    EXPECT_EQ(colorAt({0.3f, 0.3f}), kBlack);
}

TEST_F(RenderTest, EachCameraDrawsItsOwnLayersInsideItsViewport) {
    const Ref<Camera> right = Node::create("Right")->add<Camera>();
    camera->viewport = {0, 0, 0.5f, 1};
    camera->cullingMask = LayerMask::of(14);
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->cullingMask = LayerMask::of(15);
    right->node()->setPosition({3, 1});
    const Ref<SpriteRenderer> sprite = addSprite("0");
    // 100 times 0.64 is 64 units, enough to fill both views. The left half can stay black only
    // through its culling mask.
    sprite->scale = {100, 100};
    sprite->node()->setLayer(15);
    // 159 is the last column of the left viewport and 160 the first of the right one.
    EXPECT_EQ(pixelAt({159, 90}), kBlack);
    EXPECT_EQ(pixelAt({160, 90}), kWhite);
    EXPECT_EQ(right->worldToScreen({3, 1}), Vec2(240, 90));
    // The top of the screen is the camera's height plus its orthographic size. The right camera
    // keeps its default size, so 1 + 5.4 = 6.4.
    EXPECT_LT(distance(right->screenToWorld({240, 180}), {3, 6.4f}), 0.001f);
    EXPECT_TRUE(sprite->isVisible());
    // The remaining camera does not draw layer 15, so the sprite counts as unseen, and no frame
    // has to be drawn in between for that.
    right->setEnabled(false);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(RenderTest, ObstaclesShadeOnlyTheLightsThatAskAndOnlyWithShadowsOn) {
    addFloor();
    camera->lighting = true;
    Lighting::overlay = Color::black();
    // The floor without the lamp. It is the value that a point in full shadow must come back to
    // exactly.
    const Rgba dark = colorAt({2, 0});
    const Ref<Light> light = Node::create("Lamp")->add<Light>();
    light->radius = 5;
    light->color = Color::red();
    // The wall is at x 1, between the lamp at the origin and the point read at x 2. The light does
    // not ask for shadows yet, so the wall has no effect.
    light->node()->addChild("Wall", {1, 0})->add<LightObstacle>();
    const Rgba lit = colorAt({2, 0});
    EXPECT_GT(lit.r, dark.r + 100);
    EXPECT_EQ(lit.g, dark.g);

    light->castsShadows = true;
    EXPECT_EQ(colorAt({2, 0}), dark);
    // The point opposite is as far from the lamp with no wall between, so it keeps the light that
    // x 2 had before.
    EXPECT_NEAR(colorAt({-2, 0}).r, lit.r, 4);
    addSprite("0", {0, 3});
    EXPECT_NEAR(colorAt({0, 3}).r, colorAt({0, -3}).r, 6) << "a sprite gets the same light as the floor";
    // The global switch wins over the light's own setting.
    Lighting::shadows = false;
    EXPECT_EQ(colorAt({2, 0}), lit);
}

TEST_F(RenderTest, TilesThatOpaqueOnesHideAreLeftOutWithoutChangingAPixel) {
    const Ref<TileMap> floor = addFloor();
    const Ref<TileMap> tops = addTops(floor, 2);
    const Ref<TileMapRenderer> topsDrawn = tops->get<TileMapRenderer>();
    // A block of opaque tops over the middle of the view, one of them under glass, one glass tile alone, and a cell
    // that two halves on two layers fill.
    for (int x = 10; x < 14; ++x) {
        for (int y = 11; y < 14; ++y) {
            tops->setTile(x, y, 0, 1);
        }
    }
    tops->setTile(10, 11, 1, 2);
    tops->setTile(15, 12, 1, 2);
    tops->setTile(16, 12, 0, 3);
    tops->setTile(16, 12, 1, 4);
    tops->setTile(17, 12, 0, 3);
    // Two tiles of a map that lies three pixels to the right hide the one cell of the floor that they span whole.
    const Ref<TileMap> trim = Node::create("Trim")->add<TileMap>();
    // 0.12 units is three pixels. Trim tiles 5 and 6 together span pixels 83 to 115 of the floor's
    // row, which holds cell 6 (96 to 112) whole. Cell 5 lacks its first three pixels and cell 7
    // has only its first three covered.
    trim->node()->setPosition(floor->node()->position() + Vec3{0.12f, 0, 0});
    trim->sheet = testSprites();
    trim->resize(24, 24);
    trim->setTile(5, 10, 0, 1);
    trim->setTile(6, 10, 0, 1);
    const Ref<TileMapRenderer> trimDrawn = trim->node()->add<TileMapRenderer>();
    trimDrawn->sortingLayer = SortingLayer::Default;
    trimDrawn->sortingOrder = 1;
    camera->lighting = true;
    Lighting::overlay = Color::bytes(45, 42, 45);
    const Ref<Light> light = Node::create("Lamp")->add<Light>();
    light->node()->setPosition({0.5f, 0.3f});
    light->radius = 3;
    light->color = Color::hex(0xffe0a0);

    View view{.camera = &*camera, .area = camera->worldRect()};
    // In drawing order from back to front: a map can be hidden only by those after it.
    const std::array<TileMapRenderer*, 3> maps{&*floor->get<TileMapRenderer>(), &*topsDrawn, &*trimDrawn};
    const TileCover cover(maps);
    const int floorSheet = cover.sheetOf(*maps[0], 0);
    EXPECT_TRUE(cover.hides(floorSheet, {11, 12}));
    EXPECT_TRUE(cover.hides(floorSheet, {10, 11})) << "glass over an opaque top hides nothing more";
    EXPECT_FALSE(cover.hides(floorSheet, {15, 12})) << "glass alone hides nothing";
    EXPECT_FALSE(cover.hides(floorSheet, {9, 12}));
    EXPECT_TRUE(cover.hides(floorSheet, {16, 12})) << "two halves make a whole";
    EXPECT_FALSE(cover.hides(cover.sheetOf(*topsDrawn, 0), {16, 12})) << "either half alone shows";
    EXPECT_FALSE(cover.hides(floorSheet, {17, 12}));
    EXPECT_TRUE(cover.hides(floorSheet, {6, 10}));
    EXPECT_FALSE(cover.hides(floorSheet, {5, 10}));
    EXPECT_FALSE(cover.hides(floorSheet, {7, 10}));
    EXPECT_FALSE(cover.hides(cover.sheetOf(*topsDrawn, 1), {10, 11})) << "nothing lies over the glass";
    const TileCover::Part box{view.area.min(), view.area.max()};
    float openArea = 0;
    // Starting from map 1 leaves the floor itself out of what hides. The parts must not overlap,
    // or the sum of their areas would come out too large.
    for (const auto& [low, high] : cover.openParts(box, 1, view.area)) {
        EXPECT_TRUE(low.x >= box.low.x && low.y >= box.low.y && high.x <= box.high.x && high.y <= box.high.y);
        openArea += (high.x - low.x) * (high.y - low.y);
    }
    const float boxArea = view.area.width * view.area.height;
    // Hidden are the 4 x 3 = 12 opaque tops, the cell made of two halves and the one under the
    // trim: 14 cells of 0.64 x 0.64 units.
    EXPECT_NEAR(openArea, boxArea - 14 * 0.64f * 0.64f, 0.001f);
    EXPECT_EQ(cover.openParts(box, 3, view.area).size(), 1U) << "with no map left to draw, nothing is hidden";

    // Made a shade less than opaque, the tops hide nothing, and every pixel must come out the same, but for the last
    // bit of rounding where the light is laid on in pieces.
    camera->node()->setPosition({0.317f, -0.211f});
    const Texture covered = Renderer::capture();
    // Just under 1 is enough to stop the maps from counting as opaque, while 0.9999 * 255 still
    // rounds to 255, so the colours stay the same.
    topsDrawn->color.a = 0.9999f;
    trimDrawn->color.a = 0.9999f;
    const Texture drawnWhole = Renderer::capture();
    const auto near = [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
    };
    EXPECT_TRUE(std::ranges::equal(covered.pixels(), drawnWhole.pixels(), near));

    // The hidden cells are kept from frame to frame, and found again when a tile changes.
    topsDrawn->color.a = 1;
    trimDrawn->color.a = 1;
    // This point is in cell (11, 12), three quarters across and one quarter up, so on the blue
    // part of the tile.
    const Rgba top = colorAt({-0.16f, 0.16f});
    EXPECT_GT(top.b, top.r);
    tops->clearTile(11, 12);
    const Rgba floorShows = colorAt({-0.16f, 0.16f});
    EXPECT_GT(floorShows.r, std::max<int>(floorShows.b, 100)) << "the floor in the lamp's warm light";
}

TEST_F(RenderTest, TilesDrawnFromTheirBlocksPictureLookAsTheyDoOneByOne) {
    const Ref<TileMap> floor = addFloor();
    // The second layer leaves room for the clear tiles laid further down, which would otherwise
    // replace the floor's own.
    floor->resize(24, 24, 2);
    floor->setTile(5, 12, 0, 2);
    floor->clearTile(4, 12);
    const Ref<TileMap> tops = addTops(floor, 3);
    for (int x = 9; x < 16; ++x) {
        for (int y = 10; y < 14; ++y) {
            tops->setTile(x, y, 0, x % 3 == 0 ? 3 : 1);
        }
    }
    tops->setTile(10, 11, 1, 2);
    tops->setTile(12, 12, 1, 4);
    tops->setTile(17, 12, 1, 2);
    addSprite("Corner", {-3, -1.5f})->sortingLayer = SortingLayer::Floors;
    camera->lighting = true;
    Lighting::overlay = Color::bytes(45, 42, 45);
    const Ref<Light> light = Node::create("Lamp")->add<Light>();
    light->node()->setPosition({0.5f, 0.3f});
    light->radius = 3;
    light->color = Color::hex(0xffe0a0);
    camera->node()->setPosition({0.317f, -0.211f});
    // At this size a tile is about 19.9 pixels wide, so the block pictures are scaled and not
    // simply copied.
    camera->orthographicSize = 2.9f;
    const Texture fromPictures = Renderer::capture();

    // A clear tile that reaches out of its cell in every block keeps the blocks from their pictures, and draws
    // nothing itself.
    for (const Ref<TileMap> map : {floor, tops}) {
        // 24 cells make 3 x 3 blocks of 8 x 8 cells; block 5 gets its tile in cell (16, 8).
        for (int block = 0; block < 9; ++block) {
            map->setTile(block % 3 * 8, block / 3 * 8, map->layerCount() - 1, 5);
        }
    }
    const Texture oneByOne = Renderer::capture();
    int apart = 0;
    int farApart = 0;
    for (int index = 0; index < std::ssize(oneByOne.pixels()); ++index) {
        const Rgba a = fromPictures.pixels()[index];
        const Rgba b = oneByOne.pixels()[index];
        // The largest gap among the three colour channels, so a pixel counts once however many
        // channels differ.
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        apart += difference > 1 ? 1 : 0;
        farApart += difference > 3 ? 1 : 0;
    }
    EXPECT_EQ(farApart, 0);
    EXPECT_LE(apart, 0);
}

/// A small lit level: a floor, tops on three layers over part of it, and a trim on a grid three pixels to the right.
struct SmallLevel {
    Ref<TileMap> floor;
    Ref<TileMap> tops;
    Ref<TileMap> trim;
};

// Builds the same level on each call, under the given node, so that switching that node off
// removes the three maps at once.
SmallLevel buildSmallLevel(const Ref<Node>& root) {
    const auto addMap = [&](std::string_view name, Vec3 position, int layers, SortingLayer sorting) {
        const Ref<TileMap> map = root->addChild(std::string(name), position)->add<TileMap>();
        map->sheet = testSprites();
        map->resize(24, 24, layers);
        map->node()->add<TileMapRenderer>()->sortingLayer = sorting;
        return map;
    };
    const SmallLevel level{addMap("Floor", {-7.68f, -7.68f}, 1, SortingLayer::Ground),
                           addMap("Tops", {-7.68f, -7.68f}, 3, SortingLayer::Default),
                           addMap("Trim", {-7.56f, -7.68f}, 1, SortingLayer::Default)};
    level.trim->node()->get<TileMapRenderer>()->sortingOrder = 1;
    for (int cell = 0; cell < 24 * 24; ++cell) {
        // 24 is not a multiple of 7, so the half-clear tiles shift from row to row: columns 0, 7,
        // 14 and 21 in row 0, then 4, 11 and 18 in row 1. Blocks thus differ from one another.
        level.floor->setTile(cell % 24, cell / 24, 0, cell % 7 == 0 ? 2 : 0);
    }
    for (int x = 9; x < 16; ++x) {
        for (int y = 10; y < 14; ++y) {
            level.tops->setTile(x, y, 0, x % 3 == 0 ? 3 : 1);
        }
    }
    level.tops->setTile(10, 11, 1, 2);
    level.tops->setTile(12, 12, 1, 4);
    level.tops->setTile(17, 12, 1, 2);
    level.trim->setTile(5, 10, 0, 1);
    level.trim->setTile(6, 10, 0, 1);
    return level;
}

// Compares a level whose renderers have already kept their work with a new one that starts out
// changed. Anything stale that survives an edit shows up as a difference.
TEST_F(RenderTest, AChangedTileLooksAsAFreshRendererDrawsTheChangedLevel) {
    camera->lighting = true;
    Lighting::overlay = Color::bytes(45, 42, 45);
    const Ref<Light> light = Node::create("Lamp")->add<Light>();
    light->node()->setPosition({0.5f, 0.3f});
    light->radius = 2;
    light->color = Color::hex(0xffe0a0);
    // Off the grid, so that the view's edges cut blocks.
    camera->node()->setPosition({0.317f, -0.211f});
    camera->orthographicSize = 2.9f;
    struct Change {
        std::string_view what;
        std::function<void(const SmallLevel&)> apply;
        /// Whether the picture shows it.
        bool shows;
    };
    const Change changes[] = {
        {"an opaque top laid over the floor", [](const SmallLevel& level) { level.tops->setTile(4, 13, 0, 1); }, true},
        {"a top taken away, so that the floor shows", [](const SmallLevel& level) { level.tops->clearTile(11, 12); },
         true},
        {"glass taken off a top", [](const SmallLevel& level) { level.tops->clearTile(10, 11, 1); }, true},
        {"a floor tile in the middle of a block", [](const SmallLevel& level) { level.floor->setTile(6, 8, 0, 2); },
         true},
        {"a trim tile on the grid apart", [](const SmallLevel& level) { level.trim->setTile(7, 10, 0, 1); }, true},
        {"a floor tile under the lamp", [](const SmallLevel& level) { level.floor->clearTile(13, 14); }, true},
        {"a clear tile that reaches out of its cell", [](const SmallLevel& level) { level.tops->setTile(8, 8, 2, 5); },
         false},
        {"the whole floor emptied", [](const SmallLevel& level) { level.floor->clear(); }, true},
    };
    for (const Change& change : changes) {
        // A new level for each change, so that one edit does not carry over into the next.
        const Ref<Node> kept = Node::create("Kept");
        const SmallLevel level = buildSmallLevel(kept);
        const Texture before = Renderer::capture();
        // Drawn once more without a change, as in the frames between edits, then changed.
        Renderer::capture();
        change.apply(level);
        const Texture after = Renderer::capture();
        // The kept level has to be hidden before the fresh one is drawn, since both lie in the
        // same place.
        kept->setActive(false);

        const Ref<Node> fresh = Node::create("Fresh");
        change.apply(buildSmallLevel(fresh));
        const Texture drawnAfresh = Renderer::capture();
        fresh->setActive(false);

        // Exact equality, with no allowance for rounding, as both frames should be drawn in the
        // same way.
        EXPECT_TRUE(std::ranges::equal(after.pixels(), drawnAfresh.pixels())) << change.what;
        // Also checks the change itself: an edit out of view or under another tile would make the
        // comparison above pass without testing a thing.
        EXPECT_EQ(!std::ranges::equal(before.pixels(), after.pixels()), change.shows) << change.what;
    }
}

TEST_F(RenderTest, AFrameWithoutAChangeReadsNoTileAndAnEditReadsOnlyItsBlock) {
    const Ref<TileMap> floor = addFloor();
    camera->lighting = true;
    Renderer::capture();
    // The counter is shared and keeps growing, so it is read after a first frame has filled the
    // blocks.
    const std::uint64_t drawnOnce = TileBlocks::readings();
    Renderer::capture();
    Renderer::capture();
    EXPECT_EQ(TileBlocks::readings(), drawnOnce);
    floor->setTile(12, 12, 0, 1);
    floor->setTile(13, 13, 0, 1);
    Renderer::capture();
    EXPECT_EQ(TileBlocks::readings(), drawnOnce + 1) << "both cells lie in one block";
    // The offset is 0.2 across and 0.8 up in cell (12, 12), the red quarter of the new tile.
    EXPECT_EQ(colorAt(floor->node()->position().xy() + Vec2{12.2f, 12.8f} * 0.64f), kRed);
}

TEST_F(RenderTest, ABlockWithoutATileKeepsNoPicture) {
    const int before = TileBlocks::picturesKept();
    const Ref<TileMap> sparse = Node::create("Sparse")->add<TileMap>();
    sparse->node()->add<TileMapRenderer>();
    sparse->node()->setPosition({-7.68f, -7.68f});
    sparse->sheet = testSprites();
    // Four blocks across and down, of which one holds a tile.
    sparse->resize(32, 32);
    sparse->setTile(20, 20, 0, 0);
    // Shows 12 units up and down, so all 16 blocks are at least partly in view and the empty ones
    // are not merely skipped for being outside it.
    camera->orthographicSize = 12;
    Renderer::capture();
    EXPECT_EQ(TileBlocks::picturesKept() - before, 1);
    EXPECT_EQ(colorAt(sparse->node()->position().xy() + Vec2{20.5f, 20.5f} * 0.64f), kWhite) << "the tile still shows";
}

TEST_F(RenderTest, BlockPicturesSideBySideAreBorderedByTheirOwnEdges) {
    // Two blocks that differ at the edge where they meet, so that their pictures lie next to each other on a page.
    const Ref<TileMap> pair = Node::create("Pair")->add<TileMap>();
    pair->sheet = testSprites();
    pair->resize(2 * TileBlocks::kSide, TileBlocks::kSide);
    // Cells 0 to 7 of each row belong to the left block and are white; cells 8 to 15 belong to the
    // right one and have red in their upper left.
    for (int cell = 0; cell < 2 * TileBlocks::kCells; ++cell) {
        pair->setTile(cell % (2 * TileBlocks::kSide), cell / (2 * TileBlocks::kSide), 0,
                      cell % (2 * TileBlocks::kSide) < TileBlocks::kSide ? 0 : 1);
    }
    TileBlocks blocks;
    blocks.sync(*pair, 0, 1);
    std::vector<TextureRegion> pictures;
    for (const Vec2i block : {Vec2i{0, 0}, Vec2i{1, 0}}) {
        ASSERT_TRUE(blocks.pictured(*pair, block));
        pictures.push_back(blocks.pictureOf(blocks.at(*pair, block), *pair, block));
    }
    const PixelRect left = pictures[0].area;
    const PixelRect right = pictures[1].area;
    // Both pictures have to be on one page, or the border between them would prove nothing.
    ASSERT_EQ(pictures[0].texture, pictures[1].texture);
    const Texture& page = *pictures[0].texture;
    ASSERT_NE(page.pixel(left.x + left.width - 1, left.y), page.pixel(right.x, right.y)) << "the edges differ";
    for (const PixelRect& area : {left, right}) {
        const int lastX = area.x + area.width - 1;
        const int lastY = area.y + area.height - 1;
        for (int y = area.y - 1; y <= lastY + 1; ++y) {
            // Clamping the row gives the four corners of the border a value too: the pixel
            // diagonally outside must equal the picture's own corner pixel.
            const int inY = std::clamp(y, area.y, lastY);
            EXPECT_EQ(page.pixel(area.x - 1, y), page.pixel(area.x, inY)) << y;
            EXPECT_EQ(page.pixel(lastX + 1, y), page.pixel(lastX, inY)) << y;
        }
        for (int x = area.x; x <= lastX; ++x) {
            EXPECT_EQ(page.pixel(x, area.y - 1), page.pixel(x, area.y)) << x;
            EXPECT_EQ(page.pixel(x, lastY + 1), page.pixel(x, lastY)) << x;
        }
    }
}

/// Keeps every corner that it is given.
class RecordingDevice : public MemoryDevice {
public:
    using MemoryDevice::MemoryDevice;

    // Notes the corners as the painter hands them over, after its transform and clipping, then
    // passes the call on so that the picture is still drawn.
    void drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                   PixelRect clip) override {
        corners.insert(corners.end(), vertices.begin(), vertices.end());
        ++batches;
        // Four corners make one quad.
        opaqueQuads += blend == Blend::Opaque ? static_cast<int>(vertices.size() / 4) : 0;
        MemoryDevice::drawQuads(vertices, texture, blend, clip);
    }

    std::vector<DeviceVertex> corners;
    int batches = 0;
    int opaqueQuads = 0;
};

TEST_F(RenderTest, OpaqueCellsOfABlockAreDrawnWithoutBlendingAndClearOnesBlended) {
    const Ref<TileMap> floor = addFloor();
    floor->setTile(5, 12, 0, 2);
    floor->setTile(6, 12, 0, 3);
    RecordingDevice device(Screen::width(), Screen::height());
    Renderer::drawFrame(device);
    EXPECT_GT(device.opaqueQuads, 0);
    const Texture picture = device.picture();
    const auto at = [&](Vec2i cell) {
        // The middle of a cell rounds to the pixel just above its centre line, so the tile that
        // fills the upper half reads as red.
        const Vec2 middle{(static_cast<float>(cell.x) + 0.5f) * 0.64f, (static_cast<float>(cell.y) + 0.5f) * 0.64f};
        const Vec2 screen = camera->worldToScreen(floor->node()->position().xy() + middle);
        return picture.pixel(toInt(screen.x), Screen::height() - 1 - toInt(screen.y));
    };
    EXPECT_EQ(at({4, 12}), kWhite);
    EXPECT_EQ(at({5, 12}), (Rgba{128, 128, 128, 255})) << "the half-clear tile shows the black below";
    EXPECT_EQ(at({6, 12}), kRed);
}

TEST_F(RenderTest, LitTilesThatNoLampReachesAreDrawnInLargeQuadsThatLookTheSame) {
    const Ref<TileMap> floor = addFloor();
    const Ref<TileMap> tops = addTops(floor, 3);
    // A roof of cells that two halves fill, some under glass, from the lamp's reach to far beyond it.
    for (int x = 2; x < 22; ++x) {
        for (int y = 3; y < 21; ++y) {
            tops->setTile(x, y, 0, 3);
            tops->setTile(x, y, 1, 4);
        }
    }
    for (int x = 3; x < 7; ++x) {
        tops->setTile(x, 9, 2, 2);
    }
    camera->lighting = true;
    Lighting::overlay = Color::bytes(45, 42, 45);
    const Ref<Light> light = Node::create("Lamp")->add<Light>();
    light->node()->setPosition({2.2f, 1.1f});
    light->radius = 1.5f;
    light->color = Color::hex(0xffe0a0);
    camera->node()->setPosition({0.317f, -0.211f});

    const auto draw = [&] {
        RecordingDevice device(Screen::width(), Screen::height());
        Renderer::drawFrame(device);
        // The pair holds its own copy of the picture, which outlives the device.
        return std::pair{device.picture(), std::ssize(device.corners) / 4};
    };
    const auto [merged, mergedQuads] = draw();
    // A clear tile that reaches out of its cell in every block keeps the blocks from their pictures.
    for (int block = 0; block < 9; ++block) {
        tops->setTile(block % 3 * 8, block / 3 * 8, 2, 5);
    }
    const auto [oneByOne, oneByOneQuads] = draw();
    EXPECT_TRUE(std::ranges::equal(merged.pixels(), oneByOne.pixels()));
    // Joining the unlit cells has to save more than three quarters of the quads, not just a few.
    EXPECT_LT(mergedQuads * 4, oneByOneQuads);
    EXPECT_GT(colorAt({2.2f, 1.1f}).r, colorAt({-3, -2}).r + 40) << "the roof is lit near the lamp";
}

TEST_F(RenderTest, OverlaysDrawInOrderOverTheWorldAndUnderNestedClips) {
    addFloor();
    // The nested clips meet in the square from 10 to 20, which is 10 x 10 = 100 pixels, however
    // large the fill. The overlay with the lower number is added second and must still be drawn
    // first.
    const int top = Renderer::addOverlay(1002, [](Painter& painter) {
        painter.pushClip({0, 0, 20, 20});
        painter.pushClip({10, 10, 20, 20});
        painter.fillRect({0, 0, 320, 180}, Color::green());
    });
    const int bottom =
        Renderer::addOverlay(1001, [](Painter& painter) { painter.fillRect({0, 0, 40, 40}, Color::red()); });
    const Texture picture = Renderer::capture();
    EXPECT_EQ(std::ranges::count(picture.pixels(), kGreen), 100);
    // The bottom left pixel, inside the red fill but outside the inner clip. It also shows that a
    // painter's y counts up from the bottom.
    EXPECT_EQ(picture.pixel(0, 179), kRed);
    Renderer::removeOverlay(top);
    Renderer::removeOverlay(bottom);
    // (15, 15) was under both overlays, so the floor is seen there only once both are gone.
    EXPECT_EQ(pixelAt({15, 15}), kWhite);
}

TEST(PainterTest, AQuadOverTheEdgeOfTheScreenIsCutToItAndLooksTheSame) {
    Texture pattern(4, 4);
    for (int texel = 0; texel < 16; ++texel) {
        pattern.setPixel(texel % 4, texel / 4, {static_cast<std::uint8_t>(texel * 16), 200, 40, 255});
    }
    // A turned, shaded quad over the lower left corner of a small screen, and the same quad on a large screen that
    // holds it whole: the small one's pixel (x, y) is the large one's (x + 64, y + 64).
    const auto draw = [&](RenderDevice& device, Vec2 offset) {
        Painter painter(device);
        // The large device has 64 spare pixels on each side of the small one's area, so one offset
        // serves for both axes although picture rows count downwards.
        painter.setTransform(1, offset);
        Quad quad = makeQuad({0, 0, 4, 4}, {Vec2{-30, 10}, Vec2{20, -30}, Vec2{45, 30}, Vec2{-5, 50}}, Color::white());
        quad[1].color = Color::red();
        quad[2].color = Color::hex(0x2040ff);
        painter.drawQuad(&pattern, quad);
        painter.drawQuad(nullptr,
                         makeQuad({}, {Vec2{-40, -40}, Vec2{-1, -40}, Vec2{-1, 70}, Vec2{-40, 70}}, Color::green()));
        // Quads are gathered into batches; without the flush the last of them would not have
        // reached the device when its picture is read.
        painter.flush();
    };
    RecordingDevice small(64, 64);
    MemoryDevice large(192, 192);
    draw(small, {});
    draw(large, {64, 64});

    // With no corners the loop below would pass without checking a thing.
    ASSERT_FALSE(small.corners.empty());
    for (const DeviceVertex& corner : small.corners) {
        EXPECT_TRUE(corner.x >= 0 && corner.x <= 64 && corner.y >= 0 && corner.y <= 64) << corner.x << ", " << corner.y;
        EXPECT_NE(corner.color, kGreen) << "the quad wholly off the screen is left out";
    }
    // The device places corners on a grid finer than a pixel, so a pixel whose centre lies a hair from the edge
    // between two texels may take the other one.
    const Texture cut = small.picture();
    const Texture whole = large.picture();
    int shown = 0;
    int otherTexel = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Rgba a = cut.pixel(x, y);
            const Rgba b = whole.pixel(x + 64, y + 64);
            shown += a != kBlack ? 1 : 0;
            otherTexel += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1 ? 1 : 0;
        }
    }
    // Makes sure that a good part of the 4096 pixels shows the quad, so that two black pictures
    // can't pass as equal.
    EXPECT_GT(shown, 1500);
    EXPECT_LE(otherTexel, 3);
}

TEST(PainterTest, PlainColoursJoinTheBatchOfATextureWithAWhiteCorner) {
    Texture page(16, 16);
    page.fill({0, 0, 255, 255});
    // A plain fill can take its colour from this white spot, multiplied by its own, and so share
    // the page's texture. The blue rectangle reads from (8, 8), away from the spot.
    paintWhiteCorner(page);
    RecordingDevice device(32, 32);
    {
        Painter painter(device);
        // Comes before the page is known and must still join its batch.
        painter.fillRect({0, 0, 8, 8}, Color::red());
        painter.drawRect({&page, {8, 8, 4, 4}}, {8, 0, 8, 8}, Color::white());
        painter.fillRect({16, 0, 8, 8}, Color::green().withAlpha(0.5f));
        painter.setBlend(Blend::Add);
        painter.fillRect({24, 0, 8, 8}, Color::green());
        painter.flush();
    }
    EXPECT_EQ(device.batches, 2) << "the added colour needs a batch of its own";
    const Texture picture = device.picture();
    EXPECT_EQ(picture.pixel(4, 28), kRed);
    EXPECT_EQ(picture.pixel(12, 28), kBlue);
    // Half of 255 over black is 127.5, rounded up to 128, so the half-clear fill is blended even
    // though it shares a batch with opaque ones.
    EXPECT_EQ(picture.pixel(20, 28), (Rgba{0, 128, 0, 255}));
    EXPECT_EQ(picture.pixel(28, 28), kGreen);
}

TEST_F(RenderTest, AScreenshotIsAPngAndAFailedOneSaysSo) {
    // A screenshot does not make its folder, as the failing case below shows, so it has to exist
    // first.
    makeFolder(dataFolder());
    ASSERT_TRUE(Renderer::saveScreenshot(dataFolder() + "/shot.png"));
    // A PNG file begins with a byte that is not a letter, followed by these three.
    EXPECT_EQ(readFile(dataFolder() + "/shot.png").substr(1, 3), "PNG");
    EXPECT_FALSE(Renderer::saveScreenshot(dataFolder() + "/no/such/folder.png"));
}

TEST_F(RenderTest, StoppedParticlesLiveOnAndLeaveTheGamesRandomNumbersAlone) {
    rng::seed(7);
    // The first number after the seed. Seeding again and asking for the same range at the end
    // gives it once more only if the particles drew none in between.
    const int expected = rng::range(0, 1000000);
    rng::seed(7);
    const Ref<ParticleSystem> effect = buildNode("Smoke", [](Ref<Node> root) {
                                           // The root emits nothing itself, so whether the effect
                                           // is alive has to depend on the child below it.
                                           root->add<ParticleSystem>()->settings.playOnEnable = false;
                                           root->addChild("Puffs")->add<ParticleSystem>()->settings = {
                                               .looping = true, .burst = 5, .rate = 60, .speed = {0, 0.1f}};
                                       })->get<ParticleSystem>();
    const Ref<ParticleSystem> puffs = effect->node()->find("Puffs")->get<ParticleSystem>();
    runFrames(30);
    // 30 frames are half a second: the burst of 5 plus 60 * 0.5 = 30 makes 35, give or take one at
    // the frame's edge.
    EXPECT_NEAR(puffs->particleCount(), 35, 1);

    // Stopping the root also stops the looping child; otherwise it would go on emitting and the
    // effect would still be alive at the end.
    effect->stop();
    effect->node()->setPosition({50, 50});
    runFrames(10);
    EXPECT_TRUE(effect->isAlive());
    EXPECT_EQ(colorAt({}), kWhite) << "the particles stay where they were";
    runFor(1s);
    EXPECT_FALSE(effect->isAlive());
    EXPECT_EQ(rng::range(0, 1000000), expected);
}

TEST_F(RenderTest, ABeamOfParticlesTakesItsRateAndLengthAtRunTime) {
    const Ref<ParticleSystem> beam = Node::create("Beam")->add<ParticleSystem>();
    beam->settings = {.looping = true, .shape = EmitterShape::Beam};
    // A beam points up along its node, so a turn of -90 degrees lays it along positive x.
    beam->node()->setRotation(-90);
    runFrames(5);
    EXPECT_EQ(beam->particleCount(), 0);
    // The settings are changed while the system plays and must take hold without a restart. 2000 a
    // second for 20 frames is more than 600 particles, dense enough to cover the points read
    // below.
    beam->settings.rate = 2000;
    beam->settings.shapeLength = 2;
    runFrames(20);
    EXPECT_EQ(colorAt({1.8f, 0}), kWhite);
    // With a length of 2 the beam ends before 2.2, and nothing may be emitted behind the node
    // either.
    EXPECT_EQ(colorAt({2.2f, 0}), kBlack);
    EXPECT_EQ(colorAt({-0.2f, 0}), kBlack);
}

}  // namespace
}  // namespace gorvanth
