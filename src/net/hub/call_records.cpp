// The byte forms of the call arguments that are not plain numbers or texts.
#include "net/call_records.h"

#include <cmath>

namespace gorvanth {

namespace {

constexpr float kRadiansPerDegree = 0.017453292519943295f;

}  // namespace

// A quaternion holds half the angle: 90 degrees gives z and w of about 0.707, and zDegrees doubles
// it back.
Quaternion Quaternion::aroundZ(float degrees) {
    const float half = degrees * kRadiansPerDegree * 0.5f;
    return {.x = 0.0f, .y = 0.0f, .z = std::sin(half), .w = std::cos(half)};
}

float Quaternion::zDegrees() const {
    return 2.0f * std::atan2(z, w) / kRadiansPerDegree;
}

namespace calls {

void Wire<ByteArray>::write(WireWriter& writer, const ByteArray& value) {
    if (!value.bytes) {
        writer.u32(0);
        return;
    }
    // The prefix is the length plus one, which keeps an absent array (0) apart from an empty one
    // (1); three bytes go out behind a 4.
    writer.u32(static_cast<std::uint32_t>(value.bytes->size()) + 1U);
    writer.raw(*value.bytes);
}

ByteArray Wire<ByteArray>::read(WireReader& reader) {
    const std::uint32_t prefix = reader.u32();
    if (prefix == 0) {
        return {};
    }
    const std::uint32_t length = prefix - 1U;
    // Compared before the cast to int, so an oversized prefix throws and raw is not asked for it.
    if (length > static_cast<std::uint32_t>(reader.left())) {
        throw WireError(fmt::format("a byte array of {} with {} bytes left", length, reader.left()));
    }
    return {.bytes = std::string(reader.raw(static_cast<int>(length)))};
}

}  // namespace calls

}  // namespace gorvanth
