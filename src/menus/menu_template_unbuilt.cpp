/*
 * Defines buildLobbyRows through the NOT_BUILT macro instead of a written body.
 */
#include "menus/menu_template.h"

namespace gorvanth {

void buildLobbyRows(const Widget& menu) NOT_BUILT()

}  // namespace gorvanth
