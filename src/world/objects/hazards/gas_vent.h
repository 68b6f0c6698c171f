#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A floor vent that releases whatever it is filled with as a cloud of gas: a dose from the air conditioner, poison
/// from a computer or a trap, or, in a fumigated hideout, an endless cloud.
class GasVent : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();

    void Operate(Ref<Agent> myAgent);
    void TurnOffGas();
    void Trap(Ref<Agent> myAgent) override;
    Routine StartLate();

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated, written by the host
    bool releasedGas() const;
    void setReleasedGas(bool value);
    bool stoppedGas() const;
    void setStoppedGas(bool value);
    bool constantSpew() const;
    void setConstantSpew(bool value);
    /// The effect of a fumigated chunk; empty for none.
    const std::string& initialContents() const;
    void setInitialContents(std::string value);

    List<std::string> contents;  ///< effects for the next release; the gas takes them
    Shared<InvItem> syringe;
    bool fumigationSelected = false;
};

}  // namespace gorvanth
