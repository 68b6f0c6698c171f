#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pooled one-shot animation on the interface.
class UIAnim : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Animator> animator;
    Ref<Image> image;
    bool hasSetParent = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void DestroyMe();

private:
    Routine DestroyLater();
};

}  // namespace gorvanth
