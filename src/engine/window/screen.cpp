/*
 * Holds the screen and cursor wishes in static state, clamped to fixed limits; the reset phase
 * restores the cursor's defaults, but the default size only while there is no window.
 */
#include "engine/window/screen.h"

#include <algorithm>

#include "engine/scene/frame.h"

namespace gorvanth::engine {
namespace {

constexpr int kLongestSide = 16384;
constexpr int kLongestCursorSide = 256;

const PhaseHook kReset(Phase::Reset, [] {
    if (!Screen::hasWindow()) {
        Screen::setResolution(Resolution{}.width, Resolution{}.height, false);
    }
    Cursor::visible = true;
    Cursor::confined = false;
    Cursor::clearPicture();
});

}  // namespace

void Screen::setResolution(int width, int height, bool fullScreen) {
    wanted_ = {std::clamp(width, 1, kLongestSide), std::clamp(height, 1, kLongestSide)};
    Screen::fullScreen = fullScreen;
    // With a window only the wish changes here, and width() and height() go on reporting the size
    // they had.
    if (!hasWindow_) {
        size_ = wanted_;
    }
}

void Cursor::setPicture(const SpriteImage& image, Vec2 hotSpot, float scale) {
    SpriteImage scaled{.width = std::clamp(roundToInt(image.width * scale), 1, kLongestCursorSide),
                       .height = std::clamp(roundToInt(image.height * scale), 1, kLongestCursorSide)};
    scaled.pivotX = clamp(hotSpot.x, 0.0f, scaled.width - 1.0f);
    scaled.pivotY = clamp(hotSpot.y, 0.0f, scaled.height - 1.0f);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            // Integer division repeats or skips source pixels without blending: at 16 pixels
            // enlarged to 32, columns 30 and 31 both read column 15.
            scaled.pixels.push_back(image.get(x * image.width / scaled.width, y * image.height / scaled.height));
        }
    }
    picture_ = std::make_shared<const SpriteImage>(std::move(scaled));
}

}  // namespace gorvanth::engine
