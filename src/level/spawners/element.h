// What the placers of chunk elements share. An element is a SpawnerBasic record or a Spawner component; both name
// their settings alike, so each rule is written once, as a template over the two.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

inline constexpr float kChunkUnitsPerTile = 64;
/// Where things are made; those that sort by height move on from here.
inline constexpr float kElementDepth = -0.7f;
/// The scale of people and items in a level that is `scaledDown`.
inline constexpr Vec3 kScaledDownSize(0.66f, 0.66f, 1);

template <class Element>
inline constexpr bool kIsRecord = std::is_same_v<Element, SpawnerBasic>;

/// Where an element goes.
struct ElementSite {
    Vec2 position;
    Vec2 scale;          ///< in tiles, before the rotation
    float rotation = 0;  ///< above 0, what is made from the scale lies turned
    Vec2 tiles;          ///< the width and height that it covers in the level
    Ref<Chunk> chunk;
    Ref<Component> placer;  ///< named in the log

    static ElementSite ofSpawner(Ref<Spawner> spawner);
    static ElementSite ofRecord(Ref<Component> placer, Vec2 position, Vec2 scale, Ref<Chunk> chunk);

    Vec2 turnedScale() const { return rotation > 0 ? Vec2(scale.y, scale.x) : scale; }
    /// Calls `visit(centre, columnAndRow)` for the covered tiles, column by column from the south-west, until it
    /// returns false. Tells whether it got through them all.
    bool forEachTile(const std::function<bool(Vec2, Vec2i)>& visit) const;
};

/// "N", "S", "E" or "W" as it lies in the level, after the chunk's mirrors and turn. Any other text counts as "S".
std::string directionInLevel(std::string_view direction, bool skipRotations, const Chunk& chunk);
/// One tile in that direction.
Vec2 tileToward(std::string_view direction);
/// The chunks of the streaming world lie one tile further south-west than their records say.
Vec2 streamingShifted(Vec2 position);

/// What stands further north is drawn further back.
float depthAtHeight(float y);
/// Whether the wall map leaves two tiles of room north and east of the position.
bool clearOfFarEdges(const TileMap& walls, Vec2 position);

/// Tells an agent or a world object where it came from.
void stampOrigin(PlayfieldObject& thing, int startingChunk, Ref<Chunk> chunk, Vec2 position);

void copyExtraVars(const auto& element, auto& thing) {
    thing.extraVar = element.extraVar;
    thing.extraVarString = element.extraVarString;
    thing.extraVarString2 = element.extraVarString2;
    thing.extraVarString3 = element.extraVarString3;
    thing.extraVarString4 = element.extraVarString4;
    thing.important = element.important;
}

}  // namespace gorvanth
