/*
 * Declares a floor plate that keeps its measurements and trap list as plain fields, while its
 * pressed state is reached through switchOn and setSwitchOn. FindPos writes the step counts that
 * SpawnTrap reads, so it must run first.
 */
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A pressure plate. It places its own traps when the level starts and sets them off when stepped on.
class SwitchFloor : public ObjectReal {
public:
    // True when the north-south span is no longer than the east-west one.
    bool moveNS = false;
    int stepCountN = 0;
    int stepCountS = 0;
    int stepCountE = 0;
    int stepCountW = 0;  // tiles to the nearest wall
    // Where the plate stood before FindPos slid it.
    Vec3 originalPosition;
    // SpawnTrap adds two entries for trap doors, one for other kinds.
    List<Ref<ObjectReal>> myTraps;

    bool switchOn() const;
    void setSwitchOn(bool value);

    void onCreate() override;
    void onStart() override;
    void RevertAllVars() override;
    void RecycleAwake() override;
    void SetVars();
    Routine WaitForLoadCompleteEarly();
    Routine FindPosLate();
    void FindPos();
    void SpawnTrap(std::string myDir, std::string trapType);

    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void OperateCreatedTraps(Ref<Agent> myAgent);
    void SwitchOn(Ref<Agent> myAgent);

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
};

}  // namespace gorvanth
