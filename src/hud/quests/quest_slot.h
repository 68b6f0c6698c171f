#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One mission on the quest sheet: what it asks, its first reward, how it stands, and a button that accepts a mission
/// still on offer. Its colour follows its place on the sheet and is shared by the mission's markers and map lines.
class QuestSlot : public Component {
public:
    QuestSlot();
    ~QuestSlot() override;

    void onStart() override;

    Ref<Agent> agent;
    Shared<Quest> quest;    ///< what the slot shows
    Shared<Quest> myQuest;  ///< the mission given to this slot
    Ref<QuestSheet> questSheet;
    std::string slotColor;  ///< "Red", "Blue", "Magenta" or "Yellow", by the slot's place
    bool foundParts = false;

    // Parts
    Ref<Image> questBackground;
    Ref<Image> questColorIndicator;
    Ref<Node> questColorIndicatorTr;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> panelEdges;
    Ref<Label> questTitle;
    Ref<Label> questInstruction1;
    Ref<Label> questInstruction2;
    Ref<Label> questInstruction3;
    Ref<Image> questImage1;
    Ref<Image> questImage2;
    Ref<Image> questImage3;
    Ref<InvSlot> fakeSlot;
    Ref<InvSlot> questInstructionItem1;  ///< the item, object or agent of the first line
    Ref<InvSlot> questInstructionItem2;
    Ref<Node> questInstructionItem1Go;
    Ref<Node> questInstructionItem2Go;
    Ref<Label> questStartingItems;
    Ref<InvSlot> questStartingItem1;
    Ref<InvSlot> questStartingItem2;
    Ref<Node> questStartingItem1Go;
    Ref<Node> questStartingItem2Go;
    Ref<Label> questRewards;
    Ref<InvSlot> questReward1;
    Ref<InvSlot> questReward2;
    Ref<Node> questReward1Go;
    Ref<Node> questReward2Go;
    Array<Ref<Node>, 2> slotAgent;  ///< the portraits, on images 1 and 2
    Array<bool, 2> setSlotAgent{};  ///< the portrait is built for the current mission
    Ref<Label> questStatus;
    Ref<Label> buttonText;
    Ref<Button> questActionButton;
    Ref<Node> questActionButtonGo;
    Ref<Image> questActionButtonImage;  ///< the pad button's glyph
    Ref<Node> questActionButtonReplacementTextGo;
    Ref<Label> questActionButtonReplacementText;
    Ref<Label> optionalText;
    List<Ref<InvSlot>> invSlots;       ///< instruction items, starting items and rewards, two each
    List<Ref<Node>> questLines;        ///< lines drawn to this slot from the big map
    List<Ref<Node>> questLineObjects;  ///< their objects

    // Backgrounds by colour
    Color blueBackground = Color::bytes(0, 36, 36, 180);
    Color purpleBackground = Color::bytes(36, 0, 36, 180);
    Color redBackground = Color::bytes(36, 0, 0, 180);
    Color yellowBackground = Color::bytes(36, 36, 0, 180);

    void RealStartB();
    void UpdateQuest();
    void SetupSlotAgent(int n);
    void HideSlotAgent();
    void MousedOver(std::string_view type);
    void MousedOff();
    void PushedButton();

    /// Finds the parts by name and registers the item slots; the first call does the work.
    void FindParts();

private:
    void showNoMission();
    void showMission();
    void showReward(const Quest& mission);
    void showStatus(const Quest& mission, bool optional);
};

/// Gives a slot's node the parts the slot looks for, laid out in the slot's rectangle.
void buildQuestSlot(Ref<Node> slot);

}  // namespace gorvanth
