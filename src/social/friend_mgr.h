#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The local user's friends and who the local user is to the messaging service.
class FriendMgr : public Record {
public:
    Shared<IMUserInfo> MyInfo;  ///< empty until the messaging service has logged in
};

}  // namespace gorvanth
