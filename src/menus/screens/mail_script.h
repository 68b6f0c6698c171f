#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "menus/screens/mail_utils.h"

namespace gorvanth {

/// A contact form of its own: name, e-mail, subject and message, posted to the makers once a typed captcha matches.
class MailScript : public Component {
public:
    Ref<InputField> nameField;
    Ref<InputField> emailField;
    Ref<InputField> subjectField;
    Ref<InputField> messageField;
    Ref<InputField> captchaField;
    Ref<Label> captchaText;
    Ref<Label> charsLeftText;
    Ref<Label> statusText;
    Ref<Button> submitButton;
    std::string antiSpam;  ///< the captcha that the player must type
    bool sent = false;     ///< a message went out; the form stays locked
    const AudioClip* sentSound = nullptr;
    Color errorColor = Color(0.9F, 0.35F, 0.35F);
    Color defaultColor = Color(1, 1, 1);
    SendResult uploadReturn = SendResult::OTHER;
    bool isRunning = false;

    void onUpdate() override;

    /// Takes the form's parts and draws its captcha.
    void Setup();
    void submit();
    Routine submitForm(std::string email, std::string message, std::string subject, std::string name,
                       std::string captcha, std::string enteredCaptcha);
    static std::string getCaptcha(int passLength);
    void updateStatus();
    void playWoosh();
};

/// The contact form's fields, captcha, status line and submit button.
void buildMailScript(Ref<Node> root);

}  // namespace gorvanth
