// The generic pool: instances of a template that are given back wait, inactive, to be handed out again.
#pragma once

#include "engine/scene/scene.h"

namespace gorvanth::engine::pool {

/// Makes instances until that many wait. The template then has a pool.
void prepare(const Template& source, int count);
/// Gives the template a pool that fills as its instances come back, without making any now.
void open(const Template& source);
/// Whether `prepare` or `open` gave the template a pool in this scene. `take` hands out pooled instances either way.
bool isOpen(const Template& source);
/// An active instance: the one that has waited longest, or a new one.
Ref<Node> take(const Template& source, const Placement& placement = {});
/// Deactivates the instance, which ends its routines. A node that never came from the pool is destroyed.
void giveBack(Ref<Node> instance);
void giveBackAtFrameEnd(Ref<Node> instance);
void giveBackAll(const Template& source);

bool isTaken(Ref<Node> instance);
int waitingCount(const Template& source);

}  // namespace gorvanth::engine::pool
