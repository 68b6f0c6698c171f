#include "menus/menu_template.h"

namespace gorvanth {

void buildLobbyRows(const Widget& menu) NOT_BUILT()

void buildDailyRunRows(const Widget& menu) NOT_BUILT()

void buildCustomContentRows(const Widget& menu) NOT_BUILT()

}  // namespace gorvanth
