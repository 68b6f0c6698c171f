// Where a world object stands: its distance from the walls, its depth, its marks on the tiles, and whether it stays.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "level/chunk.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {
namespace {

constexpr float kDefaultShiftN = 0.24f;
/// Away from the wall, whose top would cover the object.
constexpr float kDefaultShiftS = -0.16f;
constexpr float kDefaultShiftEW = 0.12f;
constexpr float kFloorObjectDepth = -0.3f;

struct WallSide {
    Vec2 toward;
    /// The facing of an object that has its back to this wall, and that of one that looks at it.
    std::string_view away;
    std::string_view facing;
    float ObjectReal::* amount;
};

constexpr WallSide kWallSides[] = {
    {{0, 1}, "S", "N", &ObjectReal::shiftAmountN},
    {{0, -1}, "N", "S", &ObjectReal::shiftAmountS},
    {{-1, 0}, "E", "W", &ObjectReal::shiftAmountEW},
    {{1, 0}, "W", "E", &ObjectReal::shiftAmountEW},
};

/// Whatever stands further north lies further back.
float depthAt(float y) {
    return y * 100 / 100000 + Consts::zObjects;
}

void fillInShiftAmounts(ObjectReal& object) {
    const auto fillIn = [](float& amount, float usual) {
        if (amount == ObjectReal::kShiftNotSet) {
            amount = usual;
        }
    };
    fillIn(object.shiftAmountN, kDefaultShiftN);
    fillIn(object.shiftAmountS, kDefaultShiftS);
    fillIn(object.shiftAmountEW, kDefaultShiftEW);
}

/// False when there is no wall on that side.
bool shiftToward(ObjectReal& object, const WallSide& side) {
    const Vec2 position = object.tr->position();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(position + side.toward * kTileSize);
    if (!tile || tile->wallMaterial == wallMaterialType::None) {
        return false;
    }
    object.tr->setPositionXY(position + side.toward * (object.*side.amount));
    return true;
}

/// Where to look for a neighbour on one side, and where to ask whether that side is indoors.
struct NeighbourProbe {
    Vec2 neighbour;
    Vec2 spread;
    Vec2 ground;
};

constexpr NeighbourProbe kNeighbourProbes[] = {
    {{0.88f, 0}, {0, 0.32f}, {0.64f, 0}},
    {{-0.88f, 0}, {0, 0.32f}, {-0.64f, 0}},
    {{0, 0.64f}, {0.32f, 0}, {0, 0.88f}},
    {{0, -0.64f}, {0.32f, 0}, {0, -0.88f}},
};

/// An object that has taken itself off the floor does not crowd its neighbours: online it stays in the world until
/// the end of its frame, where offline it is gone at once.
bool isOccupied(Vec2 point) {
    const auto crowds = [](const Collider& hit) {
        if (hit.node()->tag != "ObjectReal") {
            return false;
        }
        const Ref<ObjectReal> object = hit.node()->get<ObjectReal>();
        return !object || object->standsOnThisFloor();
    };
    return static_cast<bool>(physics::firstOverlapCircle(point, 0, LayerMask::all(), kHitsAlloc, crowds));
}

bool hasNeighbourOutdoors(Vec2 position) {
    return std::ranges::any_of(kNeighbourProbes, [&](const NeighbourProbe& probe) {
        const Vec2 middle = position + probe.neighbour;
        return (isOccupied(middle) || isOccupied(middle + probe.spread) || isOccupied(middle - probe.spread)) &&
               !gc->tileInfo->IsIndoors(position + probe.ground);
    });
}

}  // namespace

void ObjectReal::ShiftTowardWalls(std::string myDir) {
    if (gc->streamingWorld) {
        return;
    }
    guarded("ShiftTowardWalls Error: ", this, [&] {
        fillInShiftAmounts(*this);
        // A side whose probe fails is skipped; the sides after it still count.
        for (const WallSide& side : kWallSides) {
            guarded("ShiftTowardWalls Error: ", this, [&] {
                if ((myDir.empty() || myDir == side.away) && shiftToward(*this, side) && side.facing == "S") {
                    setShiftedS(true);
                }
            });
        }
        AdjustZ();
    });
}

void ObjectReal::ShiftTowardWallsExclusive(std::string tempDir) {
    if (gc->streamingWorld) {
        return;
    }
    guarded("ShiftTowardWallsExclusive Error: ", this, [&] {
        fillInShiftAmounts(*this);
        for (const WallSide& side : kWallSides) {
            if (oneOf(tempDir, {side.away, side.facing}) && shiftToward(*this, side)) {
                break;
            }
        }
        AdjustZ();
    });
}

void ObjectReal::AdjustZ() {
    const Vec2 position = tr->position();
    if (!OnFloor || onShadowLayer) {
        tr->setPosition({position, depthAt(position.y)});
    } else {
        if (spr) {
            spr->sortingLayer = SortingLayer::Floors;
        }
        tr->setPosition({position, kFloorObjectDepth});
    }
    if (tr->childCount() > 0) {
        tr->childAt(0)->setLocalPosition({0, 0, kSpriteDepth});
    }
}

void ObjectReal::AdjustZLight() {
    if (tr->childCount() > 0) {
        const Ref<Node> sprite = tr->childAt(0);
        sprite->setLocalPosition({sprite->localPosition().xy(), kSpriteDepth});
    }
}

void ObjectReal::AddExtraColliderWallS() {
    if (shiftedS() && extraCollider) {
        extraCollider->setEnabled(true);
    }
}

void ObjectReal::SetTileOwner() {
    start(SetTileOwner2());
}

Routine ObjectReal::SetTileOwner2() {
    co_await WaitForChunk();
    curTileData->owner = owner();
}

void ObjectReal::SetSDangerousToWalk(bool surrounding) {
    const int reach = surrounding ? 1 : 0;
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            // Objects that are made ahead for a pool stand on no tile.
            if (const Shared<TileData> tile = gc->tileInfo->GetTileData(tr->position().xy() + Vec2(x, y) * kTileSize)) {
                tile->dangerousToWalk = true;
            }
        }
    }
}

Routine ObjectReal::RemoveAtStartOfLevel() {
    co_await WaitForChunkAfterFrame();
    RemoveMe();
}

Routine ObjectReal::RemoveIfChunkHasQuest() {
    co_await WaitForChunkAfterFrame();
    if (!gc->quests->mainQuestList.any([&](Shared<Quest> quest) { return QuestInvolvesChunk(quest); })) {
        co_return;
    }
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->startingChunk() != startingChunk()) {
            continue;
        }
        if (const Shared<InvItem> combination = agent->inventory->FindItem("SafeCombination")) {
            agent->inventory->DestroyItem(combination);
        }
    }
    RemoveMe();
}

Routine ObjectReal::RemoveUseObjectIfNoQuest() {
    co_await WaitForChunkAfterFrame();
    if (gc->serverPlayer && !useForQuest) {
        RemoveMe();
    }
}

Routine ObjectReal::RemoveDestroyObjectIfNoQuest() {
    co_await WaitForChunkAfterFrame();
    if (gc->serverPlayer && !destroyForQuest) {
        RemoveMe();
    }
}

Routine ObjectReal::RemoveIfNextToObject() {
    co_await WaitForChunkAfterFrame();
    // A client's copies look only once its own floor has loaded, when things may stand beside them that came after
    // the server had looked: the server's answer reaches the copy, and a copy never decides for itself.
    if (!gc->serverPlayer) {
        co_return;
    }
    const Vec2 position = tr->position();
    if (!hasNeighbourOutdoors(position)) {
        co_return;
    }
    const bool placedByDesigner =
        startingChunkReal && startingChunkReal->userCreated && gc->tileInfo->IsIndoors(position);
    if (!placedByDesigner) {
        RemoveMe();
    }
}

}  // namespace gorvanth
