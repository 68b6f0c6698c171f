#include "world/objects/machines/speaker.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Speaker> kSpeaker("Speaker", {.animator = true});

}  // namespace
}  // namespace gorvanth
