#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A question with two buttons that any part of the game can ask; one of them in a scene answers every asker.
class YesNoPopup : public Component {
public:
    /// The recorded one; `GetInstance` finds it.
    static inline Ref<YesNoPopup> Instance;

    Ref<Label> messageText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Label> yesButtonText;
    Ref<Label> noButtonText;
    std::string defaultYesText = "是";
    std::string defaultNoText = "否";
    /// Told the answer once: true for yes.
    std::function<void(bool)> responseCallback;

    /// The recorded popup, or else the first of the scene, which is then recorded.
    static Ref<YesNoPopup> GetInstance();

    /// A second popup of the scene removes itself.
    void onCreate() override;
    void InitializeUI();
    /// An empty caption gives the default one. A second question while one shows replaces it.
    void Show(std::string message, std::function<void(bool)> callback, std::string yesText = "",
              std::string noText = "");
    static void ShowPopup(std::string message, std::function<void(bool)> callback);
    void OnYesClicked();
    void OnNoClicked();
    /// Hides it without an answer.
    void Close();
    /// Whether the recorded popup stands on the screen, asking.
    static bool showing();

private:
    void giveSelectionBack();
};

}  // namespace gorvanth
