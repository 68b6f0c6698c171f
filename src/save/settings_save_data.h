// The records of the settings file and the technical-settings file. Each member has a session field of the same
// name and type; the names and the order of the members are file format.
#pragma once

#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// type, name, default: the settings that are copied member for member between the session and the file
#define GORVANTH_SETTINGS_MEMBERS(X)                              \
    X(int, musicVolume, 60)                                       \
    X(int, SFXVolume, 70)                                         \
    X(std::string, gameLanguage, "")                              \
    X(bool, screenShakeDisabled, false)                           \
    X(bool, screenShakeHalved, false)                             \
    X(bool, freezeFramesDisabled, false)                          \
    X(bool, damageNumbersDisabled, false)                         \
    X(bool, objectGlowDisabled, false)                            \
    X(bool, autoSortInventory, true)                              \
    X(std::string, autoAim, "On")                                 \
    X(bool, trackpadMode, false)                                  \
    X(bool, showPlayerIdentifier, false)                          \
    X(bool, noShowNPCIdentifier, false)                           \
    X(bool, timerOn, false)                                       \
    X(bool, profanityFilter, false)                               \
    X(bool, pvp, true)                                            \
    X(bool, slowMotionMenus, true)                                \
    X(bool, slowMotionCinematic, true)                            \
    X(bool, autoEquipWeapons, true)                               \
    X(bool, bloodEnabled, true)                                   \
    X(bool, soundWhenUnfocused, false)                            \
    X(bool, alienFXEnabled, true)                                 \
    X(std::string, fontSelection, "NormalFont")                   \
    X(bool, endLevelTimer, false)                                 \
    X(std::string, splitScreenMode, "FullAndSplit")               \
    X(std::string, splitScreenModeFourPlayer, "Full")             \
    X(float, cameraSpeedKeyboard, 0.1f)                           \
    X(float, cameraSpeedG1, 0.025f)                               \
    X(float, cameraSpeedG2, 0.025f)                               \
    X(float, cameraSpeedG3, 0.025f)                               \
    X(float, cameraSpeedG4, 0.025f)                               \
    X(int, vibrationG1, 100)                                      \
    X(int, vibrationG2, 100)                                      \
    X(int, vibrationG3, 100)                                      \
    X(int, vibrationG4, 100)                                      \
    X(std::string, buttonImagesG1, "Recommended")                 \
    X(std::string, buttonImagesG2, "Recommended")                 \
    X(std::string, buttonImagesG3, "Recommended")                 \
    X(std::string, buttonImagesG4, "Recommended")                 \
    X(bool, swapMouseButtons, false)                              \
    X(std::string, minimapSetting, "AlwaysOn")                    \
    X(bool, twitchOn, false)                                      \
    X(std::string, twitchName, "")                                \
    X(std::string, twitchChannel, "")                             \
    X(std::string, twitchOAuth, "")                               \
    X(int, twitchVoteDuration, 30)                                \
    X(bool, twitchTraits, true)                                   \
    X(bool, twitchLevelFeelings, true)                            \
    X(bool, twitchRewards, true)                                  \
    X(bool, fanTranslationsOn, false)                             \
    X(bool, specialCharacterSizeFitting, false)                   \
    X(bool, usePolishCharacters, false)                           \
    X(std::string, regionSetting, "Far")                          \
    X(List<int>, joystickAssignments, (List<int>{0, 0, 1, 2, 3})) \
    X(List<std::string>, earlyProTips, {})                        \
    X(List<std::string>, proTips, {})                             \
    X(bool, finishedEarlyProTips, false)                          \
    X(std::string, multLANPlayerName, "")                         \
    X(std::string, multLANLevelSetting, "NewGame")                \
    X(std::string, multInternetLevelSetting, "NewGame")           \
    X(std::string, multHostPort, "7777")                          \
    X(std::string, multIPAddress, "")                             \
    X(std::string, multClientPort, "7777")                        \
    X(std::string, multGameTitle, "")                             \
    X(std::string, multPassword, "")                              \
    X(int, multPlayerLimit, 4)

#define GORVANTH_DECLARE_MEMBER(type, name, value) type name{};

/// What a player chooses in the option menus, once per save slot.
class SettingsSaveData : public Record {
public:
    GORVANTH_SETTINGS_MEMBERS(GORVANTH_DECLARE_MEMBER)
    std::optional<std::string> multFilter;  // none on the phone

    /// The record of a new settings file.
    static Shared<SettingsSaveData> CreateDefault(GameController& gc);
    /// The same defaults, for the one edition or the other, without a running game. A build for the desktop store
    /// lists only the rooms of its own version.
    static Shared<SettingsSaveData> Defaults(bool phoneVersion, bool usingUWP = false);
};

#undef GORVANTH_DECLARE_MEMBER

/// What belongs to the device and the installation, once per data root.
class TechSettingsSaveData : public Record {
public:
    bool setupFirstTime = false;
    std::string lightingType;
    bool vSyncEnabled = false;
    bool softwareCursor = false;
    int monitorNum = 0;
    int resNum = 0;
    bool fullScreen = false;
    std::optional<std::string> player1Controller;
    std::optional<std::string> player2Controller;
    Shared<ControllerScheme> player1Keyboard;
    Shared<ControllerScheme> player1Gamepad;
    Shared<ControllerScheme> player2Gamepad;
    std::optional<std::string> currentVersion;
    int saveSlot = 0;

    static Shared<TechSettingsSaveData> CreateDefault(GameController& gc);
};

}  // namespace gorvanth
