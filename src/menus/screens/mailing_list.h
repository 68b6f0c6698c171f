#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace pugi {
class xml_document;
}

namespace gorvanth {

/// The request layer of the newsletter sign-up: one form POST to the list service's API, whose XML answer goes to a
/// callback. One serves the whole scene, on the object "MailChimpBlob": the menu's sign-up panel, or one of its own.
class MailChimpCore : public Component {
public:
    using Callback = std::function<void(const pugi::xml_document&)>;

    // The account
    std::string apiKey;
    std::string listId;
    std::string dataCenter;  ///< part of the API's address
    std::string groupingsName;
    std::string groupValue;

    bool isErrored = false;  ///< the last answer was an error, or no answer at all
    bool showLists = false;  ///< writes the account's lists to the log as the object starts

    // The pending call
    Map<std::string, std::string> options;
    std::string method;  ///< "lists" or "listSubscribe"
    Callback cb;

    static Ref<MailChimpCore> Instance();
    /// The API's address, "<dc>" standing for the data centre, up to the method's name.
    static std::string uri();

    void onStart() override;
    void Subscribe(std::string firstname, std::string lastname, std::string email, Callback callback);
    void Lists();
    Routine Finish();
};

/// The menu's sign-up panel: one e-mail field, and a line that tells how the sign-up went.
class MailingList : public Component {
public:
    std::string apiKey;
    std::string listId;
    std::string dataCenter;
    std::string groupingsName;
    std::string groupValue;
    std::string loadLevelOnSuccess;
    Ref<InputField> emailText;
    Ref<Node> form;
    bool isDrawn = false;
    bool isShowingAlert = false;

    void SignUp();
    bool Validate() const;
    Routine Alert(std::string message, std::function<void()> callback = {});
};

/// A sign-up form of its own with first name, last name and e-mail. It shows only while a scene sets `isDrawn`.
class MailChimpUI : public Component {
public:
    std::string apiKey;
    std::string listId;
    std::string dataCenter;
    std::string groupingsName;
    std::string groupValue;
    std::string loadLevelOnSuccess;
    std::string formTitle = "Register to Receive Updates";
    bool isDrawn = false;
    bool isShowingAlert = false;
    Map<std::string, std::string> options;
    std::string alertMessage;

    void onUpdate() override;
    /// The label and the field bound to one of the options.
    void Field(std::string label, std::string name);
    bool Validate() const;
    Routine Alert(std::string message, std::function<void()> callback = {});
    void PressedSignUp();

private:
    void build();
    Ref<Node> formBox_;
    Ref<Node> alertBox_;
    Ref<Node> fields_;
    Ref<Label> alertLabel_;
};

/// The menu's sign-up panel: its form with the e-mail field and button, and the line that the alerts write.
void buildMailingList(Ref<Node> blob, Ref<MenuGUI> menu);

}  // namespace gorvanth
