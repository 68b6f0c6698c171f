/*
 * Holds a NOT_BUILT definition of RpcFallInHole, which object_mult_item_calls.cpp also defines, so
 * one program can link only one of them.
 */
#include "net/object_mult_item.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMultItem::RpcFallInHole() NOT_BUILT()

}  // namespace gorvanth
