#pragma once

#include <cstdint>

#include "net/network_component.h"
#include "quests/quest_status_type.h"

namespace gorvanth {

/// The marker over a thing that a mission involves or that the map shows. It owns a caption and two map markers,
/// and each frame decides where it stands, what it and its map markers show, and when the group goes.
class QuestMarker : public NetworkComponent {
public:
    // Links
    Ref<Node> tr;
    Ref<Node> go;
    Shared<Quest> quest;
    Ref<PlayfieldObject> myObject;
    std::uint32_t myObjectIDSaved = 0;
    std::uint32_t objectNetID = 0;
    Ref<SpriteRenderer> mySprite;
    Ref<Animator> animator;
    Ref<QuestMarkerText> questMarkerText;
    Ref<QuestMarkerSmall> questMarkerSmall;   ///< on the corner map
    Ref<QuestMarkerSmall> questMarkerSmall2;  ///< on the big map
    Ref<Image> smallImage;
    Ref<Image> smallImage2;
    Vec3 objectPos;  ///< where the object was last seen, z 0

    // Sprite ids in the world sprite's collection
    int missionMarker = 0;
    int missionComplete = 0;
    int targetSprite = 0;
    int targetSpriteYellow = 0;
    int targetSpriteBlue = 0;
    int targetSpriteMagenta = 0;
    int targetSpriteOrange = 0;
    int targetSpriteGhost = 0;

    // Map pictures
    const Sprite* missionMarkerSmall = nullptr;
    const Sprite* missionCompleteSmall = nullptr;
    const Sprite* targetSmall = nullptr;
    const Sprite* targetSmallYellow = nullptr;
    const Sprite* targetSmallBlue = nullptr;
    const Sprite* targetSmallMagenta = nullptr;
    const Sprite* nonQuestSprite = nullptr;
    const Sprite* nonQuestAgentSprite = nullptr;
    const Sprite* nonQuestObjectSprite = nullptr;

    // Colours
    Color vis = Color::bytes(255, 255, 255, 255);
    Color invis = Color::bytes(255, 255, 255, 0);
    Color transparent = Color::bytes(255, 255, 255, 128);
    Color transparentMore = Color::bytes(255, 255, 255, 96);  ///< undiscovered targets on the host
    Color orangeish = Color::bytes(255, 207, 0, 255);
    Color orange = Color::bytes(253, 112, 0, 255);
    float visDistance = 0;  ///< world units within which a player discovers it

    // State
    bool playerSeen = false;
    bool reallyStarted = false;
    bool previouslyOnCamera = false;
    bool rescuePart2 = false;
    questStatusType curQuestStatusCode = questStatusType::None;
    bool previousPlayerSeen = false;
    bool previousDiscovered = false;
    bool specialQuestCheck = false;
    bool colorVis = false;
    bool colorInvis = false;
    bool isHomeBaseMarker = false;
    bool hasVeskVision = false;
    int hasQuestInvolvement = 0;  ///< 0 unknown, 1 no mission role, 2 a mission role too
    bool isBigQuestMarker = false;
    bool destroyingOrDisabling = false;
    bool isDestroyStreaming = false;
    bool destroyingLate = false;

    SYNCED_FIELD(0, int, questNum)
    SYNCED_FIELD(1, bool, giver)
    SYNCED_FIELD(2, bool, ender)
    SYNCED_FIELD(3, bool, target)
    SYNCED_FIELD(4, bool, nonQuestObject)
    SYNCED_FIELD(5, bool, nonQuestAgent)
    SYNCED_FIELD(6, std::string, homeBaseMarkerType)
    SYNCED_FIELD(7, std::uint32_t, myObjectID)
    SYNCED_FIELD(8, std::uint32_t, questMarkerSmallID)
    SYNCED_FIELD(9, std::uint32_t, questMarkerSmall2ID)
    SYNCED_FIELD(10, std::uint32_t, questMarkerTextID)
    SYNCED_FIELD(11, bool, controlledByServer)

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    Routine WaitToStart();
    Routine ClientWaitToStart();
    void StartReal();
    Routine CheckIfMapFilled();
    void CheckIfSeen();
    Routine CheckIfSeen2();
    void QuestUpdate();
    void SetGhost();
    void DestroyMe();
    Routine DestroyLate();
    void DestroyStreaming(bool changeIterator);
    void RevertAllVars();

private:
    /// Where the marker floats over its object.
    Vec3 placeOver(bool overAgent) const;
    void show(int worldSprite, const Sprite* mapSprite, Color color);
    void hide();
    void sightPass();
    void nonQuestObjectPass();
    void nonQuestAgentPass();
    void clientChecks();
    void destroyGroup(bool withSelf);
};

}  // namespace gorvanth
