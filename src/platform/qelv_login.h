// The phone edition's start-up login: it starts the platform SDK, the crash reporter and the analytics, checks for an
// update, logs the player in (by itself when they agreed before and did not log out, else through the login
// button), sets up the cloud archives and, on a device's first run, restores the unlock file from the cloud.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"

namespace gorvanth {

class QelvLogin : public Component {
public:
    /// The privacy window: asks once, and quits the game on a refusal.
    struct PrivacyWindow {
        Ref<Node> root;
        Ref<Button> reject;
        Ref<Button> agree;
        Ref<Button> buttonAgreement;
        Ref<Button> buttonPrivacy;
        Ref<Button> buttonAge;
        std::string privacyURL;
        std::string ageURL;
        std::string userAgreementURL;
        bool registered = false;
        bool Agreed = false;

        void Show();
        void OnAgree();
        void OnReject();
        void ClickUrlPrivacy();
        void ClickUrlAgreement();
        void ClickUrlAge();
    };

    /// A question with two answers.
    struct DialogWindow {
        Ref<Node> root;
        Ref<Label> message;
        Ref<Label> yes;
        Ref<Label> no;
        Ref<Button> yesButton;
        Ref<Button> noButton;
        std::function<void(bool)> callback;
        bool registered = false;

        void Show(std::string text, std::string yesText, std::string noText, std::function<void(bool)> answer);
        void OnYesClicked();
        void OnNoClicked();
    };

    static constexpr const char* kHavaLoginCatch = "HavaLoginCatch";
    static constexpr float kAfterRestore = 3.33F;

    /// The sequence has finished; the start screen waits for it.
    static inline bool isReady = false;

    Ref<Label> text;
    Ref<Button> qelvButton;
    bool qelvButtonClicked = false;
    /// Holds the start-up buttons; hidden until the login reactions are registered.
    Ref<Node> ButtonParent;
    PrivacyWindow privacyWindow;
    DialogWindow dialogWindow;
    Signal<> onReady;

    void onStart() override;

    Routine TryDownloadCloudData(std::string rootPath);
    Routine DisplayUserPrivacy();

private:
    Routine StartSequence();
    void setStatus(std::string status);
};

}  // namespace gorvanth
