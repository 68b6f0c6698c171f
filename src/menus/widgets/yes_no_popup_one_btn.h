#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A message with one button that any part of the game can show; one of them in a scene serves every caller. While
/// it stands it holds the keys and the pads as well as the pointer: its button is selected, and Return, Escape and a
/// pad's confirm or back put it away, wherever it was raised.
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
    void onUpdate() override;

    /// Whether the recorded popup stands on the screen.
    static bool showing();
    /// While it stands, and in the frame it went, the keys and the pads are its own: what lies behind it reads none
    /// of their presses, so the press that puts it away does nothing more.
    static bool holdsInput();
    /// Forgets the frame it last went in: a new start of the clock counts its frames from nought again.
    static void forgetClosedFrame();

private:
    void takeSelection();
    void giveSelectionBack();
    /// The notice took the menu's selection as it showed, and gives it back as it goes.
    bool holdsSelection_ = false;
    /// The press that raised it is not the one that answers it.
    int shownFrame_ = -1;
    static inline int closedFrame_ = -1;
};

}  // namespace gorvanth
