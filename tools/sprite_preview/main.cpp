// Writes a labelled contact sheet of sprites as a PNG file, and reports the mistakes in their sources.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <string_view>

#include "engine/sprites/sprite_painting.h"
#include "engine/sprites/sprite_sources.h"

namespace {

using namespace gorvanth::engine;

constexpr std::string_view kUsage =
    "usage: gorvanth-sprite-preview FOLDER                                   lists the collections\n"
    "       gorvanth-sprite-preview FOLDER OUT.png PATTERN [SCALE]           draws a contact sheet\n"
    "FOLDER is assets/sprites. PATTERN is a regular expression for the whole of Collection/Name, or a collection.\n";

constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;
constexpr int kLetterScale = 2;
// Three pixels of letter and one blank column, scaled: 8 pixels. A line is likewise five rows and
// a blank one, 12 pixels.
constexpr int kLetterAdvance = 4 * kLetterScale;
constexpr int kLineHeight = 6 * kLetterScale;
constexpr std::size_t kLettersPerLine = 10;
constexpr Rgba kPaper{52, 54, 66, 255};
constexpr Rgba kBackdrop{116, 122, 124, 255};
constexpr Rgba kLettering{235, 235, 225, 255};

/// Three by five pixels: one octal digit for each row, top row first.
int glyph(char symbol) {
    // The leading 0 makes each literal octal and must stay. The five digits after it form 15 bits,
    // with the top left pixel in bit 14 and the bottom right one in bit 0.
    constexpr int kDigits[] = {075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717};
    constexpr int kLetters[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227,
                                011152, 055655, 044447, 057755, 065555, 025552, 065644, 025573, 065655,
                                034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247};
    // The character functions are undefined for negative values, which a plain char can hold for
    // bytes above 127.
    const auto code = static_cast<unsigned char>(symbol);
    if (std::isdigit(code) != 0) {
        return kDigits[code - '0'];
    }
    // Small letters share the capitals' shapes. Any other symbol becomes 07, which lights just the
    // bottom row, like an underscore.
    return std::isalpha(code) != 0 ? kLetters[std::toupper(code) - 'A'] : 07;
}

// Where a sprite's top left corner goes on the sheet. The entry is borrowed from the loaded
// sources, which must outlive the drawing.
struct Cell {
    const SpriteSheet::Entry* sprite;
    int x;
    int y;
};

// Breaks the text after every ten characters, wherever that falls. Character 13 lands in column 3
// of the second line, 24 pixels right of and 12 below the label's corner.
void drawLabel(SpriteImage& sheet, std::string_view text, int left, int top) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x = left + static_cast<int>(i % kLettersPerLine) * kLetterAdvance;
        const int y = top + static_cast<int>(i / kLettersPerLine) * kLineHeight;
        for (int bit = 0; bit < 15; ++bit) {
            // Bits are taken from the top left, row by row: bit 7 is column 1 of row 2, the middle
            // of the letter.
            if ((glyph(text[i]) >> (14 - bit) & 1) != 0) {
                sheet = painting::paint(std::move(sheet), painting::box(kLetterScale, kLetterScale, kLettering),
                                        x + bit % 3 * kLetterScale, y + bit / 3 * kLetterScale);
            }
        }
    }
}

// Lays out all cells first and paints afterwards, because the sheet's size is known only once the
// last sprite has its place.
SpriteImage drawSheet(const std::vector<const SpriteSheet::Entry*>& sprites, int scale) {
    std::vector<Cell> cells;
    SpriteImage sheet;
    int x = kGap;
    int y = kGap;
    for (const auto* sprite : sprites) {
        const int letters = static_cast<int>(std::min(sprite->name.size(), kLettersPerLine));
        // Rounds up: a name of 23 letters needs (23 + 9) / 10 = 3 lines.
        const int lines = static_cast<int>((sprite->name.size() + kLettersPerLine - 1) / kLettersPerLine);
        const int width = std::max(sprite->image.width * scale, letters * kLetterAdvance);
        // The first test lets a sprite wider than the whole sheet stand at the start of a row
        // instead of wrapping again. A new row starts at the height reached so far, which already
        // includes the gap below the tallest cell.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = sheet.height;
        }
        cells.push_back({sprite, x, y});
        x += width + kGap;
        sheet.width = std::max(sheet.width, x);
        // The label starts kLetterScale below the picture. That fits, because the last line's
        // height ends in a blank row of the same size.
        sheet.height = std::max(sheet.height, y + sprite->image.height * scale + lines * kLineHeight + kGap);
    }
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height), kPaper);
    for (const Cell& cell : cells) {
        const SpriteImage& image = cell.sprite->image;
        // The backdrop goes under the sprite before enlarging, so see-through pixels show it and
        // scale along with the rest.
        const SpriteImage picture =
            painting::enlarge(painting::paint(painting::box(image.width, image.height, kBackdrop), image, 0, 0), scale);
        sheet = painting::paint(std::move(sheet), picture, cell.x, cell.y);
        drawLabel(sheet, cell.sprite->name, cell.x, cell.y + picture.height + kLetterScale);
    }
    return sheet;
}

// Gives the low 32 bits, most significant byte first, as PNG wants its numbers: 258 becomes 0, 0,
// 1, 2.
std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. This is the usual
// CRC-32, one bit at a time: it starts with all bits set and is inverted at the end.
std::string pngChunk(const std::string& type, const std::string& data) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : type + data) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1) * 0xedb88320;
        }
    }
    return bigEndian(data.size()) + type + data + bigEndian(~crc);
}

/// Each row is one uncompressed block: large files, but the tool needs no library.
std::string encodePng(const SpriteImage& image) {
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::string stream = "\x78\x01";
    // The two running sums of Adler-32, which closes the zlib stream. It covers the row bytes but
    // not the block headers, and the first sum has to start at 1.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (int y = 0; y < image.height; ++y) {
        // Every PNG row starts with a filter byte; 0 means the pixels follow as they are. It
        // counts towards the block's size and the checksum.
        std::string row(1, '\0');
        for (int x = 0; x < image.width; ++x) {
            const Rgba pixel = image.get(x, y);
            // Alpha is dropped, in step with the colour type in the header below.
            row += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)};
        }
        for (const char byte : row) {
            low = (low + static_cast<std::uint8_t>(byte)) % kAdlerModulus;
            high = (high + low) % kAdlerModulus;
        }
        const std::size_t size = row.size();
        // A stored block's header: the flag for the last block, then the size and its complement,
        // both low byte first. A sheet 1600 wide has rows of 4801 bytes, 0x12C1, written as C1 12
        // 3E ED. The size has 16 bits, so a row must stay below 65536 bytes, which means at most
        // 21844 pixels.
        stream += {static_cast<char>(y + 1 == image.height), static_cast<char>(size), static_cast<char>(size >> 8),
                   static_cast<char>(~size), static_cast<char>(~size >> 8)};
        stream += row;
    }
    // Eight bits per channel and colour type 2, plain RGB; the zeros are the standard compression
    // and filter methods and no interlacing.
    const std::string header = bigEndian(static_cast<std::size_t>(image.width)) +
                               bigEndian(static_cast<std::size_t>(image.height)) + std::string{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", stream + bigEndian(high << 16 | low)) +
           pngChunk("IEND", "");
}

// A pattern that matches a collection's name takes all its sprites. The pointers lead into
// `sources`, which must stay alive and unchanged while they are used.
std::vector<const SpriteSheet::Entry*> select(const SpriteSources& sources, const std::regex& pattern) {
    std::vector<const SpriteSheet::Entry*> sprites;
    for (const auto& [name, sheet] : sources.collections) {
        for (const auto& entry : sheet.entries()) {
            if (std::regex_match(name, pattern) || std::regex_match(name + "/" + entry.name, pattern)) {
                sprites.push_back(&entry);
            }
        }
    }
    return sprites;
}

// Mistakes in the sources don't stop the listing or the drawing, but they do make the exit code a
// failure.
int run(const std::vector<std::string>& arguments) {
    const SpriteSources sources = SpriteSources::load(arguments[0]);
    for (const std::string& error : sources.errors) {
        std::cerr << error << '\n';
    }
    if (arguments.size() == 1) {
        for (const auto& [name, sheet] : sources.collections) {
            std::cout << name << ' ' << sheet.entries().size() << '\n';
        }
    } else {
        const auto sprites = select(sources, std::regex(arguments[2]));
        // Checked before the output is opened, so a mistyped pattern leaves an existing picture as
        // it was.
        if (sprites.empty()) {
            throw std::runtime_error("no sprite matches " + arguments[2]);
        }
        // Numbers out of range are pulled in, 0 to 1 and 99 to 16; text that isn't a number throws
        // and ends in main's handler.
        const int scale = arguments.size() > 3 ? std::clamp(std::stoi(arguments[3]), 1, 16) : 4;
        std::ofstream out(arguments[1], std::ios::binary);
        // The flush brings write errors out before the test. A file that could not be opened fails
        // here too.
        if (!(out << encodePng(drawSheet(sprites, scale)) << std::flush)) {
            throw std::runtime_error("cannot write " + arguments[1]);
        }
    }
    return sources.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // Refusing a lone OUT.png lets `run` rely on a pattern being there whenever it gets more than
    // the folder.
    if (argc != 2 && argc != 4 && argc != 5) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
