#include "world/objects/machines/police_box.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PoliceBox> kPoliceBox("PoliceBox", {.animator = true});

}  // namespace
}  // namespace gorvanth
