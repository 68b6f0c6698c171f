#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A message with one button that any part of the game can show; one of them in a scene serves every caller.
class YesNoPopupOneBtn : public Component {
public:
    static inline Ref<YesNoPopupOneBtn> Instance;

    Ref<Label> messageText;
    Ref<Button> yesButton;
    Ref<Label> yesButtonText;
    std::string defaultYesText = "是";
    std::string defaultNoText = "否";
    /// May be empty, for a plain notice.
    std::function<void(bool)> responseCallback;

    static Ref<YesNoPopupOneBtn> GetInstance();

    void onCreate() override;
    void InitializeUI();
    /// The second caption is not shown.
    void Show(std::string message, std::function<void(bool)> callback, std::string yesText = "",
              std::string noText = "");
    static void ShowPopup(std::string message, std::function<void(bool)> callback = {});
    void OnYesClicked();
    void Close();
};

}  // namespace gorvanth
