#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

struct ObjectParts;

/// A tree, which blocks the view like a wall.
class Tree : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

/// The wall-like child "TreeWall" of trees and billboards, which stops sight and light while the object stands.
void addTreeWall(const ObjectParts& parts);
/// Destroys a tree or billboard once: the base destruction, after which its "TreeWall" no longer stops sight or light.
void destroyWithTreeWall(ObjectReal& object, Ref<PlayfieldObject> damagerObject);

}  // namespace gorvanth
