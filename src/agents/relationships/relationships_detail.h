// Small questions that several of the relationship rules ask about two agents. Used only inside this folder.
#pragma once

#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::relations {

/// The holder's table record toward the other agent; empty when the other has no slot.
Shared<Relationship> tableRecord(const Relationships& rels, const Ref<Agent>& other);
/// The code of X's record toward Y in X's table; Neutral when Y has no slot.
relStatus codeOf(const Agent& x, const Ref<Agent>& y);
/// X's range of sight toward Y.
float sightRange(const Agent& x, const Agent& y);
/// Y is invisible to X (unless X saw it become so), or a ghost.
bool hiddenFrom(const Agent& x, const Ref<Agent>& y);
/// One of the two has challenged the other and they are fighting it out.
bool inDuel(const Agent& x, const Agent& y);
/// An owner 99 stands for every owner of its building.
bool ownerMatches(int holderOwner, int tileOwner);
struct TakeBackOptions {
    /// A mayor's guard takes back the mayor's warning; else it counts as anyone else.
    bool mayorGuardLine = true;
};

/// Takes back the warning line that the holder shows, once the agent it warned is no longer being warned.
void takeBackWarning(Agent& holder, const Agent& warned, TakeBackOptions options = {});
/// The holder turns hostile: the relation "Hateful", then hate 5.
void turnHostile(Agent& holder, const Ref<Agent>& other);

}  // namespace gorvanth::relations
