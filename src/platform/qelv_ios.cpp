/*
 * Keeps one host alive across scenes and, on each update, runs the work that other threads have
 * queued for the main thread. Instance() finds the host in the scene or builds one with its own
 * canvas, and onCreate makes the first host the kept one and destroys later ones. A toast is a
 * routine on this host: it places the panel, waits, slides and fades it, then switches it off. A
 * new message stops the running routine first, so at most one moves the panel.
 */
#include "platform/qelv_ios.h"

#include "core/debug_test_time.h"
#include "engine/ui/ui.h"
#include "engine/window/screen.h"

namespace gorvanth {
namespace {

constexpr int kSortingOrder = 29000;
constexpr Vec2 kToastSize{760, 96};

// Set in Instance() when a host is found, and otherwise by the host's own onCreate.
Ref<QELV_IOS> kept;

/// The overlay and the toast, on a canvas over the game.
void buildHost(Ref<Node> root) {
    const Widget canvas = Widget(root).screenCanvas(kSortingOrder);
    const Widget block = canvas.backdrop("Block").hidden();
    const Widget toast = canvas.panel("Toast", kToastSize).at(Align::Center, QELV_IOS::kShownAt).alpha(0);
    // The toast lies over the game, so it must let clicks through to what is beneath it.
    toast.get<CanvasGroup>()->blocksRaycasts = false;
    const Ref<Label> message = toast.label("Message").fill({theme::kPadding, theme::kGap}).align(Align::Center);
    const Ref<QELV_IOS> host = root->add<QELV_IOS>();
    host->Block = block;
    host->toast = {.root = toast, .message = message, .goup = toast.get<CanvasGroup>()};
    host->CloseToast();
    toast.hidden();
}

}  // namespace

void QELV_IOS::MainThreadContext::post(std::function<void()> work) {
    // Work may be posted from any thread, so the list is touched only under the lock, here and in
    // runPosted().
    const std::lock_guard lock(mutex_);
    posted_.add(std::move(work));
}

void QELV_IOS::MainThreadContext::runPosted() {
    List<std::function<void()>> due;
    {
        // The list is taken out under the lock but run after it is released. Work that posts again
        // would otherwise block on the mutex its own thread holds; as it is, the new item waits
        // for the next run.
        const std::lock_guard lock(mutex_);
        due = std::exchange(posted_, {});
    }
    for (const std::function<void()>& work : due) {
        work();
    }
}

Ref<QELV_IOS> QELV_IOS::Instance() {
    if (!kept) {
        for (const Ref<Node> root : rootNodes()) {
            // Inactive hosts count too, otherwise a second one would be built beside a host that
            // is merely switched off.
            if (const Ref<QELV_IOS> found = root->getInChildren<QELV_IOS>(Inactive::Include)) {
                kept = found;
                return kept;
            }
        }
        buildNode("QELV_IOS", buildHost);
    }
    return kept;
}

void QELV_IOS::onCreate() {
    // Made before the check for a duplicate, so that onUpdate finds a context even on a host that
    // is about to be destroyed.
    mainThreadContext = std::make_shared<MainThreadContext>();
    if (kept && kept != this) {
        destroy(node());
        return;
    }
    kept = this;
    node()->keepAcrossScenes();
}

void QELV_IOS::onUpdate() {
    mainThreadContext->runPosted();
}

void QELV_IOS::ShowToast(std::string message) {
    if (!toast.root) {
        return;
    }
    logInfo("ShowToast: " + message);
    // The routine is stopped before the panel is put away; still running, it would go on moving
    // the panel under the new message.
    if (toastIE) {
        toastIE.stop();
        CloseToast();
    }
    toastIE = start(ToastRoutine(std::move(message)), "ToastRoutine");
}

void QELV_IOS::ShowBlock(std::string str) {
    // The message goes away by itself, but the overlay stays until HideBlock().
    ShowToast(std::move(str));
    if (Block) {
        Block->setActive(true);
    }
}

void QELV_IOS::HideBlock() {
    if (Block) {
        Block->setActive(false);
    }
}

void QELV_IOS::DebugToast() {
    ShowToast("测试toast1");
}

void QELV_IOS::DebugToast2() {
    ShowToast("测试Toast2");
}

void QELV_IOS::DebugFrame() {
    DebugTestTime::LogIOS("帧数为" + std::to_string(Screen::targetFrameRate));
}

void QELV_IOS::DebugFrame1() {
    if (const Ref<Node> relogin = findNode("ReloginScreen")) {
        relogin->setActive(true);
    }
}

Routine QELV_IOS::ToastRoutine(std::string message) {
    if (!toast.root) {
        co_return;
    }
    if (toast.root && toast.message) {
        // Position and opacity are put back before the panel is switched on, as the last toast
        // left it low and invisible.
        ResetToast();
        toast.message->text = message;
        toast.root->setActive(true);
    }
    // Waits in real time, so a paused or slowed game doesn't hold the toast on the screen.
    co_await realSeconds(displayDuration);
    const float startTime = Time::realTime();
    const float endTime = startTime + fadeDuration;
    while (Time::realTime() < endTime) {
        // t runs from 0 to 1 over the fade. After 0.25 s of a 1 s fade the height is 200 - 0.25 *
        // 300 = 125 and the opacity 0.75. A fade of 0 seconds never enters the loop, so nothing is
        // divided by it.
        const float t = clamp01((Time::realTime() - startTime) / fadeDuration);
        placeToast(lerp(kShownAt, kGoneAt, t), lerp(1.0F, 0.0F, t));
        co_await nextFrame();
    }
    // The loop ends without a pass at exactly t = 1, so the end position is set outright.
    placeToast(kGoneAt, 0);
    CloseToast();
    toastIE = {};
}

void QELV_IOS::placeToast(Vec2 position, float opacity) {
    if (const Ref<RectNode> rect = toast.root ? toast.root->get<RectNode>() : Ref<RectNode>()) {
        rect->setAnchoredPosition(position);
    }
    if (toast.goup) {
        toast.goup->alpha = opacity;
    }
}

void QELV_IOS::ResetToast() {
    if (toast.root && toast.goup) {
        placeToast(kShownAt, 1);
    }
}

void QELV_IOS::CloseToast() {
    if (toast.root && toast.goup) {
        placeToast(kGoneAt, 0);
        toast.root->setActive(false);
    }
}

void ToastHide::onUpdate() {
    if (!isCounting) {
        return;
    }
    // Counts game time, unlike the toast above: while the game's time stands still, the panel
    // stays.
    timer += Time::deltaTime();
    if (timer >= kShownSeconds) {
        // Hiding the node leads to onDisable, which clears the timer for the next showing.
        node()->setActive(false);
    }
}

void ToastHide::StartTimer() {
    timer = 0;
    isCounting = true;
}

void ToastHide::ResetTimer() {
    timer = 0;
    isCounting = false;
}

}  // namespace gorvanth
