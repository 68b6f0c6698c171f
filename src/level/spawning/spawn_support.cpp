/*
 * Supplies the steps that the spawning sources build on: getting an instance, naming it, resetting
 * its chunk and working out where things go. Instances come through take, after which
 * startOutsideChunks clears what a pooled thing kept from before. Most of the rest reads shared
 * state through gc.
 */
#include "level/spawning/spawn_support.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"

namespace gorvanth::spawning {

Ref<Node> take(const Template* prefab, const Placement& placement) {
    if (prefab == nullptr) {
        fail("The game has no template for this kind of thing");
    }
    // A template without an open pool gets a fresh instance.
    return pool::isOpen(*prefab) ? pool::take(*prefab, placement) : instantiate(*prefab, placement);
}

void nameAfterKind(Ref<PlayfieldObject> thing, std::string_view kind) {
    thing->node()->name = fmt::format("{} ({})", kind, thing->UID);
}

void startOutsideChunks(Ref<PlayfieldObject> thing) {
    thing->setStartingChunk(0);
    thing->setStartingPosition(thing->node()->position());
    setStartingChunkReal(thing, {});
}

// The flag must agree with the link, so change both through here.
void setStartingChunkReal(Ref<PlayfieldObject> thing, Ref<Chunk> chunk) {
    thing->startingChunkReal = chunk;
    thing->hasStartingChunkReal = static_cast<bool>(chunk);
}

Ref<Chunk> findLevelChunk(int chunkID) {
    // The list may hold empty entries, which are skipped.
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        if (chunk && chunk->chunkID == chunkID) {
            return chunk;
        }
    }
    return {};
}

void moveDanger(Ref<Danger> danger, Vec3 position) {
    danger->node()->setPosition(position);
    // curPosition is a separate copy and would otherwise go stale.
    danger->curPosition = position;
}

Ref<SpriteRenderer> itemPicture(Ref<Item> item) {
    return item->node()->childAt(0)->childAt(0)->get<SpriteRenderer>();
}

Vec3 spotOverhead(Ref<PlayfieldObject> thing) {
    constexpr float kLineHeight = 0.36f;
    const Vec3 position = thing->node()->position();
    // At y = 2 with one text already there, the result is 2.72.
    return {position.x, position.y + (thing->hasStatusText + 1) * kLineHeight, Consts::zStatusText};
}

float streamingDepth(float y) {
    return gc->streamingWorld ? (y - 2 * kTileSize) * 100 / 100000 : 0;
}

bool hostingOnline() {
    return gc->multiplayerMode && gc->serverPlayer;
}

void refreshNetworkVisibility() {
    // A dedicated server has no player of its own until the first one joins.
    if (gc->playerAgent) {
        gc->playerAgent->oma->RefreshAll();
    }
}

}  // namespace gorvanth::spawning
