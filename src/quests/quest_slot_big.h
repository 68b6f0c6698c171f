#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel of the quest sheet that tells a player's big quest and how it stands.
class QuestSlotBig : public Component {
public:
    void onStart() override;
    void GetQuestInfo();
    std::string GetLevelName() const;

    Ref<Agent> agent;
    bool endlessMode = false;
    std::string colonTxt = ": ";

    // Parts
    Ref<QuestSheet> questSheet;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> questBackground;
    Ref<Image> questColorIndicator;
    Ref<Node> questColorIndicatorTr;
    Ref<Label> questTitle;
    Ref<Label> questDescription;
    Ref<Label> questDescriptionPro;
    Ref<Label> optionalText;
};

}  // namespace gorvanth
