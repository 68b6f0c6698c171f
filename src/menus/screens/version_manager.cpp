/*
 * Loads the build's version record from a JSON asset and uses its Android version code to name the
 * preference keys that remember which features were announced. The record arrives in onStart;
 * until then, or when loading fails, the getters answer with defaults, so a feature checked that
 * early is marked under code 1. The HUD label works apart from the manager, taking its text from
 * the game controller and the network client each frame.
 */
#include "menus/screens/version_manager.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "net/network_client.h"

namespace gorvanth {

namespace {

constexpr std::string_view kVersionDataFile = "text/VersionData.json";
/// Seconds after a client's level has loaded before its ping is shown.
constexpr float kPingLockTime = 10;
constexpr int kGoodPing = 100;
constexpr int kFairPing = 300;

// Code 12 with "open_billboard" gives "feature_12_open_billboard", so a new version code starts
// with unmarked keys.
std::string featureKey(int versionCode, std::string_view featureName) {
    return fmt::format(fmt::runtime(VersionManager::FEATURE_KEY_FORMAT), versionCode, featureName);
}

}  // namespace

std::optional<VersionData> VersionData::load() {
    const std::string path = assetPath(kVersionDataFile);
    if (!fileExists(path)) {
        return std::nullopt;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(readFile(path));
        VersionData data;
        // An absent key keeps the struct's default, while a value of the wrong type throws and the
        // whole record is given up.
        data.versionName = json.value("versionName", data.versionName);
        data.androidVersionCode = json.value("androidVersionCode", data.androidVersionCode);
        data.iosBuildNumber = json.value("iosBuildNumber", data.iosBuildNumber);
        return data;
    } catch (const nlohmann::json::exception& error) {
        logError("The version record cannot be read: {}", error.what());
        return std::nullopt;
    }
}

VersionManager::Version::Version(std::string_view versionString) {
    for (const std::string part : split(versionString, '.')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // A part counts only if it is a number to its last character: "1.2b.3" becomes 1, 0, 3,
        // and an overflowing part also becomes 0.
        parts.add(error == std::errc() && end == part.data() + part.size() ? number : 0);
    }
}

bool operator>=(const VersionManager::Version& a, const VersionManager::Version& b) {
    const int common = std::min(a.parts.size(), b.parts.size());
    for (int index = 0; index < common; ++index) {
        if (a.parts[index] != b.parts[index]) {
            return a.parts[index] > b.parts[index];
        }
    }
    // With all shared parts equal, the longer version ranks higher: 1.2.0 >= 1.2 holds, but 1.2 >=
    // 1.2.0 does not.
    return a.parts.size() >= b.parts.size();
}

void VersionManager::onCreate() {
    Instance = Ref<VersionManager>(this);
    node()->keepAcrossScenes();
}

void VersionManager::onStart() {
    if (!versionData) {
        versionData = VersionData::load();
    }
    if (!versionData) {
        logError("未找到VersionData!");
        return;
    }
    logInfo("当前版本: {}", GetFullVersionString());
    // Every edition numbers its features by the package's version code, so both build numbers are told everywhere.
    logInfo("Android VersionCode: {}", versionData->androidVersionCode);
    logInfo("iOS Build Number: {}", versionData->iosBuildNumber);
}

std::string VersionManager::GetFullVersionString() const {
    const VersionData data = versionData.value_or(VersionData{});
    return fmt::format("{}.{}", data.versionName, data.androidVersionCode);
}

int VersionManager::GetVersionCode() const {
    return versionData ? versionData->androidVersionCode : 1;
}

int VersionManager::GetPlatformVersionCode() const {
    return GetVersionCode();
}

// Asking also marks: the first call stores 1 and returns true, and later calls return false until
// ResetFeature removes the key.
bool VersionManager::CheckAndMarkFeature(std::string featureName) {
    const std::string key = featureKey(GetVersionCode(), featureName);
    logInfo("CurrentKey{}", key);
    if (prefs::getInt(key, 0) == 1) {
        return false;
    }
    prefs::setInt(key, 1);
    prefs::save();
    return true;
}

/// The key of the version code, the one that the check writes; a key named by the full version would match none.
void VersionManager::ResetFeature(std::string featureName, Ref<VersionManager> manager) {
    // Without a manager, code 1 matches what GetVersionCode returns when no record is loaded.
    const int code = manager ? manager->GetVersionCode() : 1;
    prefs::remove(featureKey(code, featureName));
    prefs::save();
}

// The version label

void VersionText::onCreate() {
    text = node()->get<Label>();
}

void VersionText::onUpdate() {
    if (!text || !gc) {
        return;
    }
    if (_lockedPing > 0 && gc->loadComplete) {
        _lockedPing -= Time::deltaTime();
    }
    const Ref<Agent> local = gc->playerAgent;
    // White is set again here because an earlier ping may have left the label coloured.
    if (!local || !NetworkClient::isConnected || gc->serverPlayer) {
        text->text = gc->version;
        text->color = Color::white();
        return;
    }
    if (Time::time() < nextPingUpdateTime) {
        return;
    }
    if (!gc->loadComplete) {
        text->text.clear();
        // Loading leaves the update time alone, so the lock is refilled on every frame once an
        // update is due, and runs down only after the load completes.
        _lockedPing = kPingLockTime;
        return;
    }
    nextPingUpdateTime = Time::time() + pingUpdateInterval;
    // A ping is only shown once it is measured: while the lock lasts the label stays empty.
    if (_lockedPing > 0) {
        text->text.clear();
        return;
    }
    // The round trip comes in seconds: 0.12 becomes 120 ms, which shows yellow. Both limits are
    // exclusive, so 100 is already yellow and 300 red.
    const int ms = roundToInt(NetworkClient::GetRoundTripTime() * 1000);
    text->text = fmt::format("Ping: {} ms", ms);
    text->color =
        ms < kGoodPing ? Color(0, 1, 0, 1) : (ms < kFairPing ? Color(1, 0.92F, 0.016F, 1) : Color(1, 0, 0, 1));
}

}  // namespace gorvanth
