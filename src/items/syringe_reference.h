#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The colour that syringes of one effect have in this run. Saved.
class SyringeReference : public Record {
public:
    std::string myEffect;
    std::string myColor;
};

}  // namespace gorvanth
