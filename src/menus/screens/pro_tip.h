#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The loading screen: a tip and the progress.
class ProTip : public Component {
public:
    Ref<Label> protipEscText;
    Ref<Label> protipEscTextJ;
    Ref<Image> protipEscImage;
    float loadTotal = 8.0f;
    float loadAmount = 0.0f;
    bool protipOnScreen = false;
    bool startingClient = false;
    bool noPercentage = false;

    std::string text() const;
    void setText(std::string headline);
    void SetActualText();
    void IncreaseLoadAmount();
    void ClearProTip();
    void SetProTipEscText();
    void SetupEscText();
    /// Shows the screen and then changes the level.
    Routine SetProTipLevelEnd();
};

}  // namespace gorvanth
