/*
 * Turns values into a flat run of bytes and back, with no type tags, so a reader must ask for the
 * same types in the order they were written. Integers and floats pass through the two `little`
 * functions, and the compound forms build on those. On the reading side a bounds check comes
 * before the position moves, and bad input ends in a WireError.
 */
#include "engine/net/wire.h"

#include <bit>
#include <cstring>

namespace gorvanth::engine {

// Lowest byte first whatever the machine's own order: 0x0102 at width 2 becomes 02 01.
void WireWriter::little(std::uint64_t value, int width) {
    for (int index = 0; index < width; ++index) {
        bytes_.push_back(static_cast<char>((value >> (8 * index)) & 0xFFU));
    }
}

// Overwrites four bytes that must already exist; `sized` reserves them with a zero and fills them
// in once the body's length is known.
void WireWriter::patchU32(std::size_t at, std::uint32_t value) {
    for (int index = 0; index < 4; ++index) {
        bytes_[at + index] = static_cast<char>((value >> (8 * index)) & 0xFFU);
    }
}

void WireWriter::f32(float value) {
    u32(std::bit_cast<std::uint32_t>(value));
}

void WireWriter::vec2(Vec2 value) {
    f32(value.x);
    f32(value.y);
}

void WireWriter::vec3(Vec3 value) {
    f32(value.x);
    f32(value.y);
    f32(value.z);
}

void WireWriter::color(Color value) {
    f32(value.r);
    f32(value.g);
    f32(value.b);
    f32(value.a);
}

void WireWriter::text(std::string_view value) {
    // The stored prefix is the length plus 1, so the longest text gives 32768, which still fits 16
    // bits.
    if (value.size() > kLongestWireText) {
        throw WireError(fmt::format("a text of {} bytes is too long to send: it must stay below the limit of {}",
                                    value.size(), kLongestWireText + 1));
    }
    u16(static_cast<std::uint16_t>(value.size() + 1));
    bytes_.append(value);
}

void WireWriter::optionalText(const std::optional<std::string>& value) {
    if (value) {
        text(*value);
    } else {
        noText();
    }
}

void WireReader::need(std::size_t width) const {
    // Compares with what is left instead of adding to at_, so a huge width cannot wrap round; at_
    // never passes the end.
    if (width > bytes_.size() - at_) {
        throw WireError(fmt::format("the message ends {} bytes early", width - (bytes_.size() - at_)));
    }
}

std::uint64_t WireReader::little(int width) {
    need(width);
    std::uint64_t value = 0;
    for (int index = 0; index < width; ++index) {
        // The byte is made unsigned first; a negative char would otherwise fill the higher bits
        // with ones.
        value |= std::uint64_t{static_cast<std::uint8_t>(bytes_[at_ + index])} << (8 * index);
    }
    at_ += width;
    return value;
}

float WireReader::f32() {
    return std::bit_cast<float>(u32());
}

Vec2 WireReader::vec2() {
    const float x = f32();
    const float y = f32();
    return {x, y};
}

Vec3 WireReader::vec3() {
    const float x = f32();
    const float y = f32();
    const float z = f32();
    return {x, y, z};
}

Color WireReader::color() {
    const float r = f32();
    const float g = f32();
    const float b = f32();
    const float a = f32();
    return {r, g, b, a};
}

std::optional<std::string> WireReader::optionalText() {
    const int prefix = u16();
    // 0 is an absent text, 1 an empty one, and 6 is followed by five bytes.
    if (prefix == 0) {
        return std::nullopt;
    }
    if (prefix - 1 > kLongestWireText) {
        throw WireError(fmt::format("a text prefix of {} is above the limit", prefix));
    }
    return std::string(raw(prefix - 1));
}

std::optional<int> WireReader::count(int elementBytes) {
    const int value = i32();
    if (value < 0) {
        return std::nullopt;
    }
    // Multiplied in 64 bits so that a large count cannot overflow: 5 elements of 4 bytes need 20,
    // and are refused with 16 left.
    if (static_cast<std::int64_t>(value) * elementBytes > left()) {
        throw WireError(fmt::format("a count of {} with {} bytes left", value, left()));
    }
    return value;
}

std::string_view WireReader::raw(int length) {
    // Caught before the cast, which would turn -1 into an enormous size.
    if (length < 0) {
        throw WireError("a negative length");
    }
    need(static_cast<std::size_t>(length));
    // A view into the reader's own input, not a copy, so it is valid only as long as those bytes
    // are.
    const std::string_view part = bytes_.substr(at_, static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    return part;
}

WireReader WireReader::sized() {
    const std::uint32_t length = u32();
    // Compared unsigned, before the cast to int below. This reader then stands past the whole
    // block, however much of it the returned reader uses.
    if (length > static_cast<std::uint32_t>(left())) {
        throw WireError(fmt::format("a block of {} bytes with {} bytes left", length, left()));
    }
    return WireReader(raw(static_cast<int>(length)));
}

void WireReader::expectEnd() const {
    if (!atEnd()) {
        throw WireError(fmt::format("{} bytes are left over", left()));
    }
}

// Passing an earlier result as `hash` carries on from it, so hashing two parts in turn equals
// hashing them joined; empty bytes return `hash` unchanged.
std::uint32_t fnv1a(std::string_view bytes, std::uint32_t hash) {
    for (const char byte : bytes) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 16777619U;
    }
    return hash;
}

}  // namespace gorvanth::engine
