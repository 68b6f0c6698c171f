/*
 * Sends a text to a word filter service and hands it back with the hits masked. Filt runs FiltOnce
 * until one try yields a text; each try signs and posts the text, reads the hits with hitsOf and
 * has Masked replace them. A StringCacher shared with the tries carries the result, and a refusal
 * that ends the retries early. The caller of Filt is answered once, with an empty optional when no
 * try succeeded.
 */
#include "platform/word_filter.h"

#include <nlohmann/json.hpp>

#include "engine/base/utf16.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "platform/deployment_settings.h"
#include "platform/services_link.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

/// The service's answer to a text longer than it takes.
constexpr int kTextTooLong = 413;

/// A hit's position as the service writes it: a decimal text or a number.
std::optional<int> positionOf(const Json& hit, const char* key) {
    // A missing key reads as null, which is neither a number nor a text and so gives no position.
    const Json value = hit.value(key, Json());
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    return value.is_string() ? parseInt(value.get<std::string>()) : std::nullopt;
}

/// The hits of an answer that is an object of hits; none when it is anything else.
std::optional<List<WordFilter::ForbiddenWords>> hitsOf(const std::string& body) {
    const Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    List<WordFilter::ForbiddenWords> hits;
    for (const auto& [key, hit] : answer.items()) {
        // One entry of the wrong kind rejects the whole answer, so that a text is not passed on
        // with a hit left out.
        if (!hit.is_object()) {
            return std::nullopt;
        }
        const std::optional<int> start = positionOf(hit, "startPos");
        const std::optional<int> end = positionOf(hit, "endPos");
        hits.add({.app = hit.value("app", ""),
                  .level = hit.value("level", ""),
                  .startPos = start ? std::to_string(*start) : "",
                  .endPos = end ? std::to_string(*end) : "",
                  .maskWord = hit.value("maskWord", "")});
    }
    return hits;
}

void answer(const WordFilter::Callback& callback, std::optional<std::string> text) {
    if (callback) {
        callback(std::move(text));
    }
}

}  // namespace

void WordFilter::InputFieldChecker::CheckString(std::string str) const {
    // A text of spaces alone counts as blank, and so does one with no characters; a tab does not.
    const bool blank = str.find_first_not_of(' ') == std::string::npos;
    inputField->setText(blank ? emptyString : std::move(str));
}

std::string WordFilter::BaseUrl() {
    return ServicesLink::endpoint("wordFilter.url", kPath);
}

std::string WordFilter::appId() {
    return DeploymentSettings::get("wordFilter.appId");
}

std::string WordFilter::appkey() {
    return DeploymentSettings::get("wordFilter.appKey");
}

// Whole seconds since the Unix epoch, with the fraction cut off: 1500 milliseconds give 1.
long long WordFilter::GetTimeStamp(std::chrono::system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::string WordFilter::ComputeContentMd5(std::string_view bytes) {
    return md5Hex(bytes);
}

std::optional<std::string> WordFilter::Masked(std::string_view text, const List<ForbiddenWords>& hits,
                                              std::string_view errorFlag) {
    // Positions are taken as UTF-16 units. Counted in UTF-8 bytes they would be off after the
    // first letter outside ASCII.
    std::u16string units = toUtf16(text);
    const std::u16string mask = toUtf16(errorFlag);
    for (const ForbiddenWords& hit : hits) {
        const std::optional<int> start = parseInt(hit.startPos);
        const std::optional<int> end = parseInt(hit.endPos);
        // The end is inclusive and must lie inside the text: in 7 units it is at most 6. One bad
        // hit gives up the whole text instead of returning it half masked.
        if (!start || !end || *start < 0 || *end < *start || *end >= static_cast<int>(units.size())) {
            return std::nullopt;
        }
        // Each unit of the hit becomes one errorFlag: "a bad b" with start 2, end 4 and "*" gives
        // "a *** b". A flag of one unit keeps the length, which the positions of later hits rely
        // on.
        std::u16string masked = units.substr(0, *start);
        for (int position = *start; position <= *end; ++position) {
            masked += mask;
        }
        units = masked + units.substr(*end + 1);
    }
    return fromUtf16(units);
}

Routine WordFilter::Filt(std::string str, Callback callback, std::string errorFlag, int retryCount) {
    const auto cacher = std::make_shared<StringCacher>();
    // retryCount counts the extra tries: 0 means one request, 2 means up to three.
    for (int attempt = 0; attempt <= retryCount && !cacher->refused; ++attempt) {
        co_await FiltOnce(
            str, [cacher](std::optional<std::string> text) { cacher->cache = std::move(text); }, errorFlag, cacher);
        // A result that holds an empty text still counts as an answer; only an absent one leads to
        // another try.
        if (cacher->cache) {
            answer(callback, cacher->cache);
            co_return;
        }
    }
    answer(callback, std::nullopt);
}

// Runs the other overload and only adds scrollToBottom to the answer, so retries and failures work
// the same.
Routine WordFilter::Filt(std::string str, Callback2 callback2, std::string errorFlag, int retryCount,
                         bool scrollToBottom) {
    co_await Filt(
        std::move(str),
        [callback2, scrollToBottom](std::optional<std::string> text) {
            if (callback2) {
                callback2(std::move(text), scrollToBottom);
            }
        },
        std::move(errorFlag), retryCount);
}

Routine WordFilter::FiltOnce(std::string str, Callback callback, std::string errorFlag,
                             std::shared_ptr<StringCacher> refusal) {
    co_await nextFrame();
    // The same time text goes into the signature and the address. Reading the clock twice could
    // give two different seconds, and the signature would not match.
    const std::string ts = std::to_string(GetTimeStamp(std::chrono::system_clock::now()));
    // The app key enters the request only through this digest; the address carries the app id, the
    // time and the signature.
    const std::string sign = ComputeContentMd5("appid=" + appId() + "&ts=" + ts + "&" + appkey());
    const HttpRequest request{
        .method = "POST",
        .url = BaseUrl() + "?appid=" + appId() + "&ts=" + ts + "&sign=" + sign,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = Http::formBody({{"toCheck", str}, {"level", "1"}, {"byPinyin", "true"}, {"simpleMatch", "true"}}),
    };
    const Shared<HttpExchange> exchange = Http::send(request);
    co_await Http::finished(exchange);
    const HttpResponse& response = exchange->response;
    // Tested before the general failure, because sending the same text again would bring the same
    // refusal. The mark in refusal ends the loop in Filt.
    if (response.status == kTextTooLong) {
        logWarning("The word filter refuses a text of {} bytes as too long", str.size());
        if (refusal) {
            refusal->refused = true;
        }
        answer(callback, std::nullopt);
        co_return;
    }
    if (!response.succeeded()) {
        logError("the word filter failed: " +
                 (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
        answer(callback, std::nullopt);
        co_return;
    }
    const std::optional<List<ForbiddenWords>> hits = hitsOf(response.body);
    if (!hits) {
        logError("the word filter's answer is no object of hits: " + response.body);
        answer(callback, std::nullopt);
        co_return;
    }
    // An answer without hits is a good one: the text comes back unchanged.
    const std::optional<std::string> masked = Masked(str, *hits, errorFlag);
    if (!masked) {
        logError("Request Not Done");
        logError("a hit of the word filter lies outside the text");
    }
    // After a bad hit this is empty, which Filt treats as a failed try.
    answer(callback, masked);
}

}  // namespace gorvanth
