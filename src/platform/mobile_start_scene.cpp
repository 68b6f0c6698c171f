// The phone edition's first scene: the start screen with its advisory and age rating, the start-up panel with the
// agreement switch, the login and account-switch buttons and the user banner, and the platform bridge itself.
#include "platform/mobile_start_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "net/network_checker.h"
#include "platform/account_screens.h"
#include "platform/deployment_settings.h"
#include "platform/mobile_start_screen.h"
#include "platform/platform_texts.h"
#include "platform/qelv_login.h"
#include "platform/quornel_qelv_sdk.h"
#include "social/core_entry.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr Vec2 kPanelSize{900, 330};
constexpr Vec2 kBannerSize{520, 120};
constexpr Vec2 kAgeSize{420, 170};
constexpr Vec2 kLinksSize{560, 420};
/// The widest that the agreement's line and the tip under it stand.
constexpr float kAgreementWidth = 820;
constexpr float kAgeFadeTime = 0.3F;

constexpr const char* kAgeTitle = "12+";

struct Parts {
    Ref<Node> root;
    Ref<MobileStartScreen> screen;
    Ref<QelvLogin> login;
    Ref<QelvAgreement> agreement;
};

/// The status lines of the loading and the login stand under the panel only once the player has agreed to the terms:
/// before that the screen asks for the agreement alone, and no login is under way that "logging in" could name.
class StartStatusLines : public Component {
public:
    Ref<QelvAgreement> agreement;
    List<Ref<Node>> lines;

    void onLateUpdate() override {
        const bool agreed = agreement && agreement->_tip_text && !agreement->_tip_text->enabled();
        for (const Ref<Node>& line : lines) {
            if (line && line->activeSelf() != agreed) {
                line->setActive(agreed);
            }
        }
    }
};

void buildAdvisory(const Widget& canvas, MobileStartScreen& screen) {
    const Widget cover = canvas.image("BlackImage", nullptr, kScreen).fill().color(Color(0, 0, 0, 1));
    screen.blackImage = cover;
    const Widget advisory = canvas.column("StartInfo").align(Align::Center).alpha(0).hidden();
    advisory.heading("Title", fixedText("PhoneAdvisoryTitle")).fontSize(56).align(Align::Center).width(1400);
    advisory.label("Text", fixedText("PhoneAdvisory")).fontSize(34).align(Align::Center).width(1400);
    screen.startInfo = advisory.get<CanvasGroup>();
}

void buildAgeRating(const Widget& canvas, MobileStartScreen& screen) {
    const Widget age = canvas.panel("AgeInfo", kAgeSize).at(Align::TopRight, {-40, -40}).alpha(0).hidden();
    const Widget column = age.column("Body").fill({16, 12});
    column.heading("Rating", kAgeTitle).fontSize(44).align(Align::Center);
    column.label("Text", fixedText("PhoneAgeRating")).fontSize(20).align(Align::Center);
    screen.ageInfo = age.get<CanvasGroup>();
}

/// The banner comes in clear: its first refresh, which names the player, is what makes it show.
void buildBanner(const Widget& canvas) {
    const Widget banner = canvas.panel("QELVUserBanner", kBannerSize).at(Align::TopLeft, {40, -40}).alpha(0);
    const Ref<QELVUserBanner> component = banner.add<QELVUserBanner>();
    component->group = banner.get<CanvasGroup>();
    const Widget both = banner.group("Bg1");
    component->bg1 = both;
    component->uidText = both.label("UidText").at(Align::TopLeft, {20, -16}).size({480, 40}).fontSize(26);
    component->userNameText = both.label("UserNameText").at(Align::BottomLeft, {20, 16}).size({480, 40}).fontSize(26);
    const Widget single = banner.group("Bg2");
    component->bg2 = single;
    component->info = banner.label("Info").fill({20, 16}).fontSize(28).align(Align::Left);
}

/// Narrows a toggle to its box and its words, so that a centred column centres the words too: the Chinese line is
/// far shorter than the English one that sets the widest.
void fitToggleToWords(const Widget& toggle, float widest) {
    const Ref<Node> words = toggle.node()->find("Label");
    const float needed = words->get<RectNode>()->offsetMin().x + words->get<Label>()->preferredWidth();
    toggle.width(std::min(widest, std::ceil(needed)));
}

void buildPanel(const Widget& canvas, Parts& parts) {
    const Widget panel = canvas.panel("StartPanel", kPanelSize).at(Align::Bottom, {0, 150});
    const Widget buttons = panel.column("ButtonParent").fill().align(Align::Center);
    parts.login->ButtonParent = buttons;
    const Ref<QelvAgreement> agreement = buttons.add<QelvAgreement>();
    parts.agreement = agreement;
    const Widget toggle = buttons
                              .toggle("AgreementToggle", fixedText("PhoneAgreementToggle"),
                                      [agreement](bool on) { agreement->SwitchAgreement(on); })
                              .alpha(1);
    fitToggleToWords(toggle, kAgreementWidth);
    agreement->_toggle = toggle;
    agreement->_toggle_canvas = toggle.get<CanvasGroup>();
    const Widget login = buttons.button("QelvLoginButton", fixedText("PhoneLogIn")).width(420);
    parts.login->qelvButton = login;
    agreement->_start_button = login;
    agreement->_start_text = login["Text"];
    agreement->qelv_button = login;
    agreement->_tip_text =
        buttons.label("TipText", fixedText("PhoneAgreementTip")).dim().align(Align::Center).width(kAgreementWidth);
    const Widget switchUser = buttons.button("UserSwitch", fixedText("PhoneSwitchAccount")).width(420);
    switchUser.add<UserSwitch>();
    parts.login->text = canvas.label("StatusText").at(Align::Bottom, {0, 60}).size({1400, 50}).align(Align::Center);
}

void buildLinks(const Widget& canvas) {
    const Widget opener =
        canvas.button("LinksButton", fixedText("PhoneMoreGames")).at(Align::BottomLeft, {40, 40}).width(260);
    const Widget panel = canvas.window("LinksPanel", fixedText("PhoneMoreGames"), kLinksSize).hidden();
    const Widget body = panel.column("Body").fillWindow();
    const Ref<QELVTestMenu> menu = canvas.add<QELVTestMenu>();
    menu->button = opener;
    menu->panel = panel;
    menu->game1 = body.button("Game1", fixedText("PhoneGameOne"));
    menu->game2 = body.button("Game2", fixedText("PhoneGameTwo"));
    menu->game3 = body.button("Game3", fixedText("PhoneGameThree"));
    menu->gameall = body.button("GameAll", fixedText("PhoneAllGames"));
    menu->filingButton = body.button("Filing", fixedText("PhoneSiteRegistration"));
    menu->closeButton = body.button("Close", fixedText("PhoneClose"));
    // A site that the settings leave empty has nothing to open.
    if (DeploymentSettings::get("links.platformSite").empty()) {
        opener.hidden();
    }
}

void buildPrivacyAndDialog(const Widget& canvas, QelvLogin& login) {
    const Widget privacy = canvas.window("PrivacyWindow", fixedText("PhonePrivacyTitle"), {900, 520}).hidden();
    const Widget body = privacy.column("Body").fillWindow();
    body.label("Text", fixedText("PhonePrivacyText")).weight();
    const Widget links = body.row("Links");
    login.privacyWindow.root = privacy;
    login.privacyWindow.buttonAgreement = links.button("Agreement", fixedText("PhoneUserAgreement")).weight();
    login.privacyWindow.buttonPrivacy = links.button("Privacy", fixedText("PhonePrivacyPolicy")).weight();
    login.privacyWindow.buttonAge = links.button("Age", fixedText("PhoneAgeLink")).weight();
    const Widget answers = body.row("Answers");
    login.privacyWindow.reject = answers.button("Reject", fixedText("PhoneDisagree")).weight();
    login.privacyWindow.agree = answers.button("Agree", fixedText("PhoneAgree")).accent().weight();
    login.privacyWindow.privacyURL = DeploymentSettings::get("links.privacy");
    login.privacyWindow.userAgreementURL = DeploymentSettings::get("links.userAgreement");
    login.privacyWindow.ageURL = DeploymentSettings::get("links.ageRating");

    const Widget dialog = canvas.window("DialogWindow", fixedText("PhoneNotice"), {760, 360}).hidden();
    const Widget dialogBody = dialog.column("Body").fillWindow();
    login.dialogWindow.root = dialog;
    login.dialogWindow.message = dialogBody.label("Message").weight();
    const Widget row = dialogBody.row("Answers");
    const Widget no = row.button("No", fixedText("PhoneNo")).weight();
    const Widget yes = row.button("Yes", fixedText("PhoneYes")).accent().weight();
    login.dialogWindow.noButton = no;
    login.dialogWindow.yesButton = yes;
    login.dialogWindow.no = no["Text"];
    login.dialogWindow.yes = yes["Text"];
}

}  // namespace

void buildMobileStartScene() {
    Parts parts;
    // Friends and chat live for the whole run: the SDK's start and the login below reach them.
    CoreEntry::ensureRoot();
    // A friend's notice may come while this screen still shows: it speaks the edition's language too.
    CoreEntry::followEdition(startWordsInChinese());
    parts.root = Node::create("MobileStartScreen");
    // It grades the network from the first scene on, and stays for the rest of the run.
    Node::create("NetworkChecker")->add<NetworkChecker>();
    parts.root->add<QuornelQELVSDK>();
    const Widget canvas = Widget(parts.root).screenCanvas();
    canvas.image("Background", nullptr, kScreen).fill().color(theme::kInk);
    canvas.heading("GameTitle", "GORVANTH")
        .at(Align::Top, {0, -220})
        .size({1400, 160})
        .fontSize(120)
        .align(Align::Center);
    parts.screen = parts.root->add<MobileStartScreen>();
    parts.login = parts.root->add<QelvLogin>();
    buildBanner(canvas);
    buildPanel(canvas, parts);
    buildLinks(canvas);
    buildPrivacyAndDialog(canvas, *parts.login);
    parts.screen->mainText =
        canvas.label("MainText").at(Align::BottomRight, {-40, 40}).size({560, 50}).align(Align::Right);
    parts.screen->progress =
        canvas.label("Progress").at(Align::BottomRight, {-40, 90}).size({560, 40}).align(Align::Right);
    buildAgeRating(canvas, *parts.screen);
    buildAdvisory(canvas, *parts.screen);
    const Ref<StartStatusLines> status = canvas.add<StartStatusLines>();
    status->agreement = parts.agreement;
    status->lines = {parts.login->text->node(), parts.screen->mainText->node(), parts.screen->progress->node()};

    // The scene's own wiring: the age rating follows the advisory, and the banner comes once the player is in.
    const Ref<MobileStartScreen> screen = parts.screen;
    screen->onHealthyFinished.add([screen] {
        if (screen) {
            screen->DisplayAge(kAgeFadeTime);
        }
    });
    const Ref<Node> banner = canvas["QELVUserBanner"];
    parts.login->onReady.add([banner] {
        if (banner) {
            banner->setActive(true);
        }
    });
}

}  // namespace gorvanth
