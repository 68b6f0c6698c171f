#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The notice service's answer: whether online play and chat are open, the text for the player and the service's
/// time. A failure found on the way here is a notice of its own, with `hasError` set.
struct JsonNotice {
    std::int32_t code = 0;
    bool allow_play = false;
    bool allow_chat = false;
    /// The platform's gift flag, handed on as it came.
    bool allow_liwu = false;
    std::string ip;
    /// Entries "version;ip;desirePort;endpointServerPort".
    List<std::string> ip_list;
    std::int32_t version = 0;
    std::string notice;
    bool hasError = false;
    std::string errorMessage;
    std::string timestamp;  ///< the server's Unix time in milliseconds
    std::string sign;
    std::string msg;
};

}  // namespace gorvanth
