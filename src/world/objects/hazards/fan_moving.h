#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fan that travels to and fro, turning back at every wall or solid thing it meets.
class FanMoving : public ObjectReal {
public:
    void onCreate() override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;
    void MyCollision(Ref<PlayfieldObject> collidingObject);
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void ObjectUpdate() override;

    std::string movementDirection = "S";
};

}  // namespace gorvanth
