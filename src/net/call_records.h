// The byte forms of the game's own records and enumerations in call arguments, beside those of remote_call.h.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/session_data_big.h"
#include "net/network_component.h"
#include "net/remote_call.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// A byte array argument, which may also be absent.
struct ByteArray {
    std::optional<std::string> bytes;
    bool operator==(const ByteArray&) const = default;
};

/// A rotation as it travels: x, y, z, w.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    /// The rotation by that many degrees about the axis out of the screen.
    static Quaternion aroundZ(float degrees);
    /// Back to the angle about that axis, in degrees.
    float zDegrees() const;
    bool operator==(const Quaternion&) const = default;
};

inline bool finiteValue(const Quaternion& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w);
}

namespace calls {

/// A ban-list entry is a value: it has no absent form.
template <>
struct Wire<BannedPlayerInfo> {
    static constexpr std::string_view name = "BannedPlayerInfo";
    static constexpr int leastBytes = 10;
    static void write(WireWriter& writer, const BannedPlayerInfo& value) {
        writer.u64(value.uid);
        writer.text(value.nick);
    }
    static BannedPlayerInfo read(WireReader& reader) {
        const std::uint64_t uid = reader.u64();
        return {.uid = uid, .nick = reader.text()};
    }
};

/// An enumeration travels as its number, and a number outside its names is kept as it is.
template <class Enumeration>
struct EnumWire {
    static constexpr int leastBytes = 4;
    static void write(WireWriter& writer, Enumeration value) { writer.i32(static_cast<std::int32_t>(value)); }
    static Enumeration read(WireReader& reader) { return static_cast<Enumeration>(reader.i32()); }
};

template <>
struct Wire<wallMaterialType> : EnumWire<wallMaterialType> {
    static constexpr std::string_view name = "wallMaterialType";
};

template <>
struct Wire<floorMaterialType> : EnumWire<floorMaterialType> {
    static constexpr std::string_view name = "floorMaterialType";
};

template <>
struct Wire<LongWrapper> {
    static constexpr std::string_view name = "LongWrapper";
    static constexpr int leastBytes = 8;
    static void write(WireWriter& writer, LongWrapper value) { writer.i64(value.value); }
    static LongWrapper read(WireReader& reader) { return {.value = reader.i64()}; }
};

/// A byte count plus 1 in 32 bits (0 for an absent array), then the bytes.
template <>
struct Wire<ByteArray> {
    static constexpr std::string_view name = "byte[]";
    static constexpr int leastBytes = 4;
    static void write(WireWriter& writer, const ByteArray& value);
    static ByteArray read(WireReader& reader);
};

template <>
struct Wire<Quaternion> {
    static constexpr std::string_view name = "Quaternion";
    static constexpr int leastBytes = 16;
    static void write(WireWriter& writer, Quaternion value) {
        writer.f32(value.x);
        writer.f32(value.y);
        writer.f32(value.z);
        writer.f32(value.w);
    }
    static Quaternion read(WireReader& reader) {
        Quaternion value;
        value.x = reader.f32();
        value.y = reader.f32();
        value.z = reader.f32();
        value.w = reader.f32();
        return value;
    }
};

}  // namespace calls

}  // namespace gorvanth
