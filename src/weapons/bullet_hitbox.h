#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Resolves what a bullet hits. `fromClient` is set when the server replays a hit that a client reported.
class BulletHitbox : public Component {
public:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void HitObject(Ref<Node> hitObject, bool fromClient);
    void HitAftermath(Ref<Agent> agent, int bulletPlayerNum, bool bulletLocalPlayer, bool fromClient);
    void CollideWithWall(Ref<Collider> other);
    bool HasLOSBullet(Ref<PlayfieldObject> playfieldObject);
    bool CanCauseFire();
    void PutOutFire(Ref<Fire> myFire, bool bulletLocalPlayer);
    bool ObjectListContains(Ref<Node> hitObject);
    void DestroyBullet(Ref<Node> hitObject);
    void FakeHit(Ref<Node> hitObject);

    Ref<Bullet> myBullet;
    List<Ref<Node>> objectList;  ///< already hit
    LayerMask myLayerMask;
};

}  // namespace gorvanth
