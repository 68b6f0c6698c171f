// Up and down on the menus. The selection does not move by where the controls stand on the screen: each control's
// name has a rule that names its neighbour above and below and the panel that holds it, most of them rings of one
// panel. The rows of the browser lists are found by their place in their list instead.
#include <algorithm>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/characters/character_creation.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {
namespace {

/// Rows of a browser list and of the other scrolled panels that stay in view.
constexpr float kBrowserRowsInView = 5;
constexpr float kPanelRowsInView = 8;

/// What a step does to the panel's scroll bar where a ring wraps round.
enum class Bar { Keep, Top, Bottom };

/// Where a step goes: a control of a panel, or one of the browser ends ("GameBrowserTop" and the like). A hover step
/// hands the control to its button helper as if a pointer entered it, in one of the phone layout's groups.
struct Step {
    const char* control = nullptr;
    const char* panel = nullptr;
    Bar bar = Bar::Keep;
    bool hover = false;
    /// A browser end that the phone's routes reach without the step's sound.
    bool quiet = false;
};

using Chooser = Step (*)(const MenuGUI&);

/// One direction of a rule: a fixed step, or a step chosen at the moment of the move.
struct Way {
    Step step;
    Chooser choose = nullptr;

    bool given() const { return step.control != nullptr || choose != nullptr; }
    Step resolve(const MenuGUI& menu) const { return choose ? choose(menu) : step; }
};

using Condition = bool (*)(const MenuGUI&);

struct Rule {
    const char* name = "";
    Way up;
    Way down;
    /// The rule holds only while this is true.
    Condition when = nullptr;
};

/// A panel's controls from top to bottom: down goes to the next, up to the one before, and the ends are joined.
struct Ring {
    const char* panel = "";
    std::vector<const char*> names;
    /// Wrapping round puts the scroll bar at the top (going down) or the bottom (going up).
    bool resetsBar = false;
    Condition when = nullptr;
};

bool shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

bool firstGraphicsOpen(const MenuGUI& menu) {
    return shown(menu.firstGraphicsSelect);
}

bool graphicsOpen(const MenuGUI& menu) {
    return !firstGraphicsOpen(menu);
}

bool onDesktop(const MenuGUI& /*menu*/) {
    return !gc->phoneVersion;
}

bool padPlayer() {
    return gc->playerAgent && gc->playerAgent->controllerType == "Gamepad";
}

// The title and pause menu

/// The pause menu of a floor that this peer runs offers a restart of the floor.
bool restartOffered() {
    const bool over = gc->questNotification && gc->questNotification->gameIsOver;
    return gc->levelType != "HomeBase" && gc->serverPlayer && !over && !gc->finishedLevel && !gc->levelEditing;
}

bool titleWithoutSavedRun(const MenuGUI& menu) {
    return menu.titleScreen && !menu.canResumeSavedGame;
}

Step home(const char* control) {
    return {.control = control, .panel = "Home"};
}

Step downFromResumeGame(const MenuGUI& /*menu*/) {
    return home(restartOffered() ? "StartNewGame" : "SettingsButton");
}

Step upFromSettingsButton(const MenuGUI& /*menu*/) {
    return home(restartOffered() ? "StartNewGame" : "ResumeGame");
}

Step downFromReadThis(const MenuGUI& /*menu*/) {
    return home(gc->chineseVersion ? "Quit" : "GiveFeedback");
}

Step upFromQuit(const MenuGUI& /*menu*/) {
    return home(gc->chineseVersion ? "ReadThisButton" : "GiveFeedback");
}

Step backToTheTop(const MenuGUI& menu) {
    return home(titleWithoutSavedRun(menu) ? "StartNewGame" : "ResumeGame");
}

Step upFromStartNewGame(const MenuGUI& menu) {
    return home(titleWithoutSavedRun(menu) ? "LogOutButton" : "ResumeGame");
}

// The desktop has no log-out button above the top: going up from the top goes round to the bottom.
Step upFromStartNewGameOnDesktop(const MenuGUI& menu) {
    return home(titleWithoutSavedRun(menu) ? "Quit" : "ResumeGame");
}

// The Chinese edition's settings show neither the stream votes nor the languages: the ring closes over them.
Step downFromAudioOnDesktop(const MenuGUI& /*menu*/) {
    return {.control = gc->chineseVersion ? "DoneButtonSettings" : "TwitchButton", .panel = "Settings"};
}

Step upFromDoneSettingsOnDesktop(const MenuGUI& /*menu*/) {
    return {.control = gc->chineseVersion ? "AudioButton" : "LanguagesButton", .panel = "Settings"};
}

// The chunk-pack menu

Step chunkPacks(const char* control) {
    return {.control = control, .panel = "ChunkPackMenu"};
}

Step upFromChunkPackMode(const MenuGUI& menu) {
    return menu.customContentFromMultiplayer ? chunkPacks("ChunkPackBrowserBottom") : chunkPacks("StartChunkPackGame");
}

// The lobby

Step multiplayerMenuNotice(const MenuGUI& /*menu*/, Step otherwise) {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    if (gc->phoneVersion && touch && touch->fakeServerNotice && touch->fakeServerNotice->node()->activeInHierarchy()) {
        return {.control = "Close", .panel = "ServerNotice", .hover = true};
    }
    return otherwise;
}

Step upFromMultiplayerLAN(const MenuGUI& menu) {
    return multiplayerMenuNotice(menu, {.control = "MultiplayerJoinButton", .panel = "MultiplayerMenu"});
}

Step downFromMultiplayerLAN(const MenuGUI& menu) {
    return multiplayerMenuNotice(menu, {.control = "MultCustomContentMenuButton", .panel = "MultiplayerMenu"});
}

// The control set-up

Step gameplay(const char* control, Bar bar = Bar::Keep) {
    return {.control = control, .panel = "Gameplay", .bar = bar};
}

Step controlSetup(const char* control, Bar bar = Bar::Keep) {
    return {.control = control, .panel = "ControlSetup", .bar = bar};
}

Step upFromPlayerNum(const MenuGUI& /*menu*/) {
    return padPlayer() ? controlSetup("DoneButtonControlSetup") : Step{};
}

Step downFromResetControls(const MenuGUI& /*menu*/) {
    return padPlayer() ? Step{.control = "KeyAttack", .panel = "Gamepad"} : Step{};
}

Step downFromFreezeFrame(const MenuGUI& /*menu*/) {
    return gameplay(gc->chineseVersion ? "ProfanityFilterButton" : "BloodButton");
}

Step upFromProfanityFilter(const MenuGUI& /*menu*/) {
    return gameplay(gc->chineseVersion ? "FreezeFrameButton" : "BloodButton");
}

const Ring kRings[] = {
    {.panel = "GameStartMenu",
     .names = {"QuickStartButton", "HomeBaseButton", "MultiplayerMenuButton", "DailyRunButton",
               "CustomContentMenuButton", "GoBackButtonGameStartMenu"}},
    {.panel = "DailyRun", .names = {"StartDailyRunButton", "GoBackButtonDailyRun"}},
    {.panel = "CustomContentMenu",
     .names = {"LoadCampaignButton", "LoadChunkPackButton", "LevelEditorButton", "GoBackButtonCustomContentMenu"}},
    {.panel = "CampaignMenu", .names = {"StartCampaignGame", "GoBackCampaignMenu"}},
    {.panel = "MultiplayerMenu",
     .names = {"MultiplayerHostButton", "MultiplayerJoinButton", "MultiplayerLANButton", "MultCustomContentMenuButton",
               "GoBackButtonMultiplayerMenu"}},
    {.panel = "MultiplayerHost",
     .names = {"HostNameButton", "HostPlayerNameButton", "HostPasswordButton", "PlayerLimitButton", "LevelHostButton",
               "StartHostMatchButton", "GoBackButtonMultiplayerHost"}},
    {.panel = "MultiplayerJoin",
     .names = {"RegionButton", "FilterButton", "RefreshGamesButton", "GoBackButtonMultiplayerJoin"}},
    {.panel = "MultiplayerLAN",
     .names = {"LANPlayerNameButton", "LANHostPortButton", "LevelLANButton", "StartLANHostButton",
               "LANClientAddressButton", "LANClientPortButton", "StartLANClientButton", "GoBackButtonMultiplayerLAN"}},
    {.panel = "Settings", .names = {"GameplayButton", "AudioButton", "DoneButtonSettings"}},
    {.panel = "Operation",
     .names = {"ControlMode", "ControlPanel", "MoveInertia", "DraggableLeftStick", "MobileButtonsSize"}},
    {.panel = "Gameplay",
     .names = {"ScreenShakeButton", "DamageNumbersButton", "ObjectGlowButton", "ShowPlayerIdentifierButton",
               "ShowNPCIdentifierButton", "TimerOnButton", "MinimapButton", "AutoAimButton", "AutoEquipWeaponsButton",
               "PvpButton", "EndLevelTimerButton", "SlowMotionCinematic1PButton", "ChangeSaveSlotButton",
               "DeleteSaveDataButton", "ResetDefaultsButtonGameplay", "peace", "FrameUpdate"}},
    {.panel = "Graphics",
     .names = {"ResolutionButton", "FullScreenButton", "MonitorNumButton", "LightingButton", "VSyncButton",
               "SoftwareCursorButton", "BorderlessWindowButton", "ResetDefaultsButtonGraphics", "DoneButtonGraphics"},
     .resetsBar = true,
     .when = graphicsOpen},
    {.panel = "FirstGraphics",
     .names = {"ControlBindingsButton", "ResolutionButton", "FullScreenButton", "MonitorNumButton",
               "DoneButtonGraphics"},
     .when = firstGraphicsOpen},
    {.panel = "Audio",
     .names = {"MusicVolumeButton", "SFXVolumeButton", "SoundWhenUnfocusedButton", "ResetDefaultsButtonAudio",
               "DoneButtonAudio"}},
    {.panel = "Languages",
     .names = {"EnglishButton", "ChineseButton", "GermanButton", "SpanishButton", "BrazilianButton", "RussianButton",
               "FrenchButton", "KoreanButton", "FanTranslationsOnButton", "DoneButtonLanguages"},
     .resetsBar = true},
    {.panel = "Twitch",
     .names = {"TwitchOnButton", "TwitchNameButton", "TwitchChannelButton", "TwitchOAuthButton",
               "TwitchVoteDurationButton", "TwitchTraitsButton", "TwitchLevelFeelingsButton", "TwitchRewardsButton",
               "ResetDefaultsButtonTwitch", "DoneButtonTwitch"},
     .resetsBar = true},
    {.panel = "ControlSetup",
     .names = {"ControllerTypeButton", "ControlSetup2Button", "ControlSetup3Button", "TrackpadModeButton",
               "ButtonImagesG1Button", "CameraSpeedKeyboardButton", "CameraSpeedG1Button", "VibrationG1Button",
               "CameraSpeedG2Button", "VibrationG2Button", "CameraSpeedG3Button", "VibrationG3Button",
               "CameraSpeedG4Button", "VibrationG4Button", "ResetDefaultsButtonControlSetup", "DoneButtonControlSetup"},
     .resetsBar = true},
    // The two columns of the pad's bindings are no rings: their ends lead out of the page (rows below).
    {.panel = "Gamepad",
     .names = {"KeyAttack", "KeyCancel", "KeyInteract", "KeyUseHealth", "KeyInventory", "KeyQuests", "KeyStats"}},
    {.panel = "Gamepad",
     .names = {"KeySelectUp", "KeySelectDown", "KeySelectLeft", "KeySelectRight", "KeySelectNext", "KeySelectPrev",
               "KeyMenuJ"}},
    {.panel = "CharacterSelect",
     .names = {"StartButton", "StartButton2", "StartButton3", "StartButton4", "StartBackButton"}},
    {.panel = "GameTypeSelect", .names = {"StartButtonGameType", "StartButtonGameType2", "StartBackButtonGameType"}},
    {.panel = "CharacterCreationAppearance",
     .names = {"BodyType", "BodyColor", "HairType", "HairColor", "FacialHair", "SkinColor", "LegsColor", "EyesType",
               "EyesColor", "StartingHeadPiece", "Randomize"}},
    {.panel = "CharacterCreationAttributes", .names = {"Strength", "Accuracy", "Endurance", "Speed"}},
    {.panel = "CharacterCreationBasicDetails", .names = {"CharacterName", "CharacterDescription"}},
};

Step at(const char* control, const char* panel, Bar bar = Bar::Keep) {
    return {.control = control, .panel = panel, .bar = bar};
}

/// The rules that the rings do not give, and those that replace a ring's step. A rule names only the directions it
/// sets; the other direction stays the ring's.
const Rule kRules[] = {
    // The title and pause menu
    {.name = "ResumeGame", .up = {.step = home("LogOutButton")}, .down = {.choose = downFromResumeGame}},
    {.name = "StartNewGame", .up = {.choose = upFromStartNewGame}, .down = {.step = home("SettingsButton")}},
    {.name = "SettingsButton", .up = {.choose = upFromSettingsButton}, .down = {.step = home("ReadThisButton")}},
    {.name = "ReadThisButton", .up = {.step = home("SettingsButton")}, .down = {.choose = downFromReadThis}},
    {.name = "GiveFeedback", .up = {.step = home("ReadThisButton")}, .down = {.step = home("Quit")}},
    {.name = "Quit", .up = {.choose = upFromQuit}, .down = {.choose = backToTheTop}},
    {.name = "LogOutButton", .up = {.step = home("SettingsButton")}, .down = {.choose = backToTheTop}},
    // The daily run
    {.name = "DailyRunLeaderboardsButton",
     .up = {.step = at("StartDailyRunButton", "DailyRun")},
     .down = {.step = at("GoBackButtonDailyRun", "DailyRun")}},
    // The chunk-pack menu
    {.name = "GoBackChunkPackMenu",
     .up = {.step = chunkPacks("ChunkPackModeButton")},
     .down = {.step = chunkPacks("ChunkPackBrowserTop")}},
    {.name = "StartChunkPackGame",
     .up = {.step = chunkPacks("ChunkPackBrowserBottom")},
     .down = {.step = chunkPacks("ChunkPackModeButton")}},
    {.name = "ChunkPackModeButton",
     .up = {.choose = upFromChunkPackMode},
     .down = {.step = chunkPacks("GoBackChunkPackMenu")}},
    // The lobby
    {.name = "MultiplayerSettingsButton",
     .up = {.step = at("MultiplayerLANButton", "MultiplayerMenu")},
     .down = {.step = at("GoBackButtonMultiplayerMenu", "MultiplayerMenu")}},
    {.name = "MultiplayerLANButton",
     .up = {.choose = upFromMultiplayerLAN},
     .down = {.choose = downFromMultiplayerLAN}},
    {.name = "ResumeHostMatchButton",
     .up = {.step = at("StartHostMatchButton", "MultiplayerHost")},
     .down = {.step = at("GoBackButtonMultiplayerHost", "MultiplayerHost")}},
    {.name = "GoBackButtonMultiplayerJoin", .up = {.step = at("GameBrowserBottom", "MultiplayerJoin")}},
    {.name = "RefreshGamesButton", .down = {.step = at("GameBrowserTop", "MultiplayerJoin")}},
    {.name = "MultFilterSpecific",
     .up = {.step = at("FilterButton", "MultiplayerJoin")},
     .down = {.step = at("RefreshGamesButton", "MultiplayerJoin")}},
    {.name = "ClientPlayerNameButton",
     .up = {.step = at("GoBackButtonMultiplayerJoin", "MultiplayerJoin")},
     .down = {.step = at("FilterButton", "MultiplayerJoin")}},
    {.name = "ResumeLANHostButton",
     .up = {.step = at("StartLANHostButton", "MultiplayerLAN")},
     .down = {.step = at("LANClientAddressButton", "MultiplayerLAN")}},
    // The settings hub's rows that its ring skips
    {.name = "ControlSetupButton",
     .up = {.step = at("GameplayButton", "Settings")},
     .down = {.step = at("GraphicsButton", "Settings")}},
    {.name = "GraphicsButton",
     .up = {.step = at("ControlSetupButton", "Settings")},
     .down = {.step = at("AudioButton", "Settings")}},
    {.name = "TwitchButton",
     .up = {.step = at("AudioButton", "Settings")},
     .down = {.step = at("LanguagesButton", "Settings")}},
    {.name = "LanguagesButton",
     .up = {.step = at("TwitchButton", "Settings")},
     .down = {.step = at("DoneButtonSettings", "Settings")}},
    // The gameplay panel's rows that its ring skips
    {.name = "FreezeFrameButton",
     .up = {.step = gameplay("ScreenShakeButton")},
     .down = {.choose = downFromFreezeFrame}},
    {.name = "BloodButton",
     .up = {.step = gameplay("FreezeFrameButton")},
     .down = {.step = gameplay("ProfanityFilterButton")}},
    {.name = "ProfanityFilterButton",
     .up = {.choose = upFromProfanityFilter},
     .down = {.step = gameplay("AlienFXButton")}},
    {.name = "AlienFXButton",
     .up = {.step = gameplay("ProfanityFilterButton")},
     .down = {.step = gameplay("FontSelectionButton")}},
    {.name = "FontSelectionButton",
     .up = {.step = gameplay("AlienFXButton")},
     .down = {.step = gameplay("CoopCameraButton")}},
    {.name = "CoopCameraButton",
     .up = {.step = gameplay("FontSelectionButton")},
     .down = {.step = gameplay("FourPlayerCameraButton")}},
    {.name = "FourPlayerCameraButton",
     .up = {.step = gameplay("CoopCameraButton")},
     .down = {.step = gameplay("DamageNumbersButton")}},
    {.name = "AutoSortInventoryButton",
     .up = {.step = gameplay("AutoAimButton")},
     .down = {.step = gameplay("AutoEquipWeaponsButton")}},
    {.name = "SlowMotionMenus1PButton",
     .up = {.step = gameplay("EndLevelTimerButton")},
     .down = {.step = gameplay("SlowMotionCinematic1PButton")}},
    {.name = "DoneButtonGameplay",
     .up = {.step = gameplay("ResetDefaultsButtonGameplay")},
     .down = {.step = gameplay("ScreenShakeButton", Bar::Top)}},
    // The control set-up's rows that its ring skips, and the ends of the pad's binding columns
    {.name = "ButtonImagesG2Button",
     .up = {.step = controlSetup("VibrationG2Button")},
     .down = {.step = controlSetup("CameraSpeedG3Button")}},
    {.name = "ButtonImagesG3Button",
     .up = {.step = controlSetup("VibrationG3Button")},
     .down = {.step = controlSetup("CameraSpeedG4Button")}},
    {.name = "ButtonImagesG4Button",
     .up = {.step = controlSetup("VibrationG4Button")},
     .down = {.step = controlSetup("ResetDefaultsButtonControlSetup")}},
    {.name = "PlayerNumButton",
     .up = {.choose = upFromPlayerNum},
     .down = {.step = controlSetup("ControllerTypeButton")}},
    {.name = "ResetControlsButton",
     .up = {.step = controlSetup("ControllerTypeButton")},
     .down = {.choose = downFromResetControls}},
    {.name = "KeyAttack", .up = {.step = controlSetup("ResetControlsButton")}},
    {.name = "KeySelectUp", .up = {.step = controlSetup("ResetControlsButton")}},
    {.name = "KeyStats", .down = {.step = controlSetup("DoneButtonControlSetup")}},
    {.name = "KeyMenuJ", .down = {.step = controlSetup("DoneButtonControlSetup")}},
};

/// The desktop shows controls that the phone's rings leave out, and lacks some that they hold: these rules, which come
/// before all others there, take the pad through what the desktop's panels show.
const Rule kDesktopRules[] = {
    {.name = "ResumeGame", .up = {.step = home("Quit")}, .when = onDesktop},
    {.name = "StartNewGame", .up = {.choose = upFromStartNewGameOnDesktop}, .when = onDesktop},
    {.name = "GameplayButton", .down = {.step = at("ControlSetupButton", "Settings")}, .when = onDesktop},
    {.name = "AudioButton",
     .up = {.step = at("GraphicsButton", "Settings")},
     .down = {.choose = downFromAudioOnDesktop},
     .when = onDesktop},
    {.name = "DoneButtonSettings", .up = {.choose = upFromDoneSettingsOnDesktop}, .when = onDesktop},
    {.name = "ScreenShakeButton",
     .up = {.step = gameplay("DoneButtonGameplay", Bar::Bottom)},
     .down = {.step = gameplay("FreezeFrameButton")},
     .when = onDesktop},
    {.name = "DamageNumbersButton", .up = {.step = gameplay("FourPlayerCameraButton")}, .when = onDesktop},
    {.name = "AutoAimButton", .down = {.step = gameplay("AutoSortInventoryButton")}, .when = onDesktop},
    {.name = "AutoEquipWeaponsButton", .up = {.step = gameplay("AutoSortInventoryButton")}, .when = onDesktop},
    {.name = "EndLevelTimerButton", .down = {.step = gameplay("SlowMotionMenus1PButton")}, .when = onDesktop},
    {.name = "SlowMotionCinematic1PButton", .up = {.step = gameplay("SlowMotionMenus1PButton")}, .when = onDesktop},
    {.name = "ResetDefaultsButtonGameplay", .down = {.step = gameplay("DoneButtonGameplay")}, .when = onDesktop},
    {.name = "SoftwareCursorButton",
     .down = {.step = at("ResetDefaultsButtonGraphics", "Graphics")},
     .when = [](const MenuGUI& menu) { return onDesktop(menu) && graphicsOpen(menu); }},
    {.name = "ResetDefaultsButtonGraphics",
     .up = {.step = at("SoftwareCursorButton", "Graphics")},
     .when = [](const MenuGUI& menu) { return onDesktop(menu) && graphicsOpen(menu); }},
};

/// Every rule of a control's name, in the order in which they are asked.
const Map<std::string, List<Rule>>& rulesByName() {
    static const Map<std::string, List<Rule>> rules = [] {
        Map<std::string, List<Rule>> made;
        for (const Rule& rule : kDesktopRules) {
            made.getOrAdd(rule.name).add(rule);
        }
        for (const Rule& rule : kRules) {
            made.getOrAdd(rule.name).add(rule);
        }
        for (const Ring& ring : kRings) {
            const int count = static_cast<int>(ring.names.size());
            for (int index = 0; index < count; ++index) {
                const bool first = index == 0;
                const bool last = index == count - 1;
                const Bar upBar = first && ring.resetsBar ? Bar::Bottom : Bar::Keep;
                const Bar downBar = last && ring.resetsBar ? Bar::Top : Bar::Keep;
                made.getOrAdd(ring.names[index])
                    .add({.name = ring.names[index],
                          .up = {.step = at(ring.names[(index + count - 1) % count], ring.panel, upBar)},
                          .down = {.step = at(ring.names[(index + 1) % count], ring.panel, downBar)},
                          .when = ring.when});
            }
        }
        return made;
    }();
    return rules;
}

/// The step of the first rule of that name that holds now and gives that direction.
Step ruleStep(const MenuGUI& menu, const std::string& name, bool up) {
    const List<Rule>* rules = rulesByName().find(name);
    if (!rules) {
        return {};
    }
    for (const Rule& rule : *rules) {
        const Way& way = up ? rule.up : rule.down;
        if (way.given() && (!rule.when || rule.when(menu))) {
            return way.resolve(menu);
        }
    }
    return {};
}

// The phone's routes, while its join browser or its LAN panel is open

Step joinSwitch(const char* control) {
    return {.control = control, .panel = "MobileSwitch", .hover = true};
}

Step joinContent(const char* control) {
    return {.control = control, .panel = "MultiplayerJoin", .hover = true};
}

Step lanJoy(const char* control) {
    return {.control = control, .panel = "MobileJoy", .hover = true};
}

Step lanContent(const char* control) {
    return {.control = control, .panel = "MultiplayerLAN", .hover = true};
}

Step upFromJoinBack(const MenuGUI& menu) {
    if (!menu.matchHelpers.empty()) {
        return {.control = "GameBrowserBottom", .panel = "MultiplayerJoin", .quiet = true};
    }
    return joinContent("FilterButton");
}

Step downFromJoinFilter(const MenuGUI& menu) {
    if (!menu.matchHelpers.empty()) {
        return {.control = "GameBrowserTop", .panel = "MultiplayerJoin", .quiet = true};
    }
    return joinSwitch("GoBackButtonMultiplayerJoin");
}

const Rule kJoinRoutes[] = {
    {.name = "MultFilterSpecific", .up = {.step = joinSwitch("HostPlayerNameButton")}},
    {.name = "HostPlayerNameButton",
     .up = {.step = joinSwitch("RefreshGamesButton")},
     .down = {.step = joinContent("MultFilterSpecific")}},
    {.name = "RefreshGamesButton",
     .up = {.step = joinSwitch("GoBackButtonMultiplayerJoin")},
     .down = {.step = joinSwitch("HostPlayerNameButton")}},
    {.name = "GoBackButtonMultiplayerJoin",
     .up = {.choose = upFromJoinBack},
     .down = {.step = joinSwitch("RefreshGamesButton")}},
    {.name = "FilterButton", .down = {.choose = downFromJoinFilter}},
};

const Rule kLANRoutes[] = {
    {.name = "StartLANHostButton",
     .up = {.step = lanContent("LevelLANButton")},
     .down = {.step = lanContent("LANClientAddressButton")}},
    {.name = "LANClientAddressButton", .up = {.step = lanJoy("StartLANHostButton")}},
    {.name = "LevelLANButton", .down = {.step = lanJoy("StartLANHostButton")}},
    {.name = "StartLANClientButton",
     .up = {.step = lanContent("LANClientPortButton")},
     .down = {.step = lanContent("GoBackButtonMultiplayerLAN")}},
    {.name = "LANClientPortButton", .down = {.step = lanJoy("StartLANClientButton")}},
    {.name = "GoBackButtonMultiplayerLAN", .up = {.step = lanJoy("StartLANClientButton")}},
};

template <std::size_t N>
Step routeStep(const MenuGUI& menu, const Rule (&routes)[N], const std::string& name, bool up) {
    for (const Rule& route : routes) {
        if (route.name == name) {
            const Way& way = up ? route.up : route.down;
            return way.given() ? way.resolve(menu) : Step{};
        }
    }
    return {};
}

Ref<MenuButtonHelper> helperOf(const Ref<Selectable>& selectable) {
    return componentOf<MenuButtonHelper>(nodeOf(selectable));
}

void setBar(MenuGUI& menu, float value) {
    if (menu.curScrollBar) {
        menu.curScrollBar->setValue(std::clamp(value, 0.0F, 1.0F));
    }
}

/// One row of the panels' scrolling.
float panelRow(const MenuGUI& menu) {
    return 1 / (menu.curNumChoices - kPanelRowsInView);
}

struct VerticalMove {
    MenuGUI& menu;
    bool up;

    /// The object that holds a panel's controls.
    Ref<Node> panelObject(std::string_view key) const {
        struct Content {
            std::string_view key;
            Ref<Node> MenuGUI::* field;
        };
        static constexpr Content kContents[] = {
            {.key = "GameStartMenu", .field = &MenuGUI::gameStartMenuContent},
            {.key = "DailyRun", .field = &MenuGUI::dailyRunScreenContent},
            {.key = "CreditsMenu", .field = &MenuGUI::creditsMenuContent},
            {.key = "CustomContentMenu", .field = &MenuGUI::customContentMenuContent},
            {.key = "CampaignMenu", .field = &MenuGUI::campaignMenuContent},
            {.key = "CampaignListings", .field = &MenuGUI::campaignMenuContent},
            {.key = "ChunkPackMenu", .field = &MenuGUI::chunkPackMenuContent},
            {.key = "ChunkPackListings", .field = &MenuGUI::chunkPackMenuContent},
            {.key = "MultiplayerMenu", .field = &MenuGUI::multiplayerMenuContent},
            {.key = "MultiplayerHost", .field = &MenuGUI::multiplayerHostContent},
            {.key = "MultiplayerJoin", .field = &MenuGUI::multiplayerJoinContent},
            {.key = "MultiplayerLAN", .field = &MenuGUI::multiplayerLANContent},
            {.key = "MultiplayerSettings", .field = &MenuGUI::multiplayerSettingsContent},
            {.key = "Settings", .field = &MenuGUI::settingsContent},
            {.key = "Operation", .field = &MenuGUI::settingsOprationContent},
            {.key = "ControlSetup", .field = &MenuGUI::controlSetupContent},
            {.key = "Graphics", .field = &MenuGUI::settingsGraphicsContent},
            {.key = "FirstGraphics", .field = &MenuGUI::firstGraphicsSelect},
            {.key = "Audio", .field = &MenuGUI::settingsAudioContent},
            {.key = "Gameplay", .field = &MenuGUI::settingsGameplayContent},
            {.key = "Languages", .field = &MenuGUI::settingsLanguagesContent},
            {.key = "Twitch", .field = &MenuGUI::settingsTwitchContent},
            {.key = "CharacterSelect", .field = &MenuGUI::characterSelect},
            {.key = "GameTypeSelect", .field = &MenuGUI::gameTypeSelect},
        };
        if (key == "Home") {
            return menu.node();
        }
        if (key == "Gamepad") {
            // Our layout keeps the pad's bindings with the key-binding page rather than in the set-up's content.
            const Ref<Node> page = findBelow(menu.controlSetupContent, "GamepadControls");
            return page ? page : findBelow(menu.node(), "GamepadControls");
        }
        if (const Ref<CharacterCreation> editor = this->editor(); editor && key.starts_with("CharacterCreation")) {
            const Ref<Node> pages[] = {editor->appearance, editor->attributesMenu, editor->basicDetails};
            return pages[editorPage(key)];
        }
        for (const Content& content : kContents) {
            if (content.key == key) {
                return menu.*content.field;
            }
        }
        return {};
    }

    Ref<CharacterCreation> editor() const {
        return gc->mainGUI ? gc->mainGUI->characterCreationScript : Ref<CharacterCreation>();
    }

    static int editorPage(std::string_view key) {
        constexpr std::string_view kPages[] = {"CharacterCreationAppearance", "CharacterCreationAttributes",
                                               "CharacterCreationBasicDetails"};
        return static_cast<int>(std::ranges::find(kPages, key) - std::begin(kPages)) % 3;
    }

    /// The phone's groups that hold controls of their own, where its routes hand the hover.
    Ref<Node> hoverRoot(std::string_view key) const {
        if (key == "MobileSwitch") {
            return findBelow(menu.multiplayerJoinContent, "MobileSwitch");
        }
        if (key == "MobileJoy") {
            return findBelow(menu.multiplayerLANContent, "MobileJoy");
        }
        if (key == "ServerNotice") {
            const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
            return touch && touch->fakeServerNotice ? touch->fakeServerNotice->node() : Ref<Node>();
        }
        return panelObject(key);
    }

    /// A control of a panel; our layouts nest some of them a little deeper than the panel's own children.
    static Ref<Selectable> controlIn(const Ref<Node>& root, std::string_view name, bool directOnly) {
        if (!root) {
            return {};
        }
        const Ref<Node> found = directOnly ? root->find(name) : findBelow(root, name);
        return componentOf<Selectable>(found);
    }

    void hoverTo(const Step& step) const {
        const Ref<Selectable> target = controlIn(hoverRoot(step.panel), step.control, false);
        if (const Ref<MenuButtonHelper> helper = helperOf(target)) {
            helper->onPointerEnter({});
        }
    }

    /// The phone's routes, tried before the plain rules. True when one of them took the move.
    bool phoneRoute() const {
        if (!gc->phoneVersion) {
            return false;
        }
        const std::string name = menu.curSelected->node()->name;
        Step step;
        if (shown(menu.multiplayerJoin)) {
            step = routeStep(menu, kJoinRoutes, name, up);
        } else if (shown(menu.multiplayerLAN)) {
            step = routeStep(menu, kLANRoutes, name, up);
        }
        if (!step.control) {
            return false;
        }
        if (step.hover) {
            hoverTo(step);
        } else {
            clearHoverMark(menu.curSelected);
            endMarker(step.control);
        }
        return true;
    }

    /// Up and down on the credits scroll them.
    bool scrollCredits() const {
        if (menu.curSelected->node()->name != "DoneButtonCreditsMenu") {
            return false;
        }
        menu.scrollCreditsByLine(up);
        return true;
    }

    /// Selects a neighbouring row of a browser list and keeps about five rows in view.
    void selectRow(const List<Ref<MenuButtonHelper>>& rows, int index) const {
        clearHoverMark(menu.curSelected);
        menu.curSelected = rows[index]->selectable;
        const float count = static_cast<float>(rows.size());
        setBar(menu, 1 - (static_cast<float>(index) - 1.5F) / (count - kBrowserRowsInView));
        clearHoverMark(menu.curSelected);
    }

    /// The rows of the browser lists. Returns the step out of the list, or nothing when the move stayed in it.
    std::optional<Step> browserRow(bool& moved) const {
        struct Browser {
            std::string_view mark;
            List<Ref<MenuButtonHelper>> MenuGUI::* rows;
        };
        static constexpr Browser kBrowsers[] = {
            {.mark = "GameListing", .rows = &MenuGUI::matchHelpers},
            {.mark = "CampaignListing", .rows = &MenuGUI::campaignHelpers},
            {.mark = "ChunkPackListing", .rows = &MenuGUI::chunkPackHelpers},
        };
        const std::string& name = menu.curSelected->node()->name;
        for (const Browser& browser : kBrowsers) {
            if (name.find(browser.mark) == std::string::npos) {
                continue;
            }
            const List<Ref<MenuButtonHelper>>& rows = menu.*browser.rows;
            int index = -1;
            for (int i = 0; i < rows.size(); ++i) {
                if (rows[i] && rows[i]->selectable == menu.curSelected) {
                    index = i;
                }
            }
            if (index < 0) {
                return Step{};
            }
            const bool leaves = up ? index == 0 : index == rows.size() - 1;
            if (!leaves) {
                selectRow(rows, up ? index - 1 : index + 1);
                moved = true;
                return std::nullopt;
            }
            return browserExit(browser.mark);
        }
        return std::nullopt;
    }

    Step browserExit(std::string_view mark) const {
        if (mark == "GameListing") {
            return at(up ? "RefreshGamesButton" : "GoBackButtonMultiplayerJoin", "MultiplayerJoin");
        }
        if (mark == "CampaignListing") {
            return at("GoBackCampaignMenu", "CampaignListings");
        }
        if (up) {
            return at("GoBackChunkPackMenu", "ChunkPackListings");
        }
        return at(menu.customContentFromMultiplayer ? "ChunkPackModeButton" : "StartChunkPackGame",
                  "ChunkPackListings");
    }

    /// The ends of the browser lists: the first or last row, or the control that stands in for an empty list.
    /// Returns the control to look up instead, or nothing when a row took the selection.
    std::optional<std::string> endMarker(std::string_view marker) const {
        const bool games = marker.starts_with("GameBrowser");
        const bool chunkPacks = marker.starts_with("ChunkPackBrowser");
        if (!games && !chunkPacks) {
            return std::string(marker);
        }
        const List<Ref<MenuButtonHelper>>& rows = games ? menu.matchHelpers : menu.chunkPackHelpers;
        const float count = static_cast<float>(rows.size());
        const bool bottom = marker.ends_with("Bottom");
        setBar(menu,
               bottom ? 1 - (count - 2.5F) / (count - kBrowserRowsInView) : 1 + 1.5F / (count - kBrowserRowsInView));
        if (!rows.empty()) {
            menu.curSelected = (bottom ? rows[rows.size() - 1] : rows[0])->selectable;
            return std::nullopt;
        }
        if (games) {
            return std::string(bottom ? "RefreshGamesButton" : "GoBackButtonMultiplayerJoin");
        }
        if (bottom || menu.customContentFromMultiplayer) {
            return std::string("GoBackChunkPackMenu");
        }
        return std::string("StartChunkPackGame");
    }

    void applyBar(Bar bar) const {
        if (bar == Bar::Top) {
            setBar(menu, 1);
        } else if (bar == Bar::Bottom) {
            setBar(menu, 0);
        }
    }

    void select(const Step& step, const std::string& control) const {
        const Ref<Node> root = panelObject(step.panel);
        const bool directOnly = std::string_view(step.panel) == "Home";
        Ref<Selectable> target = controlIn(root, control, directOnly);
        if (!target && control == "MobileButtonsSize") {
            // The touch-button size stands in the gameplay panel, while its ring is the operation panel's.
            target = controlIn(menu.settingsGameplayContent, control, false);
        }
        if (!target) {
            return;
        }
        menu.curSelected = target;
        rememberInEditor(step.panel, target);
        followUpScroll(target);
    }

    void rememberInEditor(std::string_view key, const Ref<Selectable>& target) const {
        const Ref<CharacterCreation> editor = this->editor();
        if (!editor || !key.starts_with("CharacterCreation")) {
            return;
        }
        Ref<Selectable>* const fields[] = {&editor->curSelectedAppearance, &editor->curSelectedAttributes,
                                           &editor->curSelectedBasicDetails};
        *fields[editorPage(key)] = target;
    }

    /// Going up past the top of a scrolled panel's view scrolls it by a row. The phone never scrolls going down; on
    /// the desktop going down past the bottom of the view scrolls the other way.
    void followUpScroll(const Ref<Selectable>& target) const {
        if (!menu.curScrollBar) {
            return;
        }
        const float height = target->node()->position().y;
        if (up && menu.scrollHelperN && height > menu.scrollHelperN->position().y) {
            setBar(menu, menu.curScrollBar->value() + panelRow(menu));
        } else if (!up && !gc->phoneVersion && menu.scrollHelperS && height < menu.scrollHelperS->position().y) {
            setBar(menu, menu.curScrollBar->value() - panelRow(menu));
        }
    }

    void run() const {
        if (!menu.curSelected) {
            return;
        }
        try {
            if (phoneRoute()) {
                return;
            }
        } catch (const std::exception& error) {
            logError(fmt::format("Error in the phone's menu routes: {}", error.what()));
        }
        if (scrollCredits()) {
            return;
        }
        gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
        bool moved = false;
        std::optional<Step> step = browserRow(moved);
        if (moved) {
            return;
        }
        if (!step) {
            step = ruleStep(menu, menu.curSelected->node()->name, up);
        }
        if (!step->control) {
            return;
        }
        // A rule that hands the selection over as a pointer would: the control's helper takes it.
        if (step->hover) {
            hoverTo(*step);
            return;
        }
        if (gc->phoneVersion && substitute(*step)) {
            return;
        }
        clearHoverMark(menu.curSelected);
        applyBar(step->bar);
        if (const std::optional<std::string> control = endMarker(step->control)) {
            select(*step, *control);
        }
    }

    /// The phone's own placings of two controls of the join browser. True when the move ended there.
    bool substitute(Step& step) const {
        const std::string_view control = step.control;
        if (up && control == "RefreshGamesButton") {
            step.control = "FilterButton";
        } else if (!up && control == "GoBackButtonMultiplayerJoin") {
            hoverTo(joinSwitch("GoBackButtonMultiplayerJoin"));
            return true;
        }
        return false;
    }
};

}  // namespace

void MenuGUI::SelectUp() {
    VerticalMove{*this, true}.run();
}

void MenuGUI::SelectDown() {
    VerticalMove{*this, false}.run();
}

}  // namespace gorvanth
