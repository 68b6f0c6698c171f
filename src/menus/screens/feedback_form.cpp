// The feedback form: one GET request to the makers' mail script, carrying the player's message and the game's state.
#include "menus/screens/feedback_form.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/widgets/focus_helpers.h"
#include "menus/widgets/menu_controller.h"
#include "platform/deployment_settings.h"
#include "platform/services_link.h"
#include "platform/steam_gog.h"
#include "text/name_db.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Http;
namespace theme = engine::theme;

// Enters both the signature and the subject parameter in RequestUrl, so the hash and the query
// speak of the same subject.
constexpr std::string_view kSubject = "Feedback";
constexpr std::string_view kQueryName = "User";
constexpr const char* kFeedbackPath = "/forms/feedback";
constexpr Vec2 kMessageSize{598, 367.25F};
constexpr float kMessageFontSize = 28;

std::string platformName() {
#if defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "OSX";
#else
    return "Unknown";
#endif
}

// The separator goes in front of a part once some text stands, so "A" and "B" give "A, B", a
// single part stays bare and an empty list gives an empty string.
std::string joined(const List<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// The order of the tests decides when several flags are set: multiplayer wins over coop, and coop
// over the four-player mode. Three players count as a variant of that last mode, so threePlayer
// matters only while fourPlayerMode is set.
std::string playMode() {
    const SessionDataBig& session = *gc->sessionDataBig;
    if (gc->multiplayerMode) {
        return gc->serverPlayer ? "Host" : "Client";
    }
    if (gc->coopMode) {
        return "Coop";
    }
    if (gc->fourPlayerMode) {
        return session.threePlayer ? "3 Player" : "4 Player";
    }
    return "Single Player";
}

// Empty unless Steam is in use and its link has been initialized. MessageBody still writes the
// line, left blank, so the lines after it keep their places.
std::string storeName() {
    if (gc->sessionDataBig->usingSteam && gc->steamGog && gc->steamGog->Initialized()) {
        return gc->steamGog->GetPersonaName();
    }
    return {};
}

// With version "1.2" and usingUWP set, on Windows, the line starts "1.2UWP - " and ends " -
// Windows", with the version date between. UWP is tested first, so the two suffixes never appear
// together.
std::string versionLine() {
    std::string version = gc->version;
    if (gc->usingUWP) {
        version += "UWP";
    } else if (gc->usingGDK) {
        version += "GDK";
    }
    return version + " - " + gc->versionDate + " - " + platformName();
}

// Seed letter "B" on level 3 gives "B - Level 3", and the other pieces are appended only where
// there is something to tell. The player's agent may be absent, but the loader, the session data
// and the challenges list are read without a test and must exist.
std::string levelLine() {
    const LoadLevel& loader = *gc->loadLevel;
    std::string line = loader.randomSeedLetter + " - Level " + std::to_string(gc->sessionDataBig->curLevelEndless);
    if (gc->playerAgent) {
        line += " - " + gc->playerAgent->agentName();
    }
    if (!gc->challenges->empty()) {
        line += " - Mutators: " + joined(*gc->challenges);
    }
    if (loader.customCampaign) {
        line += " - Campaign: " + loader.customCampaign->campaignName;
    }
    if (!loader.chunkPacks.empty()) {
        List<std::string> names;
        for (const Shared<ChunkPackData>& pack : loader.chunkPacks) {
            names.add(pack->chunkPackName);
        }
        line += " - Chunk Packs: " + joined(names);
    }
    return line;
}

/// Gives a label of the form its text in the game's language each time the panel shows.
void localize(const engine::Widget& label, std::string key) {
    label.add<TextLocalizationHelper>()->textName = std::move(key);
}

void setInteractable(const Ref<Button>& button, bool on) {
    if (button) {
        button->interactable = on;
    }
}

// The TextChanged handlers run this from the field's own change event. Writing the repaired text
// back with Notify::No keeps that write from raising the event again and re-entering the handler.
void fixLinux(const Ref<InputField>& field) {
    if (gc->linuxVersion && field) {
        field->setText(gc->linuxFixString(field->text()), engine::Notify::No);
    }
}

}  // namespace

// Finds the widgets by name each time the form opens, so these names must match the ones
// buildFeedbackForm gives. The other methods test each reference before using it, which lets a
// panel lack one of them.
void FeedbackForm::JustOpened() {
    const Ref<Node> panel = node();
    feedbackStatus = componentOf<Label>(findBelow(panel, "FeedbackStatus"));
    feedbackName = componentOf<InputField>(findBelow(panel, "FeedbackName"));
    feedbackEmail = componentOf<InputField>(findBelow(panel, "FeedbackEmail"));
    feedbackText = componentOf<InputField>(findBelow(panel, "FeedbackInput"));
    sendButton = componentOf<Button>(findBelow(panel, "FeedbackSendButton"));
    closeButton = componentOf<Button>(findBelow(panel, "FeedbackCloseButton"));
    // A successful send leaves this button disabled; opening the form again is what allows another
    // message.
    setInteractable(sendButton, true);
    if (feedbackStatus) {
        feedbackStatus->text.clear();
    }
    if (!feedbackText) {
        return;
    }
    // buildFeedbackForm adds the message field without a size, so it gets one here: 598 by 367.25,
    // which fits inside the 640 by 400 masked view around it.
    const Ref<RectNode> input = feedbackText->node()->get<RectNode>();
    input->setAnchoredPosition({0, 0});
    input->setSize(kMessageSize);
    setActiveIfPresent(feedbackText->node()->find("Placeholder"), false);
    if (const Ref<Label> text = componentOf<Label>(feedbackText->node()->find("Text"))) {
        text->fontSize = kMessageFontSize;
        text->node()->get<RectNode>()->setAnchoredPosition({0, -10});
    }
}

// Returns without waiting for the answer; submitForm carries on as a routine and reports through
// the status label.
void FeedbackForm::SubmitFeedback() {
    start(submitForm(), "submitForm");
}

// The message comes last, so line breaks typed in it can't shift the lines above. A field that
// wasn't found counts as empty but keeps its line.
std::string FeedbackForm::MessageBody() const {
    const std::string name = feedbackName ? feedbackName->text() : std::string();
    const std::string email = feedbackEmail ? feedbackEmail->text() : std::string();
    const std::string message = feedbackText ? feedbackText->text() : std::string();
    return name + "\n" + email + "\n" + storeName() + "\n\n" + versionLine() + "\n\n" + levelLine() + "\n" +
           playMode() + "\n\n" + message;
}

// The email parameter is the placeholder from the settings, not the address the player typed,
// which travels inside the body. The hash is computed from that same placeholder and kSubject, so
// a change to either must reach both uses. The body is escaped because a bare "&" in a message
// would start a new parameter.
std::string FeedbackForm::RequestUrl(std::string_view body) const {
    const std::string placeholder = DeploymentSettings::get("forms.placeholderEmail");
    const std::string hash = MailUtils::signature(placeholder, kSubject, DeploymentSettings::get("forms.feedbackSalt"));
    return ServicesLink::endpoint("forms.feedbackUrl", kFeedbackPath) + "?message=" + Http::escape(body) +
           "&subject=" + Http::escape(kSubject) + "&email=" + placeholder + "&name=" + std::string(kQueryName) +
           "&hash=" + hash;
}

// Both buttons go off before the request, so the form can be neither sent twice nor closed by its
// button during the wait. Each branch sets uploadReturn before updateStatus reads it and brings
// the buttons back.
Routine FeedbackForm::submitForm() {
    isRunning = true;
    setInteractable(sendButton, false);
    setInteractable(closeButton, false);
    // Only the message is required: an empty name or address still goes out, and a single space
    // counts as text. An empty message makes no request at all.
    if (!feedbackText || feedbackText->text().empty()) {
        uploadReturn = SendResult::FIELDS_EMPTY;
    } else {
        const auto exchange =
            Http::send({.method = "GET", .url = RequestUrl(MessageBody()), .timeoutSeconds = kFormTimeoutSeconds});
        co_await Http::finished(exchange);
        // A reference into the exchange, which the routine holds until it ends.
        const engine::HttpResponse& answer = exchange->response;
        // An answer that reports a failure in its status is no success either.
        if (answer.outcome == engine::HttpResponse::Outcome::Answered && answer.status < 400) {
            uploadReturn = SendResult::SUCCESSFUL;
        } else {
            // An answer with status 404 and no error text logs "Feedback not sent: HTTP status
            // 404".
            logInfo("Feedback not sent: " +
                    (answer.error.empty() ? "HTTP status " + std::to_string(answer.status) : answer.error));
            uploadReturn = SendResult::OTHER;
        }
    }
    updateStatus();
    isRunning = false;
}

void FeedbackForm::TextChangedName() {
    fixLinux(feedbackName);
}

void FeedbackForm::TextChangedEmail() {
    fixLinux(feedbackEmail);
}

void FeedbackForm::TextChangedBody() {
    fixLinux(feedbackText);
}

// Turns uploadReturn into button states and a localized line. Closing is possible again after any
// result, while sending comes back only after a failure, so the player can retry.
void FeedbackForm::updateStatus() {
    const auto show = [&](const char* key) {
        if (feedbackStatus) {
            feedbackStatus->text = gc->nameDB->GetName(key, "Interface");
        }
    };
    setInteractable(closeButton, true);
    setInteractable(sendButton, uploadReturn != SendResult::SUCCESSFUL);
    switch (uploadReturn) {
        case SendResult::INVALID_EMAIL:
            show("FeedbackInvalidEmail");
            break;
        case SendResult::FIELDS_EMPTY:
            show("FeedbackFieldsEmpty");
            break;
        case SendResult::SUCCESSFUL:
            show("FeedbackSent");
            // The text is cleared only on success; after a failure it stays for another attempt.
            if (feedbackText) {
                feedbackText->setText({});
            }
            break;
        case SendResult::CAPTCHA_NOT_MATCH:
            show("FeedbackCaptchaWrong");
            break;
        case SendResult::OTHER:
            show("FeedbackError");
            break;
    }
}

// The panel must already carry its FeedbackForm, since this only fetches it. The button callbacks
// keep the menu reference and use it untested, so it has to stay valid as long as they can be
// pressed.
void buildFeedbackForm(Ref<Node> panel, Ref<MenuGUI> menu) {
    const Ref<FeedbackForm> form = panel->get<FeedbackForm>();
    const engine::Widget root(panel);
    localize(root.label("FeedbackInstruction").size({640, 60}).at(Align::Top, {0, -90}).align(Align::Center),
             "FeedbackInstruction");
    // Two fields of 310 at opposite edges of a 640 row leave a gap of 20 between them.
    const engine::Widget fields = root.group("Fields").size({640, 60}).at(Align::Top, {0, -160});
    const engine::Widget name = fields.inputField("FeedbackName").size({310, 54});
    name.at(Align::Left);
    localize(name["Placeholder"], "FeedbackNameHint");
    const engine::Widget email = fields.inputField("FeedbackEmail").size({310, 54});
    email.at(Align::Right);
    localize(email["Placeholder"], "FeedbackEmailHint");
    // Tab goes from the name to the address and back, and from the message down to the send button.
    fields.add<MenuController>()->circular = true;
    root.add<TabSelect>();
    const engine::Widget view = root.group("Scroll View").size({640, 400}).at(Align::Top, {0, -230}).masked();
    const engine::Widget viewport = view.group("Viewport");
    const engine::Widget message = viewport.inputField("FeedbackInput");
    localize(message["Placeholder"], "FeedbackMessageHint");
    message.get<InputField>()->multiLine = true;
    root.label("FeedbackStatus").size({640, 40}).at(Align::Bottom, {0, 110}).align(Align::Center).outlined();
    const engine::Widget buttons = root.group("Buttons").size({640, 60}).at(Align::Bottom, {0, 40});
    const engine::Widget send =
        buttons.button("FeedbackSendButton", {}, [menu] { menu->PressedSendFeedbackButton(); }).size({300, 56});
    send.at(Align::Left);
    localize(send["Text"], "FeedbackSend");
    const engine::Widget close =
        buttons.button("FeedbackCloseButton", {}, [menu] { menu->PressedCloseFeedbackButton(); }).size({300, 56});
    close.at(Align::Right);
    localize(close["Text"], "Close");
    // The two buttons are a row of their own: Tab stays in the form rather than going on to the menu behind it.
    buttons.add<MenuController>()->navigationMode = MenuController::NavigationMode::Horizontal;
    const Ref<InputField> body = message.get<InputField>();
    body->navigation = engine::Navigation::Explicit;
    body->selectOnDown = buttons["FeedbackSendButton"].get<engine::Selectable>();
    const engine::Widget forum =
        root.button("FeedbackForumButton", {}, [menu] { menu->PressedFeedbackInfo2(); }).size({200, 50});
    forum.at(Align::TopRight, {-20, -20});
    localize(forum["Text"], "FeedbackForum");
    root.arrowButton("FeedbackInfoButton2", "?", [menu] { menu->PressedFeedbackInfo(); })
        .size({50, 50})
        .at(Align::TopLeft, {20, -20});
    // Wraps a TextChanged method as a change listener. The new text is ignored because the
    // handlers read the field themselves, and the test of the form makes the listener do nothing
    // when there is none.
    const auto changed = [form](void (FeedbackForm::*handler)()) {
        return [form, handler](const std::string& /*text*/) {
            if (form) {
                ((*form).*handler)();
            }
        };
    };
    name.get<InputField>()->onValueChanged.add(changed(&FeedbackForm::TextChangedName));
    email.get<InputField>()->onValueChanged.add(changed(&FeedbackForm::TextChangedEmail));
    message.get<InputField>()->onValueChanged.add(changed(&FeedbackForm::TextChangedBody));
}

}  // namespace gorvanth
