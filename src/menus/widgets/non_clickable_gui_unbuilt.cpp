#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {


}  // namespace gorvanth
