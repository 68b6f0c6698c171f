#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The screen with the level's missions, the big quest and the big map. The local players share it.
class QuestSheet : public Component {
public:
    static constexpr int numQuestSlots = 4;

    Array<Ref<QuestSlot>, numQuestSlots> questSlot;  ///< the last is for the mission that an agent offers
    Ref<QuestSlotBig> questSlotBig;
    List<Ref<ChooseQuestButton>> chooseQuestButtonList;
    Shared<Quest> myQuest;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    bool canvasEnabled = false;
    int timeOnQuestSheet = 0;  ///< frames
    int clientsShowingQuestSheet = 0;
    Ref<Agent> agent;
    Ref<Agent> openedByPlayer;
    Ref<Agent> lastOpenedByPlayer;
    Ref<Agent> otherAgent;        ///< the giver whose mission is on offer
    std::string teleportMessage;  ///< "Yes" while the opener may teleport
    bool showIconText = false;    ///< the big map names its markers
    Ref<Node> lineObjectNest;     ///< holds the lines from map markers to slots

    void StartRealB();
    void SetupInstructionText();
    void UpdateQuest();
    void UpdateQuestTexts();
    void FlashTeleportMessage();
    Routine UpdateQuestRealTime();
    /// Reads the input while the sheet is open.
    Routine QuestSheetCoroutine();
    Ref<Selectable> SelectActionButton();
};

}  // namespace gorvanth
