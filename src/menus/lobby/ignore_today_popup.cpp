#include "menus/lobby/ignore_today_popup.h"

#include <utility>

#include <unistd.h>

#include "core/game_controller.h"
#include "engine/io/calendar.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "menus/menu_gui.h"
#include "platform/platform_texts.h"

namespace gorvanth {
namespace {

constexpr std::string_view kKeyPrefix = "Ignore_";
constexpr long kBytesPerMB = 1024L * 1024L;

std::string today() {
    const CalendarTime now = localTime();
    return fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
}

/// The menu under the notice, which holds the keys and the pad while it stands.
MenuGUI* menuBelow() {
    return gc && gc->menuGUI ? &*gc->menuGUI : nullptr;
}

}  // namespace

Ref<IgnoreTodayPopup> IgnoreTodayPopup::Instance() {
    if (!_instance) {
        for (const Ref<Node>& root : rootNodes()) {
            if (const Ref<IgnoreTodayPopup> found = root->getInChildren<IgnoreTodayPopup>(Inactive::Include)) {
                _instance = found;
                break;
            }
        }
    }
    return _instance;
}

void IgnoreTodayPopup::ShowPopup(std::string message, std::string uniqueKey, std::function<void()> confirmAction) {
    if (const Ref<IgnoreTodayPopup> popup = Instance()) {
        popup->Show(std::move(message), std::move(uniqueKey), std::move(confirmAction));
    }
}

int IgnoreTodayPopup::SystemMemoryMB() {
    if (memoryOverrideMB) {
        return *memoryOverrideMB;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return kLowMemoryMB;
    }
    return static_cast<int>(pages / (kBytesPerMB / pageSize));
}

bool IgnoreTodayPopup::IsLowMemoryDevice() {
    return SystemMemoryMB() < kLowMemoryMB;
}

void IgnoreTodayPopup::onCreate() {
    if (_instance && _instance != Ref<IgnoreTodayPopup>(this)) {
        destroy(node());
        return;
    }
    _instance = Ref<IgnoreTodayPopup>(this);
    node()->setActive(false);
    ConnectButtons();
}

void IgnoreTodayPopup::ConnectButtons() {
    if (connected_ || !confirmButton || !ignoreButton) {
        return;
    }
    connected_ = true;
    const Ref<IgnoreTodayPopup> self(this);
    confirmButton->onClick.add([self] {
        if (self) {
            self->OnConfirm();
        }
    });
    ignoreButton->onClick.add([self] {
        if (self) {
            self->OnIgnore();
        }
    });
}

void IgnoreTodayPopup::Show(std::string message, std::string uniqueKey, std::function<void()> confirmAction) {
    // A notice asked away for today leaves the one on the screen alone, whose "not again today" stays its own.
    std::string key = std::string(kKeyPrefix) + uniqueKey;
    if (prefs::getString(key) == today()) {
        return;
    }
    saveKey = std::move(key);
    if (messageText) {
        messageText->text = std::move(message);
    }
    if (confirmButtonText) {
        confirmButtonText->text = platformNotice("ConfirmButton", defaultConfirmText);
    }
    if (ignoreButtonText) {
        ignoreButtonText->text = platformNotice("IgnoreTodayButton", defaultIgnoreText);
    }
    onConfirm = std::move(confirmAction);
    const bool wasShown = node()->activeSelf();
    node()->setActive(true);
    // The keys and the pad answer it as they answer the menu's own questions; its OK is offered first.
    if (MenuGUI* const menu = menuBelow(); menu && !wasShown && confirmButton) {
        menu->selectInPopup(confirmButton);
        holdsSelection_ = true;
    }
}

void IgnoreTodayPopup::OnConfirm() {
    giveSelectionBack();
    if (const std::function<void()> action = std::move(onConfirm)) {
        action();
    }
    Close();
}

void IgnoreTodayPopup::OnIgnore() {
    giveSelectionBack();
    if (!saveKey.empty()) {
        prefs::setString(saveKey, today());
        prefs::save();
    }
    Close();
}

void IgnoreTodayPopup::Close() {
    giveSelectionBack();
    node()->setActive(false);
    onConfirm = {};
    saveKey.clear();
}

void IgnoreTodayPopup::giveSelectionBack() {
    // Before the confirm action runs, so that a panel which it opens takes the selection after it; and once, so that
    // the closing after the action leaves that selection be.
    if (MenuGUI* const menu = menuBelow(); menu && std::exchange(holdsSelection_, false)) {
        menu->leavePopup(node());
    }
}

bool IgnoreTodayPopup::showing() {
    return _instance && _instance->node()->activeInHierarchy();
}

}  // namespace gorvanth
