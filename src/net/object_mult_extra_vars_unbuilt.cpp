/*
 * Holds a NOT_BUILT definition of a method that object_mult_extra_vars.cpp also defines, so one
 * program can link only one of them.
 */
#include "net/object_mult_extra_vars.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMultExtraVars::RevertAllVars() NOT_BUILT()

}  // namespace gorvanth
