/*
 * Holds a NOT_BUILT definition of a method that object_mult_extra.cpp also defines, so one program
 * can link only one of them.
 */
#include "net/object_mult_extra.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMultExtra::RevertAllVars() NOT_BUILT()

}  // namespace gorvanth
