#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An area above a hole in which nothing falls.
class OverHoleProtector : public Component {
public:
    void EnterRange(Ref<Node> myObject);
    void ExitRange(Ref<Node> myObject);

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}  // namespace gorvanth
