// The screen and the mouse cursor as the game sees and sets them. A GameWindow, when there is one, carries the
// wishes out at the end of the frame; without one the screen is just a size.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace gorvanth::engine {

struct Resolution {
    int width = 1280;
    int height = 720;

    auto operator<=>(const Resolution&) const = default;
};

class Screen {
public:
    // In pixels.
    static int width() { return size_.width; }
    static int height() { return size_.height; }
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    /// The part that no notch or rounded corner covers: on a desktop, all of it, unless a device reported less.
    static Rect safeArea() { return reportedSafeArea ? *reportedSafeArea : Rect{0, 0, size().x, size().y}; }
    /// What a phone's notch and rounded corners leave, in pixels; none for the whole screen.
    static inline std::optional<Rect> reportedSafeArea;
    static void setResolution(int width, int height, bool fullScreen);

    static inline bool fullScreen = false;
    static inline bool vSync = true;
    /// Frames a second at most; 0 or less for no limit but the display's.
    static inline int targetFrameRate = 60;
    /// Seconds without input before the display may sleep: kNeverSleep keeps it awake, kSystemSleep leaves it to the
    /// system.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;
    static inline int sleepTimeout = kSystemSleep;
    static inline int monitor = 0;

    // Reported by the window.
    static bool hasWindow() { return hasWindow_; }
    /// Smallest first.
    static inline std::vector<Resolution> resolutions = {{1280, 720}, {1600, 900}, {1920, 1080}};
    static inline int monitorCount = 1;
    /// The desktop size of each display, in display order.
    static inline std::vector<Resolution> nativeSizes = {{1920, 1080}};
    /// The display's desktop size; the screen's own size for a display that is not known.
    static Resolution nativeSize(int display) {
        return display >= 0 && display < static_cast<int>(nativeSizes.size()) ? nativeSizes[display] : size_;
    }
    /// The preference under which the display to open on at start-up is kept.
    static constexpr const char* kMonitorPreference = "ScreenMonitor";
    /// The preferences under which the size and the full-screen state that the game last asked for are kept, so that
    /// the window opens with them at the next start.
    static constexpr const char* kWidthPreference = "ScreenWidth";
    static constexpr const char* kHeightPreference = "ScreenHeight";
    static constexpr const char* kFullScreenPreference = "ScreenFullScreen";

private:
    friend class GameWindow;

    static inline Resolution size_;
    /// The size last asked for.
    static inline Resolution wanted_;
    static inline bool hasWindow_ = false;
};

class Cursor {
public:
    static inline bool visible = true;
    /// Keeps the pointer inside the window.
    static inline bool confined = false;

    /// Copies the picture, enlarged by `scale`. The hot spot is in pixels of the enlarged picture, from its top left.
    static void setPicture(const SpriteImage& image, Vec2 hotSpot, float scale = 1);
    /// Back to the system's arrow.
    static void clearPicture() { picture_.reset(); }
    /// The hot spot is its pivot. Null for the system's arrow.
    static const std::shared_ptr<const SpriteImage>& picture() { return picture_; }

private:
    static inline std::shared_ptr<const SpriteImage> picture_;
};

}  // namespace gorvanth::engine
