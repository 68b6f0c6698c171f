#include "world/objects/hazards/air_conditioner.h"

namespace gorvanth {

void AirConditioner::CreateGas(Shared<InvItem> item) NOT_BUILT()

}  // namespace gorvanth
