// What a guest can make the host write. While a scope is open, the warnings and errors that the host logs are that
// guest's refusals: the log takes one of them a second at most and counts those held back in the next, so that a flood
// of forged calls or damaged packets leaves a line a second and not one for each.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class SenderLogScope {
public:
    /// `what` names what the lines are about: the call, or "packet". Scopes nest; an inner one names what runs now.
    SenderLogScope(const Shared<NetworkConnection>& from, std::string_view what);
    ~SenderLogScope();
    SenderLogScope(const SenderLogScope&) = delete;
    SenderLogScope& operator=(const SenderLogScope&) = delete;

    /// Seconds between two lines of one sender.
    static constexpr float kLineInterval = 1.0f;

private:
    NetworkConnection* previousSender_ = nullptr;
    std::string_view previousWhat_;
    int previousMessage_ = 0;
};

}  // namespace gorvanth
