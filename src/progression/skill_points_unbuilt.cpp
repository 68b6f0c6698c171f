#include "progression/skill_points.h"

namespace gorvanth {}  // namespace gorvanth
