// The LAN panel, where a player hosts a game for the local network or joins one there by its address, and the
// connecting popup that stands over every join and host start until the link is made or cancelled.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/load_level.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/multi_play_manager.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "platform/qelv_config.h"

namespace gorvanth {

using namespace lobby;

namespace {

/// The port that the LAN fields offer until the player has typed one.
constexpr std::string_view kDefaultLanPort = "7777";

std::string orDefaultPort(const std::string& port) {
    return port.empty() ? std::string(kDefaultLanPort) : port;
}

/// What the LAN panel's fields show as it opens: what the player used last time.
void fillLanFields(const MenuGUI& menu) {
    const SessionDataBig& session = *gc->sessionDataBig;
    const std::string name = session.multLANPlayerName.empty() ? QelvConfig::lastUsedNick() : session.multLANPlayerName;
    setFieldText(menu, "LANPlayerNameField", name);
    setFieldText(menu, "LANHostPortField", orDefaultPort(session.multHostPort));
    setFieldText(menu, "LANClientPortField", orDefaultPort(session.multClientPort));
    setFieldText(menu, "LANClientAddressField", session.multIPAddress);
    if (const auto& join = session.startedLanJoin) {
        setFieldText(menu, "LANPlayerNameField", join->name);
        setFieldText(menu, "LANClientPortField", join->port);
        setFieldText(menu, "LANClientAddressField", join->address);
    }
}

void stopIfRunning(RoutineHandle& routine) {
    if (routine) {
        routine.stop();
    }
}

}  // namespace

// The LAN panel

void MenuGUI::PressedMultiplayerLAN() {
    playSound("OpenMenu");
    OpenMultiplayerLAN();
    // The phone offers the last game again in place of the panel.
    if (gc->phoneVersion) {
        Try2JoinLastMatch();
    }
}

void MenuGUI::OpenMultiplayerLAN() {
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        touch && touch->fakeServerNotice) {
        touch->fakeServerNotice->node()->setActive(false);
    }
    if (gc->phoneVersion) {
        return;
    }
    if (!gc->sessionDataBig->multLANLevelSetting.empty()) {
        levelSettingLAN = gc->sessionDataBig->multLANLevelSetting;
    }
    if (levelSettingLAN == "ResumeSavedGame" && !canResumeSavedMultGame) {
        levelSettingLAN = "NewGame";
    }
    openPanel(*this, multiplayerLAN, multiplayerLANContent, "LANPlayerNameButton");
    fillLanFields(*this);
    SetLevelTextLAN();
}

void MenuGUI::CloseMultiplayerLAN() {
    closePanel(*this, multiplayerLAN, multiplayerLANContent, multiplayerMenuContent, "MultiplayerLANButton");
}

void MenuGUI::PressedCloseMultiplayerLAN() {
    playSound("OpenMenu");
    CloseMultiplayerLAN();
}

void MenuGUI::PressedResumeLANHostButton() {
    resumingMultGame = true;
    PressedStartLANHostButton();
}

// The connecting popup

void MenuGUI::ShowConnectingStep(std::string stepKey) {
    if (!connecting || !connecting->activeSelf()) {
        return;
    }
    if (const Ref<Label> text = componentOf<Label>(connecting->find("Text"))) {
        text->text = interfaceText("Connecting") + "\n<size=75%>" + interfaceText(stepKey) + "</size>";
    }
}

void MenuGUI::OpenConnecting() {
    const Ref<MenuGUI> self(this);
    NetworkClient::onDisconnectedFromServer = [self] {
        if (self) {
            self->AutoCloseConnectingIfExist();
        }
    };
    previousCurSelected = curSelected;
    if (!connecting) {
        logWarning("There is no connecting popup to show");
        return;
    }
    connecting->setActive(true);
    showAloneOverPlay(*this, connecting);
    // The row that was lit goes dark: the selected one, and on the desktop the one under the pointer, which the
    // popup now covers.
    clearHoverMarksBelow(node());
    if (const Ref<Label> text = componentOf<Label>(connecting->find("Text"))) {
        text->text = interfaceText("Connecting");
    }
    setCurrentSelect(componentOf<Selectable>(findBelow(connecting, "CancelConnectingButton")));
    if (gc->switchVersion) {
        setActiveIfPresent(findBelow(connecting, "CancelConnectingButton"), false);
        if (const Ref<Node> text = connecting->find("Text")) {
            text->setLocalPosition({0, -48, 0});
        }
    }
}

void MenuGUI::CloseConnecting() {
    NetworkClient::onDisconnectedFromServer = {};
    if (connecting) {
        closePanel(*this, connecting, connecting, {}, "");
    }
    showTitleAgain(*this);
    setCurrentSelect(previousCurSelected);
}

void MenuGUI::AutoCloseConnectingIfExist() {
    if (!connecting || !connecting->activeInHierarchy()) {
        return;
    }
    CloseConnecting();
    stopIfRunning(checkForInternetConnectCoroutine);
    PressedRefreshMatches();
    // A join that the host turned away for its password says so; one that ended for another reason, or was lost,
    // says that reason.
    const std::string reason = NetworkManagerUWP::ClientDropReason(true);
    notificationType = reason == "WrongVersion" ? "DifferentVersions" : reason;
    OpenNotification();
    if (gc->mainGUI && gc->mainGUI->node()->activeInHierarchy()) {
        gc->multiplayerMode = false;
        gc->coopMode = false;
        gc->fourPlayerMode = false;
        gc->levelEnded = true;
    }
}

void MenuGUI::PressedCancelConnectingButton() {
    CloseConnecting();
    if (currentConnectingType == "Host") {
        gc->networkManagerB->StopHost();
        stopIfRunning(checkForHostStartedCoroutine);
        gc->multiplayerMode = false;
        startingGame = false;
        gc->loadLevel->QuitToMainMenu("CancelFromCharacterSelectMultHost");
        if (const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance()) {
            rooms->stopAllRoutines();
        }
    } else if (currentConnectingType == "Client") {
        gc->networkManagerB->StopClient();
        stopIfRunning(checkForLANConnectCoroutine);
        stopIfRunning(checkForInternetConnectCoroutine);
        const bool lan = gc->sessionDataBig->multGameType == "LAN";
        gc->loadLevel->QuitToMainMenu(lan ? "CancelFromCharacterSelectMultLAN" : "CancelFromCharacterSelectMultJoin");
    }
}

}  // namespace gorvanth
