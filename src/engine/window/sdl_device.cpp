#include "engine/window/sdl_device.h"

#include <SDL.h>

namespace gorvanth::engine {
namespace {

/// Textures may outlive the window; the renderer then has freed their copies already.
struct SdlTexture : DeviceTexture {
    ~SdlTexture() override {
        if (!renderer.expired()) {
            SDL_DestroyTexture(texture);
        }
    }

    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* texture = nullptr;
};

SDL_BlendMode blendModeOf(Blend blend) {
    if (blend == Blend::Add) {
        return SDL_BLENDMODE_ADD;
    }
    return blend == Blend::Multiply ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSdl(PixelRect area) {
    return {area.x, area.y, area.width, area.height};
}

}  // namespace

SdlDevice::SdlDevice(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        fail(fmt::format("Cannot draw into the window: {}", SDL_GetError()));
    }
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        logInfo("Drawing with {}", info.name);
    }
}

void SdlDevice::setVSync(bool on) {
    SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0);
}

Texture SdlDevice::readBack() const {
    const PixelRect whole = area();
    std::vector<Rgba> pixels(static_cast<std::size_t>(whole.width) * whole.height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), whole.width * sizeof(Rgba));
    for (Rgba& pixel : pixels) {
        pixel.a = 255;
    }
    Texture picture(whole.width, whole.height);
    picture.write(whole, pixels);
    return picture;
}

void SdlDevice::show() {
    SDL_RenderPresent(renderer_.get());
}

PixelRect SdlDevice::area() const {
    PixelRect whole;
    SDL_GetRendererOutputSize(renderer_.get(), &whole.width, &whole.height);
    return whole;
}

void SdlDevice::clear() {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

void SdlDevice::drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend, PixelRect clip) {
    const int quads = static_cast<int>(vertices.size() / 4);
    for (int first = static_cast<int>(indices_.size() / 6) * 4; first < quads * 4; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_Texture* copy = texture != nullptr ? upToDateCopy(*texture) : nullptr;
    if (copy != nullptr) {
        SDL_SetTextureBlendMode(copy, blendModeOf(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendModeOf(blend));
    }
    const SDL_Rect clipRect = toSdl(clip);
    SDL_RenderSetClipRect(renderer_.get(), clip == area() ? nullptr : &clipRect);
    constexpr int stride = sizeof(DeviceVertex);
    const DeviceVertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_.get(), copy, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          stride, &first.u, stride, quads * 4, indices_.data(), quads * 6, sizeof(int));
}

SDL_Texture* SdlDevice::upToDateCopy(const Texture& texture) {
    auto* copy = dynamic_cast<SdlTexture*>(texture.deviceCopy.get());
    PixelRect changed = texture.takeChangedArea();
    if (copy == nullptr || copy->renderer.expired()) {
        auto made = std::make_unique<SdlTexture>();
        made->renderer = renderer_;
        made->texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.width(), texture.height());
        if (made->texture == nullptr) {
            logError("Cannot make a texture of {} x {}: {}", texture.width(), texture.height(), SDL_GetError());
        }
        SDL_SetTextureScaleMode(made->texture,
                                texture.filter() == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        copy = made.get();
        texture.deviceCopy = std::move(made);
        changed = {0, 0, texture.width(), texture.height()};
    }
    if (!changed.empty()) {
        const SDL_Rect part = toSdl(changed);
        SDL_UpdateTexture(copy->texture, &part, &texture.pixels()[changed.y * texture.width() + changed.x],
                          texture.width() * sizeof(Rgba));
    }
    return copy->texture;
}

}  // namespace gorvanth::engine
