#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A lake or pool, which passes on whatever it is dosed with.
class Water : public PlayfieldObject {
public:
    void SpreadPoisonStart(Shared<InvItem> item, bool doClean, Ref<Agent> myCauserAgent = {});
    /// Doses the water for good.
    void SpreadPoisonStart(std::string statusEffect);
    void SpreadPoisonWait(std::string statusEffect);

    // Extent
    int lakeNTile = 0;
    int lakeSTile = 0;
    int lakeETile = 0;
    int lakeWTile = 0;
    List<Vec2> waterTiles;

    // Contents
    List<std::string> effectContents;
    List<std::string> syringeContents;
    Ref<Agent> causerAgent;
    bool poisonedWholeLevel = false;

    // Links
    Ref<PlayfieldObject> playfieldObject;
    Ref<Chunk> factory;
    Ref<WaterPump> waterPump;
};

}  // namespace gorvanth
