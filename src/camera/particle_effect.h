#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pooled particle effect. It goes back to its pool, or to the thing it belongs to, when its particles are gone.
class ParticleEffect : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Node> attachedToObjectTr;
    Ref<ParticleSystem> ps;
    Ref<PlayfieldObject> attachedToObject;
    bool hasAttachedToObject = false;
    bool hasParent = false;
    bool canRotate = false;

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace gorvanth
