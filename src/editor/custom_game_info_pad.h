#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The information pad of the built-in custom maps: the entry's name, author, description and pictures.
class CustomGameInfoPad : public Component {
public:
    static inline Ref<CustomGameInfoPad> Instance;
};

}  // namespace gorvanth
