/*
 * Finds characters in installed fonts and keeps their pictures on shared texture pages. Fontconfig
 * locates a family's file and FreeType opens it; a character is then looked up through a chain of
 * fallback families and remembered per font and weight. Measuring stops there, while drawing goes
 * on to the glyph cache, which renders each wanted size, outline and pen offset once. `trim` drops
 * all pictures together, so no glyph reference may be kept across it.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/ui/text/utf8.h"

namespace gorvanth::engine {
namespace {

constexpr const char* kStandardFamily = "Play";
constexpr const char* kChineseFamily = "WenQuanYi Micro Hei";
constexpr const char* kSymbolFamily = "DejaVu Sans";
/// The width of every character on a machine without any font.
constexpr float kAdvanceWithoutFont = 0.5F;
/// How much a face without a bold weight is thickened, as a share of its size.
constexpr float kFalseBoldStrength = 0.035F;

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 6;
constexpr int kSubpixelSteps = 4;

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos toFixed(float pixels) {
    // For example, 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

/// Opens each face once.
class FaceLibrary {
public:
    FaceLibrary() : config_(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&library_); }
    FaceLibrary(const FaceLibrary&) = delete;
    ~FaceLibrary() {
        // Closes every face opened through the library too, so the map needs no cleanup of its
        // own.
        FT_Done_FreeType(library_);
        FcConfigDestroy(config_);
    }

    FT_Library handle() const { return library_; }

    /// Null when the family is not installed.
    FT_Face face(const std::string& family, bool bold) {
        const auto [entry, isNew] = faces_.try_emplace({family, bold});
        // A failed search is stored as null, so a missing family is searched for only once per
        // weight.
        if (isNew) {
            entry->second = open(family, bold);
        }
        return entry->second;
    }

private:
    FT_Face open(const std::string& family, bool bold) const {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr);
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcDefaultSubstitute(pattern);
        FcResult result{};
        FcPattern* match = config_ ? FcFontMatch(config_, pattern, &result) : nullptr;
        FcPatternDestroy(pattern);
        if (!match) {
            return nullptr;
        }
        FcChar8* matchedFamily = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily);
        FcPatternGetString(match, FC_FILE, 0, &file);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        // Fontconfig answers with the closest font it has, even for an unknown family. Comparing
        // the names turns such a substitute down, and the fallback order stays with
        // `findCharacter`.
        if (file && matchedFamily && family == reinterpret_cast<const char*>(matchedFamily)) {
            FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &face);
        }
        // The family and file strings belong to the match, so it may go only after the face has
        // been opened.
        FcPatternDestroy(match);
        // Fonts made of fixed-size bitmaps are turned down, since text asks for any size.
        return face && FT_IS_SCALABLE(face) ? face : nullptr;
    }

    FcConfig* config_;
    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, bool>, FT_Face> faces_;
};

FaceLibrary& faceLibrary() {
    static FaceLibrary library;
    return library;
}

/// Where a character comes from.
struct Character {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    bool falseBold = false;
    float advance = kAdvanceWithoutFont;
};

// The first family in the list that has the character wins. If none has it, the search is repeated
// once for the replacement character; if that is missing as well, the result has no face, only a
// default width.
Character findCharacter(const std::string& family, char32_t code, bool bold) {
    for (const char* candidate : {family.c_str(), kStandardFamily, kSymbolFamily, kChineseFamily}) {
        FT_Face face = faceLibrary().face(candidate, bold);
        // Index 0 is FreeType's mark for a missing character.
        if (const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0) {
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            // The advance comes in font units: 1024 in a face with 2048 units per em is 0.5 at
            // size 1.
            return {.face = face,
                    .index = index,
                    .falseBold = bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0,
                    .advance = static_cast<float>(advance) / face->units_per_EM};
        }
    }
    return code == kReplacementCharacter ? Character{} : findCharacter(family, kReplacementCharacter, bold);
}

/// Glyph pictures, packed in rows onto pages.
class GlyphCache {
public:
    const Glyph& get(const Character& character, const GlyphRequest& request) {
        // An offset of 0.6 falls into step 2 and is drawn shifted by 0.5. An offset of exactly 1
        // would give step 4 and is held at 3.
        const int step = std::clamp(static_cast<int>(request.subpixel * kSubpixelSteps), 0, kSubpixelSteps - 1);
        // Sizes are compared in sixty-fourths of a pixel, so tiny differences do not produce new
        // pictures.
        const Key key{character.face,           character.index,
                      character.falseBold,      toFixed(request.pixelSize),
                      toFixed(request.outline), step};
        const auto [entry, isNew] = glyphs_.try_emplace(key);
        // Without a face the empty glyph stays in the map, and callers find no texture in it.
        if (isNew && character.face) {
            entry->second = render(character, request, static_cast<float>(step) / kSubpixelSteps);
        }
        return entry->second;
    }

    void trim() {
        // Glyphs point into the pages, so both are cleared together. The row needs no reset,
        // because `reserve` starts afresh when there is no page.
        if (pages_.size() > kMostPages) {
            glyphs_.clear();
            pages_.clear();
        }
    }

private:
    using Key = std::tuple<FT_Face, FT_UInt, bool, FT_Pos, FT_Pos, int>;

    Glyph render(const Character& character, const GlyphRequest& request, float shift) {
        FT_Face face = character.face;
        // At 72 dots per inch a point is a pixel, so the size passes unchanged. The face is shared
        // by all sizes, so this has to precede every load.
        if (FT_Set_Char_Size(face, 0, toFixed(request.pixelSize), 72, 72) != 0 ||
            FT_Load_Glyph(face, character.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        if (character.falseBold) {
            // Thickens sideways only, which leaves the height alone: at size 20 by 0.7 pixels.
            FT_Outline_EmboldenXY(&face->glyph->outline, toFixed(request.pixelSize * kFalseBoldStrength), 0);
        }
        // Changes the outline in the face's slot, so it must happen before `FT_Get_Glyph` copies
        // it.
        FT_Outline_Translate(&face->glyph->outline, toFixed(shift), 0);
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0) {
            return {};
        }
        FT_Stroker stroker = nullptr;
        if (request.outline > 0 && FT_Stroker_New(faceLibrary().handle(), &stroker) == 0) {
            FT_Stroker_Set(stroker, toFixed(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border alone, which fills to a solid, grown shape. The old shape is
            // freed and replaced.
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        Glyph glyph;
        // On success the shape is replaced by its bitmap, which makes the cast valid; on failure
        // it stays as it was. Either way one release below is enough.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            glyph = store(*reinterpret_cast<FT_BitmapGlyph>(shape));
        }
        FT_Done_Glyph(shape);
        return glyph;
    }

    /// Leaves a clear white margin around the picture, so that filtering neither darkens nor bleeds.
    Glyph store(const FT_BitmapGlyphRec& picture) {
        const FT_Bitmap& bitmap = picture.bitmap;
        const int width = static_cast<int>(bitmap.width) + 2;
        const int height = static_cast<int>(bitmap.rows) + 2;
        // A space has no pixels and ends here, with no texture but still with its advance.
        if (bitmap.width == 0 || bitmap.rows == 0 || width > kPageSize || height > kPageSize) {
            return {};
        }
        std::vector<Rgba> pixels(static_cast<std::size_t>(width * height), Rgba{255, 255, 255, 0});
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                pixels[static_cast<std::size_t>(y * width + x)].a = bitmap.buffer[(y - 1) * bitmap.pitch + x - 1];
            }
        }
        // May open a new page, so it has to run before `pages_.back()` is used.
        const PixelRect area = reserve(width, height);
        pages_.back().write(area, pixels);
        // FreeType measures up to the top row, while the bearing wants the bottom with its margin:
        // top 10 and 12 rows make a height of 14 and a bottom at -3.
        return {.region = {&pages_.back(), area},
                .bearing = {static_cast<float>(picture.left - 1), static_cast<float>(picture.top - height + 1)}};
    }

    // Fills rows from left to right, each as high as its tallest picture. With 1000 pixels used, a
    // picture 30 wide would end at 1030 and so opens the next row. Earlier pages are not searched
    // for gaps.
    PixelRect reserve(int width, int height) {
        if (row_.width + width > kPageSize) {
            row_ = {.y = row_.y + row_.height};
        }
        // The lowest rows hold the white corner, from which plain colours are drawn in one batch with the text.
        if (pages_.empty() || row_.y + height > kPageSize - kWhiteCornerSide) {
            pages_.emplace_back(kPageSize, kPageSize, TextureFilter::Linear);
            paintWhiteCorner(pages_.back());
            row_ = {};
        }
        const PixelRect area{row_.width, row_.y, width, height};
        row_.width += width;
        row_.height = std::max(row_.height, height);
        return area;
    }

    std::map<Key, Glyph> glyphs_;
    // A deque does not move its elements when it grows at the end, so the texture pointers in the
    // glyphs stay good.
    std::deque<Texture> pages_;
    /// The used part of the row that is being filled.
    PixelRect row_;
};

GlyphCache& glyphCache() {
    // Never destroyed: at exit its pages would outlive the device that holds their copies.
    static auto* cache = new GlyphCache;
    return *cache;
}

}  // namespace

// Remembers where characters were found, by weight. The family is not part of the key, so one
// table must serve one font only.
struct Font::Characters {
    const Character& get(const std::string& family, char32_t code, bool bold) {
        const auto [entry, isNew] = byWeight[bold].try_emplace(code);
        if (isNew) {
            entry->second = findCharacter(family, code, bold);
        }
        return entry->second;
    }

    std::unordered_map<char32_t, Character> byWeight[2];
};

Font::Font(std::string family) : family_(std::move(family)), characters_(std::make_unique<Characters>()) {}

// Defined here because `Characters` is complete only in this file.
Font::~Font() = default;

const Font* Font::named(std::string_view family) {
    static std::map<std::string, Font> fonts;
    // Map entries keep their address and none is removed, so callers may hold on to the pointer.
    return &fonts.try_emplace(std::string(family), std::string(family)).first->second;
}

const Font* Font::standard() {
    static const Font* const font = named(kStandardFamily);
    return font;
}

const Font* Font::chinese() {
    return named(kChineseFamily);
}

void Font::trimGlyphCache() {
    glyphCache().trim();
}

float Font::advance(char32_t code, bool bold) const {
    return characters_->get(family_, code, bold).advance;
}

const Glyph& Font::glyph(const GlyphRequest& request) const {
    return glyphCache().get(characters_->get(family_, request.code, request.bold), request);
}

}  // namespace gorvanth::engine
