#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// A window in a wall, which can be rapped on, cut, smashed and climbed through.
class Window : public ObjectReal {
public:
    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SpawnActions(Vec3 spawnPosition2, Vec3 spawnPosition3, int ownedByID, int myStartingChunk, std::string tempDir,
                      int myExtraVar, Ref<BoxCollider> boxCollider, Ref<TileMap> tilemapWalls);
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated state
    bool broken() const;
    void setBroken(bool value);
    bool hitWindowOnce() const;  ///< until then it stops bullets
    void setHitWindowOnce(bool value);
    bool windowMeleeCanPass() const;
    void setWindowMeleeCanPass(bool value);
    Vec3 windowHelperPosition() const;
    void setWindowHelperPosition(Vec3 value);

    // Use
    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void RapOnWindow();
    void SlipThroughWindow(Ref<Agent> myAgent);
    void FinishWindowCutter(Ref<Agent> causerAgent);

    // Breaking
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(bool reset) override;
    void SpecialWindowDestroy(Ref<PlayfieldObject> damagerObject);
    void SpawnShards(Ref<PlayfieldObject> damagerObject);
    /// Returns the centre of the tile on the side away from the helper.
    Vec2 SetBrokenSprites();
    Routine TempNoNoise();
    Routine lowerHitVol();

    Ref<WindowHelper> windowHelper;
    std::string windowHelperDir;
    std::string windowType;
    wallMaterialType wallMaterial = wallMaterialType::None;  ///< of the wall that the window replaced
    bool reallyDestroyedWindow = false;
    bool tempNoNoise = false;
    bool specialDestroying = false;
};

}  // namespace gorvanth
