#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The back end's answer to a request for its notice.
struct JsonNotice {
    bool hasError = false;
    std::string errorMessage;
    std::string msg;
    std::string timestamp;  ///< the server's Unix time in milliseconds
};

}  // namespace gorvanth
