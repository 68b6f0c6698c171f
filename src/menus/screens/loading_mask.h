#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class IncreasingTextPro;

/// A cover over a screen that waits for something: it fades in when shown, and its text types itself out again and
/// again.
class LoadingMask : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<IncreasingTextPro> text;
    float fadeTime = 0.25f;
    /// Seconds per character of the text.
    float animRate = 0.1f;
    int animCount = 6;
    int lastCount = -1;

    void onEnable() override;
    void onUpdate() override;

private:
    Routine FadeIn();
};

/// A turning icon, shown while something loads.
class LoadingSpinner : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 180;
    bool clockwise = true;
    Ref<RectNode> rectTransform;
    bool isActive = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void Show();
    void Hide();
};

}  // namespace gorvanth
