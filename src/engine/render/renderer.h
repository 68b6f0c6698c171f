// Draws a frame: each enabled camera's view, then the overlays. Drawing changes nothing in the game.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/painter.h"

namespace gorvanth::engine {

/// How colours are mixed when they are blended: as they are stored, or on the linear scale of light.
enum class ColorSpace { Gamma, Linear };

class Renderer {
public:
    /// The function draws in screen pixels, after the cameras, in every frame until it is removed. Overlays run in
    /// rising `order`. Returns the number to remove it by.
    static int addOverlay(int order, std::function<void(Painter&)> draw);
    static void removeOverlay(int id);

    static void drawFrame(RenderDevice& device);
    /// The painter blends colours as they are stored.
    static constexpr ColorSpace activeColorSpace() { return ColorSpace::Gamma; }

    /// Draws the scene into memory at the size of the screen. Needs no window and no display.
    static Texture capture();
    /// Returns false, and logs why, when the file cannot be written.
    static bool saveScreenshot(const std::filesystem::path& file) { return capture().savePng(file); }
};

}  // namespace gorvanth::engine
