#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The root of friends and chat. Its parts are empty until it has started.
class CoreEntry : public Component {
public:
    static inline Ref<UIComponent> UI;
    static inline Ref<IMComponent> IM;
    static inline Ref<ManagerComponent> Manager;
};

}  // namespace gorvanth
