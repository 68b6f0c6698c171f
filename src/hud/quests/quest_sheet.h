#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The screen with the level's missions, the big quest and the big map. The local players share it.
class QuestSheet : public Component {
public:
    static constexpr int numQuestSlots = 4;

    void onStart() override;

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
    bool flashingTeleportMessage = false;
    bool foundParts = false;

    // Parts
    Ref<InvInterface> invInterface;
    Ref<Quests> quests;
    Ref<Node> blocker;
    Ref<Node> instructionText;  ///< the hint on teleporting from the big map
    Ref<Label> instructionText1;
    Ref<Label> instructionText2;
    Ref<Label> instructionText3;
    Ref<Image> instructionTextImage1;
    Ref<Image> instructionTextImage2;
    Ref<Image> instructionTextImage3;
    Ref<Label> levelNumText;  ///< the floor's name

    void StartRealB();
    void SetupInstructionText();
    void UpdateQuest();
    void UpdateQuestTexts();
    void FlashTeleportMessage();
    Routine UpdateQuestRealTime();
    /// Reads the input while the sheet is open.
    Routine QuestSheetCoroutine();
    Ref<Selectable> SelectActionButton();
    void HideSlotAgent();

    /// Takes a mission on offer for the player, and closes their sheet.
    void AcceptOffered(Ref<Agent> player, Shared<Quest> mission);
    /// Hands a finished mission in to the one who waits for it, and closes the player's sheet.
    void HandIn(Ref<Agent> player, Shared<Quest> mission);
    /// Finds the parts by name; the first call does the work.
    void FindParts();

private:
    Routine FlashTeleportMessageTimer();
    void offerOtherAgentsQuest();
    void withdrawOffer();
    bool anyLocalSheetOpen() const;
    bool closable() const;
};

/// Gives the sheet's node the hint line and the floor's name that the sheet looks for.
void buildQuestSheet(Ref<Node> sheet);

}  // namespace gorvanth
