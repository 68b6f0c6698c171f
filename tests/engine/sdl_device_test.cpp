#include "engine/window/sdl_device.h"

#include <optional>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace gorvanth {
namespace {

using engine::Blend;
using engine::DeviceVertex;
using engine::PixelRect;
using engine::SdlDevice;
using engine::Texture;

/// Large enough that its first sending is read from the texture's own pixels rather than copied.
constexpr int kSide = 1024;

/// Every channel varies, the clear ones among them, so that a pixel read back in the wrong place or with its colour
/// changed by its alpha shows.
Rgba patterned(int x, int y, int seed) {
    return {static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 13 + seed),
            static_cast<std::uint8_t>((x ^ y) + seed * 3), static_cast<std::uint8_t>(x * y + seed)};
}

/// A texture and what its pixels should be, written alike.
struct Written {
    Texture texture{kSide, kSide};
    std::vector<Rgba> expected = std::vector<Rgba>(static_cast<std::size_t>(kSide) * kSide);

    void write(PixelRect area, int seed) {
        std::vector<Rgba> pixels;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                pixels.push_back(patterned(x, y, seed));
                expected[static_cast<std::size_t>(y) * kSide + x] = pixels.back();
            }
        }
        texture.write(area, pixels);
    }

    bool readsAsWritten() const { return std::ranges::equal(texture.pixels(), expected); }
};

/// A real window's device, on SDL's display that shows nothing, so that no screen is needed.
class WindowDeviceTest : public ::testing::Test {
protected:
    WindowDeviceTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ADD_FAILURE() << SDL_GetError();
        }
        window_ = SDL_CreateWindow("Device", 0, 0, 64, 64, 0);
        device_.emplace(window_);
    }

    ~WindowDeviceTest() override {
        device_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The whole texture over the window.
    void draw(const Texture& texture) {
        const Rgba white{255, 255, 255, 255};
        const std::vector<DeviceVertex> quad{
            {0, 0, white, 0, 0}, {64, 0, white, 1, 0}, {64, 64, white, 1, 1}, {0, 64, white, 0, 1}};
        device_->drawQuads(quad, &texture, Blend::Alpha, device_->area());
    }

    /// Draws the texture and hands the frame over.
    void show(const Texture& texture) {
        draw(texture);
        device_->show();
    }

    /// Writes the whole page, lets the device keep it alone and hands the frame over.
    void leaveToDevice(Written& page, int seed) {
        page.texture.deviceMayKeepAlone = true;
        page.write({0, 0, kSide, kSide}, seed);
        show(page.texture);
        ASSERT_TRUE(page.texture.pixelsOnlyOnDevice());
    }

    SDL_Window* window_ = nullptr;
    std::optional<SdlDevice> device_;
};

TEST_F(WindowDeviceTest, APictureLeftToTheDeviceComesBackWithEveryWriteInItsOrderSentOrNot) {
    Written page;
    leaveToDevice(page, 1);
    EXPECT_EQ(page.texture.heldBytes(), 0u);

    // Written while the device holds them alone: one part sent, one over it that has not been yet.
    page.write({10, 20, 300, 40}, 2);
    show(page.texture);
    EXPECT_TRUE(page.texture.pixelsOnlyOnDevice());
    page.write({200, 30, 100, 100}, 3);
    page.write({kSide - 5, kSide - 5, 5, 5}, 4);

    EXPECT_TRUE(page.readsAsWritten());
    // Once read back, they are kept here.
    show(page.texture);
    EXPECT_FALSE(page.texture.pixelsOnlyOnDevice());
    EXPECT_TRUE(page.readsAsWritten());
}

TEST_F(WindowDeviceTest, ATextureChangedRightAfterItsFirstSendingReachesTheDeviceAsChanged) {
    Written page;
    page.write({0, 0, kSide, kSide}, 1);
    // Changed again in the frame that sends it first, and in the next before that one has been drawn.
    draw(page.texture);
    page.write({0, 0, 50, 50}, 2);
    show(page.texture);
    page.write({40, 40, 50, 50}, 3);
    page.texture.fill({9, 8, 7, 6});
    std::ranges::fill(page.expected, Rgba{9, 8, 7, 6});
    page.write({500, 500, 20, 600}, 4);
    page.texture.deviceMayKeepAlone = true;
    show(page.texture);
    ASSERT_TRUE(page.texture.pixelsOnlyOnDevice());
    EXPECT_TRUE(page.readsAsWritten());
}

TEST_F(WindowDeviceTest, PicturesLeftToADeviceThatGoesComeBackFromItAndGoToTheNextWhole) {
    Written page;
    leaveToDevice(page, 5);
    page.write({1, 2, 3, 4}, 6);

    device_.reset();
    device_.emplace(window_);
    show(page.texture);
    EXPECT_TRUE(page.readsAsWritten());
}

}  // namespace
}  // namespace gorvanth
