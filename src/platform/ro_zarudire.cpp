/*
 * Builds the analytics events and sends them through the SDK. Each event method gathers its fields
 * from the helpers at the end and hands them to LogCustomEvent, which logs them and calls the SDK
 * where the operation is supported. The game mode is worked out from the game controller at the
 * time of the event, and the times come from one clock shifted to China time.
 * LogCustomEvent_GameStart leaves a start stamp in the preferences, from which
 * LogCustomEvent_GameFinish gets the clear time, so the start has to be reported first.
 */
#include "platform/ro_zarudire.h"

#include <charconv>
#include <chrono>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "level/load_level.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_records.h"
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/game_event_manager.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;
using Fields = Map<std::string, std::string>;

constexpr const char* kOperation = "Qelvanar_logCustomEvent";

// Whole seconds since the stored start, or "-1" without a usable one. A start of 1000000 and a
// present time of 1090500 give 90.5, which the cast cuts to "90".
std::string clearTime() {
    const std::string stored = prefs::getString(ROZarudire::kStartLevelTime, "-1");
    // A stamp that is no number counts as none: the ending must not fail over it.
    const std::optional<std::int64_t> start = [&]() -> std::optional<std::int64_t> {
        std::int64_t value = 0;
        const std::string_view text = trim(stored);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: from_chars stops at the first odd character, so "12x"
        // would otherwise pass as 12.
        return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                         : std::nullopt;
    }();
    if (!start || *start == -1) {
        return "-1";
    }
    // Both stamps carry the China offset, so it cancels out in the difference.
    const double seconds = static_cast<double>(ROZarudire::GetCurrentTimeUnixTimeMilliseconds() - *start) / 1000;
    return std::to_string(static_cast<int>(seconds));
}

}  // namespace

void ROZarudire::LogCustomEvent(std::string eventName, Map<std::string, std::string> data) {
    try {
        Json shown = Json::object();
        for (const auto [key, value] : data) {
            shown[key] = value;
        }
        // Logged ahead of the support test, so events can be followed in the log on platforms that
        // do not take them.
        DebugTestTime::LogEvent("发送埋点事件！eventName=" + eventName + " data=" + shown.dump());
        if (!QNSDKApi::isSupport(kOperation)) {
            return;
        }
        QNParam param;
        param.put("eventName", eventName);
        for (const auto [key, value] : data) {
            param.put(key, value);
        }
        QNSDK::invoke(kOperation, param,
                      [eventName](int code, std::optional<std::string> msg, std::optional<std::string> str) {
                          if (!QNCode::isSucc(code)) {
                              DebugTestTime::LogErr(fmt::format("事件埋点失败！eventName={0} code={1} msg={2} str={3}",
                                                                eventName, code, msg.value_or(""), str.value_or("")));
                          }
                      });
    } catch (const std::exception& error) {
        logError(std::string("an analytics event failed: ") + error.what());
        // The error is passed on after logging, so the callers of every event method must be ready
        // for it.
        throw;
    }
}

void ROZarudire::LogCustomEvent_TutorialStart() {
    LogCustomEvent("tutorial_start", Fields{{"enter_time", GetCurrentTime()}, {"uid", GetCurrentUID()}});
}

void ROZarudire::LogCustomEvent_TutorialExit() {
    LogCustomEvent("exit_tutoria", Fields{{"time", GetCurrentTime()}, {"uid", GetCurrentUID()}});
}

void ROZarudire::LogCustomEvent_Tutorialfinish() {
    LogCustomEvent("finish_tutoria", Fields{{"time", GetCurrentTime()}, {"uid", GetCurrentUID()}});
}

void ROZarudire::LogCustomEvent_PlayerSelectCharacter(std::string characterName) {
    LogCustomEvent("SelectCharacter", Fields{{"character", characterName}, {"isFree", "True"}});
}

void ROZarudire::LogCustomEvent_RoomJoin(std::string characterId) {
    // The mode is given outright, so a join counts as multiplayer whatever the controller says,
    // and gameState stays as it was.
    LogCustomEvent("multiplayer_room_join", Fields{{"match_id", GetCurrentMatchID(GameState::Multiplay)},
                                                   {"character_id", characterId},
                                                   {"player_number", GetCurrentPlayerNumber()},
                                                   {"enter_time", GetCurrentTime()},
                                                   {"uid", GetCurrentUID()}});
}

void ROZarudire::LogCustomEvent_GameStart(std::string campaignId, std::string chunksId, GameState) {
    // Asked once, so that the match id and mode_type of the event agree.
    const GameState mode = GetCurrentGameMode();
    Fields fields{{"match_id", GetCurrentMatchID(mode)}};
    if (!campaignId.empty()) {
        fields.set("Campaign_id", campaignId);
    }
    if (!chunksId.empty()) {
        fields.set("chunks_id", chunksId);
    }
    fields.set("mode_type", ConvertGameModeToString(mode));
    fields.set("start_time", GetCurrentTime());
    fields.set("uid", GetCurrentUID());
    LogCustomEvent("game_start", fields);
    // Written after the event, so a failed event leaves the earlier stamp in place. The text form
    // is what clearTime parses.
    prefs::setString(kStartLevelTime, std::to_string(GetCurrentTimeUnixTimeMilliseconds()));
}

void ROZarudire::LogCustomEvent_GameExit() {
    const GameState mode = GetCurrentGameMode();
    LogCustomEvent("game_exit",
                   Fields{{"match_id", GetCurrentMatchID(mode)},
                          {"character_id", gc && gc->playerAgent ? gc->playerAgent->agentName() : std::string()},
                          {"player_number", GetCurrentPlayerNumber()},
                          {"time_exit", GetCurrentTime()},
                          {"mode_type", ConvertGameModeToString(mode)}});
}

void ROZarudire::LogCustomEvent_GameFinish(std::string characterId) {
    const GameState mode = GetCurrentGameMode();
    LogCustomEvent("finish_game", Fields{{"match_id", GetCurrentMatchID(mode)},
                                         {"character_id", characterId},
                                         {"player_number", GetCurrentPlayerNumber()},
                                         {"clear_time", clearTime()},
                                         {"mode_type", ConvertGameModeToString(mode)}});
}

void ROZarudire::LogCustomEvent_ClickFriend() {
    // Here player_uid carries the user's id and uid the platform's id, whereas in the tutorial
    // events uid is the user's.
    LogCustomEvent("click_friend", Fields{{"player_uid", GetCurrentUID()},
                                          {"uid", GetCurrentPID()},
                                          {"mode_type", ConvertGameModeToString(GetCurrentGameMode())},
                                          {"click_friend", "1"}});
}

void ROZarudire::LogCustomEvent_ClickFriendMessage() {
    LogCustomEvent("click_friend_message", Fields{{"player_uid", GetCurrentUID()},
                                                  {"uid", GetCurrentPID()},
                                                  {"mode_type", ConvertGameModeToString(GetCurrentGameMode())},
                                                  {"click_friend_message", "1"}});
}

ROZarudire::GameState ROZarudire::GetCurrentGameMode() {
    // The default, which also holds when there is no controller.
    GameState mode = GameState::Battle;
    if (gc) {
        const bool chunkPacks = gc->loadLevel && !gc->loadLevel->chunkPacks.empty();
        // The order decides: a custom campaign played together counts as Multiplay and not DIY,
        // and a daily run with chunk packs counts as DIY.
        if (gc->multiplayerMode) {
            mode = GameState::Multiplay;
        } else if (gc->customCampaign || gc->customLevel || gc->customRandomLevel || chunkPacks) {
            mode = GameState::DIY;
        } else if (gc->sessionDataBig && gc->sessionDataBig->dailyRun) {
            mode = GameState::Daily;
        }
    }
    gameState = mode;
    return mode;
}

std::string ROZarudire::ConvertGameModeToString(GameState mode) {
    switch (mode) {
        case GameState::DIY:
            return "DIY";
        case GameState::Daily:
            return "daily";
        case GameState::Multiplay:
            return "multiplay";
        case GameState::Battle:
            return "battle";
    }
    // Reached only by a value outside the four modes, such as one cast from a number.
    return {};
}

// Milliseconds since the Unix epoch plus eight hours, so not a true Unix time: the epoch itself
// gives 28800000. Do not add the offset again or compare the result with plain UTC stamps.
std::int64_t ROZarudire::GetCurrentTimeUnixTimeMilliseconds() {
    // The server's estimate is preferred, and the device's clock serves until the sync is valid.
    if (GameEventManager::IsTimeSyncValid) {
        return GameEventManager::CurrentEstimatedServerTime + kChinaOffsetMilliseconds;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + kChinaOffsetMilliseconds;
}

std::string ROZarudire::GetCurrentTime() {
    const std::chrono::sys_time<std::chrono::milliseconds> china{
        std::chrono::milliseconds(GetCurrentTimeUnixTimeMilliseconds())};
    // The offset is already in the value, so formatting it as UTC prints China time: 28800000
    // becomes "1970-01-01 08:00:00". Without the floor to seconds, fmt would print the
    // milliseconds too.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(china));
}

std::string ROZarudire::GetCurrentUID() {
    const std::string uid = QelvConfig::UserId();
    return uid.empty() ? "unknown_user" : uid;
}

std::string ROZarudire::GetCurrentPID() {
    // Holds its own reference, so the record stays alive even if the SDK side replaces it. A null
    // record, an absent id and an empty one all give the fallback.
    const Shared<PlatformInfo> platform = QuornelQELVSDK::PlatformInfo;
    return platform && platform->qnpid && !platform->qnpid->empty() ? *platform->qnpid : "unknown_platform";
}

// Mode, time and user joined, such as "battle_1970-01-01 08:00:00_42". The time is the moment of
// this call, not the start of the match. The user id is taken raw, so without one the text ends in
// the underscore.
std::string ROZarudire::GetCurrentMatchID(GameState mode) {
    return ConvertGameModeToString(mode) + "_" + GetCurrentTime() + "_" + QelvConfig::UserId();
}

std::string ROZarudire::GetCurrentPlayerNumber() {
    const int agents = gc ? gc->playerAgentList.size() : 0;
    // One less than the agents in the list, but at least 1: lists of 0, 1 and 2 give "1", and a
    // list of 3 gives "2".
    return std::to_string(std::max(1, agents - 1));
}

}  // namespace gorvanth
