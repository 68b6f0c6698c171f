// The machines that stand against a wall and open one of the shared lists when used: the home base's challenge and
// unlock machines.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A wall machine whose use opens the shared list of one type.
class ListMachine : public ObjectReal {
public:
    void onCreate() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

protected:
    explicit ListMachine(std::string listType);

private:
    std::string listType_;
};

}  // namespace gorvanth
