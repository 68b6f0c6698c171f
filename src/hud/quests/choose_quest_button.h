#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A button of the quest sheet that offers one mission.
class ChooseQuestButton : public Component {
public:
    Ref<Node> go;  ///< its own object
    Ref<Quests> quests;
    Shared<Quest> quest;
    Ref<Image> myImage;
    Ref<Label> myText;  ///< of its first child
    Ref<QuestSheet> questSheet;
    Ref<Button> button;

    void onCreate() override;

    /// The button's press. Choosing happens on the sheet's own slots, so a press here changes nothing.
    void PressedChoose();
};

}  // namespace gorvanth
