// One message as the game's network frames it, for the clients of our own that tests speak to a host with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/wire.h"
#include "net/network_session.h"

namespace gorvanth {

/// Its kind, its length and its body.
inline std::string framedMessage(MessageKind kind, std::string_view body) {
    WireWriter writer;
    writer.u8(static_cast<std::uint8_t>(kind));
    writer.u32(static_cast<std::uint32_t>(body.size()));
    writer.raw(body);
    return writer.take();
}

}  // namespace gorvanth
