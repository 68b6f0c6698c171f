/*
 * Runs two routines side by side from onStart: one fades the advisory in and out and then the
 * black cover, the other loads the main scene with its activation held. Neither waits for the
 * other; the load lets go once the login and the SDK both report ready, which it polls each frame.
 * The advisory and cover fades measure real time, while the age rating and the pulse add up
 * unscaled frame times. Widget references may be unset, and the steps that need them are then
 * skipped.
 */
#include "platform/mobile_start_screen.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/screen.h"
#include "platform/deployment_settings.h"
#include "platform/platform_reporters.h"
#include "platform/qelv_login.h"
#include "platform/quornel_qelv_sdk.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr float kFirstWait = 0.25F;
constexpr float kAdvisoryHold = 5;
// smoothDamp slows down as it nears its target, so aiming at 1.67 lets the alpha pass kAgeShown
// while it still moves, instead of creeping up to 1.
constexpr float kAgeTarget = 1.67F;
constexpr float kAgeShown = 0.999F;
// Radians per second for the sine: one full pulse takes 2π / 6.67, about 0.94 seconds.
constexpr float kPulseSpeed = 6.67F;
constexpr float kPulseLow = 0.333F;
constexpr float kReadyTextScale = 0.5F;

float now() {
    return Time::realTime();
}

void setOpacity(const Ref<CanvasGroup>& group, float opacity) {
    // The last step of a fade usually overshoots, such as 1.02 on the way in or -0.02 on the way
    // out, and is cut back here.
    group->alpha = clamp(opacity, 0.0F, 1.0F);
}

}  // namespace

void MobileStartScreen::onCreate() {
    AnalyticsService::PreInit(DeploymentSettings::get("analytics.appKey"), kAnalyticsChannel);
    logInfo("the analytics service is pre-initialised by the start screen");
}

void MobileStartScreen::onStart() {
    if (startInfo) {
        startInfo->alpha = 0;
    }
    if (blackImage) {
        blackImage->color = Color(0, 0, 0, 1);
    }
    start(HealthyFade(), "HealthyFade");
    start(LoadScene2(), "LoadScene2");
    Screen::sleepTimeout = Screen::kNeverSleep;
}

Routine MobileStartScreen::HealthyFade() {
    co_await seconds(kFirstWait);
    if (startInfo) {
        startInfo->alpha = 0;
        startInfo->node()->setActive(true);
        float t0 = now();
        // The opacity is the number of seconds passed, so the fade takes one second at any frame
        // rate. The wait is skipped once it reaches 1, so the hold begins in the same frame.
        for (float opacity = 0; opacity < 1.0F;) {
            opacity = now() - t0;
            setOpacity(startInfo, opacity);
            if (opacity < 1.0F) {
                co_await nextFrame();
            }
        }
        // Here t0 becomes the moment the hold ends; the fades before and after it use t0 as their
        // start.
        t0 = now() + kAdvisoryHold;
        while (now() < t0) {
            co_await nextFrame();
        }
        t0 = now();
        for (float passed = 0; passed < 1.0F;) {
            passed = now() - t0;
            setOpacity(startInfo, 1 - passed);
            if (passed < 1.0F) {
                co_await nextFrame();
            }
        }
        startInfo->node()->setActive(false);
    }
    if (blackImage) {
        const float t0 = now();
        for (float passed = 0; passed < 1.0F;) {
            passed = now() - t0;
            blackImage->color = Color(0, 0, 0, clamp(1 - passed, 0.0F, 1.0F));
            if (passed < 1.0F) {
                co_await nextFrame();
            }
        }
        blackImage->node()->setActive(false);
    }
    // Raised even when the advisory and the cover are both unset, so what listens for it still
    // runs.
    onHealthyFinished();
}

Routine MobileStartScreen::LoadScene2() {
    if (mainText) {
        mainText->text = fixedText("PhoneLoadingScene");
    }
    if (progress) {
        progress->text = "";
    }
    co_await nextFrame();
    async = loadSceneAsync(sceneToLoad);
    // Set before the first wait of the loop, so that the loaded scene cannot take over while the
    // login is still open.
    async->allowSceneActivation = false;
    for (;;) {
        if (async->isDone()) {
            co_return;
        }
        if (QelvLogin::isReady && QuornelQELVSDK::isQNInitialized) {
            // The member flag ends the pulse of SharkMainText. The operation's own flag follows
            // only after one more frame, which leaves time for the waiting text to be drawn before
            // the scene changes.
            allowSceneActivation = true;
            if (mainText) {
                mainText->color = Color(1, 1, 1, 1);
                mainText->text = fixedText("PhoneWaitAMoment");
                mainText->node()->setLocalScale(Vec3(kReadyTextScale, kReadyTextScale, kReadyTextScale));
            }
            AnalyticsService::Init(DeploymentSettings::get("analytics.appKey"), kAnalyticsChannel);
            logInfo("the player has accepted the privacy terms: the analytics service starts in full");
            co_await nextFrame();
            break;
        }
        co_await nextFrame();
    }
    async->allowSceneActivation = true;
}

void MobileStartScreen::DisplayAge(float smoothTime) {
    start(AgeAlphaUp(smoothTime), "AgeAlphaUp");
}

Routine MobileStartScreen::AgeAlphaUp(float smoothTime) {
    if (!ageInfo) {
        co_return;
    }
    ageInfo->node()->setActive(true);
    float velocity = 0;
    while (ageInfo->alpha < kAgeShown) {
        // The target lies above full opacity, which the group never shows.
        ageInfo->alpha = smoothDamp(ageInfo->alpha, kAgeTarget, velocity, smoothTime, Time::unscaledDeltaTime());
        co_await nextFrame();
    }
    // The loop stops anywhere from 0.999 upward, possibly above 1, so the alpha is settled at
    // exactly 1.
    ageInfo->alpha = 1;
}

// Also ends a running AgeAlphaUp, whose loop stops as soon as it finds the alpha at kAgeShown or
// more.
void MobileStartScreen::CheckAgeAlpha() {
    if (ageInfo && ageInfo->node()->activeInHierarchy()) {
        ageInfo->alpha = 1;
    }
}

Routine MobileStartScreen::SharkMainText() {
    float timer = 0;
    while (mainText && !allowSceneActivation) {
        timer += Time::unscaledDeltaTime() * kPulseSpeed;
        // The sine's -1 to 1 becomes 0 to 1 and then an alpha of 0.333 to 1; at timer 0 it starts
        // midway, at about 0.67.
        mainText->color = Color(1, 1, 1, lerp(kPulseLow, 1, (std::sin(timer) + 1) * 0.5F));
        co_await nextFrame();
    }
    if (mainText) {
        mainText->color = Color(1, 1, 1, 1);
    }
}

}  // namespace gorvanth
