#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A shop shelf, from which a clerk sells.
class Shelf : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;
    /// Joins the shelf to those north and south of it.
    void SetShelfSprite();
    void RePoolObject(Vec2 oldOffset, Vec2 oldSize, Vec2 newOffset, Vec2 newSize);
    Routine SetShelfDelay();
    Routine SetShelfDelayClient();
    Routine ReverseDirection();

    bool setFirstSprite = false;
};

}  // namespace gorvanth
