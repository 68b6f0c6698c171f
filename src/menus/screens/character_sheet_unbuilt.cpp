/*
 * Defines the character sheet's start, refresh and scroll methods, each through NOT_BUILT in place
 * of a written body.
 */
#include "menus/screens/character_sheet.h"

namespace gorvanth {

void CharacterSheet::RealStart() NOT_BUILT()

void CharacterSheet::RealStartB() NOT_BUILT()

void CharacterSheet::UpdateStats() NOT_BUILT()

void CharacterSheet::ResetScrollBar() NOT_BUILT()

void CharacterSheet::DoScroll(float scrollDelta) NOT_BUILT()

}  // namespace gorvanth
