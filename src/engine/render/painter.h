// Batched 2D drawing: coloured and textured quads under a clip rectangle. Everything on screen is drawn through it.
// Y points up. An overlay draws in screen pixels from the bottom left corner; a Drawable draws in world units.
// To take part in a frame, see `Renderer::addOverlay` (renderer.h) and `Drawable` (drawable.h).
#pragma once

#include <array>
#include <vector>

#include "engine/render/texture.h"

namespace gorvanth::engine {

class RenderDevice;

/// `Opaque` lays the colour over what lies below as it is. It is for pictures whose every pixel drawn is opaque, in an
/// opaque colour: there it looks as `Alpha` does, and a software renderer then need not read what lies below.
enum class Blend { Alpha, Add, Multiply, Opaque };

struct Vertex {
    Vec2 position;
    /// In pixels of the texture, from its top left corner.
    Vec2 texel;
    Color color;
};

/// The corners in order around the shape: bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// A quad that shows those pixels of a texture in one colour.
Quad makeQuad(PixelRect texels, const std::array<Vec2, 4>& corners, Color color);

/// A vertex as a device takes it: pixels from the top left of the screen, texture coordinates from 0 to 1.
struct DeviceVertex {
    float x;
    float y;
    Rgba color;
    float u;
    float v;
};

/// A quad as a painter was asked to draw it, in screen pixels and before any cut.
struct PaintedQuad {
    /// Null for a plain colour.
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    std::array<DeviceVertex, 4> corners;
};

/// A texture must stay alive until the frame that draws it has ended.
class Painter {
public:
    explicit Painter(RenderDevice& device);

    Vec2 screenSize() const { return screenSize_; }
    /// Screen pixels to one unit of the coordinates in use: 1 in an overlay.
    float pixelsPerUnit() const { return scale_; }
    Vec2 toScreen(Vec2 point) const { return {point.x * scale_ + offset_.x, point.y * scale_ + offset_.y}; }

    void fillRect(Rect area, Color color);
    /// Stretches the region over the area, upright. The colour multiplies the texture's.
    void drawRect(const TextureRegion& region, Rect area, Color color);
    /// The same on any four corners, given in the order of a Quad.
    void drawRegion(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color);
    /// With no texture the quad shows its vertex colours. Repeat a corner to get a triangle.
    void drawQuad(const Texture* texture, const Quad& quad);
    void drawLine(Vec2 from, Vec2 to, float thickness, Color color);
    /// In screen pixels, whatever the transform, and in the quad's own blending.
    void drawPainted(const PaintedQuad& quad);

    /// Until `stopRecording`, quads are written down there instead of drawn.
    void startRecording(std::vector<PaintedQuad>& into) { recording_ = &into; }
    void stopRecording() { recording_ = nullptr; }

    /// Limits drawing to the part of the area that lies inside the present clip, until the matching pop.
    void pushClip(Rect area);
    void popClip();
    /// Every overlay and every Drawable starts with `Blend::Alpha`.
    void setBlend(Blend blend) { blend_ = blend; }

    // For the renderer.
    /// From now on a point lands on the screen pixel `point * scale + offset`.
    void setTransform(float scale, Vec2 offset);
    void flush();
    /// Flushes, and returns to screen pixels, alpha blending and no clip.
    void reset();

private:
    void drawInScreen(const Texture* texture, std::array<DeviceVertex, 4> corners);

    RenderDevice& device_;
    Vec2 screenSize_;
    float scale_ = 1;
    Vec2 offset_;
    Blend blend_ = Blend::Alpha;
    std::vector<PixelRect> clips_;
    std::vector<PaintedQuad>* recording_ = nullptr;

    // The quads that wait to be drawn together.
    const Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
    std::vector<DeviceVertex> batch_;
};

}  // namespace gorvanth::engine
