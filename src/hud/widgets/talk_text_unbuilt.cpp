/*
 * Defines three TalkText methods through NOT_BUILT; only the non-void one passes an argument.
 */
#include "hud/widgets/talk_text.h"

namespace gorvanth {

std::string TalkText::TextString() const NOT_BUILT({})

void TalkText::setTextString(std::string text) NOT_BUILT()

void TalkText::DestroyMe() NOT_BUILT()

}  // namespace gorvanth
