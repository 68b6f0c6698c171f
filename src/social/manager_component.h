#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Holds the managers of friends and chat.
class ManagerComponent : public Component {
public:
    Shared<gorvanth::FriendMgr> FriendMgr;
};

}  // namespace gorvanth
