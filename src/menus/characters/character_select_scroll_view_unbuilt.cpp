/*
 * Gives three picker methods a NOT_BUILT body: the two head queries pass it false, InitSkin passes
 * nothing.
 */
#include "menus/characters/character_select_scroll_view.h"

namespace gorvanth {

bool CharacterSelectScrollView::ContainsHeadSkin(std::string_view skin) NOT_BUILT(false)

    bool CharacterSelectScrollView::BigHeadSkin(std::string_view skin) NOT_BUILT(false)

void CharacterSelectScrollView::InitSkin(std::string characterName) NOT_BUILT()

}  // namespace gorvanth
