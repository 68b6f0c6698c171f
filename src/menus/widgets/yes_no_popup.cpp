// The two popups that any part of the game can raise, and the confirmation window that fades in.
#include "menus/widgets/yes_no_popup.h"

#include <algorithm>
#include <utility>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "menus/widgets/yes_no_window.h"
#include "platform/platform_texts.h"

namespace gorvanth {
namespace {

/// Seconds of the window's fade and growth, and the scale it grows from.
constexpr float kShowUpTime = 0.133F;
constexpr float kShowUpScale = 0.75F;

template <class T>
Ref<T> firstInScene() {
    for (const Ref<Node>& root : rootNodes()) {
        if (const Ref<T> found = root->getInChildren<T>(Inactive::Include)) {
            return found;
        }
    }
    return {};
}

void setCaption(const Ref<Label>& label, const std::string& text, const std::string& fallback) {
    if (label) {
        label->text = text.empty() ? fallback : text;
    }
}

/// The menu under the question, which holds the keys and the pad while it stands.
MenuGUI* menuBelow() {
    return gc && gc->menuGUI ? &*gc->menuGUI : nullptr;
}

/// Calls the answer at most once.
void answer(std::function<void(bool)>& callback, bool yes) {
    const std::function<void(bool)> told = std::move(callback);
    callback = {};
    if (told) {
        told(yes);
    }
}

/// Return or Escape, or the confirm or back of any player's pad, in this frame.
bool noticeAnswered() {
    if (engine::Input::buttonDown("Submit") || engine::Input::buttonDown("Cancel")) {
        return true;
    }
    return gc && gc->playerControl && gc->playerControl->anyPlayerPressed({"UISubmit", "UISubmit2", "UICancel"});
}

/// Above every screen of the game and the friends' windows; below the engine's toasts.
constexpr int kOneButtonPopupOrder = 29000;
constexpr Vec2 kOneButtonPopupSize{820, 400};
constexpr Vec2 kOneButtonSize{300, 70};

void buildOneButtonPopup(Ref<Node> root) {
    const engine::Widget screen = engine::Widget(root).screenCanvas(kOneButtonPopupOrder);
    // A veil over the rest, which takes the presses meant for what lies beneath while the message stands.
    screen.image("Veil", nullptr, {}).fill().color({0, 0, 0, 0.45F});
    const engine::Widget panel = screen.panel("Popup", kOneButtonPopupSize, FrameStyle::Window).at(Align::Center);
    const engine::Widget yes = panel.button("PopupYesButton", "").size(kOneButtonSize).at(Align::Bottom, {0, 35});
    const Ref<YesNoPopupOneBtn> popup = root->add<YesNoPopupOneBtn>();
    popup->messageText = panel.label("Message").fill({40, 40, 40, 130}).align(Align::Center).get<Label>();
    popup->yesButton = yes.get<Button>();
    popup->yesButtonText = yes["Text"].get<Label>();
    popup->defaultYesText = platformNotice("ConfirmButton", popup->defaultYesText);
    // It hides itself and takes its button as it wakes, once this is built.
}

// The frame that the notice last went in belongs to one run of the clock: the next start must not find the press of
// its own frame of that number taken.
const engine::PhaseHook kForgetClosedFrame(engine::Phase::Reset, YesNoPopupOneBtn::forgetClosedFrame);

}  // namespace

// The popup with two answers

Ref<YesNoPopup> YesNoPopup::GetInstance() {
    if (!Instance) {
        Instance = firstInScene<YesNoPopup>();
    }
    return Instance;
}

void YesNoPopup::onCreate() {
    if (Instance && Instance != Ref<YesNoPopup>(this)) {
        destroy(node());
        return;
    }
    Instance = Ref<YesNoPopup>(this);
    InitializeUI();
}

void YesNoPopup::InitializeUI() {
    node()->setActive(false);
    const Ref<YesNoPopup> self(this);
    if (yesButton) {
        yesButton->onClick.add([self] {
            if (self) {
                self->OnYesClicked();
            }
        });
    }
    if (noButton) {
        noButton->onClick.add([self] {
            if (self) {
                self->OnNoClicked();
            }
        });
    }
}

void YesNoPopup::Show(std::string message, std::function<void(bool)> callback, std::string yesText,
                      std::string noText) {
    if (messageText) {
        messageText->text = std::move(message);
    }
    // The defaults are the phone's words; the desktop says them in the player's language.
    setCaption(yesButtonText, yesText, platformNotice("YesButton", defaultYesText));
    setCaption(noButtonText, noText, platformNotice("NoButton", defaultNoText));
    responseCallback = std::move(callback);
    const bool wasShown = node()->activeSelf();
    node()->setActive(true);
    // The keys and the pad answer it as they answer the menu's own question, which offers the No first.
    if (MenuGUI* const menu = menuBelow(); menu && !wasShown && noButton) {
        menu->selectInPopup(noButton);
    }
}

void YesNoPopup::ShowPopup(std::string message, std::function<void(bool)> callback) {
    if (const Ref<YesNoPopup> popup = GetInstance()) {
        popup->Show(std::move(message), std::move(callback), "", "");
    }
}

void YesNoPopup::OnYesClicked() {
    giveSelectionBack();
    answer(responseCallback, true);
    node()->setActive(false);
}

void YesNoPopup::OnNoClicked() {
    giveSelectionBack();
    answer(responseCallback, false);
    node()->setActive(false);
}

void YesNoPopup::Close() {
    giveSelectionBack();
    node()->setActive(false);
    responseCallback = {};
}

void YesNoPopup::giveSelectionBack() {
    // Before the answer acts, so that a panel which the answer opens takes the selection after it.
    if (MenuGUI* const menu = menuBelow(); menu && node()->activeSelf()) {
        menu->leavePopup(node());
    }
}

bool YesNoPopup::showing() {
    return Instance && Instance->node()->activeInHierarchy();
}

// The popup with one button

Ref<YesNoPopupOneBtn> YesNoPopupOneBtn::GetInstance() {
    if (!Instance) {
        Instance = firstInScene<YesNoPopupOneBtn>();
    }
    if (!Instance) {
        // Its callers speak from a floor, the home base or the friends' windows as well as from the menus, so the
        // popup has a screen of its own above all of them, made the first time it is wanted.
        buildNode("YesNoPopupOneBtn", buildOneButtonPopup)->keepAcrossScenes();
    }
    return Instance;
}

void YesNoPopupOneBtn::onCreate() {
    if (Instance && Instance != Ref<YesNoPopupOneBtn>(this)) {
        destroy(node());
        return;
    }
    Instance = Ref<YesNoPopupOneBtn>(this);
    InitializeUI();
}

void YesNoPopupOneBtn::InitializeUI() {
    node()->setActive(false);
    const Ref<YesNoPopupOneBtn> self(this);
    if (yesButton) {
        yesButton->onClick.add([self] {
            if (self) {
                self->OnYesClicked();
            }
        });
    }
}

void YesNoPopupOneBtn::Show(std::string message, std::function<void(bool)> callback, std::string yesText,
                            std::string /*noText*/) {
    if (messageText) {
        messageText->text = std::move(message);
    }
    setCaption(yesButtonText, yesText, defaultYesText);
    responseCallback = std::move(callback);
    const bool wasShown = node()->activeSelf();
    node()->setActive(true);
    if (!wasShown) {
        shownFrame_ = Time::frameCount();
        takeSelection();
    }
}

void YesNoPopupOneBtn::ShowPopup(std::string message, std::function<void(bool)> callback) {
    if (const Ref<YesNoPopupOneBtn> popup = GetInstance()) {
        popup->Show(std::move(message), std::move(callback), "", "");
    }
}

void YesNoPopupOneBtn::OnYesClicked() {
    giveSelectionBack();
    answer(responseCallback, true);
    node()->setActive(false);
}

void YesNoPopupOneBtn::Close() {
    giveSelectionBack();
    node()->setActive(false);
    responseCallback = {};
}

void YesNoPopupOneBtn::onUpdate() {
    // Its one button is all there is to choose, so the arrows have nothing to do.
    if (Time::frameCount() != shownFrame_ && noticeAnswered()) {
        OnYesClicked();
    }
}

void YesNoPopupOneBtn::takeSelection() {
    // Its button shows selected, and a text field behind it lets the keys go.
    if (yesButton) {
        engine::UiEvents::select(yesButton->node());
    }
    // Over the menus it holds the menu's selection too, as the menu's own notice does, and gives it back.
    if (MenuGUI* const menu = menuBelow(); menu && yesButton) {
        menu->selectInPopup(yesButton);
        holdsSelection_ = true;
    }
}

void YesNoPopupOneBtn::giveSelectionBack() {
    if (!node()->activeSelf()) {
        return;
    }
    closedFrame_ = Time::frameCount();
    if (yesButton && engine::UiEvents::selected() == yesButton->node()) {
        engine::UiEvents::select({});
    }
    if (MenuGUI* const menu = menuBelow(); menu && std::exchange(holdsSelection_, false)) {
        menu->leavePopup(node());
    }
}

bool YesNoPopupOneBtn::showing() {
    return Instance && Instance->node()->activeInHierarchy();
}

bool YesNoPopupOneBtn::holdsInput() {
    return showing() || closedFrame_ == Time::frameCount();
}

void YesNoPopupOneBtn::forgetClosedFrame() {
    closedFrame_ = -1;
}

// The confirmation window

void YesNoWindow::onEnable() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    start(ShowUpSmooth(), "ShowUpSmooth");
}

Routine YesNoWindow::ShowUpSmooth() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    node()->setLocalScale(Vec3(kShowUpScale, kShowUpScale, kShowUpScale));
    const float from = Time::realTime();
    float t = 0;
    co_await nextFrame();
    while (t < 1) {
        t = (Time::realTime() - from) / kShowUpTime;
        const float shown = std::clamp(t, 0.0F, 1.0F);
        if (canvasGroup) {
            canvasGroup->alpha = shown;
        }
        const float scale = kShowUpScale + (1 - kShowUpScale) * shown;
        node()->setLocalScale(Vec3(scale, scale, scale));
        co_await nextFrame();
    }
}

}  // namespace gorvanth
