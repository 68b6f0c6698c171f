// Draws into a window through SDL's renderer, on the graphics card where there is one.
//
// The renderer lives on a thread of its own. The game's thread only writes down what a frame draws and hands it over
// in `show`; while that frame is being drawn, the game goes on with the next one. Without a graphics card the drawing
// itself takes a good part of the frame, and the two no longer add up.
#pragma once

#include <memory>

#include "engine/render/render_device.h"

struct SDL_Window;

namespace gorvanth::engine {

class SdlDevice : public RenderDevice {
public:
    /// Throws when the window can have no renderer.
    explicit SdlDevice(SDL_Window* window);
    ~SdlDevice() override;

    void setVSync(bool on);
    /// What has been drawn since the last `show`. Slow: it waits for all the drawing.
    Texture readBack();
    /// Hands the frame over to be drawn and shown. Waits only for the frame before it.
    void show();

    PixelRect area() const override;
    void clear() override;
    void drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                   PixelRect clip) override;

private:
    struct Frame;
    struct DrawingThread;

    /// The frame being written down, and the one that was handed over before it.
    std::unique_ptr<Frame> frame_;
    std::unique_ptr<Frame> spare_;
    std::unique_ptr<DrawingThread> thread_;
};

}  // namespace gorvanth::engine
