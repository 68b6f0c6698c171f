#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Marks a scene object as replicated and says who it belongs to. Offline nothing is spawned, so the id stays 0.
class NetworkIdentity : public Component {
public:
    std::uint32_t netId = 0;
    std::string assetId;  ///< the template that a client builds its copy from
    bool isLocalPlayer = false;
    bool hasAuthority = false;
    Shared<NetworkConnection> connectionToClient;
    List<Shared<NetworkConnection>> observers;  ///< the players who are sent its changes

    /// Its object's network components in component order, as spawning found them; calls and states name them by
    /// their place here.
    List<Ref<NetworkComponent>> networkComponents;
    /// On a client, the digest of its state as the server last sent it, before this client's own writes.
    std::uint32_t receivedDigest = 0;
    /// On a client, each network component's full state as the server's messages have made it, which the digest is
    /// taken of: the client's own writes to its copy never reach it.
    List<std::string> receivedStates;
    /// The last position and rotation sent by its network transform, when they went, and whether they have also gone
    /// out reliably as where it rests.
    Vec3 sentPosition;
    float sentRotation = 0;
    double sentAt = 0;
    bool restSent = true;
    /// Its node has been active, so that its destruction will be heard of in onDestroy.
    bool created = false;

    void onCreate() override;
    /// Tells the server, whose next pass then has the clients take their copies away.
    void onDestroy() override;
};

}  // namespace gorvanth
