#include "engine/render/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light_map.h"
#include "engine/render/render_device.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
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

/// Where a drawable stands, gathered once for all the views of a frame, so that each view walks a short array rather
/// than the scattered drawables and asks only those near it whether they touch it.
struct Candidate {
    Drawable* drawable;
    Vec2 position;
    float reach;
    int layer;
};

std::vector<Candidate> gatherCandidates() {
    std::vector<Candidate> candidates;
    candidates.reserve(Drawable::enlisted().size());
    for (Drawable* drawable : Drawable::enlisted()) {
        // Those that may reach anywhere are asked by every view; their places are not read before they are asked.
        if (const float reach = drawable->reach(); reach == std::numeric_limits<float>::infinity()) {
            candidates.push_back({drawable, {}, reach, drawable->node()->layer()});
        } else if (reach >= 0) {
            const Node& node = *drawable->node();
            candidates.push_back({drawable, node.position().xy(), reach, node.layer()});
        }
    }
    return candidates;
}

std::vector<DrawItem> itemsInView(const View& view, std::span<const Candidate> candidates) {
    std::vector<DrawItem> items;
    for (const auto& [drawable, position, reach, layer] : candidates) {
        const bool near = reach == std::numeric_limits<float>::infinity() || grown(view.area, reach).contains(position);
        // A canvas settles where it sorts as it is asked, so its place is read after.
        if (near && view.camera->draws(layer) && drawable->touches(view.area)) {
            const float z = drawable->node()->position().z;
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

/// Kept for each view from frame to frame.
struct ViewState {
    LightMap light;
};

/// Everything that the hidden cells of a list of maps depend on, but their tiles, which the cover follows itself.
std::vector<std::uint64_t> coverSources(std::span<TileMapRenderer* const> maps) {
    std::vector<std::uint64_t> sources;
    const auto add = [&](auto value) {
        if constexpr (std::is_floating_point_v<decltype(value)>) {
            sources.push_back(std::bit_cast<std::uint32_t>(value));
        } else {
            sources.push_back(static_cast<std::uint64_t>(value));
        }
    };
    for (const TileMapRenderer* renderer : maps) {
        add(renderer->serial());
        add(renderer->layer);
        add(renderer->color.a);
        const Ref<TileMap> map = renderer->shownMap();
        if (!map) {
            continue;
        }
        add(reinterpret_cast<std::uintptr_t>(&*map));
        add(reinterpret_cast<std::uintptr_t>(map->sheet));
        add(map->cellSize);
        add(map->width());
        add(map->height());
        add(map->layerCount());
        const Node& node = *renderer->node();
        for (const float value : {node.position().x, node.position().y, node.worldScale().x, node.worldScale().y}) {
            add(value);
        }
    }
    return sources;
}

/// The covers of the lists of maps that the views draw, kept while some view draws that list: views that draw the
/// same maps, as split views mostly do, share one.
class KeptCovers {
public:
    TileCover& coverOf(std::span<TileMapRenderer* const> maps) {
        std::vector<std::uint64_t> sources = coverSources(maps);
        auto found = std::ranges::find(covers_, sources, &Kept::sources);
        if (found == covers_.end()) {
            covers_.push_back({std::move(sources), std::make_unique<TileCover>(maps), 0});
            found = covers_.end() - 1;
        }
        found->usedIn = draws_;
        found->cover->refresh();
        return *found->cover;
    }

    /// Lets go of the covers that no view drew with since the last call: their maps may be gone.
    void forgetUnused() {
        std::erase_if(covers_, [&](const Kept& kept) { return kept.usedIn != draws_; });
        ++draws_;
    }

private:
    struct Kept {
        std::vector<std::uint64_t> sources;
        std::unique_ptr<TileCover> cover;
        int usedIn;
    };
    std::vector<Kept> covers_;
    int draws_ = 0;
};

/// What the views of one frame share.
struct FrameSources {
    std::vector<Candidate> drawables;
    LightSources lights;
};

void drawView(Painter& painter, const Camera& camera, ViewState& state, const FrameSources& sources,
              KeptCovers& covers) {
    LightMap& light = state.light;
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
    const std::vector<DrawItem> items = itemsInView(view, sources.drawables);
    const std::vector<TileMapRenderer*> tileMaps = tileMapsAmong(items);
    const TileCover& cover = covers.coverOf(tileMaps);
    view.tileCover = &cover;
    if (!camera.lighting) {
        drawItems(painter, view, items, nullptr);
        return;
    }
    light.build(camera, sources.lights);
    // The lit floors at the back are multiplied all at once, unless that would darken another camera's picture.
    // Where a tile drawn later hides them, they need no light.
    const auto standing = std::ranges::find_if(items, [&](const DrawItem& item) {
        return !camera.clears || item.layer > SortingLayer::Floors || !item.drawable->lit();
    });
    if (standing != items.begin()) {
        drawItems(painter, view, {items.begin(), standing}, nullptr);
        const auto mapsBehind = static_cast<int>(tileMapsAmong({items.begin(), standing}).size());
        light.multiplyOnto(painter, cover.openParts(light.area(), mapsBehind, view.area));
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
    static std::deque<ViewState> views;
    static KeptCovers covers;

    device.clear();
    Painter painter(device);
    const List<Ref<Camera>> cameras = Camera::all();
    views.resize(cameras.size());
    const FrameSources sources{gatherCandidates(), LightSources::gather()};
    for (int index = 0; index < cameras.size(); ++index) {
        drawView(painter, *cameras[index], views[index], sources, covers);
        painter.reset();
    }
    covers.forgetUnused();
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
