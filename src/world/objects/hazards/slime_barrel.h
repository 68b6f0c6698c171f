#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fragile barrel of slime against a wall. It bursts at five damage in all, and leaves a poisonous puddle.
class SlimeBarrel : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    Routine SpawnSlimePuddle();
    void SpawnSlimePuddle2();
    /// Shows a burst barrel's puddle to a client that joins late. It runs on a thing that outlives the barrel.
    Routine WaitToStart();

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    /// Replicated: the barrel has burst and its puddle shows.
    bool showingSlimePuddle() const;
    void setShowingSlimePuddle(bool value);

    Ref<SlimePuddle> slimePuddle;
    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
