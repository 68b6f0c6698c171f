#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A pit that agents, items and objects fall into: a hole in the floor, the shaft of a well or manhole, or the edge
/// of the level.
class Hole : public PlayfieldObject {
public:
    Ref<TileInfo> tileInfo;
    Ref<PlayfieldObject> playfieldObject;  // what made the hole
    Ref<TrapDoor> trapDoor;
    Ref<ObjectMultHole> objectMultHole;
    Ref<BoxCollider> noWalkZone;
    Ref<BoxCollider> boxCollider;
    Vec3 holePos;
    int agentsInHole = 0;
    bool holeJustOpened = false;
    bool smallHole = false;

    // "Well", "Manhole" or empty; stored in the network component
    const std::string& objectHoleType() const;
    void setObjectHoleType(std::string value);

    void onCreate() override;
    void onStart() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void ObjectHoleAppear(std::string holeType);
    Routine ObjectHoleAppear2(std::string holeType);
    Routine HoleJustOpened();
    void ChangePathing();
    void EnterRange(Ref<Node> myObject);
    void ExitRange(Ref<Node> myObject);

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}  // namespace gorvanth
