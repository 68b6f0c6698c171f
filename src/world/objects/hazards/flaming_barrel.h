#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A burning barrel that can be carried and thrown. It burns from the start, and is lit and put out like a fireplace.
class FlamingBarrel : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void CreateFireParticles();
    void StartFireInObject() override;
    void StopFireInObject(Ref<Agent> myAgent) override;
    void StopFireParticles() override;

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe3() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
