#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// The caption under a marker in the world.
class QuestMarkerText : public NetworkComponent {
public:
    Ref<PlayfieldObject> playfieldObject;
    Shared<Quest> quest;
    Ref<QuestMarker> questMarker;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    bool reallyStarted = false;
    bool isBigQuest = false;
    std::string bigQuestType;

    SYNCED_FIELD(0, std::uint32_t, questMarkerID, setQuestMarkerID)
    SYNCED_FIELD(1, bool, controlledByServer, setControlledByServer)
    SYNCED_FIELD(2, std::string, currentText, setCurrentText)

    void StartReal();
    void RevertAllVars();
    void SetText(std::string key);
    bool TextObjectActive() const;
    void setTextObjectActive(bool active);
};

}  // namespace gorvanth
