// The two triggers on an item's picture: one meets other items and the sprites of world objects, the other notices
// agents standing on the item. The picture's clips call the operations at the bottom.
#include "items/item_hitbox.h"

#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox_stay.h"
#include "level/spawner_main.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Compared with <=, so an item without a rigid body, whose speedOf is 0, counts as at rest.
constexpr float kMovingAtAll = 0.001f;
constexpr float kLoudHit = 4;
// The largest distance between the centres of agent and item, in the plane, at which the agent
// counts as standing on it.
constexpr float kStandingOn = 0.4f;
constexpr float kOwnerSafeSpeed = 1;
constexpr float kPieceProbe = 0.32f;
constexpr float kHitShake = 0.2f;
constexpr float kHitShakeStrength = 80;
constexpr int kObjectSpriteLayer = 30;

bool isFlying(const Item& item) {
    return item.node()->layer() == Layer::FlyingItem;
}

float speedOf(const Item& item) {
    return item.rb ? item.rb->speed() : 0;
}

bool playerHere(const Ref<Agent>& agent) {
    return agent && agent->isPlayer != 0 && agent->localPlayer;
}

/// A non-player agent counts on the server; a player only on its own device.
bool handledHere(const Ref<Agent>& agent) {
    // The first test reads agent without a null check, so the caller has to rule out null before
    // asking.
    return (agent->isPlayer == 0 && gc->serverPlayer) || playerHere(agent);
}

// The word goes into the middle of a wreckage sprite's name. An unlisted theme gives an empty
// word, which leaves the name without a theme part.
const char* themeWord(int theme) {
    switch (theme) {
        case 1:
            return "Industrial";
        case 2:
            return "Outdoor";
        case 3:
            return "Downtown";
        case 4:
            return "Uptown";
        case 5:
            return "Mayor";
        default:
            return "";
    }
}

}  // namespace

void ItemHitbox::onCreate() {
    item = node()->parent()->get<Item>();
    animator = get<Animator>();
}

// The tag of the touched node picks the path, and a touch with another tag is ignored. Items that
// are not real, and touches before loading is complete, do nothing.
void ItemHitbox::onTriggerEnter(Ref<Collider> other) {
    if (!gc->loadComplete || !item || !item->isRealItem) {
        return;
    }
    const Ref<Node> otherNode = other->node();
    if (otherNode->tag == "ItemImage") {
        meetItem(otherNode);
    } else if (otherNode->tag == "ObjectRealSprite") {
        meetObjectSprite(otherNode);
    }
}

void ItemHitbox::meetItem(const Ref<Node>& otherNode) {
    if (objectList.contains(otherNode) || (item->invItem && item->invItem->itemType == "NonItem")) {
        return;
    }
    // Recorded before the speed test, so a picture met while this item lies still also counts as
    // met. When a moving item hits a resting one, the resting one's trigger stops at that test and
    // the moving one's trigger does the work.
    objectList.add(otherNode);
    if (speedOf(*item) <= kMovingAtAll || !otherNode->parent()) {
        return;
    }
    const Ref<Item> other = otherNode->parent()->get<Item>();
    if (!gc->serverPlayer || !other || !other->itemHitbox) {
        return;
    }
    if (other->itemHitbox->objectList.contains(otherNode) || other->node()->tag != "Item") {
        return;
    }
    // Two items that came from the same source do not hit each other. Items with no source do not
    // match in this way.
    if (item->source && item->source == other->source) {
        return;
    }
    item->TouchMe(other, "ItemImage");
    other->TouchMe(item, "ItemImage");

    // Read before either Damage call, so the noise volume and the passing on of the thrower follow
    // the layers the two items had at contact.
    const bool eitherFlying = isFlying(*item) || isFlying(*other);
    const Vec3 here = node()->position();
    if (eitherFlying) {
        other->Damage(item);
        item->Damage(other);
    }
    gc->spawnerMain->SpawnNoise(other->FindDamageNoisePos(here), eitherFlying ? 1.0f : 0.0f, {}, "",
                                {.searchAgentSource = item->thrower});
    if (eitherFlying) {
        passThrowerOn(item, other);
    }
    // The other hitbox now holds this picture in its list, so its own trigger for the same contact
    // returns at the top of meetItem and the hit is not dealt twice.
    other->itemHitbox->objectList.addOnce(node());
    if (isFlying(*other)) {
        // A quarter of the other item's speed, times 100: a speed of 8 pushes with 200.
        item->movement->KnockBack(other->node(), speedOf(*other) * 0.25f * 100, other);
    }
}

/// Whoever threw the faster item is credited with what the other one does next.
void ItemHitbox::passThrowerOn(const Ref<Item>& mine, const Ref<Item>& other) {
    const auto pass = [](const Ref<Item>& from, const Ref<Item>& to) {
        if (from->startingOwner != 0) {
            gc->OwnCheck(from->thrower, to->node(), "Normal", 1);
        }
        to->thrower = from->thrower;
    };
    // The layer decides here, not the measured speed. Mine is tried first, so when both items fly
    // and both have a thrower, the other one takes mine's.
    if (mine->thrower && isFlying(*mine)) {
        pass(mine, other);
    } else if (other->thrower && isFlying(*other)) {
        pass(other, mine);
    }
}

void ItemHitbox::meetObjectSprite(const Ref<Node>& otherNode) {
    if (!gc->serverPlayer) {
        return;
    }
    // An extra sprite hangs one level deeper than the main one, so its object is the grandparent.
    const Ref<Node> holder =
        contains(otherNode->name, "ExtraSprite") ? otherNode->parent()->parent() : otherNode->parent();
    const Ref<ObjectReal> object = holder ? holder->get<ObjectReal>() : nullptr;
    if (!object) {
        return;
    }
    const Ref<SpriteRenderer> picture = object->spr;
    if ((picture && !picture->enabled()) || object->node()->layer() != kObjectSpriteLayer || object->notRealObject) {
        return;
    }
    // Objects that let bullets pass let items pass as well, except a window, which goes on to be
    // touched and damaged.
    if (object->bulletsCanPass && object->objectName() != "Window") {
        return;
    }
    // The touch is reported for a resting item too; what follows the layer test below is for
    // flying items alone.
    item->TouchMe(object, "ObjectRealSprite");
    if (!isFlying(*item)) {
        return;
    }
    object->Damage(item);
    if (speedOf(*item) > kLoudHit) {
        gc->audioHandler->Play(item, "ItemHitItem");
        item->TouchAnything(object);
    }
    if (!object->noDamageNoise) {
        gc->spawnerMain->SpawnNoise(object->FindDamageNoisePos(node()->position()),
                                    static_cast<float>(object->noiseHitVol), {}, "",
                                    {.searchAgentSource = item->thrower});
    }
    // Read after object->Damage above, so that the outcome of this very hit counts.
    if (object->destroying || object->justDamaged) {
        gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", object->node()->position(), item->node()->rotation());
        // The server test at the top has already passed, so the shake and the frozen frame come
        // only when the thrower is the server's own local player.
        if (playerHere(item->thrower)) {
            gc->ScreenShake(kHitShake, kHitShakeStrength, item->node()->position().xy(), item->thrower);
            gc->FreezeFrames(1);
        }
    }
    // An object that stops bullets hurts the item in return, with a null damager. A window that
    // lets bullets pass leaves the item unhurt.
    if (!object->bulletsCanPass) {
        item->Damage(Ref<PlayfieldObject>());
    }
    if (item->thrower && object->destroying) {
        gc->OwnCheck(item->thrower, otherNode, "Normal", 1);
    }
}

void ItemHitbox::onAnimationEvent(std::string_view event) {
    if (event == "StopAnim") {
        StopAnim();
    } else if (event == "TurnOffAnimator") {
        TurnOffAnimator();
    } else if (event == "DestroyMe") {
        DestroyMe();
    } else if (event == "SetRandomWreckage") {
        SetRandomWreckage();
    } else if (event == "SetRandomWreckageFinal") {
        SetRandomWreckageFinal();
    }
}

void ItemHitbox::SetRandomWreckage() {
    if (item->wallType.empty()) {
        return;
    }
    // These three walls have no themed wreckage. WallCave with number 4 gives WallCaveWreckage4,
    // while another wall in theme 3 gets Downtown between its type and Wreckage4.
    const bool plainWall = oneOf(item->wallType, {"WallCave", "WallGlass", "WallHedge"});
    const std::string theme = plainWall ? "" : themeWord(gc->levelTheme);
    const int number = rng::range(1, 6);
    item->itemImageReal->setSprite("Items", fmt::format("{}{}Wreckage{}", item->wallType, theme, number));
    const Vec2 here = node()->position().xy();
    // The centre and four points 0.32 away from it. One of them over a hole or water is enough to
    // remove the piece, and the return keeps a second probe from destroying it again.
    const Vec2 probes[] = {here, here + Vec2{kPieceProbe, 0}, here - Vec2{kPieceProbe, 0}, here + Vec2{0, kPieceProbe},
                           here - Vec2{0, kPieceProbe}};
    for (const Vec2 probe : probes) {
        if (gc->tileInfo->IsOverlapping(probe, "Hole") || gc->tileInfo->IsOverlapping(probe, "Water")) {
            item->DestroyMe(true);
            return;
        }
    }
}

void ItemHitbox::SetRandomWreckageFinal() {
    SetRandomWreckage();
    // Stopped after the last pick, so that the clip cannot go on to replace the sprite just set.
    StopAnim();
}

void ItemHitbox::StopAnim() {
    if (animator) {
        animator->setEnabled(false);
    }
}

void ItemHitbox::TurnOffAnimator() {
    // This is the animator of the item itself, whereas StopAnim disables the one on the picture's
    // node.
    if (item && item->animator) {
        item->animator->setEnabled(false);
    }
}

void ItemHitbox::DestroyMe() {
    if (item) {
        item->DestroyMe(true);
    }
}

// Standing on an item

void ItemHitboxStay::onCreate() {
    item = node()->parent()->get<Item>();
    animator = get<Animator>();
}

void ItemHitboxStay::onTriggerStay(Ref<Collider> other) {
    if (!gc->loadComplete || !item || !item->isRealItem || item->isFactoryItem || other->node()->tag != "AgentSprite") {
        return;
    }
    // An airborne item is skipped, except on the server once it has slowed below kLoudHit.
    if (item->airborne() && !(gc->serverPlayer && speedOf(*item) < kLoudHit)) {
        return;
    }
    // The agent's contact box carries no sprite of its own: the box knows the body's sprite, and that its agent.
    const Ref<AgentColliderBox> box = other->get<AgentColliderBox>();
    const Ref<Agent> agent = box && box->objectSprite ? box->objectSprite->agent : nullptr;
    if (!agent || !handledHere(agent)) {
        return;
    }
    // The owner is spared while the item moves faster than 1, so an item just thrown does not act
    // on the one who threw it. Dead agents and ghosts do not set it off.
    if ((agent == item->owner && speedOf(*item) > kOwnerSafeSpeed) || agent->dead() || agent->ghost) {
        return;
    }
    const float distance = (agent->node()->position().xy() - node()->position().xy()).length();
    if (distance >= kStandingOn || objectList.contains(other->node())) {
        return;
    }
    // Tested before the agent is recorded, so one who jumps over the item can still set it off in
    // a later call, after landing on it.
    if (agent->statusEffects->hasTrait("DontTriggerFloorHazards") || agent->jumped) {
        return;
    }
    // The stay callback repeats while the contact lasts; this entry limits the item to one touch
    // for each agent sprite.
    objectList.add(other->node());
    item->TouchMe(agent, "AgentSprite");
}

}  // namespace gorvanth
