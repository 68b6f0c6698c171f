/*
 * Converts points between the world, the screen's pixels and fractions of a camera's viewport, and
 * lists the cameras in order. The conversions rest on the pixel rectangle and one scale for both
 * axes, worked out afresh at each call. Of the node only the position counts, not its rotation.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/window/screen.h"

namespace gorvanth::engine {
namespace {

/// Keeps the conversions finite when a zoom runs away.
constexpr float kSmallestSize = 0.001f;
constexpr float kLargestSize = 10000;

}  // namespace

Rect Camera::pixelRect() const {
    const auto toPixels = [](Vec2 fraction) {
        return Vec2{roundToInt(fraction.x * Screen::width()), roundToInt(fraction.y * Screen::height())};
    };
    // Rounding the corners rather than the size lets viewports that share an edge meet on the same
    // pixel.
    return Rect::between(toPixels(viewport.min()), toPixels(viewport.max()));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f);
}

float Camera::pixelsPerUnit() const {
    // Written as a comparison so that NaN, which fails it, also ends up as the smallest size.
    const float size = orthographicSize > kSmallestSize ? std::min(orthographicSize, kLargestSize) : kSmallestSize;
    // The size is half the visible height: 5 on 720 pixels gives 72 pixels a unit.
    return std::max(pixelRect().height, 1.0f) / (2 * size);
}

Rect Camera::worldRect() const {
    const Rect pixels = pixelRect();
    return Rect::between(screenToWorld(pixels.min()), screenToWorld(pixels.max()));
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    return pixelRect().center() + (point - rawNode().position().xy()) * pixelsPerUnit();
}

Vec2 Camera::screenToWorld(Vec2 point) const {
    return rawNode().position().xy() + (point - pixelRect().center()) / pixelsPerUnit();
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    const Rect pixels = pixelRect();
    const Vec2 inside = worldToScreen(point) - pixels.min();
    return {inside.x / std::max(pixels.width, 1.0f), inside.y / std::max(pixels.height, 1.0f)};
}

Vec2 Camera::viewportToWorld(Vec2 point) const {
    const Rect pixels = pixelRect();
    return screenToWorld(pixels.min() + point * pixels.size());
}

List<Ref<Camera>> Camera::all() {
    std::vector<Camera*> cameras = enlisted();
    // The serial settles equal depths, whose order the unstable sort would otherwise leave open.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->serial_); });
    List<Ref<Camera>> ordered;
    for (Camera* camera : cameras) {
        ordered.add(camera);
    }
    return ordered;
}

Ref<Camera> Camera::main() {
    // The lowest depth comes first; without cameras the Ref is empty.
    const List<Ref<Camera>> cameras = all();
    return cameras.empty() ? Ref<Camera>() : cameras.first();
}

}  // namespace gorvanth::engine
