#pragma once

#include <cstdint>

#include "net/network_component.h"

namespace gorvanth {

/// The marker over a thing that a mission involves or that the map shows. It owns a caption and two map markers.
class QuestMarker : public NetworkComponent {
public:
    Shared<Quest> quest;
    Ref<PlayfieldObject> myObject;
    std::uint32_t myObjectIDSaved = 0;
    Ref<SpriteRenderer> mySprite;
    Ref<QuestMarkerText> questMarkerText;
    Ref<QuestMarkerSmall> questMarkerSmall;   ///< on the corner map
    Ref<QuestMarkerSmall> questMarkerSmall2;  ///< on the big map
    Ref<Image> smallImage;
    Ref<Image> smallImage2;
    Color invis = {1.0f, 1.0f, 1.0f, 0.0f};
    bool playerSeen = false;
    bool reallyStarted = false;
    bool isHomeBaseMarker = false;
    bool isBigQuestMarker = false;
    bool isDestroyStreaming = false;

    SYNCED_FIELD(0, int, questNum, setQuestNum)
    SYNCED_FIELD(1, bool, giver, setGiver)
    SYNCED_FIELD(2, bool, ender, setEnder)
    SYNCED_FIELD(3, bool, target, setTarget)
    SYNCED_FIELD(4, bool, nonQuestObject, setNonQuestObject)
    SYNCED_FIELD(5, bool, nonQuestAgent, setNonQuestAgent)
    SYNCED_FIELD(6, std::string, homeBaseMarkerType, setHomeBaseMarkerType)
    SYNCED_FIELD(7, std::uint32_t, myObjectID, setMyObjectID)
    SYNCED_FIELD(8, std::uint32_t, questMarkerSmallID, setQuestMarkerSmallID)
    SYNCED_FIELD(9, std::uint32_t, questMarkerSmall2ID, setQuestMarkerSmall2ID)
    SYNCED_FIELD(10, std::uint32_t, questMarkerTextID, setQuestMarkerTextID)
    SYNCED_FIELD(11, bool, controlledByServer, setControlledByServer)

    void StartReal();
    void DestroyMe();
    Routine DestroyLate();
    void DestroyStreaming(bool changeIterator);
};

}  // namespace gorvanth
