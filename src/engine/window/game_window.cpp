/*
 * Opens the one SDL window, drives the frame loop and keeps the window in step with the settings
 * in Screen, Cursor and Input. run() pumps events, runs a frame and sleeps until the next is due;
 * present() is reached through the hook on the draw phase. Game code just changes the settings.
 * After each present they are compared with the values last applied, which Parts holds, and the
 * differences are passed to SDL.
 */
#include "engine/window/game_window.h"

#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/window/screen.h"
#include "engine/window/sdl_device.h"
#include "engine/window/sdl_input.h"

namespace gorvanth::engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Resolution kSmallestWindow{320, 180};
/// Offered besides the display's own modes, as far as they fit.
constexpr Resolution kCommonResolutions[] = {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
/// A frame whose length is within this share of the target counts as exactly that long, so that jitter does not
/// give one frame two fixed steps and the next none.
constexpr float kFrameJitter = 0.05f;

// Set once the window is built and cleared in the destructor. It is what the draw hook goes by and
// what refuses a second window.
GameWindow* openWindow = nullptr;

const PhaseHook kDraw(Phase::Draw, [] {
    if (openWindow != nullptr) {
        openWindow->present();
    }
});

struct VideoSystem {
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail(fmt::format("Cannot open a window: {}", SDL_GetError()));
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* createWindow(const WindowOptions& options) {
    // With no display SDL falls back on a window that nobody can see, unless that was asked for.
    if (oneOf(SDL_GetCurrentVideoDriver(), {"offscreen", "dummy"}) && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        fail("Cannot open a window: there is no display");
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        fail(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

std::vector<Resolution> nativeSizes(int displays) {
    std::vector<Resolution> sizes;
    for (int display = 0; display < displays; ++display) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
            sizes.push_back({mode.w, mode.h});
        } else {
            // A display that gives no mode still gets an entry, so that the index stays the number
            // of the display.
            sizes.push_back({Screen::width(), Screen::height()});
        }
    }
    return sizes;
}

std::vector<Resolution> resolutionsOf(int monitor) {
    // The set sorts the sizes and merges repeats, as SDL lists a size once for each refresh rate.
    std::set<Resolution> found;
    SDL_DisplayMode mode;
    for (int index = 0; SDL_GetDisplayMode(monitor, index, &mode) == 0; ++index) {
        found.insert({mode.w, mode.h});
    }
    // From here on mode holds the desktop's size. A desktop of 1366 by 768 adds 960 by 540 and
    // 1280 by 720; if the size is unknown, all the common ones are offered.
    const bool known = SDL_GetDesktopDisplayMode(monitor, &mode) == 0;
    for (const Resolution common : kCommonResolutions) {
        if (!known || (common.width <= mode.w && common.height <= mode.h)) {
            found.insert(common);
        }
    }
    return {found.begin(), found.end()};
}

SDL_Cursor* createCursor(const SpriteImage& image) {
    // The surface borrows the pixels and does not write to them, hence the cast. The cursor takes
    // its own copy, so the surface can be freed right away.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, toInt(image.pivotX), toInt(image.pivotY));
    SDL_FreeSurface(surface);
    return cursor;
}

/// Stores the wish and tells whether it is a new one.
template <class T>
bool changes(T& applied, const T& wish) {
    // It stores as it compares, so a second call with the same wish returns false. Whoever gets
    // true must apply the change then.
    return std::exchange(applied, wish) != wish;
}

}  // namespace

WindowOptions withRememberedShape(WindowOptions options) {
    // A remembered size wins over the one asked for, but not below the smallest: a stored width of
    // 100 becomes 320.
    options.width = std::max(prefs::getInt(Screen::kWidthPreference, options.width), kSmallestWindow.width);
    options.height = std::max(prefs::getInt(Screen::kHeightPreference, options.height), kSmallestWindow.height);
    options.fullScreen = prefs::getInt(Screen::kFullScreenPreference, options.fullScreen ? 1 : 0) != 0;
    return options;
}

struct GameWindow::Parts {
    explicit Parts(const WindowOptions& options)
        : window(createWindow(options), SDL_DestroyWindow), device(window.get()), size{options.width, options.height} {}

    void applyCursor() {
        // Pictures are compared by pointer, so new pixels in the same image go unnoticed.
        if (changes(cursorPicture, Cursor::picture())) {
            cursor.reset(cursorPicture ? createCursor(*cursorPicture) : nullptr);
            SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
        }
        if (changes(cursorVisible, Cursor::visible)) {
            SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE);
        }
        if (changes(cursorConfined, Cursor::confined)) {
            SDL_SetWindowMouseGrab(window.get(), cursorConfined ? SDL_TRUE : SDL_FALSE);
        }
    }

    void applyTextEntry() {
        if (changes(textEntry, Input::textEntry())) {
            textEntry ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }

    // The order of these members matters. They are built from the top and destroyed from the
    // bottom, so SDL's video is up before the window and shut down after the cursor, the device
    // and the window are gone.
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    SdlDevice device;
    SdlInput input;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor{nullptr, SDL_FreeCursor};

    // The settings as they were last applied.
    Resolution size;
    int monitor = 0;
    bool fullScreen = false;
    bool vSync = false;
    int sleepTimeout = Screen::kSystemSleep;
    std::shared_ptr<const SpriteImage> cursorPicture;
    bool cursorVisible = true;
    bool cursorConfined = false;
    /// SDL starts with it on.
    bool textEntry = true;
};

GameWindow::GameWindow(const WindowOptions& wished) {
    if (openWindow != nullptr) {
        fail("There is a window already");
    }
    const WindowOptions options = withRememberedShape(wished);
    parts_ = std::make_unique<Parts>(options);
    // Set after the parts are built, so the draw hook cannot meet a window without them.
    openWindow = this;
    Screen::setResolution(options.width, options.height, options.fullScreen);
    Screen::hasWindow_ = true;
    // SDL returns a negative number on failure. With less than one monitor the clamp in
    // applyScreenSettings would have its limits the wrong way round.
    Screen::monitorCount = std::max(SDL_GetNumVideoDisplays(), 1);
    Screen::nativeSizes = nativeSizes(Screen::monitorCount);
    // The remembered monitor may be unplugged by now; applyScreenSettings clamps the number.
    Screen::monitor = prefs::getInt(Screen::kMonitorPreference, Screen::monitor);
    Screen::resolutions = resolutionsOf(0);
    applyScreenSettings();
    if (options.sound) {
        Audio::openDevice();
    }
}

GameWindow::~GameWindow() {
    Audio::closeDevice();
    Screen::hasWindow_ = false;
    // The parts are destroyed after this body, when the hook can no longer reach them.
    openWindow = nullptr;
}

void GameWindow::run(const std::function<bool()>& goOn, const std::function<void()>& onClose) {
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!quitRequested()) {
        if (!pumpEvents()) {
            if (!onClose) {
                return;
            }
            // Closing does not leave the loop by itself: the frame below still runs, and the loop
            // ends when a quit has been requested.
            onClose();
        }
        // A rate of 0 or less means no limit. The target is then 0, the jitter test below cannot
        // hold, and the measured time is used.
        const float target = Screen::targetFrameRate > 0 ? 1.0f / Screen::targetFrameRate : 0;
        const Clock::time_point start = Clock::now();
        const float seconds = Seconds(start - std::exchange(lastStart, start)).count();
        // At 60 frames a second the target is 16.67 ms and the tolerance 0.83 ms: 17.2 ms counts
        // as 16.67, while 18 ms is passed on as it is.
        runFrame(std::abs(seconds - target) < target * kFrameJitter ? target : seconds);
        // Asked after the frame, so at least one frame runs unless a quit or a close comes first.
        if (goOn && !goOn()) {
            return;
        }
        // Counting from the last due time keeps small oversleeps from adding up. After a slow
        // frame the current time wins, so lost time is dropped and not made up by a burst of
        // frames.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(target)), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

bool GameWindow::pumpEvents() {
    int points = 0;
    SDL_GetWindowSize(parts_->window.get(), &points, nullptr);
    // The ratio of pixels to window points, which differ on a high-density display: 2560 pixels
    // over 1280 points gives 2. The lower limit of 1 avoids a division by zero.
    const bool goOn = parts_->input.pump(static_cast<float>(Screen::width()) / std::max(points, 1));
    measureScreen();
    return goOn;
}

void GameWindow::present() {
    // A minimized window is not drawn, but the settings below are still applied.
    if ((SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) == 0) {
        Renderer::drawFrame(parts_->device);
        parts_->device.show();
    }
    applyScreenSettings();
    parts_->applyCursor();
    parts_->applyTextEntry();
}

Texture GameWindow::capture() {
    // Draws the frame afresh and reads it back without showing it.
    Renderer::drawFrame(parts_->device);
    return parts_->device.readBack();
}

void GameWindow::applyScreenSettings() {
    SDL_Window* window = parts_->window.get();
    // Both changes are worked out before the test. Inside it, || would skip them after a change of
    // full screen, and the next call would place the window a second time.
    const bool moved = changes(parts_->monitor, std::clamp(Screen::monitor, 0, Screen::monitorCount - 1));
    const bool resized = changes(parts_->size, Screen::wanted_);
    if (changes(parts_->fullScreen, Screen::fullScreen) || moved || resized) {
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(parts_->monitor));
        // Full screen is left first so that size and position apply to the plain window, which
        // also brings it to the chosen monitor before it fills that one.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, parts_->size.width, parts_->size.height);
        SDL_SetWindowPosition(window, centred, centred);
        if (parts_->fullScreen) {
            // This kind of full screen keeps the desktop's display mode, so the picture can be
            // larger than the size set above.
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        parts_->input.windowPlaced();
        Screen::resolutions = resolutionsOf(parts_->monitor);
    }
    if (changes(parts_->vSync, Screen::vSync)) {
        parts_->device.setVSync(parts_->vSync);
    }
    if (changes(parts_->sleepTimeout, Screen::sleepTimeout)) {
        if (parts_->sleepTimeout == Screen::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    measureScreen();
}

void GameWindow::measureScreen() {
    // An empty area keeps the last size, so Screen does not drop to zero.
    if (const PixelRect area = parts_->device.area(); !area.empty()) {
        Screen::size_ = {area.width, area.height};
    }
}

}  // namespace gorvanth::engine
