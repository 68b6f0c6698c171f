#include "world/objects/machines/alarm_button.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AlarmButton> kAlarmButton("AlarmButton", {.animator = true});

}  // namespace
}  // namespace gorvanth
