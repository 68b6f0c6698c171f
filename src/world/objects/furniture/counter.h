#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A one-tile piece of a shop counter. Neighbouring pieces join into one counter, and a player who talks to a
/// piece is handed over to whoever works behind it.
class Counter : public ObjectReal {
public:
    void RevertAllVars() override;
    void onCreate() override;
    void RecycleAwake() override;
    void Interact(Ref<Agent> agent) override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    /// Picks the piece's sprite and collider from the counters and walls around it.
    void SetCounterSprite();
    /// Streaming world: moves the counter to the pool of its new collider shape.
    void RePoolObject(Vec2 oldOffset, Vec2 oldSize, Vec2 newOffset, Vec2 newSize);
    Routine StartLate();
    Routine FindCounterAgent();
    Routine WaitForCounterAgentSpawn();
    Routine SetCounterDelay();
    Routine SetCounterSpritesAfterDestroy();

    /// Network id of whoever works behind the counter; 0 for nobody.
    std::uint32_t counterAgentID() const;
    void setCounterAgentID(std::uint32_t value);

    // Sprite choice
    bool setFirstSprite = false;
    bool changedSprite = false;         ///< chosen again because a neighbour was destroyed
    std::string modifiedCounterSprite;  ///< restored from the streaming world's save
    /// On a client, the host's piece as this counter started or last chose: one that the host has named since is its
    /// choice after a neighbour's loss, made before this client's, and is taken as it stands.
    std::string hostPieceAtChoice;
};

}  // namespace gorvanth
