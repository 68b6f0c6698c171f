#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class ChatMgr;
class BizMessageManager;

/// Holds the managers of friends and chat, made once as it starts.
class ManagerComponent : public Component {
public:
    Shared<gorvanth::ChatMgr> ChatMgr;
    Shared<gorvanth::FriendMgr> FriendMgr;
    Shared<BizMessageManager> BizMessageMgr;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace gorvanth
