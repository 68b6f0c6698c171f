// The size bar of the touch controls with its preview, the easing of rectangles between two sizes, and the fitting
// of the interface to the screen's safe area.
#include "input/touch/mobile_concroller_scaler.h"

#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"

namespace gorvanth {
namespace {

// Read by InitSize and written by onDisable, so both must use the same key for the choice to
// survive. The stored value is the bar position, not the scale.
constexpr const char* kSizeKey = "MobileUISize";
/// The animation nest takes this many times the scale.
constexpr float kNestShare = 1.5F;
/// Canvas units by which the left region rises at full scale.
constexpr float kLeftRegionRise = 55;
constexpr float kPreviewSmallest = 0.3F;
constexpr float kPreviewRange = 0.7F;
constexpr float kFadedOut = 0.01F;
constexpr float kRefocusDelay = 0.1F;

// Maps a bar position to the preview's scale: 0 gives 0.3, 0.5 gives 0.65 and 1 gives 1. Positions
// outside that range are clamped.
float previewFactor(float scale) {
    return kPreviewSmallest + kPreviewRange * clamp(scale, 0.0F, 1.0F);
}

}  // namespace

// Size bar

float MobileConcrollerScaler::scaleAt(float position) const {
    return sizeMin + (sizeMax - sizeMin) * clamp(position, 0.0F, 1.0F);
}

// Applies a bar position to everything that follows it. With the default limits, 0.5 gives a scale
// of 0.65, so the nest takes 0.975, the left region rises to 35.75 and the label reads 65. The
// position is kept unclamped; only the scale derived from it is limited.
void MobileConcrollerScaler::setCurrentScale(float value) {
    currentScale = value;
    const float s = scaleAt(value);
    uiScale = s;
    if (animNest) {
        animNest->setLocalScale({kNestShare * s, kNestShare * s, 1});
    }
    if (leftRegion) {
        leftRegion->setAnchoredPosition({0, kLeftRegionRise * s});
    }
    for (const Ref<Node> scaled : scalerList) {
        if (scaled) {
            scaled->setLocalScale({s, s, 1});
        }
    }
    // Each applied change restarts the wait after which onUpdate closes the bar.
    _last_change_time = Time::realTime();
    if (displayText) {
        displayText->text = std::to_string(roundToInt(s * 100));
    }
}

/// The bar reports a value to the scale only when it changes, as a dragged bar does.
void MobileConcrollerScaler::setBarValue(float value) {
    if (const Ref<ScrollBar> bar = get<ScrollBar>()) {
        if (bar->value() != value) {
            // The bar is moved without notifying, and the scale is applied by the direct call that
            // follows.
            bar->setValue(value, Notify::No);
            setCurrentScale(value);
        }
    } else if (value != currentScale) {
        setCurrentScale(value);
    }
}

// The first call reads the stored position, or 1 if there is none. Later calls put the bar back to
// currentScale without reading the store, unless forced.
void MobileConcrollerScaler::InitSize(bool force) {
    if (force) {
        _inited = false;
    }
    if (_inited) {
        setBarValue(currentScale);
        return;
    }
    setBarValue(engine::prefs::getFloat(kSizeKey, 1));
    // setBarValue applies nothing when the bar already shows the value, so the shared scale is set
    // here in either case.
    uiScale = scaleAt(currentScale);
    _inited = true;
}

void MobileConcrollerScaler::onEnable() {
    InitSize(false);
    // Restarts the wait even if InitSize changed nothing; otherwise a bar opened long after its
    // last change would close on its first update.
    _last_change_time = Time::realTime();
}

void MobileConcrollerScaler::onUpdate() {
    // With the default of 2 seconds, a change at 10 closes the bar on the first update after 12.
    // The node is switched off before onHide is raised.
    if (Time::realTime() > _last_change_time + holdTime) {
        node()->setActive(false);
        onHide();
    }
}

void MobileConcrollerScaler::onDisable() {
    engine::prefs::setFloat(kSizeKey, currentScale);
}

// Preview

void MobileUIScaleDisplay::OnScaleChange(float scale) {
    targetScale = scale;
    displayTimer = displayTime;
    // A hidden preview jumps straight to the new size, and its velocity is cleared so that no
    // earlier motion carries over. One already showing only gets a new target, which onUpdate
    // eases toward.
    if (!node()->activeSelf()) {
        currentScale = targetScale;
        node()->setActive(true);
        const float factor = previewFactor(currentScale);
        node()->setLocalScale({factor, factor, factor});
        scaleVelocity = 0;
    }
}

// Runs on unscaled time, so the preview also moves and fades while game time is stopped. The two
// velocity fields carry the easing from frame to frame.
void MobileUIScaleDisplay::onUpdate() {
    const float step = Time::unscaledDeltaTime();
    displayTimer -= step;
    if (displayTimer > 0) {
        alpha = smoothDamp(alpha, 1, alphaVelocity, alphaSmooth, step);
    } else {
        alpha = smoothDamp(alpha, 0, alphaVelocity, alphaSmooth, step);
        // The easing only creeps toward zero, so a small threshold decides when the preview counts
        // as gone.
        if (alpha < kFadedOut) {
            node()->setActive(false);
        }
    }
    if (canvasGroup) {
        canvasGroup->alpha = alpha;
    }
    currentScale = smoothDamp(currentScale, targetScale, scaleVelocity, scaleSmooth, step);
    const float factor = previewFactor(currentScale);
    node()->setLocalScale({factor, factor, factor});
}

// Starts the next showing from full transparency, so that it fades in again.
void MobileUIScaleDisplay::onDisable() {
    displayTimer = 0;
    alpha = 0;
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
}

// Rectangles between two sizes

void MobileRectScaller::setCurrentValue(float value) {
    currentValue = value;
    if (!unitsList) {
        return;
    }
    const float t = clamp(value, 0.0F, 1.0F);
    for (const ScaleUnit& unit : *unitsList) {
        if (unit.rect) {
            unit.rect->setSize(unit.siz0 + (unit.siz1 - unit.siz0) * t);
        }
    }
}

void MobileRectScaller::setDefaultValue(float value) {
    // Without this, onUpdate would ease the units back toward the former target.
    targerValue = value;
    setCurrentValue(value);
}

// Call this while the rectangles show their layout for value 0, since onUpdate resizes them every
// frame. A unit without a rectangle keeps the size it had recorded.
void MobileRectScaller::DoCache0() {
    if (unitsList) {
        for (int index = 0; index < unitsList->size(); ++index) {
            ScaleUnit& unit = (*unitsList)[index];
            unit.siz0 = unit.rect ? unit.rect->size() : unit.siz0;
        }
    }
}

void MobileRectScaller::DoCache1() {
    if (unitsList) {
        for (int index = 0; index < unitsList->size(); ++index) {
            ScaleUnit& unit = (*unitsList)[index];
            unit.siz1 = unit.rect ? unit.rect->size() : unit.siz1;
        }
    }
}

void MobileRectScaller::onUpdate() {
    setCurrentValue(smoothDamp(currentValue, targerValue, smoothVelocity, smoothTime, Time::unscaledDeltaTime()));
}

// Safe area

void SafeArearAdapt::onCreate() {
    rectTransform = get<RectNode>();
    apply();
}

void SafeArearAdapt::onUpdate() {
    apply();
}

// Turns the safe area into fractions of the screen. On a 2000 by 1000 screen with a safe area at x
// 100, y 50 and height 900, the anchors run from 0.05, 0.05 to 1, 0.95. A screen without size is
// skipped, as it would mean dividing by zero.
void SafeArearAdapt::apply() {
    lastScreenSize = Screen::size();
    lastSafeArea = Screen::safeArea();
    if (!rectTransform || lastScreenSize.x <= 0 || lastScreenSize.y <= 0) {
        return;
    }
    const Rect& safe = lastSafeArea;
    rectTransform->setAnchors({safe.x / lastScreenSize.x, safe.y / lastScreenSize.y},
                              {1, (safe.y + safe.height) / lastScreenSize.y});
}

void SafeAreaScaler::onCreate() {
    _rect_transform = get<RectNode>();
    const Ref<SafeAreaScaler> self(this);
    engine::Input::onFocusChange(this, [self](bool focused) { self->onApplicationFocus(focused); });
}

void SafeAreaScaler::onEnable() {
    (void)start(DelayResetRect(0), "DelayResetRect");
}

void SafeAreaScaler::onUpdate() {
    const Rect safe = Screen::safeArea();
    // The recorded area starts at -1, -1, which differs from an ordinary safe area, so the first
    // update normally counts as a change.
    if (safe != _screen_area) {
        _screen_area = safe;
        (void)start(DelayResetRect(0), "DelayResetRect");
    }
}

void SafeAreaScaler::onApplicationFocus(bool focused) {
    if (focused && isActiveAndEnabled()) {
        (void)start(DelayResetRect(kRefocusDelay), "DelayResetRect");
    }
}

// Even a delay of 0 waits one frame before the reset; a longer one waits frame by frame until the
// deadline, then one frame more.
Routine SafeAreaScaler::DelayResetRect(float delay) {
    const float deadline = Time::realTime() + delay;
    while (Time::realTime() < deadline) {
        co_await nextFrame();
    }
    co_await nextFrame();
    ResetRectNow();
}

/// The canvas already fits the screen here, so nothing needs to change.
void SafeAreaScaler::ResetRectNow() {}

// Small fitters

void TouchRegionAdapt::onCreate() {
    leftRegion = node();
}

void TouchRegionAdapt::onUpdate() {
    if (!leftRegion || !ParentScale) {
        return;
    }
    const Vec3 parent = ParentScale->localScale();
    // Cancels the parent's scale in x and y: a parent at 0.5 gives 2 here, and the product is 1.
    leftRegion->setLocalScale({1 / parent.x, 1 / parent.y, 0});
}

void RectTransformAdjuster::onEnable() {
    AdjustWidthBasedOnOther(independentVariable, targetRectTransform);
}

void RectTransformAdjuster::AdjustWidthBasedOnOther(Ref<RectNode> sourceRect, Ref<RectNode> targetRect) {
    if (!sourceRect || !targetRect) {
        logError("Source or target RectTransform is null.");
        return;
    }
    constexpr float kShortOfSource = 30;
    // Places the left offset 30 short of the source's width, so 400 gives 370, and the right
    // offset at 0. The vertical offsets are passed back unchanged.
    targetRect->setOffsets({sourceRect->width() - kShortOfSource, targetRect->offsetMin().y},
                           {0, targetRect->offsetMax().y});
}

void RectTransformChecker::onUpdate() {
    const Ref<RectNode> rect = get<RectNode>();
    if (!rect) {
        return;
    }
    const Rect area = rect->rect();
    rectCenter = area.center();
    rectPosition = {area.x, area.y};
    rectSize = area.size();
    rectMax = {area.x + area.width, area.y + area.height};
    rectMin = {area.x, area.y};
    sizeDelta = rect->sizeDelta();
    anchoredPos = rect->anchoredPosition();
}

}  // namespace gorvanth
