#include "world/objects/machines/augmentation_booth.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AugmentationBooth> kAugmentationBooth("AugmentationBooth", {.animator = true});

}  // namespace
}  // namespace gorvanth
