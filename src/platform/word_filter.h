// The word-filter service: it finds forbidden words in a text and the filter masks them, one mask character for each
// UTF-16 unit. Each attempt waits a frame first; a failed one is followed by the next, and after the last the caller
// hears nothing but an absent text. A text that the service refuses as too long is not tried again.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class WordFilter {
public:
    using Callback = std::function<void(std::optional<std::string>)>;
    using Callback2 = std::function<void(std::optional<std::string>, bool)>;

    static constexpr std::string_view kPath = "/test/matchService.do";

    /// One hit of the service's answer. Positions are UTF-16 units, both ends included.
    struct ForbiddenWords {
        std::string app, level, startPos, endPos, maskWord;
    };
    struct StringCacher {
        std::optional<std::string> cache;
        /// The service refused the text itself, as too long: every further attempt would be refused alike.
        bool refused = false;
    };
    /// Puts a text into a field unless it is blank.
    struct InputFieldChecker {
        Ref<InputField> inputField;
        std::string emptyString;

        void CheckString(std::string str) const;
    };

    // Settings of the deployment.
    static std::string BaseUrl();
    static std::string appId();
    static std::string appkey();

    /// Up to `retryCount` + 1 attempts.
    static Routine Filt(std::string str, Callback callback, std::string errorFlag, int retryCount);
    static Routine Filt(std::string str, Callback2 callback2, std::string errorFlag, int retryCount,
                        bool scrollToBottom);
    /// One attempt. A text that the service refuses as too long is one line of warning, not an error: it is outside
    /// input, as a hostile guest's chat line; `refusal`, when given, is marked so.
    static Routine FiltOnce(std::string str, Callback callback, std::string errorFlag,
                            std::shared_ptr<StringCacher> refusal = nullptr);

    static long long GetTimeStamp(std::chrono::system_clock::time_point now);
    static std::string ComputeContentMd5(std::string_view bytes);
    /// The text with each hit's units masked, in the answer's order; none when a hit does not fit the text.
    static std::optional<std::string> Masked(std::string_view text, const List<ForbiddenWords>& hits,
                                             std::string_view errorFlag);
};

}  // namespace gorvanth
