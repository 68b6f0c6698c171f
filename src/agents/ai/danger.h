#pragma once

#include <string>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A zone that agents flee from or path around. Made by `SpawnerMain::SpawnDanger`.
class Danger : public Component {
public:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void DoEnable();
    void UpdateDanger();
    void DestroyMe(bool noRecycle = false);
    void DestroyLate();

    // The source
    Ref<Node> tr;
    Ref<Node> go;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<ObjectReal> objectReal;
    Ref<Item> item;
    int startingChunk = 0;
    int prison = 0;

    // Kind and extent
    std::string dangerType;
    std::string dangerSize;
    dangerStatus dangerTypeCode = dangerStatus::None;
    dangerSizeType dangerSizeCode = dangerSizeType::None;
    bool noFlee = false;
    bool avoidInCombat = true;
    bool usingBox = false;
    bool usingCircle = false;
    int dangerHate = 0;
    Vec2 curPosition;
    float dangerRadius = 0;
    float dangerHalfWidth = 0;
    float dangerHalfHeight = 0;
    Ref<Collider> dangerCollider;
    Ref<PathArea> graphUpdateScene;

    // Who and what is in it
    List<Ref<Node>> objectList;
    List<Ref<Node>> colliderList;
    List<Ref<Agent>> dangerTargets;

    // Lifetime
    float timer = -1;  ///< seconds left, -1 for no limit
    bool destroying = false;
    bool destroyingLate = false;
    bool awoken = false;
    bool doTempAwake = false;

private:
    void AgentEntered(Ref<Collider> sprite);
    void ObjectEntered(Ref<Node> object);
    Routine DestroyLateWait();
};

}  // namespace gorvanth
