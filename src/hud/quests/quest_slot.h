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

    void RealStartB();
    void UpdateQuest();
    void PushedButton();
};

}  // namespace gorvanth
