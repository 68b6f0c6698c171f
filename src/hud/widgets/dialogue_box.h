#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Types out the lines of a cut scene beside the speaker's portrait.
class DialogueBox : public Component {
public:
    Ref<Agent> talkingAgent;
    bool writingText = false;
    bool finished = false;  ///< the player has dismissed the fully typed line

    /// Without an agent the line is narration.
    Routine ShowText(Ref<Agent> myAgent, std::string myDialog);
    void SetupInstructionText();
    void HideInstruction(bool hide);
    bool HidingInstruction() const;
    std::string TextNormal() const;
    void setTextNormal(std::string text);
    void CloseDialogueBox();
    void CloseDialogueBoxBySelf();
};

}  // namespace gorvanth
