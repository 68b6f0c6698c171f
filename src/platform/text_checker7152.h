// Moderation of what players type before others may see it: the word filter masks forbidden words and is retried;
// the second form also has the platform's audit rate the whole text, and answers a fallback when it is refused.
// The checks run as routines on one persistent object, so they carry on across scene loads.
#pragma once

#include <functional>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class TextChecker7152 : public Component {
public:
    /// Given the text with the forbidden words masked, or nothing when the service could not be reached.
    using Callback = std::function<void(std::optional<std::string>)>;
    /// The same, and a second value that the caller passed through (true here).
    using Callback2 = std::function<void(std::optional<std::string>, bool)>;

    static constexpr std::string_view kAuditPath = "/v1.0/proxy_game/check/text.json";
    static constexpr std::string_view kAuditSigned = "proxy_game/v1.0/proxy_game/check/text.json";
    static constexpr std::string_view kMask = "●";
    static constexpr int kRetries = 3;

    /// What the audit is sent.
    struct JsonContent {
        std::string content;
        /// The game's forum at the platform.
        std::string forumsId;
    };
    /// The audit's answer.
    struct JsonResult {
        /// 0 passed, 1 risky, 2 rejected.
        int result = 0;
        int riskType = 0;
        std::string reason, detail, task_id, uuid;

        static std::string FixText(std::string origin) { return origin; }
    };
    struct JsonResponse {
        int code = 0;
        std::string message;
        JsonResult result;
    };
    /// The word filter's output between the two steps.
    struct TextCache {
        std::optional<std::string> text;
    };

    /// Made on first use, on an object of its own.
    static Ref<TextChecker7152> Instance();

    // Settings of the deployment.
    std::string url;
    std::string secret;

    void onCreate() override;
    void onDestroy() override;

    void DoCheck(std::string text, Callback callback);
    void DoCheck(std::string text, Callback2 callback2, std::string placeHolder, bool scrollToBottomdif);
    /// Also audits the text, and answers `placeHolder` when it is refused or the check fails.
    void DoCheck2(std::string text, std::function<void(std::string)> callback, std::string placeHolder);

private:
    Routine CheckBoth(std::string text, std::function<void(std::string)> callback, std::string placeHolder);
    Routine CheckRequest(std::optional<std::string> text, std::function<void(std::string)> callback,
                         std::string placeHolder);
};

}  // namespace gorvanth
