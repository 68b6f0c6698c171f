/*
 * Builds named sprites from painted pictures, making most things at first use and keeping them. A
 * request goes by name to a collection, which wraps a sheet loaded from files or drawn by code,
 * and then to a sprite. `region` puts the sprite's picture into the shared atlas, and `cut` trims
 * that region to the pixels that show. Pointers to sheets, pictures, sprites and collections are
 * handed out and kept, so whatever holds them must not move its elements. A name that `get` cannot
 * find joins its collection as a marker.
 */
#include "engine/render/sprite.h"

#include <cmath>
#include <deque>
#include <map>

#include "engine/io/files.h"
#include "engine/render/atlas.h"

namespace gorvanth::engine {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
/// Fainter pixels, such as a drawn shadow, get no outline.
constexpr int kSolidAlpha = 128;
// The `Clear` sprite of each collection points at this one object, so it has to last as long as
// they do.
const SpriteImage kEmptyImage;

SpriteImage silhouetteOf(SpriteImage image) {
    for (Rgba& pixel : image.pixels) {
        pixel = {255, 255, 255, pixel.a};
    }
    return image;
}

// The result is a pixel larger on every side, so its pixel (0, 0) stands for (-1, -1) of the
// picture. The neighbour tests reach one further, so `get` must answer for coordinates from -2 to
// `width + 1`.
SpriteImage outlineOf(const SpriteImage& image) {
    SpriteImage outline{.width = image.width + 2, .height = image.height + 2};
    const auto solid = [&](int x, int y) { return image.get(x, y).a >= kSolidAlpha; };
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            const bool besideShape = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            outline.pixels.push_back(besideShape && !solid(x, y) ? kWhite : Rgba{});
        }
    }
    return outline;
}

/// The smallest box, in pixels from the top left corner, that holds every pixel that is not clear.
PixelRect visiblePart(const SpriteImage& image) {
    // `right` and `bottom` are one past the last visible pixel: columns 2 to 4 give left 2, right
    // 5 and width 3. If nothing shows, `left` stays at or above `right` and the box is empty.
    int left = image.width;
    int right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.get(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Atlas& atlas() {
    static Atlas instance;
    return instance;
}

const SpriteSources& sources() {
    // Loaded by the first call that needs it, so errors in the files are logged once.
    static const SpriteSources loaded = [] {
        SpriteSources result = SpriteSources::load(assetPath("sprites"));
        for (const std::string& error : result.errors) {
            logWarning("{}", error);
        }
        return result;
    }();
    return loaded;
}

/// The sheets of the collections drawn by code.
std::deque<SpriteSheet>& drawnSheets() {
    // Collections keep the address of their sheet, and a deque does not move its elements when it
    // grows at the end.
    static std::deque<SpriteSheet> instance;
    return instance;
}

std::size_t bytesOf(const SpriteSheet& sheet) {
    std::size_t bytes = 0;
    for (const SpriteSheet::Entry& entry : sheet.entries()) {
        bytes += entry.image.pixels.size() * sizeof(Rgba);
    }
    return bytes;
}

std::map<std::string, SpriteCollection, std::less<>>& collections() {
    // `std::less<>` lets a `string_view` be looked up without making a string, and a map's nodes
    // stay put, as the pointers to collections require.
    static std::map<std::string, SpriteCollection, std::less<>> instance;
    return instance;
}

}  // namespace

const SpriteImage& Sprite::paintedNow() const {
    return sources().painted(*image_);
}

Rect Sprite::bounds() const {
    const SpriteImage& picture = image();
    // Relative to the pivot, with y going up, while `pivotY` counts down from the top. A picture
    // 16 high with `pivotY` 12 reaches from 4 pixels below the pivot to 12 above it.
    return {-picture.pivotX * kUnitsPerSpritePixel, (picture.pivotY - picture.height) * kUnitsPerSpritePixel,
            picture.width * kUnitsPerSpritePixel, picture.height * kUnitsPerSpritePixel};
}

const TilePixels& Sprite::opaqueTilePixels() const {
    if (!opaqueTilePixels_) {
        const SpriteImage& picture = image();
        // Filled in before the early return below, so that the empty answer is remembered too.
        opaqueTilePixels_.emplace();
        // The pivot lies on the middle of the cell. For a cell of 16 and a pivot of (8, 8), left
        // is 0 and top is 16, so the picture's top row lands in row 15: rows count from the
        // bottom, and bit x is column x.
        const float left = kTileCellPixels / 2.0f - picture.pivotX;
        const float top = kTileCellPixels / 2.0f + picture.pivotY;
        // A picture that sits between the pixels of the cell hides none of them whole.
        if (left != std::floor(left) || top != std::floor(top)) {
            return *opaqueTilePixels_;
        }
        for (int row = 0; row < picture.height; ++row) {
            for (int column = 0; column < picture.width; ++column) {
                const int x = static_cast<int>(left) + column;
                const int y = static_cast<int>(top) - 1 - row;
                if (x >= 0 && y >= 0 && x < kTileCellPixels && y < kTileCellPixels &&
                    picture.get(column, row).a == 255) {
                    (*opaqueTilePixels_)[y] |= static_cast<std::uint16_t>(1 << x);
                }
            }
        }
    }
    return *opaqueTilePixels_;
}

Sprite::Drawn& Sprite::drawn() const {
    if (!drawn_) {
        drawn_ = std::make_unique<Drawn>();
    }
    return *drawn_;
}

const SpriteCut& Sprite::cut(SpriteForm form) const {
    std::optional<SpriteCut>& cut = drawn().cuts[static_cast<int>(form)];
    if (!cut) {
        const SpriteImage& picture = image();
        cut.emplace();
        const TextureRegion& whole = region(form);
        // The outline's picture has a pixel more on every side, around the same pivot.
        const int border = form == SpriteForm::Outline ? 1 : 0;
        // A silhouette keeps the alpha of its picture, so the picture itself can be measured for
        // it. Only the outline has to be made again.
        const PixelRect part = whole.texture != nullptr
                                   ? visiblePart(form == SpriteForm::Outline ? outlineOf(picture) : picture)
                                   : PixelRect{};
        if (!part.empty()) {
            cut->pixels = part;
            cut->region = {whole.texture, {whole.area.x + part.x, whole.area.y + part.y, part.width, part.height}};
            // For an outline that begins at column 0, with `pivotX` 5, this is (0 - 1) - 5 = -6
            // pixels, one left of the picture's own edge.
            const float left = (static_cast<float>(part.x - border) - picture.pivotX) * kUnitsPerSpritePixel;
            const float top = (picture.pivotY - static_cast<float>(part.y - border)) * kUnitsPerSpritePixel;
            cut->local = {left, top - static_cast<float>(part.height) * kUnitsPerSpritePixel,
                          static_cast<float>(part.width) * kUnitsPerSpritePixel,
                          static_cast<float>(part.height) * kUnitsPerSpritePixel};
        }
    }
    return *cut;
}

const TextureRegion& Sprite::region(SpriteForm form) const {
    TextureRegion& region = drawn().regions[static_cast<int>(form)];
    // A null texture means not yet added. An empty sprite is never added and keeps it, which `cut`
    // takes as nothing to show.
    if (region.texture == nullptr && !empty()) {
        const SpriteImage& picture = image();
        switch (form) {
            case SpriteForm::Plain:
                region = atlas().add(picture);
                break;
            case SpriteForm::Silhouette:
                region = atlas().add(silhouetteOf(picture));
                break;
            case SpriteForm::Outline:
                region = atlas().add(outlineOf(picture));
                break;
        }
    }
    return region;
}

SpriteCollection::SpriteCollection(std::string name, const SpriteSheet* sheet) : name(std::move(name)) {
    // Added first, so that id 0 is `Clear` in every collection. A sheet's own `Clear` is skipped
    // below, and a null sheet leaves just this one.
    add("Clear", &kEmptyImage);
    if (sheet != nullptr) {
        for (const SpriteSheet::Entry& entry : sheet->entries()) {
            if (entry.name != "Clear") {
                add(entry.name, &entry.image);
            }
        }
    }
    // Sprites added from here on are markers, with ids of `count_` or more.
    count_ = static_cast<int>(sprites_.size());
}

const Sprite* SpriteCollection::add(std::string spriteName, const SpriteImage* image) const {
    // The id is the index in `sprites_`, which `byId` relies on. Each sprite is given `this`, so
    // the collection must stay where it was built.
    const Sprite& sprite = sprites_.emplace_back(this, static_cast<int>(sprites_.size()), std::move(spriteName), image);
    byName_.emplace(sprite.name, &sprite);
    return &sprite;
}

const Sprite* SpriteCollection::find(std::string_view spriteName) const {
    const auto found = byName_.find(spriteName);
    // Markers count as not found. With a `count_` of 4, the first marker gets id 4, and `find`
    // returns null for its name while `get` returns the marker.
    return found != byName_.end() && found->second->id < count_ ? found->second : nullptr;
}

const Sprite* SpriteCollection::get(std::string_view spriteName) const {
    if (const auto found = byName_.find(spriteName); found != byName_.end()) {
        return found->second;
    }
    // The marker is kept under the name, so each missing picture is reported once.
    logWarning("There is no sprite {} in {}", spriteName, name);
    return add(std::string(spriteName), &missingSpriteImage());
}

const Sprite* SpriteCollection::byId(int id) const {
    // Checks against the full list rather than `count_`, so the ids of markers work as well. All
    // other ids share one marker.
    return id >= 0 && id < static_cast<int>(sprites_.size()) ? &sprites_[id] : get("#unknown id");
}

int SpriteCollection::idOf(std::string_view spriteName) const {
    const Sprite* sprite = find(spriteName);
    // An unknown name gives the same id as `Clear`.
    return sprite != nullptr ? sprite->id : 0;
}

const Sprite* SpriteCollection::tile(int index) const {
    const Sprite*& sprite = tiles_[index];
    if (sprite == nullptr) {
        // Tile 7 is the sprite named "7". `get` never returns null, so a missing tile is looked up
        // just once.
        sprite = get(std::to_string(index));
    }
    return sprite;
}

const SpriteCollection* Sprites::collection(std::string_view name) {
    // Templates ask for a collection by name for every picture they lay, mostly for the one asked for just before, and
    // no collection is ever dropped; so the last one found answers first.
    static std::string_view lastName;
    static const SpriteCollection* last = nullptr;
    if (last != nullptr && name == lastName) {
        return last;
    }
    auto found = collections().find(name);
    if (found == collections().end()) {
        found = collections().try_emplace(std::string(name), std::string(name), sources().collection(name)).first;
    }
    // Must view the map's own key, since the characters behind the caller's `name` may be gone by
    // the next call.
    lastName = found->first;
    last = &found->second;
    return last;
}

const Sprite* Sprites::get(std::string_view collectionName, std::string_view name) {
    return collection(collectionName)->get(name);
}

const SpriteCollection* Sprites::add(std::string name, SpriteSheet sheet) {
    // Asking `collection` for a name already creates it, so a collection drawn by code must be
    // added before anything asks for it.
    if (collections().contains(name)) {
        fail("There is already a sprite collection named " + name);
    }
    return &collections().try_emplace(name, name, &drawnSheets().emplace_back(std::move(sheet))).first->second;
}

std::vector<std::string> Sprites::missingNames() {
    std::vector<std::string> names;
    for (const auto& [collectionName, collection] : collections()) {
        for (const Sprite& sprite : collection.sprites_) {
            // Markers appear when something asks for them, so a missing name that nothing has
            // requested yet is not listed.
            if (sprite.missing()) {
                names.push_back(collectionName + "/" + sprite.name);
            }
        }
    }
    return names;
}

std::size_t Sprites::paintedBytes() {
    std::size_t bytes = 0;
    // Counts every loaded sheet, whether or not a collection has been made from it.
    for (const auto& [name, sheet] : sources().collections) {
        bytes += bytesOf(sheet);
    }
    for (const SpriteSheet& sheet : drawnSheets()) {
        bytes += bytesOf(sheet);
    }
    return bytes;
}

std::size_t Sprites::atlasBytes() {
    return atlas().pageBytes();
}

}  // namespace gorvanth::engine
