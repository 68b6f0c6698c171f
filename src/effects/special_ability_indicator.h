#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The icon over whatever a player's special ability would be used on.
class SpecialAbilityIndicator : public Component {
public:
    void onCreate() override;
    /// Keeps the icon over the marked thing.
    void onLateUpdate() override;
    void ShowIndicator(Ref<PlayfieldObject> myObject, std::string indicatorType, std::string extraInfo = {});
    void Revert();

    Ref<PlayfieldObject> playfieldObject;
    Ref<Image> image;
    Ref<Node> tr;
    Ref<Animator> animator;
};

/// Adds the indicator under a player's world-space interface scaler, hidden until it marks something.
void buildSpecialAbilityIndicator(Ref<Node> scaler);

}  // namespace gorvanth
