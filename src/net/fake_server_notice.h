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
};

}  // namespace gorvanth
