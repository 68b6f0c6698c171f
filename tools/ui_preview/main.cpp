// Shows a page with every widget, frame and text tag of the interface toolkit: in a window, or saved as a picture.
#include <CLI/CLI.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/window/game_window.h"
#include "engine/window/screen.h"
#include "preview_page.h"

int main(int argc, char** argv) {
    using namespace gorvanth::engine;

    // The width and height given here by default hold unless the options replace them.
    WindowOptions options{.title = "Gorvanth interface preview", .sound = false};
    std::string picture;
    CLI::App app("Shows every widget of the interface toolkit.");
    app.add_option("--width", options.width)->check(CLI::Range(320, 7680));
    app.add_option("--height", options.height)->check(CLI::Range(240, 4320));
    app.add_option("--png", picture, "Save a picture instead of opening a window");
    CLI11_PARSE(app, argc, argv);

    if (picture.empty()) {
        GameWindow window(options);
        buildPreviewPage();
        window.run();
        return 0;
    }
    // No window runs the frames on this path, so a fixed number is run by hand before the picture
    // is taken.
    constexpr int kFramesToSettle = 20;
    Screen::setResolution(options.width, options.height, false);
    buildPreviewPage();
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        runFrame();
    }
    // The picture is saved first and the guards are asked afterwards, so an exit code of 1 can
    // still leave a picture behind.
    return Renderer::saveScreenshot(picture) && guardsTripped() == 0 ? 0 : 1;
}
