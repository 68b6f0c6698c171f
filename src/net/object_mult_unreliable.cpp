#include "net/object_mult_unreliable.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

using Self = ObjectMultUnreliable;

constexpr float kStreamInterval = 0.0625f;

const CallTable kCalls{
    callRow<&Self::OnCmdSendPosition>("CmdSendPosition"),
};

}  // namespace

void ObjectMultUnreliable::onCreate() {
    playfieldObject = get<PlayfieldObject>();
    agent = get<Agent>();
    objectReal = get<ObjectReal>();
    item = get<Item>();
    objectMultPlayfield = get<ObjectMultPlayfield>();
    sendInterval = kStreamInterval;
    syncInterval = kStreamInterval;
}

// The base component is made with its network transform in use, and no operation takes it out of use; the stream
// then has nothing to do in any frame, so it leaves the frame's steps for good instead of being visited in each. Its
// synchronized fields and its command do not depend on that, and travel as before.
void ObjectMultUnreliable::onStart() {
    if (objectMultPlayfield &&
        (objectMultPlayfield->usingNetworkTransform || objectMultPlayfield->usingNetworkTransformMod)) {
        setEnabled(false);
    }
}

bool ObjectMultUnreliable::streaming() const {
    return gc->multiplayerMode && objectMultPlayfield && !objectMultPlayfield->usingNetworkTransform &&
           !objectMultPlayfield->usingNetworkTransformMod;
}

void ObjectMultUnreliable::onUpdate() {
    if (!streaming() || !agent || agent->localPlayer) {
        return;
    }
    const bool follows = !gc->serverPlayer || agent->isPlayer != 0;
    if (follows && objectMultPlayfield->justGotKnockedBackTimer <= 0 && !objectMultPlayfield->lerpingPosition) {
        InterpolatePosition();
    }
}

void ObjectMultUnreliable::onFixedUpdate() {
    if (!streaming() || !agent) {
        return;
    }
    const bool sender = agent->isPlayer != 0 ? agent->localPlayer : gc->serverPlayer;
    if (sender && IsPositionChanged()) {
        const Vec3 position = node()->position();
        CmdSendPosition(position);
        Network_lastPosition(position.xy());
    }
}

void ObjectMultUnreliable::InterpolatePosition() {
    const Vec3 position = node()->position();
    node()->setPosition(lerp(position, Vec3(_lastPosition(), 0), Time::deltaTime() * _posLerpRate));
}

bool ObjectMultUnreliable::IsPositionChanged() const {
    return (node()->position() - Vec3(_lastPosition(), 0)).length() > _posThreshold;
}

void ObjectMultUnreliable::CmdSendPosition(Vec3 pos) {
    sendCall<&Self::OnCmdSendPosition>(this, pos);
}

void ObjectMultUnreliable::OnCmdSendPosition(Vec3 pos) {
    Network_lastPosition(pos.xy());
}

}  // namespace gorvanth
