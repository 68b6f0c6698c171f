#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "items/item_fields.h"

namespace gorvanth {

/// The stored copy of an item, as saved runs and the cash machine's deposit keep it.
class InvItemLight : public Record, public ItemFields {};

}  // namespace gorvanth
