/*
 * Connects separate interface components to the platform SDK, the saved preferences and the
 * configured web sites. None of them subscribes to a login event: the banner compares a flag in
 * its updates, the switch button waits in a routine, and the agreement asks for the state whenever
 * it is applied. Many widget references are tested before use, so a panel may lack some of the
 * parts. The relogin screen is reached through a static instance and builds its own interface when
 * no scene has one.
 */
#include "platform/account_screens.h"

#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/open_url.h"
#include "platform/deployment_settings.h"
#include "platform/platform_texts.h"
#include "platform/qelv_config.h"
#include "platform/quornel_qelv_sdk.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr int kReloginOrder = 28000;
constexpr Vec2 kReloginSize{760, 360};

/// The screen's parts, for a screen that no scene provided.
void buildReloginScreen(Ref<Node> root) {
    const Widget canvas = Widget(root).screenCanvas(kReloginOrder);
    const Widget shade = canvas.backdrop("Shade");
    const Widget window = shade.window("Window", fixedText("PhoneAccountSwitched"), kReloginSize);
    const Widget body = window.column("Body").fillWindow();
    body.label("Message", fixedText("PhoneAccountSwitchedText")).align(Align::Center).weight();
    // Added before the button, whose callback needs it. Its onCreate also records it as the
    // instance that Instance() returns after the build.
    const Ref<ReloginScreen> screen = root->add<ReloginScreen>();
    body.button("QuitButton", fixedText("PhoneQuitGame"), [screen] { screen->QuitGame(); }).accent();
}

}  // namespace

// The paths begin with a slash, so the site's trailing ones are cut to leave a single slash at the
// join: "site//" and "/lx/" give "site/lx/". A value of nothing but slashes ends up empty and
// counts as not set.
void openSitePage(std::string_view settingsKey, std::string_view path) {
    std::string site = DeploymentSettings::get(settingsKey);
    while (site.ends_with('/')) {
        site.pop_back();
    }
    if (site.empty()) {
        logWarning(fmt::format("no web site is set for {}", settingsKey));
        return;
    }
    openUrl(site + std::string(path));
}

// The agreement switch.

void QelvAgreement::onStart() {
    // Without a saved choice the default 0 counts as not agreed.
    const int agreed = prefs::getInt(kPreference, 0);
    if (_toggle) {
        // The toggle is set silently because SwitchAgreement is called directly below; a
        // notification could apply the choice a second time.
        _toggle->setOn(agreed == 1, Notify::No);
    }
    SwitchAgreement(agreed == 1);
}

// Applies the choice to the widgets and saves it as 1 or 0, also when onStart passes in the value
// just read. The login button needs both the agreement and a logged-out user, as found at the time
// of the call.
void QelvAgreement::SwitchAgreement(bool agree) {
    if (_start_button) {
        _start_button->interactable = agree;
        _start_button->setEnabled(agree);
    }
    if (_start_text) {
        _start_text->setEnabled(agree);
    }
    if (_tip_text) {
        _tip_text->setEnabled(!agree);
    }
    if (_toggle_canvas) {
        _toggle_canvas->alpha = 1;
    }
    prefs::setInt(kPreference, agree ? 1 : 0);
    if (qelv_button) {
        qelv_button->setActive(agree && !QuornelQELVSDK::IsLoggedIn());
    }
}

void QelvAgreement::onLateUpdate() {
    if (_tip_text && _start_text) {
        _tip_text->color = _start_text->color;
    }
}

// The screen after an account switch.

Ref<ReloginScreen> ReloginScreen::Instance() {
    if (instance) {
        return instance;
    }
    // Inactive screens are searched too, since this one deactivates its own node on creation.
    if (const Ref<ReloginScreen> found = findOfType<ReloginScreen>(Inactive::Include)) {
        instance = found;
        return instance;
    }
    buildNode("ReloginScreen", buildReloginScreen);
    return instance;
}

void ReloginScreen::onCreate() {
    instance = Ref<ReloginScreen>(this);
    node()->keepAcrossScenes();
    node()->setActive(false);
}

void ReloginScreen::Open() {
    node()->setActive(true);
}

void ReloginScreen::QuitGame() {
    QuornelQELVSDK::QuitGame();
}

// The account-switch button.

void UserSwitch::onStart() {
    QELV_IOS::Instance()->start(ShowWhenLoggedIn(Ref<UserSwitch>(this)), "ShowWhenLoggedIn");
}

// Static, with the button passed as a reference, because the wait may outlast the button: it is
// tested again before its node is touched. The click handler is added after the wait, once for
// each run of the routine.
Routine UserSwitch::ShowWhenLoggedIn(Ref<UserSwitch> button) {
    button->node()->setActive(false);
    co_await until([] { return QuornelQELVSDK::IsLoggedIn(); });
    if (!button || !QuornelQELVSDK::HasSwitchUserApi()) {
        co_return;
    }
    button->node()->setActive(true);
    if (const Ref<Button> pressed = button->node()->get<Button>()) {
        pressed->onClick.add([] { QuornelQELVSDK::SwitchUser(); });
    }
}

// The user banner.

void QELVUserBanner::onCreate() {
    node()->setActive(false);
}

// Refreshes once per change of the flag, not on each update. The stored value starts as false, so
// a user who is logged out from the beginning causes no refresh.
void QELVUserBanner::onUpdate() {
    if (QuornelQELVSDK::isQNLogging != prevIsLoggedIn) {
        prevIsLoggedIn = QuornelQELVSDK::isQNLogging;
        Refresh();
    }
}

void QELVUserBanner::Refresh() {
    logInfo("Account switch!!!!!!!!!!!!");
    if (!group) {
        return;
    }
    if (!QelvConfig::hasUserId()) {
        group->interactable = false;
        group->alpha = 0;
        return;
    }
    group->interactable = true;
    group->alpha = 1;
    const std::string uid = QelvConfig::UserId();
    // The first channel shows the user id on the single line and also saves it as the nickname,
    // even when that label is unset. The second shows the nickname there; the others use separate
    // labels for id and name.
    if (QuornelQELVSDK::isqelv() || QuornelQELVSDK::isqelv_ios()) {
        if (info) {
            info->text = "UID:" + uid;
        }
        QelvConfig::setUserNick(uid);
        SwitchAllGroup(false);
    } else if (QuornelQELVSDK::isskelgin()) {
        if (info) {
            info->text = QelvConfig::userNick();
        }
        SwitchAllGroup(false);
    } else {
        if (uidText) {
            uidText->text = "UID:" + uid;
        }
        if (userNameText) {
            userNameText->text = QelvConfig::userNick();
        }
        SwitchAllGroup(true);
    }
}

// True shows the two-label layout with bg1, false the single line with bg2. An unset label gives
// an empty node, which the loops skip.
void QELVUserBanner::SwitchAllGroup(bool b) {
    for (const Ref<Node> shown :
         {uidText ? uidText->node() : Ref<Node>(), userNameText ? userNameText->node() : Ref<Node>(), bg1}) {
        if (shown) {
            shown->setActive(b);
        }
    }
    for (const Ref<Node> shown : {bg2, info ? info->node() : Ref<Node>()}) {
        if (shown) {
            shown->setActive(!b);
        }
    }
}

// The links menu.

void QELVTestMenu::onStart() {
    // The callbacks hold their own reference to the panel and so do not depend on this component;
    // they test it at each click.
    const Ref<Node> shown = panel;
    if (closeButton) {
        closeButton->onClick.add([shown] {
            if (shown) {
                shown->setActive(false);
            }
        });
    }
    if (button) {
        button->onClick.add([shown] {
            if (shown) {
                shown->setActive(true);
            }
        });
    }
    const std::pair<Ref<Button>, std::string_view> pages[] = {
        {game1, "/a/124600.htm"}, {game2, "/a/94015.htm"}, {game3, "/a/111175.htm"}, {gameall, "/lx/"}};
    for (const auto& [pressed, path] : pages) {
        if (pressed) {
            // Capturing the view is enough, since it points into a string literal that lasts as
            // long as the program.
            pressed->onClick.add([path] { openSitePage("links.platformSite", path); });
        }
    }
    if (filingButton) {
        filingButton->onClick.add([] { openSitePage("links.filingSite", "/#/home"); });
    }
}

}  // namespace gorvanth
