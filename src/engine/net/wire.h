// The byte forms of what travels between games: little-endian numbers, texts with a 16-bit length prefix, counted
// arrays. A reader never reads past its bytes and never allocates more than they could hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/list.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace gorvanth::engine {

/// The longest text that may travel, in UTF-8 bytes.
inline constexpr int kLongestWireText = 32767;

/// Bytes that cannot be read as what they should be, or a value that cannot be written.
class WireError : public Error {
public:
    using Error::Error;
};

class WireWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void boolean(bool value) { u8(value ? 1 : 0); }
    void i16(std::int16_t value) { little(static_cast<std::uint16_t>(value), 2); }
    void u16(std::uint16_t value) { little(value, 2); }
    void i32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void u32(std::uint32_t value) { little(value, 4); }
    void i64(std::int64_t value) { little(static_cast<std::uint64_t>(value), 8); }
    void u64(std::uint64_t value) { little(value, 8); }
    void f32(float value);
    void vec2(Vec2 value);
    void vec3(Vec3 value);
    void color(Color value);
    /// Length + 1 in 16 bits, then the bytes; throws for a text over kLongestWireText bytes.
    void text(std::string_view value);
    /// The prefix 0.
    void noText() { u16(0); }
    void optionalText(const std::optional<std::string>& value);
    /// A signed count, -1 for none.
    void count(int value) { i32(value); }
    void raw(std::string_view value) { bytes_.append(value); }

    /// Writes a 32-bit length in front of what `body` writes.
    template <class Body>
    void sized(Body&& body) {
        const std::size_t at = bytes_.size();
        u32(0);
        body();
        patchU32(at, static_cast<std::uint32_t>(bytes_.size() - at - 4));
    }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }
    int size() const { return static_cast<int>(bytes_.size()); }
    void clear() { bytes_.clear(); }

private:
    void little(std::uint64_t value, int width);
    void patchU32(std::size_t at, std::uint32_t value);

    std::string bytes_;
};

class WireReader {
public:
    explicit WireReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(little(1)); }
    /// Any byte but 0 is true.
    bool boolean() { return u8() != 0; }
    std::int16_t i16() { return static_cast<std::int16_t>(little(2)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    std::int32_t i32() { return static_cast<std::int32_t>(little(4)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::int64_t i64() { return static_cast<std::int64_t>(little(8)); }
    std::uint64_t u64() { return little(8); }
    float f32();
    Vec2 vec2();
    Vec3 vec3();
    Color color();
    /// An absent text reads as the empty one.
    std::string text() { return optionalText().value_or(std::string()); }
    std::optional<std::string> optionalText();
    /// A count of elements that each take at least `elementBytes`: -1 or below is none, and a count that the bytes
    /// left could not hold is refused before anything is made of it.
    std::optional<int> count(int elementBytes = 1);
    std::string_view raw(int length);
    /// What a 32-bit length in front of it says.
    WireReader sized();

    int left() const { return static_cast<int>(bytes_.size() - at_); }
    /// What is left to read, without reading it.
    std::string_view rest() const { return bytes_.substr(at_); }
    bool atEnd() const { return at_ == bytes_.size(); }
    /// Throws unless everything has been read.
    void expectEnd() const;

private:
    std::uint64_t little(int width);
    void need(std::size_t width) const;

    std::string_view bytes_;
    std::size_t at_ = 0;
};

/// 32-bit FNV-1a.
std::uint32_t fnv1a(std::string_view bytes, std::uint32_t hash = 2166136261U);

}  // namespace gorvanth::engine
