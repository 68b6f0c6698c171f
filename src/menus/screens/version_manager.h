#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The build's version record: its name and the packages' build numbers.
struct VersionData {
    std::string versionName = "1.0.0";
    int androidVersionCode = 1;
    int iosBuildNumber = 1;

    /// The record kept in the game's assets, or none when it is missing or unreadable.
    static std::optional<VersionData> load();
};

/// Knows the version of the app and which features it has already announced: a feature is new exactly once per
/// version code. One manager outlives the scenes.
class VersionManager : public Component {
public:
    static constexpr std::string_view FEATURE_KEY_FORMAT = "feature_{0}_{1}";
    static constexpr std::string_view OPEN_BILLBOARD = "open_billboard";

    /// Dotted version numbers, compared part by part from the left.
    struct Version {
        List<int> parts;

        explicit Version(std::string_view versionString);
        friend bool operator>=(const Version& a, const Version& b);
        friend bool operator<=(const Version& a, const Version& b) { return b >= a; }
    };

    static inline Ref<VersionManager> Instance;

    std::optional<VersionData> versionData;

    void onCreate() override;
    void onStart() override;

    std::string GetFullVersionString() const;
    int GetVersionCode() const;
    int GetPlatformVersionCode() const;
    /// True the first time that it is asked for a feature in this version.
    bool CheckAndMarkFeature(std::string featureName);
    /// Lets the feature count as new again in the manager's version.
    static void ResetFeature(std::string featureName, Ref<VersionManager> manager);
};

/// The HUD's version label: the game's version, or on a connected client the time to the host and back.
class VersionText : public Component {
public:
    Ref<Label> text;
    float pingUpdateInterval = 1;
    float nextPingUpdateTime = 0;
    /// Seconds while a freshly loaded client shows no ping yet.
    float _lockedPing = 0;

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace gorvanth
