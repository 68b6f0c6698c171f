#include "engine/window/sdl_device.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>

#include <SDL.h>

namespace gorvanth::engine {
namespace {

/// SDL textures whose pictures have gone, destroyed on the drawing thread. Once the renderer has gone, and with it
/// every texture of its own, nothing more is kept.
class Graveyard {
public:
    void bury(SDL_Texture* texture) {
        const std::lock_guard lock(mutex_);
        if (!closed_) {
            buried_.push_back(texture);
        }
    }

    std::vector<SDL_Texture*> takeAll() {
        const std::lock_guard lock(mutex_);
        return std::exchange(buried_, {});
    }

    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        buried_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<SDL_Texture*> buried_;
    bool closed_ = false;
};

/// The device's copy of a texture. Its SDL texture is made, filled and drawn on the drawing thread; the texture that
/// it copies and every frame that draws it hold it, so it may outlive both.
struct Picture {
    int width = 0;
    int height = 0;
    TextureFilter filter = TextureFilter::Nearest;
    std::shared_ptr<Graveyard> graveyard;
    /// Made when first drawn or filled.
    SDL_Texture* texture = nullptr;

    ~Picture() {
        if (texture != nullptr) {
            graveyard->bury(texture);
        }
    }
};

/// What a texture keeps of the device.
struct SdlTexture : DeviceTexture {
    std::shared_ptr<Picture> picture;
};

/// Makes the whole target black.
struct Clear {};

/// Pixels of a texture that changed since it was last sent.
struct Upload {
    std::shared_ptr<Picture> picture;
    PixelRect area;
    std::vector<Rgba> pixels;
};

struct Batch {
    /// Null for plain colours.
    std::shared_ptr<Picture> picture;
    Blend blend;
    PixelRect clip;
    int firstVertex;
    int vertexCount;
};

SDL_BlendMode blendModeOf(Blend blend) {
    if (blend == Blend::Add) {
        return SDL_BLENDMODE_ADD;
    }
    if (blend == Blend::Opaque) {
        return SDL_BLENDMODE_NONE;
    }
    return blend == Blend::Multiply ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSdl(PixelRect area) {
    return {area.x, area.y, area.width, area.height};
}

}  // namespace

/// What one frame draws, in order, as the game's thread wrote it down.
struct SdlDevice::Frame {
    std::vector<std::variant<Clear, Upload, Batch>> steps;
    std::vector<DeviceVertex> vertices;

    /// Keeps the room.
    void empty() {
        steps.clear();
        vertices.clear();
    }
};

/// The thread that owns the renderer, and the jobs that wait for it. Jobs run one at a time, in the order given.
struct SdlDevice::DrawingThread {
    explicit DrawingThread(SDL_Window* shown) : window(shown), thread([this] { serve(); }) {}

    DrawingThread(const DrawingThread&) = delete;

    ~DrawingThread() {
        post([this] {
            graveyard->close();
            if (renderer != nullptr) {
                SDL_DestroyRenderer(renderer);
            }
        });
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        changed.notify_all();
    }

    /// Until every job posted so far has run.
    void waitIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return jobs.empty() && !busy; });
    }

    void serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return !jobs.empty() || stopping; });
            if (jobs.empty()) {
                return;
            }
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            // Whatever the job holds goes on this thread too.
            job = nullptr;
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }

    // On the drawing thread.
    void draw(Frame& frame) {
        for (SDL_Texture* texture : graveyard->takeAll()) {
            SDL_DestroyTexture(texture);
        }
        PixelRect whole;
        SDL_GetRendererOutputSize(renderer, &whole.width, &whole.height);
        for (const auto& step : frame.steps) {
            if (std::holds_alternative<Clear>(step)) {
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
            } else if (const auto* upload = std::get_if<Upload>(&step)) {
                if (SDL_Texture* texture = textureOf(*upload->picture)) {
                    const SDL_Rect part = toSdl(upload->area);
                    SDL_UpdateTexture(texture, &part, upload->pixels.data(), upload->area.width * sizeof(Rgba));
                }
            } else {
                drawBatch(std::get<Batch>(step), frame.vertices, whole);
            }
        }
    }

    void drawBatch(const Batch& batch, const std::vector<DeviceVertex>& vertices, PixelRect whole) {
        const int quads = batch.vertexCount / 4;
        for (int first = static_cast<int>(indices.size() / 6) * 4; first < quads * 4; first += 4) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        SDL_Texture* texture = batch.picture ? textureOf(*batch.picture) : nullptr;
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, blendModeOf(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blendModeOf(batch.blend));
        }
        const SDL_Rect clipRect = toSdl(batch.clip);
        SDL_RenderSetClipRect(renderer, batch.clip == whole ? nullptr : &clipRect);
        constexpr int stride = sizeof(DeviceVertex);
        const DeviceVertex& first = vertices[static_cast<std::size_t>(batch.firstVertex)];
        SDL_RenderGeometryRaw(renderer, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                              stride, &first.u, stride, quads * 4, indices.data(), quads * 6, sizeof(int));
    }

    SDL_Texture* textureOf(Picture& picture) {
        if (picture.texture == nullptr) {
            picture.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                picture.width, picture.height);
            if (picture.texture == nullptr) {
                logError("Cannot make a texture of {} x {}: {}", picture.width, picture.height, SDL_GetError());
                return nullptr;
            }
            SDL_SetTextureScaleMode(
                picture.texture, picture.filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return picture.texture;
    }

    SDL_Window* window;
    /// Comes before the renderer's own.
    SDL_EventFilter watch = nullptr;
    std::shared_ptr<Graveyard> graveyard = std::make_shared<Graveyard>();
    // The drawing thread's own, once it has made them.
    SDL_Renderer* renderer = nullptr;
    /// Two triangles for each quad of the largest batch so far.
    std::vector<int> indices;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    /// Last, so that it starts when all the rest is ready.
    std::thread thread;
};

SdlDevice::SdlDevice(SDL_Window* window)
    : frame_(std::make_unique<Frame>()),
      spare_(std::make_unique<Frame>()),
      thread_(std::make_unique<DrawingThread>(window)) {
    // SDL's renderer changes its own state when the window changes, on the thread that reads the events, in a watch
    // of its own. Such an event waits here first, until the renderer is idle; the next frame is handed over only
    // after the events have been read.
    // The renderer sends such events itself as it is made.
    thread_->watch = [](void* thread, SDL_Event* event) {
        auto& drawing = *static_cast<DrawingThread*>(thread);
        if ((event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET ||
             event->type == SDL_RENDER_DEVICE_RESET) &&
            std::this_thread::get_id() != drawing.thread.get_id()) {
            drawing.waitIdle();
        }
        return 0;
    };
    SDL_AddEventWatch(thread_->watch, thread_.get());
    std::string error;
    thread_->post([&, thread = thread_.get()] {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        thread->renderer = SDL_CreateRenderer(thread->window, -1, 0);
        if (thread->renderer == nullptr) {
            error = SDL_GetError();
            return;
        }
        if (SDL_RendererInfo info; SDL_GetRendererInfo(thread->renderer, &info) == 0) {
            logInfo("Drawing with {}", info.name);
        }
    });
    thread_->waitIdle();
    if (thread_->renderer == nullptr) {
        SDL_DelEventWatch(thread_->watch, thread_.get());
        fail(fmt::format("Cannot draw into the window: {}", error));
    }
}

SdlDevice::~SdlDevice() {
    SDL_DelEventWatch(thread_->watch, thread_.get());
}

void SdlDevice::setVSync(bool on) {
    thread_->post([thread = thread_.get(), on] { SDL_RenderSetVSync(thread->renderer, on ? 1 : 0); });
}

Texture SdlDevice::readBack() {
    std::vector<Rgba> pixels;
    PixelRect whole;
    thread_->post([thread = thread_.get(), frame = frame_.get(), &pixels, &whole] {
        thread->draw(*frame);
        SDL_GetRendererOutputSize(thread->renderer, &whole.width, &whole.height);
        pixels.resize(static_cast<std::size_t>(whole.width) * whole.height);
        SDL_RenderReadPixels(thread->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             whole.width * static_cast<int>(sizeof(Rgba)));
    });
    thread_->waitIdle();
    frame_->empty();
    for (Rgba& pixel : pixels) {
        pixel.a = 255;
    }
    Texture picture(whole.width, whole.height);
    picture.write(whole, pixels);
    return picture;
}

void SdlDevice::show() {
    // The frame before has been drawn, so its record is free again.
    thread_->waitIdle();
    std::swap(frame_, spare_);
    thread_->post([thread = thread_.get(), frame = spare_.get()] {
        thread->draw(*frame);
        SDL_RenderPresent(thread->renderer);
    });
    frame_->empty();
}

PixelRect SdlDevice::area() const {
    // This only reads the size of the window, which the renderer does not change.
    PixelRect whole;
    SDL_GetRendererOutputSize(thread_->renderer, &whole.width, &whole.height);
    return whole;
}

void SdlDevice::clear() {
    frame_->steps.emplace_back(Clear{});
}

void SdlDevice::drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend, PixelRect clip) {
    std::shared_ptr<Picture> picture;
    if (texture != nullptr) {
        auto* copy = dynamic_cast<SdlTexture*>(texture->deviceCopy.get());
        PixelRect changed = texture->takeChangedArea();
        if (copy == nullptr || copy->picture->graveyard != thread_->graveyard) {
            auto made = std::make_unique<SdlTexture>();
            made->picture = std::shared_ptr<Picture>(
                new Picture{texture->width(), texture->height(), texture->filter(), thread_->graveyard});
            copy = made.get();
            texture->deviceCopy = std::move(made);
            changed = {0, 0, texture->width(), texture->height()};
        }
        picture = copy->picture;
        if (!changed.empty()) {
            Upload upload{picture, changed, {}};
            upload.pixels.reserve(static_cast<std::size_t>(changed.width) * changed.height);
            for (int row = changed.y; row < changed.y + changed.height; ++row) {
                const auto start = texture->pixels().begin() + row * texture->width() + changed.x;
                upload.pixels.insert(upload.pixels.end(), start, start + changed.width);
            }
            frame_->steps.emplace_back(std::move(upload));
        }
    }
    frame_->steps.emplace_back(Batch{std::move(picture), blend, clip, static_cast<int>(frame_->vertices.size()),
                                     static_cast<int>(vertices.size())});
    frame_->vertices.insert(frame_->vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace gorvanth::engine
