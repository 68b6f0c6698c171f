// What windows of friends and chat are opened with.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/social_extensions.h"

namespace gorvanth {

class UIConfirmWindowData : public Record {
public:
    /// Empty shows the notice title.
    std::string Title;
    std::string Content;
    std::function<void()> OnYes;
    /// Also what the close button runs.
    std::function<void()> OnNo;
    /// 1: yes only; 2: yes and no.
    int ButtonCount = 2;
    TextAlignment TextAlignment = TextAlignment::Center;
    /// false: the panel stands off the centre, at (450, 27).
    bool IsWindowCenter = false;
};

/// An invitation into a friend's room, as the accept window shows it.
class UIAcceptInviteWindowData : public Record {
public:
    std::string SenderPersonaId;
    std::string SenderNickName;
    std::string RoomUuid;
    std::string RoomPwd;
    std::string Version;
};

}  // namespace gorvanth
