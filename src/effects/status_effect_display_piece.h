#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One line of a StatusEffectDisplay. It shows either an effect or a trait.
struct StatusEffectDisplayPiece : public Record {
    Ref<Node> go;
    Ref<Node> tr;
    Shared<StatusEffect> statusEffect;
    Shared<Trait> trait;
    Ref<Label> myText;
    bool isDone = false;  ///< finished and sliding out
    bool isTrait = false;
};

}  // namespace gorvanth
