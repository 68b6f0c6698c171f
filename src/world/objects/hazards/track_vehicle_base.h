// The base of the train and the mine cart: one machine with other numbers. It runs along its track row, wraps around at
// the edges of the map, hits what stands in its way and keeps its copies on every peer in step.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace tracks {

/// Where the kinds differ.
struct Rules {
    float speed;  ///< units a second
    /// The train tests its x after the frame's step, the cart before it, so the cart wraps a frame later.
    bool wrapsAfterStep;
    Vec2 colliderSize;
    float dangerLength;  ///< of the zone ahead of an eastbound or westbound vehicle
    /// The cart lays its path weights at once; the train leaves that to the after-load update.
    bool appliesGraphAtOnce;
};

}  // namespace tracks

class TrackVehicle : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void ObjectUpdate() override;
    virtual void SetVars();

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void MyCollision(Ref<PlayfieldObject> collidingObject);

    void SetupDanger();
    void UpdateDanger();
    void DangerOff();
    bool MustStop(Ref<Agent> agent);
    /// Has everyone who walks by the path search plan anew.
    void ChangePathing();

    // Every peer moves its own copy; the host tells the others where it is.
    void RecalibratePosition();
    void RecalibratePositionBack(float newPos);
    Routine RecalibratePositionAfterLoad();

    /// Where the vehicle started, to which it returns at the far edge. Replicated.
    Vec3 originalPosition() const;
    void setOriginalPosition(Vec3 value);

    std::string movementDirection;

protected:
    /// `ambience` is the kind's sound while it runs.
    TrackVehicle(const tracks::Rules& rules, std::string ambience);

    /// Sets the vehicle going on its row, and lays out its zone on the host.
    void startRunning();

    const tracks::Rules rules_;

private:
    std::string ambience_;
};

}  // namespace gorvanth
