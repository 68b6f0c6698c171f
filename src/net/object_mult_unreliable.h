#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// A position stream of an agent's own, which moves the agent only while its base component carries no network
/// transform. Since the base always does, the stream stays idle, and only its two fields travel, in every full state.
class ObjectMultUnreliable : public NetworkComponent {
public:
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<ObjectReal> objectReal;
    Ref<Item> item;
    Ref<ObjectMultPlayfield> objectMultPlayfield;

    bool stopSendingPos = false;
    float sendInterval = 0;       ///< seconds
    float _posLerpRate = 15;      ///< per second
    float _rotLerpRate = 15;      ///< per second
    float _posThreshold = 0.05f;  ///< world units

    SYNCED_FIELD(0, Vec2, multPos)
    /// The last position that the stream published.
    SYNCED_FIELD(1, Vec2, _lastPosition)

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void InterpolatePosition();
    bool IsPositionChanged() const;

    void CmdSendPosition(Vec3 pos);
    void OnCmdSendPosition(Vec3 pos);

private:
    /// Online, and neither transform of the base component runs.
    bool streaming() const;
};

}  // namespace gorvanth
