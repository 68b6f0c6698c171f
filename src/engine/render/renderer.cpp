#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light_map.h"
#include "engine/render/render_device.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/window/screen.h"

namespace gorvanth::engine {
namespace {

struct Overlay {
    int id;
    int order;
    std::function<void(Painter&)> draw;
};

/// In drawing order.
std::vector<Overlay>& overlays() {
    static std::vector<Overlay> list;
    return list;
}

struct DrawItem {
    SortingLayer layer;
    int order;
    float nearness;
    std::uint64_t serial;
    Drawable* drawable;

    bool operator<(const DrawItem& other) const {
        return std::tie(layer, order, nearness, serial) <
               std::tie(other.layer, other.order, other.nearness, other.serial);
    }
};

std::vector<DrawItem> itemsInView(const View& view) {
    std::vector<DrawItem> items;
    for (Drawable* drawable : Drawable::enlisted()) {
        const Node& node = *drawable->node();
        if (view.camera->draws(node.layer()) && drawable->touches(view.area)) {
            const float z = node.position().z;
            items.push_back(
                {drawable->sortingLayer, drawable->sortingOrder, std::isnan(z) ? 0 : -z, drawable->serial(), drawable});
        }
    }
    std::sort(items.begin(), items.end());
    return items;
}

std::vector<TileMapRenderer*> tileMapsAmong(std::span<const DrawItem> items) {
    std::vector<TileMapRenderer*> maps;
    for (const DrawItem& item : items) {
        if (auto* map = dynamic_cast<TileMapRenderer*>(item.drawable)) {
            maps.push_back(map);
        }
    }
    return maps;
}

void drawItems(Painter& painter, View view, std::span<const DrawItem> items, const LightMap* light) {
    for (const DrawItem& item : items) {
        view.light = item.drawable->lit() ? light : nullptr;
        painter.setBlend(Blend::Alpha);
        guarded("Error in drawing: ", item.drawable, [&] { item.drawable->draw(painter, view); });
    }
}

void drawView(Painter& painter, const Camera& camera, LightMap& light) {
    const Rect pixels = camera.pixelRect();
    const Vec2 worldOrigin = camera.worldToScreen({});
    if (pixels.width <= 0 || pixels.height <= 0 || !std::isfinite(worldOrigin.x + worldOrigin.y)) {
        return;
    }
    painter.pushClip(pixels);
    // The screen starts black, and filling it again is dear without a graphics card.
    if (camera.clears && (camera.backgroundColor != Color::black() || Camera::main() != &camera)) {
        painter.fillRect(pixels, camera.backgroundColor.withAlpha(1));
    }
    // The world moves by whole pixels, so that standing things keep their shape while the view scrolls.
    painter.setTransform(camera.pixelsPerUnit(), {std::round(worldOrigin.x), std::round(worldOrigin.y)});

    View view{.camera = &camera, .area = grown(camera.worldRect(), 1 / camera.pixelsPerUnit())};
    const std::vector<DrawItem> items = itemsInView(view);
    const std::vector<TileMapRenderer*> tileMaps = tileMapsAmong(items);
    const TileCover cover(tileMaps, view);
    view.tileCover = &cover;
    if (!camera.lighting) {
        drawItems(painter, view, items, nullptr);
        return;
    }
    light.build(camera);
    // The lit floors at the back are multiplied all at once, unless that would darken another camera's picture.
    // Where a tile drawn later hides them, they need no light.
    const auto standing = std::ranges::find_if(items, [&](const DrawItem& item) {
        return !camera.clears || item.layer > SortingLayer::Floors || !item.drawable->lit();
    });
    if (standing != items.begin()) {
        drawItems(painter, view, {items.begin(), standing}, nullptr);
        const auto mapsBehind = static_cast<int>(tileMapsAmong({items.begin(), standing}).size());
        light.multiplyOnto(painter, cover.openParts(light.area(), mapsBehind));
    }
    drawItems(painter, view, {standing, items.end()}, &light);
}

}  // namespace

int Renderer::addOverlay(int order, std::function<void(Painter&)> draw) {
    static int lastId = 0;
    overlays().insert(std::ranges::upper_bound(overlays(), order, {}, &Overlay::order),
                      {++lastId, order, std::move(draw)});
    return lastId;
}

void Renderer::removeOverlay(int id) {
    std::erase_if(overlays(), [&](const Overlay& overlay) { return overlay.id == id; });
}

void Renderer::drawFrame(RenderDevice& device) {
    // One for each view, kept for the sake of its texture.
    static std::deque<LightMap> lightMaps;

    device.clear();
    Painter painter(device);
    const List<Ref<Camera>> cameras = Camera::all();
    lightMaps.resize(cameras.size());
    for (int index = 0; index < cameras.size(); ++index) {
        drawView(painter, *cameras[index], lightMaps[index]);
        painter.reset();
    }
    for (const Overlay& overlay : std::vector(overlays())) {
        guarded("Error in drawing an overlay", [&] { overlay.draw(painter); });
        painter.reset();
    }
}

Texture Renderer::capture() {
    MemoryDevice device(Screen::width(), Screen::height());
    drawFrame(device);
    return device.picture();
}

}  // namespace gorvanth::engine
