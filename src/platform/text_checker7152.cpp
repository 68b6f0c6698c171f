/*
 * Runs each text through the word filter, and for DoCheck2 also through the platform's audit, as
 * routines started on one shared component. In DoCheck2 the masked text passes from CheckBoth to
 * CheckRequest, which sends a signed request and waits for it. The answer is parsed into a
 * response, and verdict turns that into the string for the caller and, where needed, a notice for
 * the player. A failed request or an unreadable answer yields the placeholder. The address and the
 * secret are read when the component is created, so they must be in place before a check starts.
 */
#include "platform/text_checker7152.h"

#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "platform/deployment_settings.h"
#include "platform/platform_texts.h"
#include "platform/services_link.h"
#include "platform/toast_utils.h"
#include "platform/word_filter.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

// With this code an answer must carry a rating, and only with it does verdict look at the rating.
constexpr int kAnswered = 100;
constexpr int kTooFrequent = 999;

Ref<TextChecker7152> instance;

// The notices of the answer table's rows, which also go to the error log.
constexpr PlatformNotice kNoNetwork{"TextCheckNoNetwork", "文本检测失败，请检查网络！"};
constexpr PlatformNotice kRisky{"TextCheckRisky", "该文本有违规风险，建议修改！"};
constexpr PlatformNotice kRejected{"TextCheckRejected", "该文本含有违规内容！"};
constexpr PlatformNotice kTooOften{"TextCheckTooFrequent", "消息过于频繁！"};
constexpr PlatformNotice kFailed{"TextCheckError", "文本检测发生了错误！"};

void tell(const PlatformNotice& notice) {
    const std::string text = platformNotice(notice);
    logError(text);
    ToastUtils::showToast(text);
}

std::string textOf(const Json& object, const char* key) {
    // A missing key, a null or a nested value becomes an empty string, and a number becomes its
    // JSON digits, so 12 reads as "12". The argument must be a JSON object, because value throws
    // on other types.
    const Json value = object.value(key, Json());
    return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
}

std::optional<TextChecker7152::JsonResponse> responseOf(const std::string& body) {
    // With exceptions off, malformed text parses to a discarded value, which is no object and so
    // ends in nullopt like a missing code.
    const Json parsed = Json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.value("code", Json()).is_number_integer()) {
        return std::nullopt;
    }
    TextChecker7152::JsonResponse response{.code = parsed["code"].get<int>(), .message = textOf(parsed, "message")};
    const Json result = parsed.value("result", Json());
    if (result.is_object() && result.value("result", Json()).is_number_integer()) {
        response.result = {
            .result = result["result"].get<int>(),
            .riskType = result.value("riskType", Json()).is_number_integer() ? result["riskType"].get<int>() : 0,
            .reason = textOf(result, "reason"),
            .detail = textOf(result, "detail"),
            .task_id = textOf(result, "task_id"),
            .uuid = textOf(result, "uuid")};
    } else if (response.code == kAnswered) {
        // A rating is required only with code 100: {"code":999} is a usable response with a
        // default result, while {"code":100} alone counts as unreadable.
        return std::nullopt;
    }
    return response;
}

/// The text that the caller gets for an audit's answer, after its notice, if any.
std::string verdict(const std::optional<TextChecker7152::JsonResponse>& response, const std::string& text,
                    const std::string& placeHolder) {
    // Empty covers both a failed request and an answer that could not be read.
    if (!response) {
        tell(kNoNetwork);
        return placeHolder;
    }
    if (response->code == kAnswered) {
        switch (response->result.result) {
            case 0:
                return text;
            case 1:
                // A risky text still goes through; the player is only advised to change it.
                tell(kRisky);
                return text;
            case 2:
                tell(kRejected);
                return placeHolder;
            default:
                break;
        }
        // Neither passed nor refused: the caller still hears back once.
        tell(kFailed);
        logError("response.result.result = " + std::to_string(response->result.result));
        return placeHolder;
    }
    if (response->code == kTooFrequent) {
        tell(kTooOften);
        return placeHolder;
    }
    tell(kFailed);
    logError("response.code = " + std::to_string(response->code));
    return placeHolder;
}

}  // namespace

Ref<TextChecker7152> TextChecker7152::Instance() {
    if (!instance) {
        const Ref<Node> holder = Node::create("TextChecker7152");
        holder->keepAcrossScenes();
        // onCreate sets instance, so the return below relies on add having run it.
        holder->add<TextChecker7152>();
    }
    return instance;
}

void TextChecker7152::onCreate() {
    instance = this;
    url = ServicesLink::endpoint("audit.url", kAuditPath);
    secret = DeploymentSettings::get("audit.secret");
}

void TextChecker7152::onDestroy() {
    // The component created last owns instance, so an older one destroyed after it must not clear
    // it.
    if (instance == this) {
        instance = {};
    }
}

void TextChecker7152::DoCheck(std::string text, Callback callback) {
    logInfo("DoCheck");
    start(WordFilter::Filt(std::move(text), std::move(callback), std::string(kMask), kRetries), "Filt");
}

void TextChecker7152::DoCheck(std::string text, Callback2 callback2, std::string placeHolder, bool scrollToBottomdif) {
    logInfo("DoCheck");
    start(WordFilter::Filt(std::move(text), std::move(callback2), std::string(kMask), kRetries, true), "Filt");
}

void TextChecker7152::DoCheck2(std::string text, std::function<void(std::string)> callback, std::string placeHolder) {
    start(CheckBoth(std::move(text), std::move(callback), std::move(placeHolder)), "DoCheck2");
}

Routine TextChecker7152::CheckBoth(std::string text, std::function<void(std::string)> callback,
                                   std::string placeHolder) {
    // The filter's callback fills this slot while the routine is suspended, and the routine reads
    // it afterwards. Shared ownership keeps the slot alive for whichever of the two holds it
    // longer.
    const auto cache = std::make_shared<TextCache>();
    co_await WordFilter::Filt(
        std::move(text), [cache](std::optional<std::string> masked) { cache->text = std::move(masked); },
        std::string(kMask), kRetries);
    // Without the filter's text there is nothing fit to audit: the caller keeps its fallback.
    if (!cache->text) {
        tell(kNoNetwork);
        if (callback) {
            callback(placeHolder);
        }
        co_return;
    }
    // The audit rates the masked text, and that is also what the caller receives when it passes.
    co_await CheckRequest(cache->text, std::move(callback), std::move(placeHolder));
}

Routine TextChecker7152::CheckRequest(std::optional<std::string> text, std::function<void(std::string)> callback,
                                      std::string placeHolder) {
    // The same string goes into the time header and into the signature, so it is formed once. The
    // signed text is kAuditSigned with the time appended directly, without a separator.
    const std::string ts = std::to_string(WordFilter::GetTimeStamp(std::chrono::system_clock::now()));
    const JsonContent sent{.content = text.value_or(""), .forumsId = DeploymentSettings::get("audit.forumId")};
    const Json body = {{"content", sent.content}, {"forumsId", sent.forumsId}};
    const HttpRequest request{
        .method = "POST",
        .url = url,
        .headers = {{"X-Api-Time", ts},
                    {"X-Api-Sign", hmacMd5Hex(secret, std::string(kAuditSigned) + ts)},
                    {"Content-Type", "application/json"}},
        .body = body.dump(),
    };
    const Shared<HttpExchange> exchange = Http::send(request);
    co_await Http::finished(exchange);
    // A reference into the exchange, which the routine's own handle keeps alive until the end.
    const HttpResponse& response = exchange->response;
    std::optional<JsonResponse> read;
    if (response.succeeded()) {
        read = responseOf(response.body);
        if (!read) {
            logInfo("the text audit's answer cannot be read: " + response.body);
        }
    } else {
        logError("the text audit failed: " +
                 (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
    }
    const std::string answer = verdict(read, text.value_or(""), placeHolder);
    if (callback) {
        callback(answer);
    }
}

}  // namespace gorvanth
