#include "world/objects/furniture/crate.h"

namespace gorvanth {

void Crate::AddSupplies() NOT_BUILT()

void Crate::AddSuppliesLate() NOT_BUILT()

const std::string & Crate::supplyCrate() const NOT_BUILT(unbuiltValue<std::string>())

void Crate::setSupplyCrate(std::string value) NOT_BUILT()

bool Crate::locked() const NOT_BUILT(false)

void Crate::setLocked(bool value) NOT_BUILT()

}  // namespace gorvanth
