#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A notice over the loading screen for the very first load: once it has been hidden it stays hidden for good.
class BigLoading : public Component {
public:
    /// The preference that remembers it was seen; 1 once it has been hidden.
    static constexpr const char* kShownKey = "BigLoading";

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
};

/// The notice's large text, over a loading panel.
void buildBigLoading(Ref<Node> parent);

}  // namespace gorvanth
