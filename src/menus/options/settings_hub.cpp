// The settings hub: the panel that the title's settings button and the pause menu's read-this button open, from
// which every settings panel is reached.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/qelv_board.h"
#include "save/save_load.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

/// The question that the pause menu's "Main Menu" button asks, by where the player is.
std::string quitQuestion() {
    if (gc->levelEditing || gc->wasLevelEditing) {
        return "QuitToMainMenuDemo";
    }
    if (gc->levelType == "Tutorial") {
        return "QuitToMainMenuTutorial";
    }
    return gc->serverPlayer ? "QuitToMainMenu" : "QuitToMainMenuClient";
}

constexpr options::SettingsRow kHubRows[] = {
    {.name = "GameplayButton", .press = &MenuGUI::PressedSettingsGameplay, .hasValue = false},
    {.name = "ControlSetupButton", .press = &MenuGUI::PressedControlSetup, .hasValue = false},
    {.name = "GraphicsButton", .press = &MenuGUI::PressedSettingsGraphics, .hasValue = false},
    {.name = "AudioButton", .press = &MenuGUI::PressedSettingsAudio, .hasValue = false},
    // The pad's order: the stream's settings above the languages.
    {.name = "TwitchButton", .press = &MenuGUI::PressedSettingsTwitch, .hasValue = false},
    {.name = "LanguagesButton", .press = &MenuGUI::PressedSettingsLanguages, .hasValue = false},
};

constexpr options::SettingsRow kHubDoneRow[] = {
    {.name = "DoneButtonSettings", .press = &MenuGUI::PressedCloseSettings, .hasValue = false},
};

/// The phone's touch settings open from the hub, below its other rows.
constexpr options::SettingsRow kPhoneHubRows[] = {
    {.name = "OperationButton", .press = &MenuGUI::PressedSettingsOperation, .hasValue = false},
};

/// The phone's links below the hub: the platform's pages for the game and its players' group, and the policies that
/// the first start asks the player to accept, to be read again at any time. They hang under the hub's frame, whose
/// rows stand where the phone's stacking puts them.
struct ShareLink {
    const char* name;
    const char* text;
    void (ShareFunc::*open)();
    Ref<Node> ShareFunc::* shown = nullptr;
    float width = 170;
};

constexpr ShareLink kPlatformLinks[] = {
    {"GL", "PhoneShareGuide", &ShareFunc::OpenGongLue, &ShareFunc::GL},
    {"FM", "PhoneShareForum", &ShareFunc::OpenForum, &ShareFunc::FM},
    {"QQ", "TouchJoinPlayerGroup", &ShareFunc::JoinQQGroup, &ShareFunc::QQ, 250},
    {"Comment", "PhoneShareRate", &ShareFunc::OpenComment},
};

constexpr ShareLink kPolicyLinks[] = {
    {"UserAgreement", "PhoneUserAgreement", &ShareFunc::OpenUserAgreement},
    {"Privacy", "PhonePrivacyPolicy", &ShareFunc::OpenPrivacy},
    {"ThirdPart", "PhoneShareThirdParty", &ShareFunc::OpenThirdPart},
};

constexpr float kShareLinkHeight = 40;
constexpr float kShareLinkGap = 8;
constexpr float kShareFontSize = 18;

void buildShareRow(const Widget& panel, ShareFunc& share, std::span<const ShareLink> links, float y) {
    const Ref<ShareFunc> owner(&share);
    float width = -kShareLinkGap;
    for (const ShareLink& link : links) {
        width += link.width + kShareLinkGap;
    }
    float left = -width / 2;
    for (const ShareLink& link : links) {
        const auto open = link.open;
        const Widget button = panel.button(link.name, "", [owner, open] {
            if (owner) {
                ((*owner).*open)();
            }
        });
        button.size({link.width, kShareLinkHeight}).at(Align::Bottom, {left + link.width / 2, y});
        button["Text"].fontSize(kShareFontSize).bestFit(kShareFontSize / 2).add<TextLocalizationHelper>()->textName =
            link.text;
        if (link.shown) {
            share.*link.shown = button.node();
        }
        left += link.width + kShareLinkGap;
    }
}

void buildShareLinks(const Widget& hub) {
    const Widget panel = hub.group("ShareFunc").fill();
    ShareFunc& share = *panel.add<ShareFunc>();
    buildShareRow(panel, share, kPlatformLinks, -kShareLinkGap - kShareLinkHeight);
    buildShareRow(panel, share, kPolicyLinks, -2 * (kShareLinkGap + kShareLinkHeight));
}

}  // namespace

void options::buildHubRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["Settings/ScrollView/Content"];
    placeSettingsRows(content, gui, kHubRows);
    int doneIndex = std::ssize(kHubRows);
    if (options::phoneLayout()) {
        placeSettingsRows(content, gui, kPhoneHubRows, doneIndex++);
        // The phone has no window, key bindings or stream of its own.
        hideOnPhone(content, gui, {"ControlSetupButton", "GraphicsButton", "TwitchButton"});
        buildShareLinks(menu["Settings"]);
    }
    placeSettingsRows(content, gui, kHubDoneRow, doneIndex);
}

void MenuGUI::PressedSettings() {
    options::playMenuSound("OpenMenu");
    // The demo's title opens nothing here: the hub's opener starts its two-pad game instead.
    if (titleScreen) {
        OpenSettings();
    } else if (gc->demoMode) {
        PressedPlayerLeave();
    } else {
        yesNoType = quitQuestion();
        OpenYesNoScreen();
    }
}

void MenuGUI::OpenSettings() {
    if (gc->demoMode) {
        gc->sessionDataBig->player1Controller = "Gamepad";
        gc->sessionDataBig->player2Controller = "Gamepad";
        PressedStartGame(2);
        return;
    }
    setActiveIfPresent(settings, true);
    options::showBarWhereRowsScroll(settings);
    instructionText = componentOf<Label>(findBelow(settings, "InstructionText"));
    if (instructionText) {
        instructionText->text.clear();
    }
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(settingsContent, "GameplayButton")));
}

/// The files follow at the end of the frame, once however often it is asked.
void MenuGUI::SaveSettings() {
    gc->saveLoad->SaveSettings();
}

void MenuGUI::PressedCloseSettings() {
    options::playMenuSound("OpenMenu");
    CloseSettings();
}

void MenuGUI::CloseSettings() {
    setActiveIfPresent(settings, false);
    clearHoverMarksBelow(settingsContent);
    selectNamed(titleScreen ? "SettingsButton" : "ReadThisButton");
}

}  // namespace gorvanth
