/*
 * Declares an object that overrides the set-up, use, damage, reset and action hooks of ObjectReal
 * and adds steps of its own for planting an item. Whether one is planted goes through a getter and
 * setter, not a public field.
 */
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A waste basket in which a mission's item can be planted.
class WasteBasket : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void RevertAllVars() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void PlantItem(Ref<Agent> causerAgent);
    void determineCloserAgent();

    bool itemPlanted() const;
    void setItemPlanted(bool value);
};

}  // namespace gorvanth
