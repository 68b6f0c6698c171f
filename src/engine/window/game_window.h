// The game's window, with its sound output and its input devices. Only one exists at a time.
//
//     GameWindow window({.title = "Gorvanth"});
//     window.run();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace gorvanth::engine {

struct WindowOptions {
    std::string title = "Gorvanth";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool sound = true;
};

/// The options with the size and the full-screen state that the game last asked for, where it has asked.
WindowOptions withRememberedShape(WindowOptions options);

class GameWindow {
public:
    /// Throws when no window can be opened.
    explicit GameWindow(const WindowOptions& options = {});
    ~GameWindow();

    /// Runs frames in real time until the window is closed, `requestQuit` is called, or `goOn`, which is asked
    /// after every frame, gives false. With `onClose`, the window's close button calls it instead of ending the run,
    /// and the frames go on, so that the game can take its leave and then call `requestQuit`.
    void run(const std::function<bool()>& goOn = {}, const std::function<void()>& onClose = {});

    // For a caller with a loop of its own: `pumpEvents`, then `runFrame`, which calls `present`.
    /// Posts what the devices reported to `Input`. False once the player has asked to close the window.
    bool pumpEvents();
    /// Applies the settings of `Screen` and `Cursor`, draws the scene and shows it.
    void present();

    /// Draws the scene the way `present` does, and reads the picture back instead of showing it.
    Texture capture();

private:
    void applyScreenSettings();
    void measureScreen();

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace gorvanth::engine
