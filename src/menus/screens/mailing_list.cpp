// Signing up for the makers' newsletter: the request to the list service, the menu's panel and a form of its own.
#include "menus/screens/mailing_list.h"

#include <pugixml.hpp>

#include "core/scene_lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http.h"
#include "menus/menu_gui.h"
#include "menus/screens/mail_utils.h"
#include "platform/deployment_settings.h"
#include "platform/services_link.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Http;

constexpr const char* kBlobName = "MailChimpBlob";
constexpr float kAlertSeconds = 3;
/// What the list service answers for an address that is on the list already.
constexpr int kAlreadySubscribed = 214;

constexpr std::string_view kAskForAddress = "Please enter a valid email address.";
constexpr std::string_view kSitTight = "Sit Tight";
constexpr std::string_view kProblem = "There was a problem with your submission, try again later.";
constexpr std::string_view kAlreadyOnList = "According to our records, you're already registered. Kickass.";
constexpr std::string_view kAlreadyOnListForm = "According to our records, you're already registered. Also, You Rock!";
constexpr std::string_view kSignedUp = "You are awesome (and good looking.) We'll be in touch.";
constexpr std::string_view kFillTheForm =
    "There seems to be a problem with some of the values you entered, did you fill out the whole form?";

/// An address with "@" somewhere after its first character.
bool plausibleAddress(std::string_view address) {
    // find gives the first "@", so "a@b" passes with at = 1, while "@b" gives 0 and "ab" gives
    // npos, and both are refused.
    const std::size_t at = address.find('@');
    return at != std::string_view::npos && at > 0;
}

/// The account values of a form, as the deployment has them.
template <class Form>
void accountFromSettings(Form& form) {
    form.apiKey = DeploymentSettings::get("mailingList.apiKey");
    form.listId = DeploymentSettings::get("mailingList.listId");
    form.dataCenter = DeploymentSettings::get("mailingList.dataCenter");
    form.groupingsName = DeploymentSettings::get("mailingList.groupingsName");
    form.groupValue = DeploymentSettings::get("mailingList.groupValue");
}

// Copies the form's account onto the scene's shared MailChimpCore. It works for MailingList and
// MailChimpUI alike, which have the same field names but no common base that holds them. It has to
// run before Subscribe, which reads groupingsName and groupValue, and before Finish, which reads
// the rest.
template <class Form>
Ref<MailChimpCore> configuredCore(const Form& form) {
    const Ref<MailChimpCore> core = MailChimpCore::Instance();
    core->apiKey = form.apiKey;
    core->listId = form.listId;
    core->dataCenter = form.dataCenter;
    core->groupingsName = form.groupingsName;
    core->groupValue = form.groupValue;
    return core;
}

/// The code of an error answer; none when it has none, or one that is no number.
std::optional<int> errorCode(const pugi::xml_document& answer) {
    const pugi::xml_node code = answer.select_node("//code").node();
    return code ? parseInt(code.text().get()) : std::nullopt;
}

/// A request that cannot start, as on the menu's panel while it is hidden, is only a warning: nothing was sent.
void startGuarded(Component& owner, Routine routine, std::string_view what) {
    // started stays empty when the routine did not start, and the test below then logs the
    // warning. The text passed as what ends in a colon and a blank because the reason is appended
    // straight to it.
    RoutineHandle started;
    guarded(std::string(what), owner.node(), [&] { started = owner.start(std::move(routine), "Finish"); });
    if (!started) {
        logWarning(std::string(what) + "its object is inactive");
    }
}

void setLabel(std::string_view objectName, std::string_view text) {
    if (const Ref<Label> label = componentOf<Label>(findInScene(objectName))) {
        label->text = std::string(text);
    }
}

}  // namespace

// The request layer

Ref<MailChimpCore> MailChimpCore::Instance() {
    // The same name serves the search and the node built when the search fails, so a later call
    // finds that node instead of building another.
    Ref<Node> blob = findInScene(kBlobName);
    if (!blob) {
        blob = buildNode(kBlobName, [](Ref<Node> /*root*/) {});
    }
    return blob->getOrAdd<MailChimpCore>();
}

std::string MailChimpCore::uri() {
    std::string host = DeploymentSettings::get("mailingList.host");
    if (host.empty()) {
        host = ServicesLink::url("/mailing/<dc>");
    }
    // The method parameter comes last because Finish appends the method's name directly, and the
    // output is set to XML because Finish parses the answer as such.
    return host + "/1.3/?output=xml&method=";
}

void MailChimpCore::onStart() {
    // A key may carry its data centre behind a dash: "abc-us1" has the dash at 3 and splits into
    // the key "abc" and the data centre "us1". The search begins at 1, so a dash in first place
    // does not split off an empty key.
    const std::size_t dash = apiKey.find('-', 1);
    if (dash != std::string::npos) {
        dataCenter = apiKey.substr(dash + 1);
        apiKey = apiKey.substr(0, dash);
    }
    if (showLists) {
        Lists();
    }
}

void MailChimpCore::Subscribe(std::string firstname, std::string lastname, std::string email, Callback callback) {
    options = {};
    options.set("email_address", std::move(email));
    options.set("merge_vars[FNAME]", std::move(firstname));
    options.set("merge_vars[LNAME]", std::move(lastname));
    // The group is sent as a pair, name and value together; if either is empty the address is
    // signed up without a group.
    if (!groupValue.empty() && !groupingsName.empty()) {
        options.set("merge_vars[GROUPINGS][0][name]", groupingsName);
        options.set("merge_vars[GROUPINGS][0][groups]", groupValue);
    }
    method = "listSubscribe";
    cb = std::move(callback);
    startGuarded(*this, Finish(), "Could not start the sign-up: ");
}

void MailChimpCore::Lists() {
    options = {};
    options.set("start", "0");
    options.set("limit", "25");
    options.set("sortField", "created");
    options.set("sortDir", "DESC");
    method = "lists";
    // This callback writes to the log alone: one line for each struct element, its id and name
    // joined by " // ". pugixml gives empty text for a missing child, so an incomplete struct
    // still yields a line.
    cb = [](const pugi::xml_document& answer) {
        for (const pugi::xpath_node& list : answer.select_nodes("//struct")) {
            logInfo(std::string(list.node().child("id").text().get()) + " // " +
                    list.node().child("name").text().get());
        }
    };
    startGuarded(*this, Finish(), "Could not start the request for the lists: ");
}

// Sends the pending call and hands its answer to cb. It takes its input from the members that
// Subscribe or Lists has set, and it sets isErrored before cb runs, so that callbacks can test it.
Routine MailChimpCore::Finish() {
    // Without a key or a data centre the routine ends here, before the request: cb is not called
    // and isErrored keeps its earlier value.
    if (apiKey.empty() || dataCenter.empty()) {
        logError("Exception");
        logError("Cannot call MailChimp without an API Key. Sorry.");
        co_return;
    }
    std::string url = uri();
    // The placeholder is four characters long, hence the 4 below. A host from the settings may
    // have none, and the address then stays as it is.
    const std::size_t placeholder = url.find("<dc>");
    if (placeholder != std::string::npos) {
        url.replace(placeholder, 4, dataCenter);
    }
    url += method;
    logInfo("To Request URL " + url);
    List<std::pair<std::string, std::string>> fields;
    for (const auto& [key, value] : options) {
        fields.add({key, value});
    }
    fields.add({"apikey", apiKey});
    if (!listId.empty()) {
        fields.add({"id", listId});
    }
    const auto exchange = Http::send({.method = "POST",
                                      .url = url,
                                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                      .body = Http::formBody(fields),
                                      .timeoutSeconds = kFormTimeoutSeconds});
    co_await Http::finished(exchange);
    const engine::HttpResponse& response = exchange->response;
    pugi::xml_document answer;
    const bool parsed = answer.load_string(response.body.c_str());
    // No answer, or one that cannot be read, is an error too: it must not pass for a sign-up.
    isErrored = !parsed || response.outcome != engine::HttpResponse::Outcome::Answered || response.status >= 400 ||
                answer.select_node("//error");
    logInfo(response.body.empty() ? "The mailing list gave no answer: " + response.error : response.body);
    // The document is local to this routine, so a callback may read it during the call but must
    // not keep a reference to it.
    if (cb) {
        cb(answer);
    }
}

// The menu's panel

bool MailingList::Validate() const {
    return emailText && plausibleAddress(emailText->text());
}

void MailingList::SignUp() {
    if (!Validate()) {
        start(Alert(std::string(kAskForAddress)), "Alert");
        return;
    }
    start(Alert(std::string(kSitTight)), "Alert");
    const Ref<MailChimpCore> core = configuredCore(*this);
    const Ref<MailingList> self(this);
    // The panel asks for no names, so both go out empty. The callback runs once the answer is in,
    // when the panel may be gone, and so tests self first.
    core->Subscribe("", "", emailText->text(), [self, core](const pugi::xml_document& answer) {
        if (!self) {
            return;
        }
        if (core && core->isErrored) {
            const std::string_view text = errorCode(answer) == kAlreadySubscribed ? kAlreadyOnList : kProblem;
            self->start(self->Alert(std::string(text)), "Alert");
            return;
        }
        self->isDrawn = false;
        setActiveIfPresent(self->form, false);
        // Alert shows the form again when its time is up, so the form hidden above has to be
        // hidden once more from the callback, provided that loadLevelOnSuccess names no level.
        self->start(self->Alert(std::string(kSignedUp),
                                [self] {
                                    if (self && self->loadLevelOnSuccess.empty()) {
                                        self->isDrawn = false;
                                        setActiveIfPresent(self->form, false);
                                    }
                                }),
                    "Alert");
    });
}

// Writes the message at once, and after three seconds shows the form and runs the callback. The
// callback comes last so that it can undo what the routine has just set, and it is taken by value
// so that it lives in the coroutine's frame across the wait.
Routine MailingList::Alert(std::string message, std::function<void()> callback) {
    setLabel("InfoTextText", message);
    co_await engine::realSeconds(kAlertSeconds);
    isDrawn = true;
    isShowingAlert = false;
    setActiveIfPresent(form, true);
    if (callback) {
        callback();
    }
}

// The form of its own

void MailChimpUI::build() {
    const engine::Widget root = engine::Widget(node()).screenCanvas();
    const auto box = [&](std::string name, Rect area) {
        const engine::Widget part = root.panel(std::move(name), {0, 0}, engine::FrameStyle::Window);
        part.rect()->setAnchors(area.min(), area.max());
        part.rect()->setSizeDelta({0, 0});
        return part;
    };
    // Shares of the screen, from its top left as the form lays itself out: 25 % in and down, 40 % wide, 25 % high.
    const engine::Widget form = box("Form", Rect(0.25F, 1 - 0.25F - 0.25F, 0.4F, 0.25F));
    const engine::Widget column = form.column("Column").padding({16, 16, 16, 16});
    column.heading("Title", formTitle).align(Align::Center);
    // Field adds its rows to fields_, so this must be set before the three calls below.
    fields_ = column.node();
    formBox_ = form.node();
    Field("First Name", "FNAME");
    Field("Last Name", "LNAME");
    Field("Email", "email_address");
    const Ref<MailChimpUI> self(this);
    column.button("SignUp", "Sign Up!", [self] {
        if (self) {
            self->PressedSignUp();
        }
    });
    const engine::Widget alert = box("Alert", Rect(0.3F, 1 - 0.2F - 0.2F, 0.4F, 0.2F));
    alertLabel_ = alert.label("Message").fill({16, 16, 16, 16}).align(Align::Center).get<Label>();
    alertBox_ = alert.node();
}

void MailChimpUI::Field(std::string label, std::string name) {
    const engine::Widget row = engine::Widget(fields_).row(name + "Row");
    row.label("Label", std::move(label)).width(engine::kReferenceCanvasSize.x * 0.2F);
    const engine::Widget field = row.inputField("Field").weight();
    const Ref<InputField> input = field.get<InputField>();
    // The initial text is set without a notification and before the listener is added, so an
    // untouched field creates no entry in options.
    input->setText(options.getOr(name), engine::Notify::No);
    const Ref<MailChimpUI> self(this);
    input->onValueChanged.add([self, name](const std::string& text) {
        if (self) {
            self->options.set(name, text);
        }
    });
    engine::Widget(fields_).spacer();
}

void MailChimpUI::onUpdate() {
    // build sets the form, the alert box and its label together, so testing formBox_ covers all
    // three. The flags and the message are copied to the nodes at each update, and the other
    // methods need only change the members.
    if (!formBox_) {
        build();
    }
    formBox_->setActive(isDrawn);
    alertBox_->setActive(isShowingAlert);
    alertLabel_->text = alertMessage;
}

bool MailChimpUI::Validate() const {
    // options gets a key once its field has been edited, so a missing key means an untouched
    // field; one that was filled and emptied again fails the tests for empty text below.
    if (!options.contains("FNAME") || !options.contains("LNAME") || !options.contains("email_address")) {
        return false;
    }
    return plausibleAddress(options.getOr("email_address")) && !options.getOr("FNAME").empty() &&
           !options.getOr("LNAME").empty();
}

void MailChimpUI::PressedSignUp() {
    if (!Validate()) {
        start(Alert(std::string(kFillTheForm)), "Alert");
        return;
    }
    start(Alert(std::string(kSitTight)), "Alert");
    const Ref<MailChimpCore> core = configuredCore(*this);
    const Ref<MailChimpUI> self(this);
    core->Subscribe(options.getOr("FNAME"), options.getOr("LNAME"), options.getOr("email_address"),
                    [self, core](const pugi::xml_document& answer) {
                        if (!self) {
                            return;
                        }
                        if (core && core->isErrored) {
                            const std::string_view text =
                                errorCode(answer) == kAlreadySubscribed ? kAlreadyOnListForm : kProblem;
                            self->start(self->Alert(std::string(text)), "Alert");
                            return;
                        }
                        self->isDrawn = false;
                        self->start(self->Alert(std::string(kSignedUp),
                                                [self] {
                                                    if (!self) {
                                                        return;
                                                    }
                                                    // The alert has just set isDrawn again, so without a
                                                    // level to load the form must be hidden here.
                                                    if (!self->loadLevelOnSuccess.empty()) {
                                                        loadScene(self->loadLevelOnSuccess);
                                                    } else {
                                                        self->isDrawn = false;
                                                    }
                                                }),
                                    "Alert");
                    });
}

// Swaps the form for the message for three seconds, then swaps back and runs the callback last, so
// that the callback can hide the form again or load a scene.
Routine MailChimpUI::Alert(std::string message, std::function<void()> callback) {
    isDrawn = false;
    isShowingAlert = true;
    alertMessage = message;
    co_await engine::realSeconds(kAlertSeconds);
    isDrawn = true;
    isShowingAlert = false;
    alertMessage.clear();
    if (callback) {
        callback();
    }
}

void buildMailingList(Ref<Node> blob, Ref<MenuGUI> menu) {
    const Ref<MailingList> list = blob->get<MailingList>();
    accountFromSettings(*list);
    const engine::Widget root(blob);
    const engine::Widget form = root.group("Form");
    list->emailText = form.inputField("EmailField", "E-mail address").size({400, 54}).at(Align::Left, {10, 20});
    form.button("SignUpButton", "Sign up", [menu] { menu->PressedSignUp(); })
        .size({160, 54})
        .at(Align::Right, {-10, 20});
    list->form = form.node();
    // MailingList::Alert looks this label up by name, so InfoTextText must stay the same in both
    // places.
    root.group("InfoText").label("InfoTextText").size({580, 50}).at(Align::Bottom).align(Align::Center).outlined();
    list->isDrawn = true;
}

}  // namespace gorvanth
