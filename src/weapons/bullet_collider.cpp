// The bullet's small wall trigger. It stops bullets at walls, and the leaf blower's blast at what blocks the view.
// Unlike the hitbox's own wall rule, fronts stop only fire here, and fire asks to burn the wall it meets.
#include "weapons/bullet_collider.h"

#include <algorithm>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "weapons/bullet.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

void BulletCollider::onCreate() {
    myBullet = node()->parent()->get<Bullet>();
}

// Touches during loading are ignored, and so are those of a bullet whose end has begun, which
// keeps one bullet from being stopped twice.
void BulletCollider::onTriggerEnter(Ref<Collider> other) {
    if (myBullet && !myBullet->destroying && gc->loadComplete) {
        CollideWithWall(other);
    }
}

// Only bullets with `needsOnTriggerStay` are tested again while they overlap, so the rest rely on
// the first touch alone.
void BulletCollider::onTriggerStay(Ref<Collider> other) {
    if (myBullet && myBullet->needsOnTriggerStay && !myBullet->destroying && gc->loadComplete) {
        CollideWithWall(other);
    }
}

// A door or window is judged by its own state alone, so `blocksView` counts only for other
// objects. An open door lets the blast through even if that flag is set.
bool BulletCollider::StopsLeafBlower(const ObjectReal& object) {
    if (const auto* door = dynamic_cast<const Door*>(&object)) {
        return !door->open();
    }
    if (const auto* window = dynamic_cast<const Window*>(&object)) {
        return !window->broken();
    }
    return object.blocksView;
}

bool BulletCollider::Meets(const Bullet& bullet, const Node& wall,
                           std::initializer_list<bulletStatus> stoppedByFronts) {
    const bulletStatus kind = bullet.bulletType;
    const bool wallTag = wall.tag == "Wall" && kind != bulletStatus::GhostBlaster;
    const bool blowerObject = wall.tag == "ObjectRealSprite" && kind == bulletStatus::LeafBlower;
    if (!wallTag && !blowerObject) {
        return false;
    }
    // A front counts as above only when it is strictly higher. With the front at y 5, a bullet at
    // y 4 passes under it unless its kind is listed, while one at y 5 is stopped.
    const bool frontAbove = wall.name.find("Front") != std::string::npos && wall.position().y > bullet.tr->position().y;
    return !frontAbove || std::ranges::find(stoppedByFronts, kind) != stoppedByFronts.end();
}

void BulletCollider::CollideWithWall(Ref<Collider> other) {
    if (!myBullet) {
        myBullet = node()->parent()->get<Bullet>();
    }
    Bullet& bullet = *myBullet;
    // A bullet that has already ended for show must not play its effect or light a fire again.
    if (bullet.fakeDestroyed) {
        return;
    }
    const Ref<Node> wall = other->node();
    if (!Meets(bullet, *wall, {bulletStatus::Fire})) {
        return;
    }
    if (wall->tag == "ObjectRealSprite") {
        const Ref<ObjectSprite> sprite = wall->get<ObjectSprite>();
        const Ref<ObjectReal> object = sprite ? sprite->objectReal : Ref<ObjectReal>();
        if (!object || !StopsLeafBlower(*object)) {
            return;
        }
    }
    bullet.BulletHitEffect(wall);
    if (bullet.bulletType == bulletStatus::Fire) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(wall->position());
        // Fire burns a wooden wall, or any wall it meets when the shooter has `BulletsCauseFire`.
        // Missing tile data counts as not wooden.
        const bool wooden = tile && tile->wallMaterial == wallMaterialType::Wood;
        const bool fiery = bullet.agent && bullet.agent->statusEffects->hasTrait("BulletsCauseFire");
        if (wooden || fiery) {
            gc->spawnerMain->SpawnFire(myBullet, wall);
        }
    }
    // The effect and the fire both use the bullet, so it is destroyed last.
    bullet.DestroyMe(true);
}

}  // namespace gorvanth
