// The persistent host of routines that must outlive a scene (cloud uploads, friend requests, the platform login),
// with an in-game toast of its own that slides down and fades out, and a blocking overlay.
#pragma once

#include <functional>
#include <mutex>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class QELV_IOS : public Component {
public:
    /// The toast's parts, which its template sets.
    struct IOS_Toast {
        Ref<Node> root;
        Ref<Label> message;
        /// Carries the toast's opacity.
        Ref<CanvasGroup> goup;
    };

    /// Lets callbacks from other threads run on the main thread, in the next frame.
    class MainThreadContext {
    public:
        void post(std::function<void()> work);
        void runPosted();

    private:
        std::mutex mutex_;
        List<std::function<void()>> posted_;
    };

    static constexpr Vec2 kShownAt{0, 200};
    static constexpr Vec2 kGoneAt{0, -100};

    /// The live instance: one in the scene, or a new one.
    static Ref<QELV_IOS> Instance();

    // Parts
    Ref<Node> Block;
    IOS_Toast toast;
    RoutineHandle toastIE;
    std::shared_ptr<MainThreadContext> mainThreadContext;

    // Timing, in real seconds
    float displayDuration = 1.5F;
    float fadeDuration = 1;

    void onCreate() override;
    void onUpdate() override;

    /// Cuts off a toast that is showing.
    void ShowToast(std::string message);
    void ShowBlock(std::string str);
    void HideBlock();

    // For debug buttons.
    void DebugToast();
    void DebugToast2();
    void DebugFrame();
    void DebugFrame1();

    /// Back to where a toast shows, fully visible.
    void ResetToast();
    /// Below, invisible and inactive.
    void CloseToast();

private:
    Routine ToastRoutine(std::string message);
    void placeToast(Vec2 position, float opacity);
};

/// Hides a panel three seconds of game time after it is shown.
class ToastHide : public Component {
public:
    static constexpr float kShownSeconds = 3;

    float timer = 0;
    bool isCounting = false;

    void onEnable() override { StartTimer(); }
    void onDisable() override { ResetTimer(); }
    void onUpdate() override;
    void StartTimer();
    void ResetTimer();
};

}  // namespace gorvanth
