#pragma once

#include "engine/ui/pointer.h"
#include "net/network_component.h"

namespace gorvanth {

/// A marker on the corner map or the big map. It places itself on its map, names what it marks under the pointer,
/// teleports the player there from the big map, and draws a line from a mission target to its slot on the sheet.
/// The player markers and the entrance and exit are simple markers, placed by the map itself.
class QuestMarkerSmall : public NetworkComponent, public HoverHandler, public PressHandler {
public:
    // Links
    Shared<Quest> quest;
    Ref<QuestMarker> questMarker;
    Ref<Image> myImage;
    Ref<InvInterface> invInterface;
    Ref<Node> tr;
    Ref<Label> myText;
    Ref<Node> myTextGo;
    Ref<QuestSheet> questSheet;
    Ref<Collider> circleCollider2D;
    Ref<Minimap> minimap;
    bool simpleMarker = false;
    Ref<PlayfieldObject> simpleMarkerObject;  ///< where a simple marker teleports to

    // The line to the mission's slot
    bool lineExists = false;
    bool showingLine = false;
    Ref<Node> myLineObject;
    Ref<Image> myLineObjectImage;
    Ref<RectNode> myLineObjectRectTr;
    Ref<Node> myLineObjectTr;
    Ref<Node> questColorIndicatorTr;
    Ref<QuestSlot> questSlot;
    Color redTransparent = Color::bytes(255, 0, 0).withAlpha(0.7F);
    Color cyanTransparent = Color::bytes(0, 255, 255).withAlpha(0.7F);
    Color yellowTransparent = Color::bytes(255, 235, 4).withAlpha(0.7F);
    Color magentaTransparent = Color::bytes(255, 0, 255).withAlpha(0.7F);

    int markIndex = 0;
    bool reallyStarted = false;
    bool highlighted = false;
    bool isBigQuest = false;
    std::string bigQuest;

    SYNCED_FIELD(0, std::uint32_t, questMarkerID)
    SYNCED_FIELD(1, std::string, markerName)
    SYNCED_FIELD(2, bool, minimapBig)
    SYNCED_FIELD(3, bool, controlledByServer)

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    Routine WaitToStart();
    Routine ClientWaitToStart();
    void StartReal();
    void RevertAllVars();
    /// "Yes", or the key of the reason why not. With `testing` nobody moves.
    std::string TeleportToMarker(Ref<Agent> myAgent, bool testing);
    void SetupLine();
    void ModifyLine();
    void RemoveLine();

    // The pointer
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

private:
    bool isMissionMarker() const;
};

}  // namespace gorvanth
