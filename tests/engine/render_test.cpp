#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

/// "0" is a white tile. "Corner" is a blue one whose top left quarter is red.
const SpriteCollection* testSprites() {
    static const SpriteCollection* sprites = [] {
        SpriteImage image{16, 16, 8, 8, std::vector<Rgba>(256, kWhite)};
        SpriteSheet sheet;
        sheet.add("0", image);
        for (int index = 0; index < 256; ++index) {
            image.pixels[index] = index % 16 < 8 && index / 16 < 8 ? kRed : kBlue;
        }
        sheet.add("Corner", image);
        return Sprites::add("RenderTest", std::move(sheet));
    }();
    return sprites;
}

/// A screen of 320 x 180 on which one pixel of the art is one pixel.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::setResolution(320, 180, false);
        camera->orthographicSize = 3.6f;
    }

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
        map->node()->setPosition({-7.68f, -7.68f});
        map->sheet = testSprites();
        map->resize(24, 24);
        for (int cell = 0; cell < 24 * 24; ++cell) {
            map->setTile(cell % 24, cell / 24, 0, 0);
        }
        return map;
    }

    static Rgba pixelAt(Vec2 screen) {
        return Renderer::capture().pixel(toInt(screen.x), Screen::height() - 1 - toInt(screen.y));
    }
    Rgba colorAt(Vec2 world) { return pixelAt(camera->worldToScreen(world)); }

    Ref<Camera> camera = Node::create("Camera")->add<Camera>();
};

TEST_F(RenderTest, ClearIsIdZeroAndAnUnknownSpriteKeepsItsNameBehindAMarker) {
    const Ref<SpriteRenderer> sprite = addSprite("Corner");
    sprite->setSpriteId(0);
    EXPECT_EQ(sprite->spriteName(), "Clear");
    EXPECT_EQ(colorAt({}), kBlack);

    sprite->setSprite("Nonesuch");
    sprite->setSpriteId(sprite->spriteId());
    EXPECT_EQ(sprite->spriteName(), "Nonesuch");
    EXPECT_EQ(sprite->spriteIdOf("Nonesuch"), 0);
    EXPECT_EQ(colorAt({0.02f, -0.02f}),
              missingSpriteImage().get(toInt(missingSpriteImage().pivotX), toInt(missingSpriteImage().pivotY)));
    EXPECT_EQ(std::ranges::count(Sprites::missingNames(), "RenderTest/Nonesuch"), 1);
}

TEST_F(RenderTest, SpritesAreDrawnPixelForPixelAndFollowFlipsAndTurns) {
    const Ref<SpriteRenderer> sprite = addSprite("Corner");
    const Texture picture = Renderer::capture();
    EXPECT_EQ(std::ranges::count(picture.pixels(), kRed), 64);
    EXPECT_EQ(std::ranges::count(picture.pixels(), kBlue), 192);
    EXPECT_EQ(colorAt({-0.2f, 0.2f}), kRed);
    sprite->flipX = true;
    EXPECT_EQ(colorAt({0.2f, 0.2f}), kRed);
    sprite->flipX = false;
    sprite->node()->setRotation(90);
    EXPECT_EQ(colorAt({-0.2f, -0.2f}), kRed);
    sprite->node()->setLocalScale({3, 3, 1});
    EXPECT_EQ(colorAt({0.9f, 0.9f}), kBlue);
}

TEST_F(RenderTest, OrderIsSortingLayerThenOrderThenTheSmallestStepOfDepth) {
    const Ref<SpriteRenderer> red = addSprite("0", {0, 0, -1.95f}, Color::red());
    const Ref<SpriteRenderer> green = addSprite("0", {}, Color::green());
    red->node()->setParent(Node::create("Body"));
    green->node()->setParent(red->node());
    green->node()->setLocalPosition({0, 0, 0.000001f});
    EXPECT_EQ(colorAt({}), kRed);
    green->sortingOrder = 1;
    EXPECT_EQ(colorAt({}), kGreen);
    green->sortingLayer = SortingLayer::Floors;
    EXPECT_EQ(colorAt({}), kRed);
    destroyNow(red);
    EXPECT_EQ(colorAt({}), kGreen);
}

TEST_F(RenderTest, RenderModesInARedAmbientLight) {
    camera->lighting = true;
    Lighting::ambient = Color::red();
    addSprite("0", {0, 0, 1});
    const Ref<SpriteRenderer> sprite = addSprite("Corner");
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
        EXPECT_EQ(colorAt({0.34f, 0.2f}), justOutside) << static_cast<int>(mode);
    }
}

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
    camera->node()->setPosition({0.317f, -0.211f});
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
    sprite->scale = {100, 100};
    sprite->node()->setLayer(15);
    EXPECT_EQ(pixelAt({159, 90}), kBlack);
    EXPECT_EQ(pixelAt({160, 90}), kWhite);
    EXPECT_EQ(right->worldToScreen({3, 1}), Vec2(240, 90));
    EXPECT_LT(distance(right->screenToWorld({240, 180}), {3, 6.4f}), 0.001f);
    EXPECT_TRUE(sprite->isVisible());
    right->setEnabled(false);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(RenderTest, ObstaclesShadeOnlyTheLightsThatAskAndOnlyWithShadowsOn) {
    addFloor();
    camera->lighting = true;
    Lighting::overlay = Color::black();
    const Rgba dark = colorAt({2, 0});
    const Ref<Light> light = Node::create("Lamp")->add<Light>();
    light->radius = 5;
    light->color = Color::red();
    light->node()->addChild("Wall", {1, 0})->add<LightObstacle>();
    const Rgba lit = colorAt({2, 0});
    EXPECT_GT(lit.r, dark.r + 100);
    EXPECT_EQ(lit.g, dark.g);

    light->castsShadows = true;
    EXPECT_EQ(colorAt({2, 0}), dark);
    EXPECT_NEAR(colorAt({-2, 0}).r, lit.r, 4);
    addSprite("0", {0, 3});
    EXPECT_NEAR(colorAt({0, 3}).r, colorAt({0, -3}).r, 6) << "a sprite gets the same light as the floor";
    Lighting::shadows = false;
    EXPECT_EQ(colorAt({2, 0}), lit);
}

TEST_F(RenderTest, OverlaysDrawInOrderOverTheWorldAndUnderNestedClips) {
    addFloor();
    const int top = Renderer::addOverlay(1002, [](Painter& painter) {
        painter.pushClip({0, 0, 20, 20});
        painter.pushClip({10, 10, 20, 20});
        painter.fillRect({0, 0, 320, 180}, Color::green());
    });
    const int bottom =
        Renderer::addOverlay(1001, [](Painter& painter) { painter.fillRect({0, 0, 40, 40}, Color::red()); });
    const Texture picture = Renderer::capture();
    EXPECT_EQ(std::ranges::count(picture.pixels(), kGreen), 100);
    EXPECT_EQ(picture.pixel(0, 179), kRed);
    Renderer::removeOverlay(top);
    Renderer::removeOverlay(bottom);
    EXPECT_EQ(pixelAt({15, 15}), kWhite);
}

TEST_F(RenderTest, AScreenshotIsAPngAndAFailedOneSaysSo) {
    makeFolder(dataFolder());
    ASSERT_TRUE(Renderer::saveScreenshot(dataFolder() + "/shot.png"));
    EXPECT_EQ(readFile(dataFolder() + "/shot.png").substr(1, 3), "PNG");
    EXPECT_FALSE(Renderer::saveScreenshot(dataFolder() + "/no/such/folder.png"));
}

TEST_F(RenderTest, StoppedParticlesLiveOnAndLeaveTheGamesRandomNumbersAlone) {
    rng::seed(7);
    const int expected = rng::range(0, 1000000);
    rng::seed(7);
    const Ref<ParticleSystem> effect = buildNode("Smoke", [](Ref<Node> root) {
                                           root->add<ParticleSystem>()->settings.playOnEnable = false;
                                           root->addChild("Puffs")->add<ParticleSystem>()->settings = {
                                               .looping = true, .burst = 5, .rate = 60, .speed = {0, 0.1f}};
                                       })->get<ParticleSystem>();
    const Ref<ParticleSystem> puffs = effect->node()->find("Puffs")->get<ParticleSystem>();
    runFrames(30);
    EXPECT_NEAR(puffs->particleCount(), 35, 1);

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
    beam->node()->setRotation(-90);
    runFrames(5);
    EXPECT_EQ(beam->particleCount(), 0);
    beam->settings.rate = 2000;
    beam->settings.shapeLength = 2;
    runFrames(20);
    EXPECT_EQ(colorAt({1.8f, 0}), kWhite);
    EXPECT_EQ(colorAt({2.2f, 0}), kBlack);
    EXPECT_EQ(colorAt({-0.2f, 0}), kBlack);
}

}  // namespace
}  // namespace gorvanth
