#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A lake or pool, which passes on whatever it is dosed with to whoever wades in. A dose colours its water, and a
/// timed one wears off after a minute.
class Water : public PlayfieldObject {
public:
    void onCreate() override;
    void onStart() override;

    /// Doses, maps or cleans the lake. Without an item it maps the lake's tiles; `doClean` cleans them.
    void SpreadPoisonStart(Shared<InvItem> item, bool doClean, Ref<Agent> myCauserAgent = {});
    /// Doses the water for good.
    void SpreadPoisonStart(std::string statusEffect);
    void SpreadPoisonWait(std::string statusEffect);
    Routine SpreadPoisonWait2(std::string statusEffect);
    /// The flood fill from one tile over the lake.
    void SpreadPoison(int posX, int posY, bool firstSpread, std::string effectType);
    void EffectCountdown(std::string effectName, std::string effectType);
    Routine EffectCountdown2(std::string effectName, std::string effectType);

    Ref<TileInfo> tileInfo;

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
