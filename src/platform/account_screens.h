// The phone edition's small account pieces: the agreement switch of the start-up panel, the screen that asks for a
// new start after an account switch, the account-switch button, the logged-in user's banner and a menu of links to
// the platform's web pages.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The agreement switch: the start button works only once the player has agreed to the platform's terms.
class QelvAgreement : public Component {
public:
    static constexpr const char* kPreference = "QelvAgreementToggle";

    Ref<Toggle> _toggle;
    Ref<Button> _start_button;
    Ref<Label> _start_text;
    /// Shown while the player has not agreed.
    Ref<Label> _tip_text;
    Ref<CanvasGroup> _toggle_canvas;
    /// The platform's login button.
    Ref<Node> qelv_button;

    void onStart() override;
    void onLateUpdate() override;
    void SwitchAgreement(bool agree);
};

/// Asks the player to start the game again; it outlives scene loads and stays hidden until opened.
class ReloginScreen : public Component {
public:
    static inline Ref<ReloginScreen> instance;

    /// The known one, else one of the scene's, else a new one.
    static Ref<ReloginScreen> Instance();

    void onCreate() override;
    void Open();
    void QuitGame();
};

/// The account-switch button: it shows once a user is logged in, if the SDK can switch accounts.
class UserSwitch : public Component {
public:
    void onStart() override;

private:
    /// Runs on the persistent host, since the button's own object sleeps until a user is logged in.
    static Routine ShowWhenLoggedIn(Ref<UserSwitch> button);
};

/// Who is logged in, by sales channel.
class QELVUserBanner : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Label> uidText;
    Ref<Label> userNameText;
    Ref<Label> info;
    Ref<Image> icon;
    Ref<Node> bg1;
    Ref<Node> bg2;
    bool prevIsLoggedIn = false;

    void onCreate() override;
    void onUpdate() override;
    void Refresh();
    void SwitchAllGroup(bool b);
};

/// Links to pages of the mobile platform's web sites.
class QELVTestMenu : public Component {
public:
    Ref<Button> game1;
    Ref<Button> game2;
    Ref<Button> game3;
    Ref<Button> gameall;
    Ref<Button> closeButton;
    Ref<Button> button;
    Ref<Button> filingButton;
    Ref<Node> panel;

    void onStart() override;
};

/// Opens a page of a web site that the settings name; an empty site opens nothing.
void openSitePage(std::string_view settingsKey, std::string_view path);

}  // namespace gorvanth
