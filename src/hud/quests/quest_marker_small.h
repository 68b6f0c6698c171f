#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// A marker on the corner map or the big map, where it can be teleported to.
class QuestMarkerSmall : public NetworkComponent {
public:
    Shared<Quest> quest;
    Ref<QuestMarker> questMarker;
    Ref<Image> myImage;
    int markIndex = 0;
    bool reallyStarted = false;
    bool highlighted = false;
    bool isBigQuest = false;
    std::string bigQuest;

    SYNCED_FIELD(0, std::uint32_t, questMarkerID, setQuestMarkerID)
    SYNCED_FIELD(1, std::string, markerName, setMarkerName)
    SYNCED_FIELD(2, bool, minimapBig, setMinimapBig)
    SYNCED_FIELD(3, bool, controlledByServer, setControlledByServer)

    void StartReal();
    void RevertAllVars();
    /// "Yes", or the key of the reason why not. With `testing` nobody moves.
    std::string TeleportToMarker(Ref<Agent> myAgent, bool testing);
};

}  // namespace gorvanth
