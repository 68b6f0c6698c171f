/*
 * Asks the notice service whether the player may play and chat, keeps the latest notice, and picks
 * a server from a list of versioned entries. A signed request goes out through sendNoticeRequest,
 * requestFailure filters answers without a usable body, and noticeOf turns the JSON into a
 * JsonNotice. Failures reach the callbacks as notices too, with hasError set and a code from this
 * side. The routines share lastNotice and shouldIgnoreNotice, which let one later call reuse the
 * kept notice instead of asking again.
 */
#include "net/fake_server_notice.h"

#include <charconv>
#include <regex>

#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "net/network_checker.h"
#include "net/relay_transport.h"
#include "platform/deployment_settings.h"
#include "platform/device_id.h"
#include "platform/device_info.h"
#include "platform/platform_texts.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"

namespace gorvanth {

namespace {

using Json = nlohmann::json;

/// The request has no time limit of its own; this one bounds it.
constexpr float kNoticeLimit = 10;
// Codes given on this side, whatever the server said: 404 when no request went out, 405 when no
// successful answer came, 505 when the body could not be used. An HTTP 500 thus arrives as code
// 405 with the text "HTTP/1.1 500".
constexpr int kCannotStart = 404;
constexpr int kNotCompleted = 405;
constexpr int kUnreadable = 505;

// Ties forget to the Reset phase, so that a kept notice and a pending skip do not outlive it.
const PhaseHook kForget(Phase::Reset, FakeServerNotice::forget);

JsonNotice failure(int code, std::string message) {
    return {.code = code, .hasError = true, .errorMessage = std::move(message)};
}

/// Fills a notice from the keys that the answer has; a key of another type is left at its default.
JsonNotice noticeOf(const Json& answer) {
    JsonNotice notice;
    // The type of the field picks the JSON type that is accepted, so a new field of another type
    // needs a branch of its own: the last one assigns a string.
    const auto take = [&](const char* key, auto& field) {
        const auto found = answer.find(key);
        if (found == answer.end()) {
            return;
        }
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>) {
            if (found->is_boolean()) {
                field = found->template get<bool>();
            }
        } else if constexpr (std::is_same_v<Field, std::int32_t>) {
            if (found->is_number_integer()) {
                // Clamped rather than cut off: 3000000000 is stored as 2147483647. A number with a
                // fraction is not an integer in JSON terms and leaves the default.
                field = static_cast<std::int32_t>(
                    std::clamp<long long>(found->template get<long long>(), INT32_MIN, INT32_MAX));
            }
        } else if (found->is_string()) {
            field = found->template get<std::string>();
        }
    };
    take("code", notice.code);
    take("allow_play", notice.allow_play);
    take("allow_chat", notice.allow_chat);
    take("allow_liwu", notice.allow_liwu);
    take("ip", notice.ip);
    if (const auto list = answer.find("ip_list"); list != answer.end() && list->is_array()) {
        for (const Json& entry : *list) {
            // An entry that is not a string becomes an empty one, which keeps the positions of the
            // others; GetBestIpPort passes over it for lacking four parts.
            notice.ip_list.add(entry.is_string() ? entry.get<std::string>() : std::string());
        }
    }
    take("version", notice.version);
    take("notice", notice.notice);
    take("hasError", notice.hasError);
    take("errorMessage", notice.errorMessage);
    take("timestamp", notice.timestamp);
    take("sign", notice.sign);
    take("msg", notice.msg);
    return notice;
}

/// The signed request: the time stamp, the signature, the player's id and the device's.
HttpRequest noticeRequest(std::string& shownUrl) {
    // Whole seconds written as milliseconds, so 1700000000 becomes "1700000000000". The same text
    // goes into the signature and the URL; reading the clock twice could make them differ.
    const std::string ts = std::to_string(FakeServerNotice::GetTimeStamp(std::chrono::system_clock::now()) * 1000);
    const std::string user = QelvConfig::UserId();
    const std::string device = deviceUniqueIdentifier();
    // The signature covers the raw user and device ids, while the URL carries them escaped. The
    // order of labels and values is part of what is signed.
    const std::string sign = FakeServerNotice::ComputeContentMd5(
        DeploymentSettings::get("notice.signLabel1") + ts + DeploymentSettings::get("notice.signLabel2") + user +
        DeploymentSettings::get("notice.signLabel3") + device + DeploymentSettings::get("notice.signTail"));
    const std::string base = FakeServerNotice::BaseUrl() + "/notice?timestamp=" + ts;
    // The device's id and the signature stay out of the log.
    shownUrl = base + "&qelvId=" + Http::escape(user);
    return {.url = base + "&sign=" + sign + "&qelvId=" + Http::escape(user) + "&qelvToken=" + Http::escape(device),
            .timeoutSeconds = kNoticeLimit};
}

/// The request on its way; none when it could not be started, which is logged.
Shared<HttpExchange> sendNoticeRequest() {
    // The request is signed with the device's id, which is kept under the player's folder: before the game is up,
    // as when the server clock first asks at start-up, it cannot be read yet, and the clock asks again later.
    if (!gc) {
        logInfo("The notice waits for the game to start");
        return {};
    }
    // Building the request reads settings and ids and may throw as well as the sending. Either way
    // the caller gets an empty exchange, the same as before the game is up, and reports
    // kCannotStart.
    try {
        std::string shownUrl;
        HttpRequest request = noticeRequest(shownUrl);
        logInfo("Res Url:{}", shownUrl);
        return Http::send(std::move(request));
    } catch (const std::exception& error) {
        logError("The notice request could not start: {}", error.what());
        return {};
    }
}

/// The failure of a request that did not bring a body to read; none when it did.
std::optional<JsonNotice> requestFailure(const HttpResponse& answer) {
    // The outcome is tested first, because a status means something only once an answer has come.
    if (answer.outcome != HttpResponse::Outcome::Answered) {
        return failure(kNotCompleted, answer.error);
    }
    if (!answer.succeeded()) {
        const std::string error = fmt::format("HTTP/1.1 {}", answer.status);
        logInfo("Request Error : {}", error);
        return failure(kNotCompleted, error);
    }
    logInfo("{}", answer.body);
    return std::nullopt;
}

// The message carries the whole body after the reason, so whoever shows or logs it sees what the
// server sent.
JsonNotice unreadable(std::string_view why, std::string_view body) {
    return failure(kUnreadable, fmt::format("Json Parse Error : {}\n\n\n{}", why, body));
}

// The Chinese text says that communication with the server failed, and asks the player to check
// the network, set the phone's clock to Beijing time (UTC+8), restart, and then turn to customer
// service.
std::string linkFailedText() {
    return platformNotice(
        "NoticeLinkFailed",
        "与服务器之间的通信发生了异常！\n\n请检查您的网络环境，若WIFI或流量已经正常开启，请检查您的手机时间"
        "是否有校准到东八区时间（北京时间）。\n\n在尝试了以上操作之后，重启游戏如果依然无法解决问题，"
        "请咨询客服。");
}

// The whole text must be one number that fits 16 bits: "12" reads as 12, while "", "12a", " 12"
// and "40000" give none. The end pointer is compared because from_chars stops without an error at
// the first character that is no digit.
std::optional<std::int16_t> versionPart(std::string_view text) {
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads exactly three parts, "1.10.2" as {1, 10, 2}, so that arrays compare by number from the
// left and 1.10.0 ranks above 1.9.0. One bad part voids the whole version.
std::optional<std::array<std::int16_t, 3>> versionParts(std::string_view text) {
    const List<std::string> parts = split(text, '.');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::array<std::int16_t, 3> read{};
    for (int at = 0; at < 3; ++at) {
        const std::optional<std::int16_t> part = versionPart(parts[at]);
        if (!part) {
            return std::nullopt;
        }
        read[static_cast<std::size_t>(at)] = *part;
    }
    return read;
}

// Same strict reading as versionPart, but unsigned: "65535" is the highest accepted, and "65536"
// or "-1" gives none.
std::optional<std::uint16_t> portOf(std::string_view text) {
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Only the root of the service; noticeRequest adds "/notice" and the query itself.
std::string FakeServerNotice::BaseUrl() {
    return ServicesLink::endpoint("notice.url", "");
}

// Seconds since the Unix epoch with the fraction dropped, so the milliseconds that noticeRequest
// sends end in 000.
std::int64_t FakeServerNotice::GetTimeStamp(std::chrono::system_clock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

std::string FakeServerNotice::ComputeContentMd5(std::string_view bytes) {
    return md5Hex(bytes);
}

// Each way out hands over exactly one notice, unless the callback is empty. Only a readable object
// received while the relay is the active transport ends up in lastNotice.
Routine FakeServerNotice::TryToGetNotice(std::function<void(const JsonNotice&)> callback) {
    // Capturing by reference holds across the co_await, since the callback was passed by value and
    // lives in the coroutine's frame.
    const auto hand = [&](const JsonNotice& notice) {
        if (callback) {
            callback(notice);
        }
    };
    const Shared<HttpExchange> exchange = sendNoticeRequest();
    if (!exchange) {
        hand(failure(kCannotStart, "Web Error : the notice service has no address\n"));
        co_return;
    }
    co_await Http::finished(exchange);
    if (const std::optional<JsonNotice> failed = requestFailure(exchange->response)) {
        hand(*failed);
        co_return;
    }
    const std::string& body = exchange->response.body;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which has to be tested before any other use.
    const Json answer = Json::parse(body, nullptr, false);
    if (answer.is_discarded()) {
        hand(unreadable("the body is not JSON", body));
        co_return;
    }
    if (!answer.is_object()) {
        // A body of "null" reads as no notice at all, and none is kept; any other value is no notice either, but what
        // was kept from before stays.
        if (answer.is_null()) {
            lastNotice.reset();
        }
        hand(unreadable("the body holds no notice", body));
        co_return;
    }
    std::optional<JsonNotice> notice = noticeOf(answer);
    // Done before the notice is kept and handed over, so both copies show the same text.
    OverrideJsonNotice(notice);
    // SetPlayerData below is for the relay only. Without it the parsed notice is dropped,
    // lastNotice stays as it was, and the caller gets code 505.
    if (!RelayTransport::isActive()) {
        hand(unreadable("the relay is not the network's transport", body));
        co_return;
    }
    RelayTransport::SetPlayerData(QelvConfig::UserId(), QelvConfig::userNick());
    lastNotice = notice;
    hand(*notice);
}

// Fetches and hands over a notice without touching lastNotice or the relay's player data, and
// without filling an empty text from msg. The callback must be set, as it is called unchecked.
Routine FakeServerNotice::TryToGetNotice_JustNotice(std::function<void(const JsonNotice&)> callback) {
    const Shared<HttpExchange> exchange = sendNoticeRequest();
    if (!exchange) {
        callback(failure(kCannotStart, "Web Error : the notice service has no address\n"));
        co_return;
    }
    co_await Http::finished(exchange);
    if (const std::optional<JsonNotice> failed = requestFailure(exchange->response)) {
        callback(*failed);
        co_return;
    }
    const Json answer = Json::parse(exchange->response.body, nullptr, false);
    // A discarded parse is not an object either, so malformed text and JSON of another kind share
    // the failure.
    callback(answer.is_object() ? noticeOf(answer) : unreadable("the body holds no notice", exchange->response.body));
}

// The callback receives, in order: whether play may go on, allow_chat, the text to show, whether
// the kept notice was reused, and allow_liwu.
Routine FakeServerNotice::TryToGetNoticeWithRelayConnection(
    Ref<Node> scrollView, std::function<void(bool, bool, std::string, bool, bool)> callback) {
    // Reuse needs both the request to skip and a notice to reuse; a skip asked for with nothing
    // kept still fetches.
    const bool cacheUsed = shouldIgnoreNotice && lastNotice.has_value();
    JsonNotice notice;
    if (cacheUsed) {
        notice = *lastNotice;
    } else {
        // Cleared before asking, so that a failed fetch does not leave the earlier notice behind
        // as if it were current.
        lastNotice.reset();
        co_await TryToGetNotice([&notice](const JsonNotice& received) { notice = received; });
    }
    if (scrollView) {
        scrollView->setActive(cacheUsed);
    }
    // Spent by this call whether or not a kept notice was there, which makes the skip last for one
    // call.
    shouldIgnoreNotice = false;
    if (!notice.allow_play) {
        // An error here means that no verdict came, so the player is told about the connection;
        // without an error the service itself refused, and its own text is shown.
        if (notice.hasError) {
            callback(false, false, linkFailedText(), false, false);
            co_return;
        }
        lastNotice = notice;
        callback(false, notice.allow_chat, notice.notice, cacheUsed, notice.allow_liwu);
        co_return;
    }
    // Read once, ahead of the wait below, so both later tests work from the same answer.
    const bool reachable = !NetworkChecker::IsNotInternet();
    if (!reachable && gc && gc->levelType == "Normal") {
        logWarning("Try Connect To Relay");
        co_await TryConnectToGameRelay();
    }
    if (reachable) {
        lastNotice = notice;
        callback(true, notice.allow_chat, notice.notice, cacheUsed, notice.allow_liwu);
    } else {
        callback(false, false, platformNotice("RoomServerUnreachable", "无法连接到房间服务器\n请检查您的网络"), false,
                 false);
    }
}

// Takes effect at the next TryToGetNoticeWithRelayConnection, which clears it again.
void FakeServerNotice::SetIgnoreNoticeOnce() {
    shouldIgnoreNotice = true;
}

// Gives a copy, empty until a notice has been kept and again after forget; changing it does not
// change what is kept.
std::optional<JsonNotice> FakeServerNotice::GetNotice() {
    return lastNotice;
}

// The text may arrive under msg instead of notice. A notice text that is there wins, and an empty
// optional is left alone.
void FakeServerNotice::OverrideJsonNotice(std::optional<JsonNotice>& notice) {
    if (notice && notice->notice.empty()) {
        notice->notice = notice->msg;
    }
}

bool FakeServerNotice::IsRelayConnected() {
    return internetReachable();
}

Routine FakeServerNotice::TryConnectToGameRelay() {
    logInfo("Try to connect to the game's relay");
    co_await nextFrame();
}

// Accepts a version that is neither above the game's own nor below the best so far. With the game
// at 1.4.0 and the best at 1.2.0, 1.3.0 passes, while 1.5.0 and 1.1.0 do not. Reads gc->version,
// so the game must be up.
bool FakeServerNotice::VersionIsNewEnough(std::string_view verText, std::string_view mostNewVersion) {
    const std::string& appVersion = gc->version;
    // A version without exactly three parts is refused silently; three parts that are not all
    // numbers reach the logged error below.
    if (split(appVersion, '.').size() != 3 || split(verText, '.').size() != 3) {
        return false;
    }
    const auto app = versionParts(appVersion);
    const auto entry = versionParts(verText);
    // The best version so far is read by its first three parts; it may have more.
    const List<std::string> bestParts = split(mostNewVersion, '.');
    const auto best = bestParts.size() < 3
                          ? std::nullopt
                          : versionParts(fmt::format("{}.{}.{}", bestParts[0], bestParts[1], bestParts[2]));
    if (!app || !entry || !best) {
        logError("版本号解析失败！ 本地版本：{} 比较版本：{}", appVersion, verText);
        return false;
    }
    // The first part that differs decides, as versions are ordered.
    if (*app < *entry) {
        return false;
    }
    // Only a strictly higher best refuses the entry, so of two usable entries with equal versions
    // the later one in the list wins.
    if (*best > *entry) {
        logError("缓存有更新版本，忽略此项！{} > {}", mostNewVersion, verText);
        return false;
    }
    return true;
}

// An entry holds version, ip, desired port and endpoint port, parted by semicolons. The outputs
// are written only for an accepted entry, so with a null, empty or wholly unusable list the
// caller's values stand.
void FakeServerNotice::GetBestIpPort(const List<std::string>* ipList, std::string& serverIP, std::uint16_t& serverPort,
                                     std::uint16_t& endpointServerPort) {
    if (ipList == nullptr || ipList->empty()) {
        return;
    }
    static const std::regex kAddress("^[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}$");
    // The lowest starting point, so the first entry is held back only by the game's own version.
    std::string bestVersion = "0.0.0";
    for (const std::string& entry : *ipList) {
        const List<std::string> parts = split(entry, ';');
        if (parts.size() != 4) {
            continue;
        }
        const std::string& version = parts[0];
        const std::string& ip = parts[1];
        if (!VersionIsNewEnough(version, bestVersion)) {
            logInfo("已忽略版本：{}", version);
            continue;
        }
        if (ip.empty() || !std::regex_match(ip, kAddress)) {
            logError("ip地址不合法！ {}", ip);
            continue;
        }
        const std::optional<std::uint16_t> desirePort = portOf(parts[2]);
        if (!desirePort) {
            logError("desirePort解析失败！ {}", parts[2]);
            logError("{} is not a port", parts[2]);
            continue;
        }
        const std::optional<std::uint16_t> endpointPort = portOf(parts[3]);
        if (!endpointPort) {
            logError("endpointServerPort解析失败！ {}", parts[3]);
            logError("{} is not a port", parts[3]);
            continue;
        }
        logInfo("采用版本配置 版本号：{}  ip：{}  desirePort：{}  endpointServerPort：{}", version, ip, *desirePort,
                *endpointPort);
        // Written together once all four parts have passed, so a bad port cannot leave a mixed
        // address. The best version rises only here too: if 1.3.0 has a port "x" and 1.2.0 follows
        // in good order, 1.2.0 is still taken.
        serverIP = ip;
        serverPort = *desirePort;
        endpointServerPort = *endpointPort;
        bestVersion = version;
    }
}

// Clears both shared values, so the next call with the relay connection fetches afresh.
void FakeServerNotice::forget() {
    shouldIgnoreNotice = false;
    lastNotice.reset();
}

}  // namespace gorvanth
