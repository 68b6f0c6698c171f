// The game's window, with its sound output and its input devices. Only one exists at a time.
//
//     GameWindow window({.title = "Gorvanth"});
//     window.run([&](float seconds) { /* one frame of the game */ return !quitting; });
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gorvanth::engine {

struct WindowOptions {
    std::string title = "Gorvanth";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool sound = true;
};

class GameWindow {
public:
    /// Throws when no window can be opened.
    explicit GameWindow(const WindowOptions& options = {});
    ~GameWindow();

    /// Runs frames in real time until the window is closed or `frame` gives false. `frame` gets the seconds since
    /// its last call and steps the game; the window then draws it.
    void run(const std::function<bool(float seconds)>& frame);

    // The steps of `run`, for a caller with a loop of its own.
    /// Posts what the devices reported to `Input`. False once the player has asked to close the window.
    bool pumpEvents();
    /// Applies the settings of `Screen` and `Cursor`, draws the scene and shows it.
    void present();

private:
    void applyScreenSettings();

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace gorvanth::engine
