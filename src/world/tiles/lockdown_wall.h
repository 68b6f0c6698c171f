#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// One segment of the barriers that rise from the street when an alarm locks the level down.
class LockdownWall : public ObjectReal {
public:
    Ref<SpriteRenderer> meshRendererSprite1;
    Ref<SpriteRenderer> meshRendererSprite2;
    Ref<SpriteRenderer> meshRendererSprite3;
    Ref<Node> lightObstacle;
    bool doingAnim = false;

    bool wallUp() const;
    void setWallUp(bool value);

    void onCreate() override;
    void onStart() override;
    void RevertAllVars() override;
    void RecycleAwake() override;
    void SetVars();

    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    void SetWallUpAnim();
    void SetWallDownAnim();
    void SetWallUp();
    void SetWallDown();
    void SetLockdownSprite();
};

}  // namespace gorvanth
