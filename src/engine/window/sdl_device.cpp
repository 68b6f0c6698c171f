#include "engine/window/sdl_device.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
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

struct SdlTexture;

/// The textures whose pixels only the device holds, and how to read them back from it while it lasts. Kept by the
/// device and by those textures' copies, which may outlive it; used on the game's thread alone.
struct LoneKeepers {
    std::unordered_set<SdlTexture*> textures;
    // Empty once the device has gone.
    std::function<bool(Picture&, std::span<Rgba>)> read;
    std::function<void(Picture&)> letGo;
};

/// What a texture keeps of the device.
struct SdlTexture : DeviceTexture {
    std::shared_ptr<Picture> picture;
    std::shared_ptr<LoneKeepers> keepers;
    /// The pixels as the device held them when it went, for a texture that had left them to it.
    std::vector<Rgba> saved;

    SdlTexture(std::shared_ptr<Picture> picture, std::shared_ptr<LoneKeepers> keepers)
        : picture(std::move(picture)), keepers(std::move(keepers)) {}
    SdlTexture(const SdlTexture&) = delete;
    ~SdlTexture() override { keepers->textures.erase(this); }

    bool readPixels(std::span<Rgba> into) override {
        keepers->textures.erase(this);
        if (!saved.empty()) {
            const bool whole = saved.size() == into.size();
            if (whole) {
                std::ranges::copy(saved, into.begin());
            }
            saved = {};
            return whole;
        }
        return keepers->read && keepers->read(*picture, into);
    }

    void letGoOfPixels() override {
        if (keepers->letGo) {
            keepers->letGo(*picture);
        }
    }
};

/// Makes the whole target black.
struct Clear {};

/// Pixels of a texture that changed since it was last sent: a copy of a small part, or a large part read from the
/// texture's own pixels, which it holds and which stay as they were while it does.
struct Upload {
    std::shared_ptr<Picture> picture;
    PixelRect area;
    std::vector<Rgba> copied;
    std::shared_ptr<const PixelVector> whole;

    const Rgba* firstPixel() const {
        return whole ? whole->data() + static_cast<std::size_t>(area.y) * picture->width + area.x : copied.data();
    }
    int pitch() const { return (whole ? picture->width : area.width) * static_cast<int>(sizeof(Rgba)); }
};

/// Changes of at least this many pixels are read from the texture itself rather than copied, which at a floor's start
/// would hold every picture of the game twice more until the frame was drawn. Only a texture's first sending comes to
/// so many, where a texture that changes again soon after waits for the device to have sent it.
constexpr int kPixelsSentUncopied = 1024 * 1024;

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
        for (auto& step : frame.steps) {
            if (std::holds_alternative<Clear>(step)) {
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
            } else if (auto* upload = std::get_if<Upload>(&step)) {
                send(*upload);
                // Sent: the texture may change its own pixels again without copying them.
                upload->whole.reset();
                upload->copied = {};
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

    void send(const Upload& upload) {
        if (SDL_Texture* texture = textureOf(*upload.picture)) {
            const SDL_Rect part = toSdl(upload.area);
            SDL_UpdateTexture(texture, &part, upload.firstPixel(), upload.pitch());
        }
    }

    /// Copies the picture onto a target of its own, as it stands, and reads that.
    bool readPicture(Picture& picture, std::span<Rgba> into) {
        SDL_Texture* source = textureOf(picture);
        if (source == nullptr) {
            return false;
        }
        SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                picture.width, picture.height);
        if (target == nullptr) {
            logError("Cannot read back a texture of {} x {}: {}", picture.width, picture.height, SDL_GetError());
            return false;
        }
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(source, &scale);
        SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        const bool read = SDL_SetRenderTarget(renderer, target) == 0 &&
                          SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0 &&
                          SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, into.data(),
                                               picture.width * static_cast<int>(sizeof(Rgba))) == 0;
        if (!read) {
            logError("Cannot read back a texture of {} x {}: {}", picture.width, picture.height, SDL_GetError());
        }
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureScaleMode(source, scale);
        SDL_DestroyTexture(target);
        return read;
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
    std::shared_ptr<LoneKeepers> keepers = std::make_shared<LoneKeepers>();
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
    thread_->keepers->read = [this](Picture& picture, std::span<Rgba> into) {
        bool read = false;
        thread_->post([&, thread = thread_.get(), frame = frame_.get()] {
            // What the frame being written down has been given of the picture is part of it already.
            for (const auto& step : frame->steps) {
                if (const auto* upload = std::get_if<Upload>(&step);
                    upload != nullptr && upload->picture.get() == &picture) {
                    thread->send(*upload);
                }
            }
            read = thread->readPicture(picture, into);
        });
        thread_->waitIdle();
        return read;
    };
    thread_->keepers->letGo = [this](Picture& picture) {
        // The frame being written down copies what it would have read; the one handed over lets go once drawn.
        for (auto& step : frame_->steps) {
            if (auto* upload = std::get_if<Upload>(&step);
                upload != nullptr && upload->picture.get() == &picture && upload->whole) {
                upload->copied.reserve(static_cast<std::size_t>(upload->area.width) * upload->area.height);
                for (int row = upload->area.y; row < upload->area.y + upload->area.height; ++row) {
                    const auto start = upload->whole->begin() + row * picture.width + upload->area.x;
                    upload->copied.insert(upload->copied.end(), start, start + upload->area.width);
                }
                upload->whole.reset();
            }
        }
        thread_->waitIdle();
    };
}

SdlDevice::~SdlDevice() {
    // Textures that left their pixels to this device take them back before it goes.
    LoneKeepers& keepers = *thread_->keepers;
    for (SdlTexture* copy : std::vector(keepers.textures.begin(), keepers.textures.end())) {
        copy->saved.resize(static_cast<std::size_t>(copy->picture->width) * copy->picture->height);
        if (!keepers.read(*copy->picture, copy->saved)) {
            copy->saved = {};
        }
    }
    keepers.textures.clear();
    keepers.read = nullptr;
    keepers.letGo = nullptr;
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
        const bool fresh = copy == nullptr || copy->picture->graveyard != thread_->graveyard;
        if (fresh && texture->pixelsOnlyOnDevice()) {
            // A device before this one held them alone: they come back from it, to be sent here whole.
            static_cast<void>(texture->pixels());
        }
        PixelRect changed = texture->takeChangedArea();
        if (fresh) {
            auto made = std::make_unique<SdlTexture>(
                std::shared_ptr<Picture>(
                    new Picture{texture->width(), texture->height(), texture->filter(), thread_->graveyard}),
                thread_->keepers);
            copy = made.get();
            texture->deviceCopy = std::move(made);
            changed = {0, 0, texture->width(), texture->height()};
        }
        picture = copy->picture;
        if (!changed.empty()) {
            Upload upload{picture, changed, {}, {}};
            if (changed.width * changed.height >= kPixelsSentUncopied) {
                upload.whole = texture->sharedPixels();
            } else {
                upload.copied.reserve(static_cast<std::size_t>(changed.width) * changed.height);
                for (int row = changed.y; row < changed.y + changed.height; ++row) {
                    const auto start = texture->pixels().begin() + row * texture->width() + changed.x;
                    upload.copied.insert(upload.copied.end(), start, start + changed.width);
                }
            }
            frame_->steps.emplace_back(std::move(upload));
        }
        for (Texture::Written& part : texture->takeWritten()) {
            frame_->steps.emplace_back(Upload{picture, part.area, std::move(part.pixels), {}});
        }
        if (texture->deviceMayKeepAlone && !texture->pixelsOnlyOnDevice()) {
            texture->leavePixelsToDevice();
            if (texture->pixelsOnlyOnDevice()) {
                thread_->keepers->textures.insert(copy);
            }
        }
    }
    frame_->steps.emplace_back(Batch{std::move(picture), blend, clip, static_cast<int>(frame_->vertices.size()),
                                     static_cast<int>(vertices.size())});
    frame_->vertices.insert(frame_->vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace gorvanth::engine
