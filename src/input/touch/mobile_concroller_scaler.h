// The phone edition's choice of how large the touch controls are, and the fitting of its interface to the screen.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"

namespace gorvanth {

/// The size bar of the touch controls: its position, 0 to 1, gives the interface scale. It stores the choice and
/// closes itself a while after the last change.
class MobileConcrollerScaler : public Component {
public:
    static inline float uiScale = 1.0F;  ///< 0.3 to 1 with the defaults

    float currentScale = 1;  ///< the bar position last applied
    float sizeMin = 0.3F;
    float sizeMax = 1;
    float holdTime = 2;  ///< seconds the bar stays open after the last change
    Ref<Label> displayText;
    List<Ref<Node>> scalerList;  ///< the controls that take the scale
    Ref<Node> animNest;          ///< takes one and a half times the scale
    Ref<RectNode> leftRegion;    ///< raised with the scale
    engine::Signal<> onHide;

    float CurrentScale() const { return currentScale; }
    void setCurrentScale(float value);
    /// Reads the stored size once, or again when forced.
    void InitSize(bool force);

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    float scaleAt(float position) const;
    void setBarValue(float value);

    float _last_change_time = -1;  ///< unscaled seconds
    bool _inited = false;
};

/// A preview of the chosen size: it shows up at once, grows or shrinks smoothly toward the choice and fades out.
class MobileUIScaleDisplay : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    float alpha = 0;
    float alphaVelocity = 0;
    float alphaSmooth = 0.5F;
    float displayTime = 1;
    float displayTimer = 0;
    float targetScale = 1;
    float currentScale = 1;
    float scaleVelocity = 0;
    float scaleSmooth = 0.2F;

    void OnScaleChange(float scale);
    void onUpdate() override;
    void onDisable() override;
};

/// Eases a set of rectangles between two recorded sizes.
class MobileRectScaller : public Component {
public:
    struct ScaleUnit {
        Ref<RectNode> rect;
        Vec2 siz0;  ///< at value 0
        Vec2 siz1;  ///< at value 1
    };

    float smoothTime = 0.2F;
    float smoothVelocity = 0;
    std::optional<List<ScaleUnit>> unitsList;

    float CurrentValue() const { return currentValue; }
    void setCurrentValue(float value);
    float TargetValue() const { return targerValue; }
    void setTargetValue(float value) { targerValue = value; }
    /// Sets the current and the target value at once.
    void setDefaultValue(float value);
    void SetDefault0() { setDefaultValue(0); }
    void SetDefault1() { setDefaultValue(1); }
    /// Record every unit's present size as its size at 0, or at 1.
    void DoCache0();
    void DoCache1();

    void onUpdate() override;

private:
    float currentValue = 0;
    float targerValue = 0;
};

/// Anchors an interface root to the screen's safe area; the right edge stays at the screen's.
class SafeArearAdapt : public Component {
public:
    Ref<RectNode> rectTransform;
    Rect lastSafeArea;
    Vec2 lastScreenSize;

    void onCreate() override;
    void onUpdate() override;

private:
    void apply();
};

/// Watches the safe area and resets the rectangle a moment after it changes; in this edition the reset keeps
/// everything as it is.
class SafeAreaScaler : public Component {
public:
    Ref<RectNode> _rect_transform;
    Vec2 _design_resolution{1280, 720};
    Vec2 _real_resolution{1280, 720};
    bool _using_width = false;
    float _split_value = 1.77777F;
    Rect _screen_area{-1, -1, 0, 0};  ///< the safe area last seen
    Ref<Canvas> _screen_scaler;

    void ResetRectNow();
    Routine DelayResetRect(float delay);

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onApplicationFocus(bool focused);
};

/// Keeps the left touch region at its size on screen, whatever its parent's scale.
class TouchRegionAdapt : public Component {
public:
    Ref<Node> leftRegion;
    Ref<Node> ParentScale;

    void onCreate() override;
    void onUpdate() override;
};

/// Sets one rectangle's width from another's.
class RectTransformAdjuster : public Component {
public:
    Ref<RectNode> targetRectTransform;
    Ref<RectNode> independentVariable;

    void onEnable() override;
    void AdjustWidthBasedOnOther(Ref<RectNode> sourceRect, Ref<RectNode> targetRect);
};

/// Copies its rectangle's measures into fields, to be looked at.
class RectTransformChecker : public Component {
public:
    Vec2 rectCenter;
    Vec2 rectPosition;
    Vec2 rectSize;
    Vec2 rectMax;
    Vec2 rectMin;
    Vec2 sizeDelta;
    Vec2 anchoredPos;

    void onUpdate() override;
};

/// Holds a group of the touch controller for one platform's fitting; it does nothing of its own.
class TouchController_IOSAdapt : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace gorvanth
