#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One mission on the quest sheet.
class QuestSlot : public Component {
public:
    Ref<Agent> agent;
    Shared<Quest> quest;
    Shared<Quest> myQuest;
    Ref<Image> questBackground;
    Ref<Node> questColorIndicatorTr;
    Ref<CanvasGroup> canvasGroup;
    Ref<InvSlot> fakeSlot;
    List<Ref<InvSlot>> invSlots;
    std::string slotColor;               ///< "Red", "Blue", "Magenta" or "Yellow", by the slot's place
    List<Ref<Node>> questLineObjects;    ///< lines drawn to this slot from the big map
    Ref<Label> questInstruction1;        ///< the first line of what to do
    Ref<InvSlot> questInstructionItem1;  ///< the item that line is about

    void RealStartB();
    void UpdateQuest();
    void PushedButton();
};

}  // namespace gorvanth
