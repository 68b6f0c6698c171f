#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A user of the messaging service as it describes them.
class IMUserInfo : public Record {
public:
    std::string UID;  ///< their messaging user id; empty while unknown
};

}  // namespace gorvanth
