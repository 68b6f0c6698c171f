// The pictures of the game, by collection and by name or id. They are read once and live for the whole run.
// A sprite is copied into an atlas only when it is first drawn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace gorvanth::engine {

/// World units to one pixel of the art.
inline constexpr float kUnitsPerSpritePixel = 0.04f;
/// The side of a tile's cell in pixels of the art, in the maps of the game.
inline constexpr int kTileCellPixels = 16;
/// Pixels of a tile's cell: row y, counted up from the bottom, holds pixel x in bit x.
using TilePixels = std::array<std::uint16_t, kTileCellPixels>;

/// The forms in which a sprite can be drawn.
enum class SpriteForm {
    Plain,
    /// The shape, in white.
    Silhouette,
    /// A white line around the shape; one pixel larger on every side.
    Outline,
};

/// The smallest part of a form's picture that holds every pixel that is not clear. Drawing only that part looks the
/// same and saves the clear margins, which cost as much to fill as the rest without a graphics card.
struct SpriteCut {
    /// Has no texture when the picture is clear all over.
    TextureRegion region;
    /// The part in pixels of the form's picture, from its top left corner.
    PixelRect pixels;
    /// Where the part lies around the pivot, in world units.
    Rect local;
};

class Sprite {
public:
    Sprite(const SpriteCollection* collection, int id, std::string name, const SpriteImage* image)
        : collection(collection), id(id), name(std::move(name)), image_(image) {}

    const SpriteCollection* const collection;
    const int id;
    const std::string name;

    /// Painted now if it was left for its first use.
    const SpriteImage& image() const { return image_->later ? paintedNow() : *image_; }
    bool empty() const { return image().pixels.empty(); }
    /// There is no picture of this name; it shows the loud marker.
    bool missing() const { return image_ == &missingSpriteImage(); }
    Vec2 pixelSize() const { return {static_cast<float>(image().width), static_cast<float>(image().height)}; }
    /// In world units around the pivot.
    Rect bounds() const;
    /// Where the picture lies in an atlas. For drawing only; has no texture when the sprite is empty.
    const TextureRegion& region(SpriteForm form = SpriteForm::Plain) const;
    const SpriteCut& cut(SpriteForm form = SpriteForm::Plain) const;
    /// The fully opaque pixels of the picture as a tile shows it, with its pivot on the centre of its cell. What lies
    /// outside the cell is left out.
    const TilePixels& opaqueTilePixels() const;

private:
    /// What drawing needs, by form; made when the sprite is first drawn, since most of the sprites of a host are never
    /// drawn, and on a host without a screen none.
    struct Drawn {
        std::array<TextureRegion, 3> regions;
        std::array<std::optional<SpriteCut>, 3> cuts;
    };

    const SpriteImage& paintedNow() const;
    Drawn& drawn() const;

    const SpriteImage* image_;
    mutable std::optional<TilePixels> opaqueTilePixels_;
    mutable std::unique_ptr<Drawn> drawn_;
};

/// "Clear" is id 0 of every collection, and empty. The other ids follow the order of the sources.
class SpriteCollection {
public:
    /// With no sheet, the collection holds only "Clear".
    SpriteCollection(std::string name, const SpriteSheet* sheet);
    SpriteCollection(const SpriteCollection&) = delete;

    const std::string name;

    /// Null when there is no such picture.
    const Sprite* find(std::string_view spriteName) const;
    /// Never null: an unknown name gives a marker sprite that keeps the name and has an id of its own.
    const Sprite* get(std::string_view spriteName) const;
    /// Never null: an unknown id gives a marker.
    const Sprite* byId(int id) const;
    /// 0 when there is no such picture.
    int idOf(std::string_view spriteName) const;
    /// The number of real sprites, "Clear" included.
    int count() const { return count_; }
    /// The sprite of a tile sheet that is named by this number. Never null.
    const Sprite* tile(int index) const;

private:
    friend class Sprites;

    const Sprite* add(std::string spriteName, const SpriteImage* image) const;

    int count_ = 0;
    mutable std::deque<Sprite> sprites_;
    mutable std::unordered_map<std::string_view, const Sprite*> byName_;
    mutable std::unordered_map<int, const Sprite*> tiles_;
};

class Sprites {
public:
    /// Never null. The first call reads assets/sprites.
    static const SpriteCollection* collection(std::string_view name);
    /// Never null; see `SpriteCollection::get`.
    static const Sprite* get(std::string_view collectionName, std::string_view name);
    /// Makes a collection of pictures that are drawn by code. Throws when the name is already in use.
    static const SpriteCollection* add(std::string name, SpriteSheet sheet);
    /// "collection/name" of every sprite that was asked for and does not exist.
    static std::vector<std::string> missingNames();
    /// Bytes of pixels that the painted pictures hold in memory: every picture read from assets/sprites, which are all
    /// painted on first use of any collection (on a host that paints on first use, only those asked for so far), and
    /// those drawn by code.
    static std::size_t paintedBytes();
    /// Bytes of pixels of the atlas pages that the pictures drawn so far were packed into, as far as the program holds
    /// them: a window's device may keep them alone.
    static std::size_t atlasBytes();
};

}  // namespace gorvanth::engine
