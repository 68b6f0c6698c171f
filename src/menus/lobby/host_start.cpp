// The host panel's start: the question before a game of more than four players, the console account's privilege
// check.
#include "core/game_controller.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup.h"
#include "platform/gdk_functions.h"
#include "platform/platform_texts.h"

namespace gorvanth {

using namespace lobby;

namespace {

/// Games of more players than this ask first.
constexpr int kLargestPlainGame = 4;

}  // namespace

// Each stage either returns or hands on: a true result from the name checks ends the press here, a
// GDK build goes on in a routine, and other builds reach the player limit's question in the same
// call.
void MenuGUI::PressedStartHostMatch() {
    if (waitForNameChecks(*this, &MenuGUI::PressedStartHostMatch, multiplayerHost)) {
        return;
    }
    if (gc->usingGDK) {
        gc->start(PressedStartHostMatchPrivilegeCheck(), "PressedStartHostMatchPrivilegeCheck");
        return;
    }
    PressedStartHostMatchCheck();
}

// The flag goes up first because PressedStartHostMatch2 reads it to decide whether to load the
// saved game before it creates the room.
void MenuGUI::PressedResumeHostMatch() {
    resumingMultGame = true;
    PressedStartHostMatch();
}

void MenuGUI::PressedStartHostMatchCheck() {
    // The limit itself still counts as plain: 4 players start at once, 5 bring up the question.
    if (playerLimitSetting <= kLargestPlainGame) {
        PressedStartHostMatch1();
        return;
    }
    const Ref<YesNoPopup> popup = YesNoPopup::GetInstance();
    if (!popup) {
        logWarning("There is no popup to ask about a large game; it starts");
        PressedStartHostMatch1();
        return;
    }
    const std::string question = platformNotice("LargeGameQuestion",
                                                "【实验性】联机人数上限拓展功能\n"
                                                "当联机人数>4时会导致设备负载变高，可能出现卡顿情况。\n"
                                                "*该功能为实验性功能，如遇到任何问题，欢迎向官方反馈。");
    // The answer comes after this method has returned, so the callback holds a Ref and tests it
    // before use. A no starts nothing.
    const Ref<MenuGUI> self(this);
    popup->Show(
        question,
        [self](bool yes) {
            if (self && yes) {
                self->PressedStartHostMatch1();
            }
        },
        platformNotice("LargeGameContinue", "继续"), platformNotice("LargeGameCancel", "取消"));
}

Routine MenuGUI::PressedStartHostMatchPrivilegeCheck() {
    const Ref<MenuGUI> self(this);
    return askMultiplayerPrivilege(self, "PressedStartHostMatchPrivilegeCheck", [self] {
        if (self) {
            self->PressedStartHostMatch1();
        }
    });
}

namespace lobby {

// The arguments are taken by value because the routine outlives the call that made it; references
// to the caller's temporaries would dangle after the first wait.
Routine askMultiplayerPrivilege(Ref<MenuGUI> menu, std::string logLine, std::function<void()> granted) {
    if (const Ref<GDKFunctions> platform = gc->gdkFunctions) {
        // Starts as true, so this flag refuses only if it is cleared before the wait below ends.
        platform->hasMultiplayerPrivilege = true;
    }
    co_await nextFrame();
    logError("{}", logLine);
    if (const Ref<GDKFunctions> platform = gc->gdkFunctions) {
        platform->CheckMultiplayerPrivilege(platform->GetUserID());
    }
    // A missing platform object also ends the wait; the test below then takes the refusal branch,
    // as it does for a missing account.
    co_await until([] { return !gc->gdkFunctions || gc->gdkFunctions->gettingMultiplayerPrivilege == 0; });
    const Ref<GDKFunctions> platform = gc->gdkFunctions;
    const Ref<XboxServicesWrapper> account = platform ? platform->xboxSdk : Ref<XboxServicesWrapper>();
    if (platform && platform->hasMultiplayerPrivilege && account && account->hasMultiplayerPrivilege2) {
        granted();
        co_return;
    }
    playSound("CantDo");
    if (menu) {
        menu->notificationType = "JoinXboxLiveMultiplayerBlocked";
        menu->OpenNotification();
    }
}

}  // namespace lobby

void MenuGUI::CreateMatchFailed(std::string failReason) {
    // The reason is the relay's, for the log only.
    logWarning("The room could not be created: {}", failReason);
    playSound("CantDo");
    // Takes down the connecting display that PressedStartHostMatch2 opened, before the
    // notification goes up.
    CloseConnecting();
    notificationType = "CreateMatchFailed";
    OpenNotification();
}

}  // namespace gorvanth
