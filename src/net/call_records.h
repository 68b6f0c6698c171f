// The byte forms of the game's own records and enumerations in call arguments, beside those of remote_call.h.
#pragma once

#include <cstdint>

#include "core/session_data_big.h"
#include "net/network_component.h"
#include "net/remote_call.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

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

}  // namespace calls

}  // namespace gorvanth
