// Draws into a window through SDL's renderer, on the graphics card where there is one.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace gorvanth::engine {

class SdlDevice : public RenderDevice {
public:
    /// Throws when the window can have no renderer.
    explicit SdlDevice(SDL_Window* window);

    void setVSync(bool on);
    /// What has been drawn so far. Slow.
    Texture readBack() const;
    void show();

    PixelRect area() const override;
    void clear() override;
    void drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                   PixelRect clip) override;

private:
    SDL_Texture* upToDateCopy(const Texture& texture);

    std::shared_ptr<SDL_Renderer> renderer_;
    /// Two triangles for each quad of the largest batch so far.
    std::vector<int> indices_;
};

}  // namespace gorvanth::engine
