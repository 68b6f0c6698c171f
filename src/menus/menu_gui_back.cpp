// The back press. The menu keeps no stack of panels: each press closes the first open one in a fixed order.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "editor/custom_game_info_pad.h"
#include "engine/base/error.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/menu_gui.h"
#include "menus/screens/feedback_form.h"
#include "menus/widgets/yes_no_popup.h"

namespace gorvanth {

namespace {

/// Enough for every panel that can be open at once.
constexpr int kMostClosings = 30;

bool shown(Ref<Node> node) {
    return node && node->activeSelf();
}

bool infoPadShowing() {
    const Ref<CustomGameInfoPad> pad = CustomGameInfoPad::Instance;
    return pad && pad->node()->activeInHierarchy();
}

struct BackRow {
    /// Whether this row applies.
    bool (*open)(const MenuGUI& menu);
    void (*close)(MenuGUI& menu);
};

// clang-format off
const BackRow kBackOrder[] = {
    // The scene's two-answer popup stands over every panel of the menu; going back from it answers No.
    {[](const MenuGUI&) { return YesNoPopup::showing(); }, [](MenuGUI&) { YesNoPopup::Instance->OnNoClicked(); }},
    // So does the notice of the same kind; going back from it dismisses it for this time only: its confirm action
    // does not run and no date is stored.
    {[](const MenuGUI&) { return IgnoreTodayPopup::showing(); },
     [](MenuGUI&) { IgnoreTodayPopup::Instance()->Close(); }},
    {[](const MenuGUI& m) { return shown(m.yesNoScreen); }, [](MenuGUI& m) { m.CloseYesNoScreen(); }},
    {[](const MenuGUI&) { return gc->demoMode; }, [](MenuGUI& m) { m.CloseMainMenu(); }},
    {[](const MenuGUI& m) { return shown(m.notification); }, [](MenuGUI& m) { m.CloseNotification(); }},
    {[](const MenuGUI& m) { return shown(m.passwordEntry); }, [](MenuGUI& m) { m.ClosePasswordEntry(); }},
    {[](const MenuGUI& m) { return shown(m.multBetaNotification); },
     [](MenuGUI& m) { m.CloseMultBetaNotification(); }},
    {[](const MenuGUI& m) { return shown(m.connecting); }, [](MenuGUI& m) { m.PressedCancelConnectingButton(); }},
    {[](const MenuGUI& m) { return shown(m.readThis); }, [](MenuGUI& m) { m.CloseReadThis(); }},
    {[](const MenuGUI& m) { return shown(m.feedbackInfo); }, [](MenuGUI& m) { m.CloseFeedbackInfo(); }},
    {[](const MenuGUI& m) { return shown(m.screenBlocker); }, [](MenuGUI& m) { m.screenBlocker->setActive(false); }},
    {[](const MenuGUI& m) { return shown(m.controlMapperCanvas); }, [](MenuGUI& m) { m.CloseControlSetup2(); }},
    {[](const MenuGUI& m) { return shown(m.controlMapper2Canvas); }, [](MenuGUI& m) { m.CloseControlSetup3(); }},
    {[](const MenuGUI& m) { return shown(m.controlSetup) && !m.changingKey; },
     [](MenuGUI& m) { m.CloseControlSetup(); }},
    {[](const MenuGUI& m) { return shown(m.settingsGraphics); }, [](MenuGUI& m) { m.CloseSettingsGraphics(); }},
    {[](const MenuGUI& m) { return shown(m.settingsAudio); }, [](MenuGUI& m) { m.CloseSettingsAudio(); }},
    {[](const MenuGUI& m) { return shown(m.settingsGameplay); }, [](MenuGUI& m) { m.CloseSettingsGameplay(); }},
    {[](const MenuGUI& m) { return shown(m.settingsOpration); }, [](MenuGUI& m) { m.CloseSettingsOperation(); }},
    {[](const MenuGUI& m) { return shown(m.settingsLanguages); }, [](MenuGUI& m) { m.CloseSettingsLanguages(); }},
    {[](const MenuGUI& m) { return shown(m.settingsTwitch); }, [](MenuGUI& m) { m.CloseSettingsTwitch(); }},
    {[](const MenuGUI& m) { return shown(m.settings); }, [](MenuGUI& m) { m.CloseSettings(); }},
    {[](const MenuGUI& m) { return shown(m.characterSelect); }, [](MenuGUI& m) { m.CloseCharSelect(); }},
    {[](const MenuGUI& m) { return shown(m.gameTypeSelect); }, [](MenuGUI& m) { m.CloseGameTypeSelect(); }},
    {[](const MenuGUI& m) { return shown(m.campaignMenu); },
     [](MenuGUI& m) { if (!infoPadShowing()) { m.CloseCampaignMenu(); } }},
    {[](const MenuGUI& m) { return shown(m.chunkPackMenu); },
     [](MenuGUI& m) { if (!infoPadShowing()) { m.CloseChunkPackMenu(); } }},
    {[](const MenuGUI& m) { return shown(m.customContentMenu); }, [](MenuGUI& m) { m.CloseCustomContentMenu(); }},
    {[](const MenuGUI& m) { return shown(m.multiplayerHost); }, [](MenuGUI& m) { m.CloseMultiplayerHost(); }},
    {[](const MenuGUI& m) { return shown(m.multiplayerJoin); }, [](MenuGUI& m) { m.CloseMultiplayerJoin(); }},
    {[](const MenuGUI& m) { return shown(m.multiplayerLAN); }, [](MenuGUI& m) { m.CloseMultiplayerLAN(); }},
    {[](const MenuGUI& m) { return shown(m.multiplayerSettings); }, [](MenuGUI& m) { m.CloseMultiplayerSettings(); }},
    {[](const MenuGUI& m) { return shown(m.multiplayerMenu); }, [](MenuGUI& m) { m.CloseMultiplayerMenu(); }},
    {[](const MenuGUI& m) { return shown(m.creditsMenu); }, [](MenuGUI& m) { m.CloseCreditsMenu(); }},
    {[](const MenuGUI& m) { return shown(m.dailyRunScreen); }, [](MenuGUI& m) { m.CloseDailyRunScreen(); }},
    {[](const MenuGUI& m) { return shown(m.gameStartMenu); }, [](MenuGUI& m) { m.CloseGameStartMenu(); }},
    {[](const MenuGUI& m) { return shown(m.feedbackFormGo); },
     [](MenuGUI& m) { if (!(m.feedbackForm && m.feedbackForm->isRunning)) { m.CloseFeedbackForm(); } }},
};
// clang-format on

}  // namespace

bool MenuGUI::panelOpen() const {
    return std::any_of(std::begin(kBackOrder), std::end(kBackOrder),
                       [this](const BackRow& row) { return row.open(*this); });
}

void MenuGUI::CloseCurrentMenu() {
    bool closed = false;
    for (const BackRow& row : kBackOrder) {
        if (row.open(*this)) {
            row.close(*this);
            closed = true;
            break;
        }
    }
    if (!closed) {
        if (closingAllMenus) {
            closingAllMenus = false;
        } else if (!titleScreen) {
            CloseMainMenu();
        } else if (!gc->consoleVersion) {
            // The title itself stays, without a sound.
            return;
        }
    }
    gc->audioHandler->PlayMust(gc->playerAgent, "CloseMenu");
}

void MenuGUI::CloseAllMenus() {
    closingAllMenus = true;
    // A panel that fails to close must not stop the next level: the others still close, and the load goes on.
    for (int closing = 0; closing < kMostClosings && closingAllMenus; ++closing) {
        guarded("Error closing a panel of the menu: ", [this] { CloseCurrentMenu(); });
    }
    closingAllMenus = false;
}

}  // namespace gorvanth
