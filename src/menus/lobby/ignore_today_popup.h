// A notice of one message with a confirm button and a "not again today" button. Each notice is known by its own key,
// and once its player has asked not to see it again today it stays away until the local date changes.
#pragma once

#include <functional>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class IgnoreTodayPopup : public Component {
public:
    /// The system memory below which a device counts as short of it, in MB.
    static constexpr int kLowMemoryMB = 7168;

    /// The one popup of the scene.
    static inline Ref<IgnoreTodayPopup> _instance;
    /// Stands in for the device's memory, in MB, where a test or a start option names one.
    static inline std::optional<int> memoryOverrideMB;

    Ref<Label> messageText;
    Ref<Button> confirmButton;
    Ref<Button> ignoreButton;
    Ref<Label> confirmButtonText;
    Ref<Label> ignoreButtonText;
    std::string defaultConfirmText = "确定";
    std::string defaultIgnoreText = "今日不再提示";
    /// Run by the confirm button; may be empty.
    std::function<void()> onConfirm;
    /// "Ignore_" and the key of the notice that shows.
    std::string saveKey;

    /// The recorded popup, or else the first of the scene.
    static Ref<IgnoreTodayPopup> Instance();
    static void ShowPopup(std::string message, std::string uniqueKey, std::function<void()> confirmAction);
    /// The device's system memory is below `kLowMemoryMB`.
    static bool IsLowMemoryDevice();
    /// The device's system memory, in MB.
    static int SystemMemoryMB();

    /// A second popup of the scene removes itself; the first hides itself.
    void onCreate() override;
    /// Ties the two buttons to their presses, once they are set.
    void ConnectButtons();
    /// Shows the notice, unless its player asked today not to see it again. It does not wait for an answer.
    void Show(std::string message, std::string uniqueKey, std::function<void()> confirmAction);
    void OnConfirm();
    void OnIgnore();
    void Close();
    /// Whether the recorded popup stands on the screen.
    static bool showing();

private:
    void giveSelectionBack();
    bool connected_ = false;
    /// The notice took the menu's selection as it showed, and gives it back as it closes.
    bool holdsSelection_ = false;
};

}  // namespace gorvanth
