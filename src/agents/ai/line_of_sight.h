#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A sight probe on a child of an agent, beside a circle trigger: it records every agent that its owner has seen
/// through its view cone with no wall in between. Nothing in the game reads the record.
class LineOfSight : public Component {
public:
    void onStart() override;
    void onTriggerStay(Ref<Collider> other) override;

    Ref<Agent> agent;
    Ref<CircleCollider> col;
    List<Ref<Node>> LOSList;  ///< only grows
    LayerMask myLayerMask;
};

}  // namespace gorvanth
