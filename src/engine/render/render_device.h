// Where a painter's quads end up: the window, or a picture in memory.
#pragma once

#include <span>

#include "engine/render/painter.h"

namespace gorvanth::engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// The whole target, in pixels.
    virtual PixelRect area() const = 0;
    /// Makes the whole target black.
    virtual void clear() = 0;
    /// Four vertices to a quad. The texture may be null.
    virtual void drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                           PixelRect clip) = 0;
};

/// Draws with the processor alone, by the same rules as a graphics card.
class MemoryDevice : public RenderDevice {
public:
    MemoryDevice(int width, int height);

    Texture picture() const;

    PixelRect area() const override { return {0, 0, width_, height_}; }
    void clear() override;
    void drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                   PixelRect clip) override;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace gorvanth::engine
