// How a swing finds what it touches: the hitbox's contacts and sight line, the events of the swing clips that open and
// close the damage window, the colliders that grow with a fast swing, and the end of a swing.
#include "weapons/melee_hitbox.h"

#include <algorithm>

#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "agents/body/agent_hitbox.h"
#include "agents/melee_collider_box.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"
#include "weapons/melee_colliders.h"
#include "weapons/melee_container.h"
#include "weapons/weapon_rules.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kSightRange = Consts::lineOfSightRange;
constexpr int kSightHits = 20;
// Stands for no blocker found. It only has to exceed any distance the ray can cover.
constexpr float kNoBlocker = 1000000;
constexpr float kClawAngle = 315;

}  // namespace

// The hitbox

void MeleeHitbox::onCreate() {
    // Relies on the node tree: Melee sits two levels above the hitbox.
    myMelee = node()->parent()->parent()->get<Melee>();
    boxCollider2D = get<BoxCollider>();
}

void MeleeHitbox::onStart() {
    tr = node();
    boxColliderDefaultSizeX = 0.16f;
    boxColliderDefaultSizeY = 0.16f;
    boxColliderDefaultOffsetX = 0;
    boxColliderDefaultOffsetY = 0;
    canHitMore = true;
    // Gives the smallest fist collider a way back to this hitbox, which OwnerOf uses when another
    // weapon touches that collider. Both lookups may fail, and then the link is simply not made.
    if (const Ref<Node> size1 = myMelee->meleeContainer2Tr->find("MeleeColliders/Fist/Size1")) {
        meleeColliderBox = size1->get<MeleeColliderBox>();
        if (meleeColliderBox) {
            meleeColliderBox->meleeHitbox = Ref<MeleeHitbox>(this);
        }
    }
}

// An agent's collider box is swapped for the node of its sprite, so that the later code deals with
// one node per agent whichever of the two was touched.
void MeleeHitbox::onTriggerEnter(Ref<Collider> other) {
    Ref<Node> hitObject = other->node();
    if (hitObject->tag == "AgentSprite") {
        if (const Ref<AgentColliderBox> box = hitObject->get<AgentColliderBox>(); box && box->objectSprite) {
            hitObject = box->objectSprite->node();
        }
    }
    HitObject(hitObject, false);
}

void MeleeHitbox::RevertAllVars() {
    objectList.clear();
    hitWall = false;
    hitWall2 = 0;
    canHitMore = true;
    justHitWindow = false;
}

// Finds the hitbox behind any weapon node, trying the node itself, then the link set in onStart,
// then the collider rig above it. The result may be null, so callers have to test it.
Ref<MeleeHitbox> MeleeHitbox::OwnerOf(Ref<Node> meleeNode) {
    if (const Ref<MeleeHitbox> own = meleeNode->get<MeleeHitbox>()) {
        return own;
    }
    if (const Ref<MeleeColliderBox> box = meleeNode->get<MeleeColliderBox>(); box && box->meleeHitbox) {
        return box->meleeHitbox;
    }
    const Ref<MeleeColliders> rig = meleeNode->getInParent<MeleeColliders>();
    return rig ? rig->meleeHitbox : Ref<MeleeHitbox>();
}

// A weapon has several colliders, so a weapon contact is first reduced to its owner's node. That
// way a second collider of the same weapon counts as already hit. Without an owner the node is
// looked up as it is.
bool MeleeHitbox::ObjectListContains(Ref<Node> hitObject) {
    if (hitObject->tag == "MeleeHitbox") {
        if (const Ref<MeleeHitbox> owner = OwnerOf(hitObject)) {
            hitObject = owner->node();
        }
    }
    return objectList.contains(hitObject);
}

// Casts a ray from the agent towards the target and notes the nearest thing that blocks a swing.
// With the target at 1.2, a wall at 0.9 blocks it and one at 1.5 does not. Distances run to the
// positions of the nodes, not to the points where the ray meets them.
bool MeleeHitbox::HasLOSMelee(Ref<PlayfieldObject> playfieldObject) {
    const Vec2 origin = myMelee->agent->tr->position();
    const Vec2 target = playfieldObject->tr->position();
    const List<engine::RayHit> hits =
        physics::raycastAll(origin, (target - origin).normalized(), kSightRange, myLayerMask, kSightHits);
    float nearest = kNoBlocker;
    for (int index = 0; index < hits.size(); ++index) {
        const engine::RayHit& hit = hits[index];
        const float dist = distance(origin, hit.node->position());
        if (hit.node->tag == "Wall") {
            // Taking the minimum makes the result for walls independent of the order of the hits.
            nearest = std::min(nearest, dist);
            continue;
        }
        if (hit.node->tag != "ObjectReal") {
            continue;
        }
        const Ref<ObjectReal> object = hit.node->getInParent<ObjectReal>();
        if (!object) {
            continue;
        }
        if (object->objectName().find("Glass") != std::string::npos) {
            nearest = dist;
            continue;
        }
        // The target must not block the view of itself, or a door could never be hit.
        if (object == playfieldObject) {
            continue;
        }
        const Ref<Window> window = object.as<Window>();
        // When true, the window counts as a blocker: the glove cannot reach through a window whose
        // hitWindowOnce() is false. Other items are not stopped by windows here.
        const bool glovePassesWindow =
            myMelee->invItem && myMelee->invItem->invItemName == "StealingGlove" && window && !window->hitWindowOnce();
        // Other objects, such as low furniture, are left out and do not shield what stands behind
        // them.
        if (object->objectName() == "Door" || object->objectWall || glovePassesWindow) {
            nearest = std::min(nearest, dist);
        }
    }
    return distance(target, origin) < nearest;
}

// Ages the contacts remembered by FakeHit. At 0.02 seconds a frame, a memory of 0.15 runs out on
// the eighth frame. Expired entries are collected first and removed afterwards, so the lists do
// not shift while they are being walked.
void MeleeHitbox::MeleeHitboxUpdate() {
    if (!gc->multiplayerMode || myMelee->recentFakeHitObjects.empty()) {
        return;
    }
    List<Ref<Node>> expired;
    for (int index = 0; index < myMelee->recentFakeHitObjectTimers.size(); ++index) {
        myMelee->recentFakeHitObjectTimers[index] -= Time::deltaTime();
        if (myMelee->recentFakeHitObjectTimers[index] <= 0) {
            expired.add(myMelee->recentFakeHitObjects[index]);
        }
    }
    for (const Ref<Node> object : expired) {
        // The index is looked up afresh because earlier removals move the entries. If an object is
        // listed twice, the first match is the older entry, which is the one that expires first.
        // Both lists lose the same index and stay parallel.
        const int index = myMelee->recentFakeHitObjects.indexOf(object);
        if (index >= 0) {
            myMelee->recentFakeHitObjects.removeAt(index);
            myMelee->recentFakeHitObjectTimers.removeAt(index);
        }
    }
}

// Ends a swing and puts the weapon, the hitbox and the agent back to their resting state.
// Everything that limits a swing is cleared here, including the list of things hit, so the next
// swing can hit the same targets again.
void MeleeHitbox::SetDisabled() {
    Melee& melee = *myMelee;
    const Ref<Agent> agent = melee.agent;
    melee.HideMelee();
    melee.attackAnimPlaying = false;
    melee.canMove = true;
    melee.specialLunge = false;
    melee.meleeSprite->setEnabled(false);
    melee.meshRendererMeleeH->setEnabled(false);
    // Deactivating the rig triggers MeleeColliders::onDisable, which switches off the individual
    // colliders.
    melee.meleeColliders->node()->setActive(false);
    melee.depletedDuringThisAttack = false;
    melee.depletedDuringThisAttackAmount = 0;

    objectList.clear();
    canHitMore = true;
    agent->weaponCooldown = 0;
    melee.canAttackAgain = true;
    melee.canDamage = false;
    melee.fakeHitAgent = false;
    hitWall = false;
    hitWall2 = 0;
    melee.successfullyBackstabbed = false;
    melee.successfullySleepKilled = false;

    const Shared<InvItem> weapon = agent->inventory->equippedWeapon;
    // Brings the agent's arms back for melee weapons. Projectile weapons are left out, as are
    // agents without a hitbox script.
    if (weapon && !weapon->IsEmpty() && weapon->itemType != "WeaponProjectile" && agent->agentHitboxScript) {
        agent->agentHitboxScript->arm1->setEnabled(true);
        agent->agentHitboxScript->arm2->setEnabled(true);
    }
    if (melee.particles) {
        if (const Ref<ParticleSystem> system = melee.particles->get<ParticleSystem>()) {
            system->stop();
        }
        // The effect is stopped before it goes back to the pool, and the reference is dropped so
        // that this weapon no longer touches a node that may be in use elsewhere.
        pool::giveBack(melee.particles);
        melee.particles = {};
    }
    // Must stay last. A follow-up attack asked for during the swing starts here, and any reset
    // placed after it would wipe out the state of the new swing.
    if (melee.didAttackAgain) {
        melee.Attack(melee.didAttackAgainSpecial);
    } else if (agent->isPlayer > 0) {
        weapons::turnAgent(*agent, melee.meleeContainerTr->rotation());
    }
}

// The events of the swing clips

void MeleeContainer::onCreate() {
    // Depends on the order of the children: the second child holds Melee first and the collider
    // rig after it. MeleeColliders::onCreate counts on the same order.
    const Ref<Node> second = node()->childAt(1);
    melee = second->childAt(0)->get<Melee>();
    meleeColliders = second->childAt(1)->get<MeleeColliders>();
}

// The names must match the events in the swing clips exactly; an unknown name is ignored without a
// message.
void MeleeContainer::onAnimationEvent(std::string_view event) {
    if (event == "SetCanDamage") {
        SetCanDamage();
    } else if (event == "SetCantDamage") {
        SetCantDamage();
    } else if (event == "SetCanAttackAgain") {
        SetCanAttackAgain();
    } else if (event == "SetCanMove") {
        SetCanMove();
    } else if (event == "stopMeleeAnim") {
        stopMeleeAnim();
    }
}

// Opens the damage window. A throw uses the same clips but must not hit at close range, so the
// flag and the colliders stay off.
void MeleeContainer::SetCanDamage() {
    if (melee->throwing) {
        return;
    }
    melee->canDamage = true;
    meleeColliders->node()->setActive(true);
}

// Closes the window by the flag alone. The colliders stay active until SetDisabled, so code
// reacting to contacts has to look at canDamage.
void MeleeContainer::SetCantDamage() {
    melee->canDamage = false;
    melee->canMove = true;
    melee->specialLunge = false;
}

void MeleeContainer::SetCanAttackAgain() {
    melee->agent->weaponCooldown = 0;
    melee->canAttackAgain = true;
}

void MeleeContainer::SetCanMove() {
    melee->canMove = true;
}

// Ends the swing at the end of its clip. The kill flags must be read before SetDisabled, which
// clears them.
void MeleeContainer::stopMeleeAnim() {
    const Ref<Agent> agent = melee->agent;
    const bool quietKill = melee->successfullyBackstabbed || melee->successfullySleepKilled;
    const bool owns = agent->isPlayer == 0 || agent->localPlayer;
    // A swing without a quiet kill costs the agent its limited invisibility. This is done only for
    // NPCs and for the local player, so a peer does not decide it for someone else's player.
    if (!quietKill && owns && !agent->oma->superSpecialAbility() &&
        !agent->statusEffects->hasTrait("FailedAttacksDontEndCamouflage")) {
        agent->statusEffects->RemoveInvisibleLimited();
    }
    melee->meleeHitbox->SetDisabled();
}

// The colliders that grow with the swing

void MeleeColliders::onCreate() {
    tr = node();
    go = node();
    // The rig finds its partners by child index, so reordering the nodes would silently connect
    // the wrong ones.
    meleeTr = node()->parent()->childAt(0);
    arm1Tr = meleeTr->childAt(0);
    meleeHitboxTr = arm1Tr->childAt(0);
    fistTr = node()->childAt(0);
    stabTr = node()->childAt(1);
    swingTr = node()->childAt(2);
    for (int index = 0; index < fistColliders.size(); ++index) {
        fistColliders[index] = fistTr->childAt(index);
    }
    // One loop fills both arrays, which therefore must have the same length.
    for (int index = 0; index < stabColliders.size(); ++index) {
        stabColliders[index] = stabTr->childAt(index);
        swingColliders[index] = swingTr->childAt(index);
    }
    melee = meleeTr->get<Melee>();
    meleeHitbox = meleeHitboxTr->get<MeleeHitbox>();
}

// Clears the colliders with the rig. Otherwise the band of the last swing would be live as soon as
// SetCanDamage activates the rig again, before onFixedUpdate has chosen the new one.
void MeleeColliders::onDisable() {
    for (const Ref<Node> collider : fistColliders) {
        collider->setActive(false);
    }
    for (int index = 0; index < stabColliders.size(); ++index) {
        stabColliders[index]->setActive(false);
        swingColliders[index]->setActive(false);
    }
}

namespace {

// Bands count from 1 while the array counts from 0. Band 3 switches on index 2 alone, or indices 0
// to 2 when upToBand is set; everything else is switched off.
template <int N>
void switchBand(Array<Ref<Node>, N>& colliders, int band, bool upToBand) {
    for (int index = 0; index < N; ++index) {
        const int number = index + 1;
        colliders[index]->setActive(upToBand ? number <= band : number == band);
    }
}

}  // namespace

namespace {

/// The lower edges of the bands above the first.
constexpr float kFistBands[] = {1.3f, 1.5f, 1.7f, 1.9f, 2.1f, 2.3f, 2.5f, 2.7f, 2.9f};
// Four edges make five bands, and the nine fist edges make ten. The number of bands must match the
// number of colliders, as a higher band would switch on none in an ordinary swing.
constexpr float kBladeBands[] = {1.15f, 1.25f, 1.35f, 1.45f};

template <std::size_t N>
int bandOf(const float (&edges)[N], float scale) {
    int band = 1;
    for (const float edge : edges) {
        if (scale >= edge) {
            ++band;
        }
    }
    return band;
}

}  // namespace

int MeleeColliders::FistBand(float scale) {
    return bandOf(kFistBands, scale);
}

int MeleeColliders::BladeBand(float scale) {
    return bandOf(kBladeBands, scale);
}

namespace {

enum class SweepGroup { Fist, Swing, Stab };

/// How each kind of swing grows its colliders. A lunge switches on every collider up to the band of its scale, so the
/// whole length of the lunge stays covered; an ordinary swing switches on the band's collider alone.
struct SweepKind {
    std::string_view animClass;
    SweepGroup group;
    // Read for the Fist group only; it is what sets claws apart from fists.
    float fistAngle = 0;
    bool upToBand = false;
};

constexpr SweepKind kSweepKinds[] = {
    {"Fist", SweepGroup::Fist, 0, false},          {"FistLunge", SweepGroup::Fist, 0, true},
    {"Claw", SweepGroup::Fist, kClawAngle, false}, {"ClawLunge", SweepGroup::Fist, kClawAngle, true},
    {"Swing", SweepGroup::Swing, 0, false},        {"SwingLunge", SweepGroup::Swing, 0, true},
    {"Stab", SweepGroup::Stab, 0, false},          {"StabLunge", SweepGroup::Stab, 0, true},
};

}  // namespace

// Matches the colliders to the current size of the weapon on each physics step, so a swing that
// grows moves up through the bands.
void MeleeColliders::onFixedUpdate() {
    myScale = meleeTr->localScale().x;
    const auto kind = std::ranges::find(kSweepKinds, std::string_view(melee->animClass), &SweepKind::animClass);
    // An animation class without a row leaves the colliders exactly as they were.
    if (kind == std::end(kSweepKinds)) {
        return;
    }
    switch (kind->group) {
        case SweepGroup::Fist:
            fistTr->setPosition(arm1Tr->position());
            // Written only when it differs, which avoids moving the node on every step.
            if (fistTr->localRotation() != kind->fistAngle) {
                fistTr->setLocalRotation(kind->fistAngle);
            }
            switchBand(fistColliders, FistBand(myScale), kind->upToBand);
            break;
        case SweepGroup::Swing:
            swingTr->setPosition(arm1Tr->position());
            switchBand(swingColliders, BladeBand(myScale), kind->upToBand);
            break;
        case SweepGroup::Stab:
            // A stab follows the hitbox itself, whereas fists and swings are anchored at the arm.
            stabTr->setPosition(meleeHitboxTr->position());
            switchBand(stabColliders, BladeBand(myScale), kind->upToBand);
            break;
    }
}

}  // namespace gorvanth
