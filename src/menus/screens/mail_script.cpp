// The contact form: a form POST to the makers' mail script, behind a captcha of letters and digits.
#include "menus/screens/mail_script.h"

#include "core/scene_lookup.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http.h"
#include "platform/deployment_settings.h"
#include "platform/services_link.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Http;

/// The capital letters without I, then the digits. The first, A, is never drawn.
constexpr std::string_view kCaptchaLetters = "ABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kCaptchaLength = 5;
constexpr int kMessageLimit = 2000;
constexpr const char* kContactPath = "/forms/contact";
const Color kSentGreen(0.3F, 0.85F, 0.4F);

std::string upper(std::string text) {
    for (char& letter : text) {
        // The cast matters because toupper is undefined for negative values, which the bytes of
        // accented letters can be where char is signed.
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return text;
}

void setBackground(const Ref<InputField>& field, Color color) {
    if (const Ref<Image> image = field ? field->node()->get<Image>() : Ref<Image>()) {
        image->color = color;
    }
}

std::string textOf(const Ref<InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

// Finds the parts by name, so the panel must be built first and the names must match those in
// buildMailScript. The captcha is drawn here and nowhere else, so it stays the same after a failed
// attempt.
void MailScript::Setup() {
    const Ref<Node> fields = findBelow(node(), "Fields");
    nameField = componentOf<InputField>(findBelow(fields, "NameField"));
    emailField = componentOf<InputField>(findBelow(fields, "EmailField"));
    subjectField = componentOf<InputField>(findBelow(fields, "SubjectField"));
    messageField = componentOf<InputField>(findBelow(fields, "MessageField"));
    captchaField = componentOf<InputField>(findBelow(fields, "CaptchaField"));
    captchaText = componentOf<Label>(findBelow(node(), "CaptchaText"));
    charsLeftText = componentOf<Label>(findBelow(node(), "CharsLeftText"));
    statusText = componentOf<Label>(findBelow(node(), "StatusText"));
    submitButton = componentOf<Button>(findBelow(node(), "SubmitButton"));
    antiSpam = getCaptcha(kCaptchaLength);
    if (captchaText) {
        captchaText->text = upper(antiSpam);
    }
}

std::string MailScript::getCaptcha(int passLength) {
    std::string captcha;
    for (int i = 0; i < passLength; ++i) {
        // The string holds 25 letters and 10 digits, so valid positions end at 34. The draw relies
        // on the upper bound of 35 being left out, as that index lies past the end.
        const int position = engine::rng::range(1, static_cast<int>(kCaptchaLetters.size()));
        captcha.push_back(kCaptchaLetters[static_cast<std::size_t>(position)]);
    }
    return captcha;
}

void MailScript::onUpdate() {
    if (charsLeftText && messageField) {
        // Counts decoded characters, not bytes, so an accented letter stored in two bytes costs
        // one. With a limit of 2000, a message of 150 characters leaves 1850.
        const int left =
            messageField->characterLimit - static_cast<int>(engine::decodeUtf8(messageField->text()).size());
        charsLeftText->text = std::to_string(left) + " charecters left";
    }
    if (submitButton) {
        // isRunning stops a second send while the first waits for its answer. sent goes true with
        // the first success and is not cleared afterwards, so the form then stays closed to
        // further sends.
        submitButton->interactable = !sent && !isRunning;
    }
}

void MailScript::submit() {
    start(submitForm(textOf(emailField), textOf(messageField), textOf(subjectField), textOf(nameField), antiSpam,
                     textOf(captchaField)),
          "submitForm");
}

// The texts are taken by value because the routine is suspended during the request: references to
// the caller's temporaries would dangle by then. It also means that typing in the fields meanwhile
// does not change what is sent or checked.
Routine MailScript::submitForm(std::string email, std::string message, std::string subject, std::string name,
                               std::string captcha, std::string enteredCaptcha) {
    isRunning = true;
    // The first check that fails decides the result, so an empty field is reported before a bad
    // address, and that before the captcha. The typed captcha is not tested for being empty here;
    // left blank, it fails the comparison and counts as a mismatch.
    if (name.empty() || email.empty() || subject.empty() || message.empty() || captcha.empty()) {
        uploadReturn = SendResult::FIELDS_EMPTY;
    } else if (!MailUtils::checkEmailAddress(email)) {
        uploadReturn = SendResult::INVALID_EMAIL;
    } else if (upper(captcha) != upper(enteredCaptcha)) {
        uploadReturn = SendResult::CAPTCHA_NOT_MATCH;
    } else {
        // Signs the address and the subject as typed, before the escaping below, together with the
        // salt from the settings.
        const std::string hash = MailUtils::signature(email, subject, DeploymentSettings::get("forms.contactSalt"));
        // Each value is escaped as it is added, and the form's encoding escapes it once more.
        const auto exchange = Http::send({.method = "POST",
                                          .url = ServicesLink::endpoint("forms.contactUrl", kContactPath),
                                          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                          .body = Http::formBody({{"email", Http::escape(email)},
                                                                  {"message", Http::escape(message)},
                                                                  {"subject", Http::escape(subject)},
                                                                  {"name", Http::escape(name)},
                                                                  {"hash", Http::escape(hash)}}),
                                          .timeoutSeconds = kFormTimeoutSeconds});
        co_await Http::finished(exchange);
        const engine::HttpResponse& answer = exchange->response;
        // An answer alone is not enough: a status of 302 counts as sent, 404 does not. The log
        // gets the error text if there is one, otherwise the status.
        if (answer.outcome == engine::HttpResponse::Outcome::Answered && answer.status < 400) {
            uploadReturn = SendResult::SUCCESSFUL;
        } else {
            logError("The contact form was not sent: " +
                     (answer.error.empty() ? "HTTP status " + std::to_string(answer.status) : answer.error));
            uploadReturn = SendResult::OTHER;
        }
    }
    // Comes before isRunning is cleared: on success it sets sent, so one of the two flags holds
    // the button disabled throughout.
    updateStatus();
    isRunning = false;
}

void MailScript::updateStatus() {
    // Every field goes back to its normal colour first, or a mark from the last attempt would stay
    // beside the new one. The texts are left alone, so the player can correct one field and send
    // again.
    for (const Ref<InputField>& field : {nameField, emailField, subjectField, messageField, captchaField}) {
        setBackground(field, defaultColor);
    }
    const auto show = [&](std::string_view text) {
        if (statusText) {
            statusText->text = std::string(text);
        }
    };
    switch (uploadReturn) {
        case SendResult::INVALID_EMAIL:
            show("Invalid E-Mail");
            setBackground(emailField, errorColor);
            break;
        // Colours no field, as the result does not say which one was empty.
        case SendResult::FIELDS_EMPTY:
            show("All fields must be filled in");
            break;
        case SendResult::SUCCESSFUL:
            show("Successfully sent");
            if (const Ref<Image> picture = submitButton ? submitButton->node()->get<Image>() : Ref<Image>()) {
                picture->color = kSentGreen;
            }
            playWoosh();
            sent = true;
            break;
        case SendResult::CAPTCHA_NOT_MATCH:
            show("Captcha does not match");
            setBackground(captchaField, errorColor);
            break;
        case SendResult::OTHER:
            show("An error has occurred");
            break;
    }
}

void MailScript::playWoosh() {
    if (sentSound == nullptr) {
        return;
    }
    // The source is added the first time and used again after that. Without a sound the method has
    // already returned, so no source is added for nothing.
    const Ref<AudioSource> source = node()->getOrAdd<AudioSource>();
    source->clip = sentSound;
    source->play();
}

void buildMailScript(Ref<Node> root) {
    const Ref<MailScript> form = root->getOrAdd<MailScript>();
    const engine::Widget panel = engine::Widget(root).screenCanvas().panel("ContactForm", {760, 760});
    const engine::Widget fields = panel.column("Fields").padding({24, 24, 24, 140});
    for (const auto& [name, hint] : {std::pair{"NameField", "Name"},
                                     {"EmailField", "E-mail"},
                                     {"SubjectField", "Subject"},
                                     {"MessageField", "Message"},
                                     {"CaptchaField", "Type the letters below"}}) {
        fields.inputField(name, hint);
    }
    const Ref<InputField> message = componentOf<InputField>(fields.node()->find("MessageField"));
    message->multiLine = true;
    // Set on the field itself, where onUpdate reads it back for the count of characters left.
    message->characterLimit = kMessageLimit;
    panel.label("CaptchaText").size({300, 40}).at(Align::BottomLeft, {24, 90}).bold();
    panel.label("CharsLeftText").size({300, 40}).at(Align::BottomRight, {-24, 90}).align(Align::Right).dim();
    panel.label("StatusText").size({400, 40}).at(Align::BottomLeft, {24, 30});
    const Ref<MailScript> self = form;
    panel
        .button("SubmitButton", "Send",
                [self] {
                    // The button keeps its own reference to the form and tests it at the time of
                    // the click, not when the panel is built.
                    if (self) {
                        self->submit();
                    }
                })
        .size({220, 56})
        .at(Align::BottomRight, {-24, 24});
    // Must follow the building of the widgets, which it looks up by name, and come before the loop
    // below, which reads the field references it fills in.
    form->Setup();
    for (const Ref<InputField>& field :
         {form->nameField, form->emailField, form->subjectField, form->messageField, form->captchaField}) {
        if (const Ref<Image> image = field ? field->node()->get<Image>() : Ref<Image>()) {
            // Each field with an image overwrites the value, so the last one decides. updateStatus
            // paints all five with this colour, which suits fields that share one background.
            form->defaultColor = image->color;
        }
    }
}

}  // namespace gorvanth
