#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "menus/screens/mail_utils.h"

namespace gorvanth {

/// The menu's form that sends the player's message to the makers, with what the game was doing when it was written.
class FeedbackForm : public Component {
public:
    Ref<InputField> feedbackName;
    Ref<InputField> feedbackEmail;
    Ref<InputField> feedbackText;
    Ref<Button> sendButton;
    Ref<Button> closeButton;
    Ref<Label> feedbackStatus;
    SendResult uploadReturn = SendResult::OTHER;  ///< how the last attempt ended
    bool isRunning = false;                       ///< a message is being sent

    void JustOpened();
    void SubmitFeedback();
    Routine submitForm();
    void TextChangedName();
    void TextChangedEmail();
    void TextChangedBody();
    void updateStatus();

    /// The message as it is sent: the player's texts after the game's own lines.
    std::string MessageBody() const;
    /// The whole request, the signature at its end.
    std::string RequestUrl(std::string_view body) const;
};

/// The fields, buttons and status line of the menu's feedback panel.
void buildFeedbackForm(Ref<Node> panel, Ref<MenuGUI> menu);

}  // namespace gorvanth
