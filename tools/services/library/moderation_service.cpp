// The stand-in word filter and text audit. Both check the signatures that the game's moderation sends, and both
// look for the words of the game's own list.
#include <chrono>
#include <deque>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/base/utf16.h"
#include "engine/io/files.h"
#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "platform/moderation/moderated_words.h"
#include "services/library/services_context.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr const char* kService = "moderation";
constexpr const char* kFilterPath = "/test/matchService.do";
constexpr const char* kAuditPath = "/v1.0/proxy_game/check/text.json";
constexpr const char* kAuditSigned = "proxy_game/v1.0/proxy_game/check/text.json";
/// How far a request's time may lie from ours.
constexpr long long kClockSlack = 300;
constexpr int kAuditsPerSecond = 5;

constexpr int kAuditPassed = 0;
constexpr int kAuditRisky = 1;
constexpr int kAuditRejected = 2;
constexpr int kAuditAnswered = 100;
constexpr int kAuditTooFrequent = 999;
constexpr int kAuditBadRequest = 400;
constexpr int kAuditBadSignature = 401;
constexpr std::u16string_view kMask = u"\u25CF";

struct Moderation {
    List<std::u16string> words;
    std::mutex mutex;
    /// When each user's recent audits came.
    Map<std::string, std::deque<Clock::time_point>> audits;
    int tasks = 0;
};

bool freshTime(std::string_view text) {
    const std::optional<int> ts = parseInt(text);
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return ts && std::llabs(now - *ts) <= kClockSlack;
}

void answer(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

/// The first listed word that starts at `at`, as its length; the longest when several do.
int wordAt(const Moderation& moderation, std::u16string_view text, std::size_t at) {
    int longest = 0;
    // Requests are served on several threads at once, and a range-for over a List notes itself in the list; an index
    // walk only reads it.
    for (int index = 0; index < moderation.words.size(); ++index) {
        const std::u16string& word = moderation.words[index];
        if (static_cast<int>(word.size()) > longest && text.substr(at).starts_with(word)) {
            longest = static_cast<int>(word.size());
        }
    }
    return longest;
}

/// Each hit as the filter answers it: positions in UTF-16 units, both ends included.
Json hitsIn(const Moderation& moderation, const std::string& text) {
    const std::u16string units = toUtf16(text);
    Json hits = Json::object();
    for (std::size_t at = 0; at < units.size();) {
        const int length = wordAt(moderation, units, at);
        if (length == 0) {
            ++at;
            continue;
        }
        hits[std::to_string(hits.size())] = {
            {"app", "gorvanth"},
            {"level", "1"},
            {"startPos", std::to_string(at)},
            {"endPos", std::to_string(at + length - 1)},
            {"maskWord", std::string(static_cast<std::size_t>(length), '*')},
        };
        at += length;
    }
    return hits;
}

/// A limited moderation service limits its audits, which have an answer for it; the filter goes on.
void filter(Moderation& moderation, ServicesContext& context, const httplib::Request& request,
            httplib::Response& response) {
    const std::string appId = request.get_param_value("appid");
    const std::string ts = request.get_param_value("ts");
    const std::string expected =
        md5Hex("appid=" + appId + "&ts=" + ts + "&" + DeploymentSettings::get("wordFilter.appKey"));
    if (appId != DeploymentSettings::get("wordFilter.appId") || !freshTime(ts) ||
        !sameSignature(expected, request.get_param_value("sign"))) {
        answer(response, 403, {{"error", "bad signature"}});
        return;
    }
    answer(response, 200, hitsIn(moderation, request.get_param_value("toCheck")));
}

/// More than so many audits in the last second from one user.
bool tooFrequent(Moderation& moderation, const std::string& user) {
    const std::lock_guard lock(moderation.mutex);
    std::deque<Clock::time_point>& recent = moderation.audits.getOrAdd(user);
    const Clock::time_point now = Clock::now();
    while (!recent.empty() && now - recent.front() >= std::chrono::seconds(1)) {
        recent.pop_front();
    }
    recent.push_back(now);
    return static_cast<int>(recent.size()) > kAuditsPerSecond;
}

int rating(const Moderation& moderation, const std::string& content) {
    if (!hitsIn(moderation, content).empty()) {
        return kAuditRejected;
    }
    return toUtf16(content).find(kMask) != std::u16string::npos ? kAuditRisky : kAuditPassed;
}

Json auditAnswer(Moderation& moderation, int code, int result) {
    const std::lock_guard lock(moderation.mutex);
    const int task = ++moderation.tasks;
    return {{"code", code},
            {"message", code == kAuditAnswered ? "ok" : "refused"},
            {"result",
             {{"result", result},
              {"riskType", result == kAuditPassed ? 0 : 1},
              {"reason", ""},
              {"detail", ""},
              {"task_id", std::to_string(task)},
              {"uuid", md5Hex("audit" + std::to_string(task))}}}};
}

void audit(Moderation& moderation, ServicesContext& context, const httplib::Request& request,
           httplib::Response& response) {
    const std::string ts = request.get_header_value("X-Api-Time");
    const std::string expected = hmacMd5Hex(DeploymentSettings::get("audit.secret"), kAuditSigned + ts);
    if (!freshTime(ts) || !sameSignature(expected, request.get_header_value("X-Api-Sign"))) {
        answer(response, 401, {{"code", kAuditBadSignature}, {"message", "bad signature"}});
        return;
    }
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.value("content", Json()).is_string() ||
        body.value("forumsId", Json()) != DeploymentSettings::get("audit.forumId")) {
        answer(response, 200, {{"code", kAuditBadRequest}, {"message", "bad request"}});
        return;
    }
    if (context.limited(kService) || tooFrequent(moderation, request.remote_addr)) {
        answer(response, 200, auditAnswer(moderation, kAuditTooFrequent, kAuditPassed));
        return;
    }
    answer(response, 200, auditAnswer(moderation, kAuditAnswered, rating(moderation, body["content"])));
}

}  // namespace

void installModeration(ServicesContext& context) {
    // Each run of the program has its own, held by its routes.
    const auto moderation = std::make_shared<Moderation>();
    for (const std::string word : readModeratedWords(assetPath(kModeratedWordsAsset))) {
        moderation->words.add(toUtf16(word));
    }
    context.post(kFilterPath, kService,
                 [moderation, &context](const httplib::Request& request, httplib::Response& response) {
                     filter(*moderation, context, request, response);
                 });
    context.post(kAuditPath, kService,
                 [moderation, &context](const httplib::Request& request, httplib::Response& response) {
                     audit(*moderation, context, request, response);
                 });
}

}  // namespace gorvanth
