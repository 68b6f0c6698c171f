#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A nailed-up container, sometimes stocked with a character's supplies.
class Crate : public ObjectReal {
public:
    void AddSupplies();
    void AddSuppliesLate();

    const std::string& supplyCrate() const;
    void setSupplyCrate(std::string value);
    bool locked() const;
    void setLocked(bool value);

    Ref<Agent> scientistForBigQuest;
};

}  // namespace gorvanth
