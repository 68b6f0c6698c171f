#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// One run of belt, which carries along whatever lies on it; in a mall it is an escalator. A power cut stops it for
/// good.
class ConveyorBelt : public PlayfieldObject {
public:
    static constexpr int kFrames = 8;

    void onStart() override;
    void onFixedUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    void EnterRange(Ref<Node> obj);
    void ExitRange(Ref<Node> obj);
    void ItemMove(Ref<Item> item);
    void AgentMove(Ref<Agent> agent);
    void TurnOff();

    // Laid out by the spawner
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    std::string direction;
    Ref<BoxCollider> noWalkZone;
    Ref<PlayfieldObject> playfieldObject;
    List<Ref<Node>> imageList;  ///< one per tile, each with its eight frames

    // Pushing
    float beltSpeed = 0;
    Vec2 moveDir;
    Vec2 myForce;  ///< applied each fixed step
    List<Ref<Agent>> agentsOnBelt;
    List<Ref<Item>> itemsOnBelt;

    // The frames, which run backwards on belts to the south and east
    List<Ref<SpriteRenderer>> meshRendererList;
    bool reverseDir = false;
    const SpriteCollection* conveyorBeltSprites = nullptr;
    const SpriteCollection* conveyorBeltMallSprites = nullptr;
    float animTimer = 0;  ///< seconds since the last frame
    int myFrame = 0;
};

/// Marks an item from a factory tube, so that the end of the floor can find and remove it.
class FactoryItem : public Component {
public:
    void onCreate() override;

    Ref<Node> tr;
    List<Ref<ConveyorBelt>>* conveyorBeltList = nullptr;
    Ref<Item> item;
};

}  // namespace gorvanth
