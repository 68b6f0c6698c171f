#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pooled text that rises from a thing: damage, a pick-up, a new effect.
class StatusText : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Label> myText;
    Ref<Animator> animator;
    Ref<Canvas> canvas;
    Ref<PlayfieldObject> playfieldObject;
    int textOffset = 0;       ///< its place in the owner's stack, from 1
    bool fakeActive = false;  ///< taken from the pool
    bool hasSetParent = false;

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onAnimationEvent(std::string_view name) override;

    void FakeSetActive();
    void FakeSetInactive();
    void DestroyMe();
};

}  // namespace gorvanth
