#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Sits on a child collider of a world object and passes its contacts on to the object.
class ObjectColliderChild : public Component {
public:
    Ref<ObjectReal> myObjectReal;
};

}  // namespace gorvanth
