#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// The caption over a world marker: what to do with a mission target, the label of a home-base spot, or nothing for
/// a big quest's thing. Its key travels to the clients, which look it up in their own language.
class QuestMarkerText : public NetworkComponent {
public:
    Ref<Node> tr;
    Ref<Node> go;
    Ref<Label> myText;
    Ref<PlayfieldObject> playfieldObject;
    Shared<Quest> quest;
    Ref<QuestMarker> questMarker;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    bool reallyStarted = false;
    bool isBigQuest = false;
    std::string bigQuestType;
    std::string previousText;
    Vec3 positionFixOffset{0, 0.203F, 0};  ///< in the world sprite's own space
    Vec3 baseScale{1, 1, 1};               ///< the canvas's own, which the split-screen scale multiplies

    SYNCED_FIELD(0, std::uint32_t, questMarkerID)
    SYNCED_FIELD(1, bool, controlledByServer)
    SYNCED_FIELD(2, std::string, currentText)

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

    Routine WaitToStart();
    Routine ClientWaitToStart();
    void StartReal();
    void RevertAllVars();
    void SetText(std::string key);
    bool TextObjectActive() const;
    void setTextObjectActive(bool active);
    const std::string& MarkerText() const;
    void setMarkerText(std::string text);
    Color TextColor() const;
    /// The shadows follow, halfway and 70 % of the way to black.
    void setTextColor(Color color);
};

}  // namespace gorvanth
