#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A manhole, whose cover can come off and leave a hole.
class Manhole : public ObjectReal {
public:
    void HoleAppear();

    bool opened() const;
    void setOpened(bool value);
};

}  // namespace gorvanth
