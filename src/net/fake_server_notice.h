#pragma once

#include <functional>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/json_notice.h"

namespace gorvanth {

/// Fetches the notice that is shown before online play.
class FakeServerNotice {
public:
    static inline std::optional<JsonNotice> lastNotice;

    static Routine TryToGetNotice(std::function<void(const JsonNotice&)> callback = {});
    static Routine TryToGetNotice_JustNotice(std::function<void(const JsonNotice&)> callback);
    static void SetIgnoreNoticeOnce();
    /// The check before online play. The callback hears: play allowed, chat allowed, the notice's text, whether the
    /// notice was one kept from before, and the platform's gift flag.
    static Routine TryToGetNoticeWithRelayConnection(Ref<Node> scrollView,
                                                     std::function<void(bool, bool, std::string, bool, bool)> callback);
};

}  // namespace gorvanth
