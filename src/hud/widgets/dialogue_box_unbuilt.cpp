/*
 * Supplies bodies for part of DialogueBox through NOT_BUILT, whose argument matches the return
 * type: empty braces for the routine and the string, false for the bool, nothing for void.
 */
#include "hud/widgets/dialogue_box.h"

namespace gorvanth {

Routine DialogueBox::ShowText(Ref<Agent> myAgent, std::string myDialog) NOT_BUILT({})

void DialogueBox::SetupInstructionText() NOT_BUILT()

void DialogueBox::HideInstruction(bool hide) NOT_BUILT()

bool DialogueBox::HidingInstruction() const NOT_BUILT(false)

std::string DialogueBox::TextNormal() const NOT_BUILT({})

void DialogueBox::setTextNormal(std::string text) NOT_BUILT()

void DialogueBox::CloseDialogueBox() NOT_BUILT()

void DialogueBox::CloseDialogueBoxBySelf() NOT_BUILT()

}  // namespace gorvanth
