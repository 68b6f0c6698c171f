#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bridge over water or a hole, on which agents walk.
class BridgeObject : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    Routine StartInASec();

    bool hasDir() const;  ///< the host has chosen which way it runs
    void setHasDir(bool value);
    bool facingNS() const;
    void setFacingNS(bool value);

    Ref<SpriteRenderer> mySprite;
};

}  // namespace gorvanth
