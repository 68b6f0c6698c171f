// Edits of the tile grid online. Walls broken on a peer between one frame and the end of the next travel in one call;
// build-mode edits, spills and broken windows travel one by one. The server is the authority: a client edits its own
// copy at once and tells the server, whose own tile code then tells every client.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/dropped_entries.h"
#include "net/items/item_calls.h"
#include "net/object_mult.h"
#include "weapons/gun.h"
#include "world/objects/furniture/build_mode.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kStalledFlushUpdates = 3;
constexpr int kWallsPerBatch = 4096;  // the most that one call carries

/// Whether a world position lies on the level's grid; the open world has no edge.
bool onGrid(Vec2 position) {
    if (gc->streamingWorld || !gc->tileInfo->tileArray) {
        return true;
    }
    const TileGrid& grid = *gc->tileInfo->tileArray;
    const float half = kTileSize / 2;
    return position.x >= -half && position.y >= -half && position.x < grid.width() * kTileSize - half &&
           position.y < grid.height() * kTileSize - half;
}

bool onGrid(int x, int y) {
    return gc->tileInfo->tileArray && gc->tileInfo->tileArray->contains(x, y);
}

std::string yesNo(bool value) {
    return value ? "True" : "False";
}

/// Breaks each wall of a batch; one that fails is logged and the rest still fall.
void destroyWalls(const List<Vec2>& wallPos, const List<Vec2>& objectPos, bool burntDown, bool makeNoise,
                  const Ref<Agent>& body, const Ref<Agent>& lastHitBy, bool fromCommand) {
    const bool paired = wallPos.size() == objectPos.size();
    DroppedEntries refused(fromCommand ? "CmdDestroyWall from " + item_calls::describe(lastHitBy) : "RpcDestroyWall");
    for (int i = 0; i < wallPos.size(); ++i) {
        const Vec2 wall = wallPos[i];
        if (!onGrid(wall)) {
            refused.add("lay off the grid and were skipped", fmt::format("{}, {}", wall.x, wall.y));
            continue;
        }
        const Vec3 object = paired ? Vec3(objectPos[i].x, objectPos[i].y, 0) : Vec3();
        try {
            gc->tileInfo->DestroyWallTileAtPosition(wall.x, wall.y,
                                                    {.objectPos = object,
                                                     .checkPrisonWallDown = fromCommand,
                                                     .lastHitByAgent = lastHitBy,
                                                     .burntDown = burntDown,
                                                     .makeNoise = makeNoise,
                                                     .cameFromOtherPlayer = true,
                                                     .agentBody = body,
                                                     .buildMode = false});
        } catch (const std::exception& error) {
            const std::string objectText =
                fromCommand ? fmt::format("({}, {})", object.x, object.y) : std::to_string(objectPos.size());
            logError("Error Destroying Wall: {} - {} - {} - {} - {} - {} - {} ({})", wallPos.size(), wall.x, wall.y,
                     objectText, yesNo(burntDown), yesNo(makeNoise), item_calls::describe(body), error.what());
        }
    }
}

}  // namespace

void ObjectMult::DestroyWall(Vec2 wallPos, Vec3 objectPos, bool burntDown, bool makeNoise, Ref<Agent> agentBody) {
    if (!gc->serverPlayer && gc->tileInfo->destroyingWallRpc) {
        return;
    }
    if (!destroyingWallsEndOfFrame || timeDestroyingWallsEndOfFrame > kStalledFlushUpdates) {
        start(DestroyWallsEndOfFrame(), "DestroyWallsEndOfFrame");
    }
    // A wall reported twice before the batch goes, as an open world's host reports a broken window's wall both for
    // the window and for its tile, travels once. The batch's flags are still the last report's.
    if (!destroyingWallsPos.contains(wallPos)) {
        destroyingWallsPos.add(wallPos);
        destroyingWallsObjectPos.add(objectPos.xy());
    }
    destroyingWallsBurntDown = burntDown;
    destroyingWallsMakeNoise = makeNoise;
    destroyingWallsAgentBody = agentBody;
}

Routine ObjectMult::DestroyWallsEndOfFrame() {
    destroyingWallsEndOfFrame = true;
    co_await nextFrame();
    co_await endOfFrame();
    destroyingWallsEndOfFrame = false;
    timeDestroyingWallsEndOfFrame = 0;
    const std::uint32_t bodyID = destroyingWallsAgentBody ? destroyingWallsAgentBody->objectNetID : 0;
    // A batch larger than one call holds goes in several, so that no wall is lost.
    for (int first = 0; first < destroyingWallsPos.size() || first == 0; first += kWallsPerBatch) {
        List<Vec2> walls;
        List<Vec2> objects;
        for (int i = first; i < destroyingWallsPos.size() && i < first + kWallsPerBatch; ++i) {
            walls.add(destroyingWallsPos[i]);
            objects.add(destroyingWallsObjectPos[i]);
        }
        if (gc->serverPlayer) {
            RpcDestroyWall(walls, objects, destroyingWallsBurntDown, destroyingWallsMakeNoise, bodyID);
        } else {
            CmdDestroyWall(walls, objects, destroyingWallsBurntDown, destroyingWallsMakeNoise, bodyID);
        }
    }
    destroyingWallsBurntDown = false;
    destroyingWallsMakeNoise = false;
    destroyingWallsAgentBody = {};
    destroyingWallsPos.clear();
    destroyingWallsObjectPos.clear();
}

void ObjectMult::OnCmdDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                                  std::uint32_t myAgentID) {
    const Ref<Agent> body = item_calls::serverAgent(*this, myAgentID);
    destroyWalls(wallPos, objectPos, burntDown, makeNoise, body, agent, true);
}

void ObjectMult::OnRpcDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                                  std::uint32_t myAgentID) {
    if (gc->serverPlayer) {
        return;
    }
    // The body is looked up among this client's own copies: a client holds no server table.
    const Ref<Agent> body = item_calls::clientAgent(*this, myAgentID);
    gc->tileInfo->destroyingWallRpc = true;
    destroyWalls(wallPos, objectPos, burntDown, makeNoise, body, {}, false);
    gc->tileInfo->destroyingWallRpc = false;
}

// Build mode: the server runs a client's edit, and a client runs the edits of the other players.

namespace {

bool otherPlayersEdit(const ObjectMult& hub) {
    return !gc->serverPlayer && !hub.agent->localPlayer && gc->buildMode;
}

}  // namespace

void ObjectMult::OnCmdBuildWall(Vec2 pos) {
    gc->buildMode->BuildWall(pos, agent);
}

void ObjectMult::OnCmdRemoveWall(Vec2 pos) {
    gc->buildMode->RemoveWall(pos, agent);
}

void ObjectMult::OnCmdBuildFloor(Vec2 pos) {
    gc->buildMode->BuildFloor(pos, agent);
}

void ObjectMult::OnCmdRemoveFloor(Vec2 pos) {
    gc->buildMode->RemoveFloor(pos, agent);
}

void ObjectMult::OnCmdBuildObject(Vec2 pos, std::string objectName) {
    gc->buildMode->BuildObject(pos, std::move(objectName), agent);
}

void ObjectMult::OnCmdRemoveObject(std::uint32_t objectNetID) {
    const Ref<PlayfieldObject> found = item_calls::serverObject(*this, objectNetID);
    if (const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>()) {
        gc->buildMode->RemoveObject(object, agent);
    }
}

void ObjectMult::OnRpcBuildWall(Vec2 pos) {
    if (otherPlayersEdit(*this)) {
        gc->buildMode->BuildWall(pos, agent);
    }
}

void ObjectMult::OnRpcRemoveWall(Vec2 pos) {
    if (otherPlayersEdit(*this)) {
        gc->buildMode->RemoveWall(pos, agent);
    }
}

void ObjectMult::OnRpcBuildFloor(Vec2 pos) {
    if (otherPlayersEdit(*this)) {
        gc->buildMode->BuildFloor(pos, agent);
    }
}

void ObjectMult::OnRpcRemoveFloor(Vec2 pos) {
    if (otherPlayersEdit(*this)) {
        gc->buildMode->RemoveFloor(pos, agent);
    }
}

// Objects reach the clients as spawned network objects, so these two change nothing where they arrive.
void ObjectMult::OnRpcBuildObject(Vec2, std::string) {}

void ObjectMult::OnRpcRemoveObject(std::uint32_t) {}

// Spills and windows

void ObjectMult::OnRpcSpillLiquid(Vec2 pos, std::string liquidType) {
    if (!gc->serverPlayer) {
        gc->tileInfo->SpillLiquid(pos, std::move(liquidType), false);
    }
}

void ObjectMult::OnRpcSpillOoze(Vec2 pos) {
    if (!gc->serverPlayer) {
        gc->tileInfo->SpillOoze(pos);
    }
}

void ObjectMult::OnRpcAgentSpillOil(Vec2 pos) {
    if (gc->serverPlayer) {
        return;
    }
    gc->tileInfo->SpillLiquid(pos, "Oil", false);
    const Shared<InvItem> can = agent->inventory ? agent->inventory->FindItem("OilContainer") : Shared<InvItem>();
    if (!can || gc->hasChallenge("InfiniteAmmo")) {
        return;
    }
    agent->gun->SubtractBullets(1, can);
    if (agent->localPlayer && agent->mainGUI && agent->mainGUI->invInterface) {
        agent->mainGUI->invInterface->DirtySlots();
    }
    gc->audioHandler->Play(agent, "PourOil");
    if (can->invItemCount <= 0 && agent->localPlayer) {
        agent->inventory->EquipWeapon(agent->inventory->fist);
    }
}

void ObjectMult::OnRpcDestroyWindow(int posX, int posY) {
    for (const int y : {posY, posY + 1, posY - 1}) {
        if (onGrid(posX, y)) {
            (*gc->tileInfo->tileArray)(posX, y)->destroyedWindow = true;
        }
    }
}

}  // namespace gorvanth
