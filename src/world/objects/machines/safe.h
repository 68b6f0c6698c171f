#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A locked treasure chest. It opens to the combination of its chunk, to a safe-cracking tool or a safe buster, to a
/// hack, to a linked computer or switch, and whenever it loses its power; then it is an open chest.
class Safe : public ObjectReal {
public:
    static constexpr float kCrackTime = 2;  ///< seconds

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    /// Uses up one combination of this safe's chunk, and unlocks it.
    void UnlockSafe();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    bool locked() const;  ///< replicated
    void setLocked(bool value);

    Ref<Agent> distributedKey;  ///< who was given its combination
};

}  // namespace gorvanth
