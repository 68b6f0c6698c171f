// Small steps that the sources of SpawnerMain share.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/scene/object_pool.h"

namespace gorvanth::spawning {

/// Of explosions, fires, gas clouds and falling bombs.
inline constexpr float kHazardDepth = -0.8f;

/// From the template's pool when it has one; otherwise a new instance that belongs to no pool, so that giving it back
/// destroys it. A template that the game lacks is a fault of the caller.
Ref<Node> take(const Template* prefab, const Placement& placement);

/// The same, as the instance's main component.
template <class T>
Ref<T> take(const Template* prefab, Vec3 position, Ref<Node> parent = {}) {
    return take(prefab, {.position = position, .parent = parent})->get<T>();
}

/// A new instance of the named template that belongs to no pool, as its main component.
template <class T>
Ref<T> makeNew(std::string_view templateName, Vec3 position) {
    return instantiate(templateName, {.position = position})->get<T>();
}

/// Sets the colours of the named lights.
void setLightColors(SpawnerMain& spawner);

/// "Cop (42)".
void nameAfterKind(Ref<PlayfieldObject> thing, std::string_view kind);
/// Forgets the chunk of the thing's previous life and records where it stands now.
void startOutsideChunks(Ref<PlayfieldObject> thing);
/// The chunk may be empty.
void setStartingChunkReal(Ref<PlayfieldObject> thing, Ref<Chunk> chunk);
/// Empty when the level has none with that id.
Ref<Chunk> findLevelChunk(int chunkID);
void moveDanger(Ref<Danger> danger, Vec3 position);
Ref<SpriteRenderer> itemPicture(Ref<Item> item);
/// Where the next text or icon over the thing goes: above the texts of this frame.
Vec3 spotOverhead(Ref<PlayfieldObject> thing);
/// What debris at that height adds to its depth in the streaming world; 0 elsewhere.
float streamingDepth(float y);

bool hostingOnline();
/// Has the host work out anew which objects each client is shown.
void refreshNetworkVisibility();

}  // namespace gorvanth::spawning
