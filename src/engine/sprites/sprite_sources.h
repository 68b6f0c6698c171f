// The game's pictures as plain pixels, read from the text sources under assets/sprites (docs/assets.md describes the
// format). Knows nothing of the screen: the renderer packs its atlases from these images.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gorvanth::engine {

/// Source pixels along one side of a tile. A tile is 0.64 world units, so one source pixel is 0.04 units.
inline constexpr int kSourcePixelsPerTile = 16;

/// One pixel with straight (not premultiplied) alpha; the bytes lie in memory as R, G, B, A.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A rectangle of pixels, top row first, with the point that sits on its owner's position.
struct SpriteImage {
    int width = 0;
    int height = 0;
    /// In pixels from the top left corner of the image, y downward. The centre unless the source says otherwise.
    float pivotX = 0;
    float pivotY = 0;
    std::vector<Rgba> pixels;
    /// Left to be painted when first asked for (see `SpriteSources::paintOnFirstUse`): until then it has no size.
    bool later = false;
    /// While it is left for later, the number of the definition that paints it.
    std::size_t laterJob = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// Transparent outside the image.
    Rgba get(int x, int y) const { return contains(x, y) ? pixels[static_cast<std::size_t>(y * width + x)] : Rgba{}; }
};

/// The sprites of one collection, in the order of their sources. A tile sheet is a collection whose sprites are named
/// by their decimal index ("0", "141").
class SpriteSheet {
public:
    struct Entry {
        std::string name;
        SpriteImage image;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    /// Null when there is no such sprite.
    const SpriteImage* find(std::string_view name) const;
    const SpriteImage* tile(int index) const { return find(std::to_string(index)); }
    /// Returns false, and changes nothing, when the name is taken.
    bool add(std::string name, SpriteImage image);
    /// Gives back the room that adding one by one left over, for a sheet that is complete.
    void shrinkToFit();

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> positions_;
};

/// Every collection of sprites, by name.
struct SpriteSources {
    std::map<std::string, SpriteSheet, std::less<>> collections;
    /// One "file:line: what is wrong" for each bad definition. The bad sprite is left out and the rest still loads.
    std::vector<std::string> errors;

    /// A host without a screen sets this before the first load: each picture is then painted when it is first asked
    /// for, rather than all of them at the start. A bad definition is then found only when its picture is painted,
    /// which then says what is wrong in the log and shows the marker of a missing picture.
    static inline bool paintOnFirstUse = false;

    /// Reads `palette.txt` and every `.spr` file in and below the folder (assets/sprites).
    static SpriteSources load(const std::filesystem::path& folder);

    /// The image itself, once painted: one that was left for later is painted in its place first.
    const SpriteImage& painted(const SpriteImage& image) const;

    /// Null when there is no such collection, sprite or tile.
    const SpriteSheet* collection(std::string_view name) const;
    const SpriteImage* find(std::string_view collectionName, std::string_view name) const;
    const SpriteImage* tile(std::string_view sheetName, int index) const;

private:
    /// What the pictures left for later are painted from.
    struct Later;
    std::shared_ptr<Later> later_;
};

/// The loud chequered square that is drawn in place of a sprite that does not exist.
const SpriteImage& missingSpriteImage();

}  // namespace gorvanth::engine
