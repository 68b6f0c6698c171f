/*
 * Places a shooter around a target and sets up the aim, without firing. `standBesideToShoot` tries
 * the sides in turn, asking `firmGround` and `clearShot` about each, and changes the shooter and
 * the aiming settings only once a side passes. Those settings stay in force afterwards, since
 * nothing here puts them back.
 */
#include "support/shot_beside.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/physics/physics.h"
#include "input/player_control.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kPathHalfWidth = 0.12F;
constexpr int kSides = 8;
/// An accuracy that spreads no shot.
constexpr int kSteadyHand = 4;

// A spot without tile data counts as not firm.
bool firmGround(Vec2 spot) {
    const Shared<TileData> ground = gc->tileInfo->GetTileData(spot);
    return ground && ground->wallMaterial == wallMaterialType::None && !ground->water && !ground->hole;
}

}  // namespace

bool clearShot(const Ref<Agent>& shooter, const Ref<Agent>& target, Vec2 from) {
    const Vec2 to = target->tr->position().xy();
    const Vec2 along = (to - from).normalized();
    // A quarter turn of `along`, so the outer rays run parallel to the middle one, 0.12 to each
    // side, and cover a path 0.24 wide.
    const Vec2 side(-along.y, along.x);
    for (const float offset : {-kPathHalfWidth, 0.0F, kPathHalfWidth}) {
        for (const RayHit& hit : physics::raycastAll(from + side * offset, along, distance(from, to))) {
            const std::string& tag = hit.node->tag;
            // The colliders of the two people involved are exempt, as the rays start at one and
            // end at the other.
            const bool person = tag == "AgentSprite" && hit.node != target->agentColliderNormalGo &&
                                hit.node != shooter->agentColliderNormalGo;
            if (person || oneOf(tag, {"Wall", "ObjectRealSprite", "ItemImage"})) {
                return false;
            }
        }
    }
    return true;
}

bool standBesideToShoot(const Ref<Agent>& shooter, const Ref<Agent>& target) {
    for (int side = 0; side < kSides; ++side) {
        const float angle = static_cast<float>(side) * 360.0F / kSides;
        const Vec2 toTarget = Vec2::fromAngle(angle);
        // Stepping back from the target along the facing lets one angle serve for both place and
        // aim: side 3 gives 135 degrees, 1.1 units away.
        const Vec2 spot = target->tr->position().xy() - toTarget * kShotApart;
        if (!firmGround(spot) || !clearShot(shooter, target, spot)) {
            continue;
        }
        shooter->node()->setPositionXY(spot);
        // `curPosition` is kept apart from the transform, so both are set to agree at once.
        shooter->curPosition = spot;
        shooter->tr->setRotation(angle);
        shooter->gun->gunContainerTr->setRotation(angle);
        gc->sessionDataBig->autoAim = "Off";
        gc->sessionDataBig->trackpadMode = true;
        gc->playerControl->heldAxisX[0] = toTarget.x;
        gc->playerControl->heldAxisY[0] = toTarget.y;
        shooter->accuracyStatMod = kSteadyHand;
        return true;
    }
    return false;
}

int bulletsOf(const Ref<Agent>& shooter) {
    int count = 0;
    for (const Ref<Bullet> bullet : gc->bulletList) {
        // Empty references in the list are passed over.
        count += bullet && bullet->agent == shooter ? 1 : 0;
    }
    return count;
}

}  // namespace gorvanth
