// What the body's melee rig gets from the weapons: the components, the hit box and growing colliders, and the seven
// swing clips. A swing has no timer of its own: the events of its clip open and close the damage window, free the
// agent to attack again and end the swing, all well inside the failsafe's second even at the slowest speed (0.8 x 2).
//
// A clip drives the reach of the "Melee" node as its x scale, which carries the arms outward; the arms are scaled back
// so that they keep their size. The growing colliders read that scale, so every clip reaches the top band.
#include "agents/melee_collider_box.h"
#include "agents/movement.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "weapons/melee.h"
#include "weapons/melee_colliders.h"
#include "weapons/melee_container.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_clips.h"

namespace gorvanth {
namespace {

constexpr float kClipLength = 1;
constexpr Vec3 kArm1Place{0.16f, -0.04f, 0};
constexpr Vec3 kArm2Place{0.12f, 0.06f, 0};
constexpr Vec3 kWeaponPlace{0.08f, 0, -0.00001f};
/// Item pictures stand upright; in the hand they point along the swing.
constexpr float kWeaponTurn = -90;
constexpr float kHitboxSize = 0.16f;

/// The reach of the swing, with the arms kept at their own size.
void reach(Node& melee, float scale) {
    melee.setLocalScale({scale, 1, 1});
    for (int arm = 0; arm < 2 && arm < melee.childCount(); ++arm) {
        melee.childAt(arm)->setLocalScale({1 / scale, 1, 1});
    }
}

/// The events that every swing clip shares, at its own moments.
struct Beats {
    float canDamage;
    float cantDamage;
    float canMove;
    float canAttackAgain;
};

Clip swing(std::string name, const Keys<float>& reachKeys, const Keys<float>& turnKeys, Beats beats) {
    Clip clip(std::move(name), kClipLength);
    clip.on("MeleeContainer2/Melee").smooth().drive(reach, reachKeys).rotation(turnKeys);
    clip.on("")
        .event(beats.canDamage, "SetCanDamage")
        .event(beats.cantDamage, "SetCantDamage")
        .event(beats.canMove, "SetCanMove")
        .event(beats.canAttackAgain, "SetCanAttackAgain")
        .eventAtEnd("stopMeleeAnim");
    return clip;
}

constexpr Beats kPunchBeats{0.1f, 0.55f, 0.6f, 0.75f};
constexpr Beats kSwingBeats{0.15f, 0.6f, 0.65f, 0.8f};
constexpr Beats kDustBeats{0.2f, 0.7f, 0.7f, 0.85f};

}  // namespace

const ClipSet& meleeSwingClips() {
    static const ClipSet clips{
        Clip("MeleeIdle").on("MeleeContainer2/Melee").drive(reach, 1).rotation(0),
        swing("Melee-Punch", {{0, 1}, {0.35f, 3.1f}, {0.8f, 1}}, 0, kPunchBeats),
        swing("Melee-PunchBig", {{0, 1}, {0.4f, 3.3f}, {0.85f, 1}}, 0, kPunchBeats),
        swing("Melee-SwingClawBig", {{0, 1}, {0.35f, 3.1f}, {0.8f, 1}}, {{0, 50}, {0.6f, -50}, {1, 0}}, kPunchBeats),
        swing("Melee-SwingClawMed", {{0, 1}, {0.35f, 2.95f}, {0.8f, 1}}, {{0, 35}, {0.6f, -35}, {1, 0}}, kPunchBeats),
        swing("Melee-Knife", {{0, 1}, {0.35f, 1.6f}, {0.8f, 1}}, 0, kPunchBeats),
        swing("Melee-SwingShort", {{0, 1}, {0.35f, 1.55f}, {0.8f, 1}}, {{0, 85}, {0.6f, -85}, {1, 0}}, kSwingBeats),
        swing("Melee-Dust", {{0, 1}, {0.4f, 1.5f}, {0.85f, 1}}, {{0, 30}, {0.3f, -30}, {0.6f, 30}, {1, 0}}, kDustBeats),
    };
    return clips;
}

namespace {

/// The names of the sweep boxes by number, written out, since every agent's rig names twenty of them.
constexpr Array<std::string_view, 11> kSweepBoxNames{
    {"", "Size1", "Size2", "Size3", "Size4", "Size5", "Size6", "Size7", "Size8", "Size9", "Size10"}};

/// A sweep box of the growing colliders: the longer, the faster the swing moved in one step.
Ref<Node> addSweepBox(Ref<Node> group, int number, Vec2 size, Vec2 offset) {
    const Ref<Node> box = group->addChild(std::string(kSweepBoxNames[number]));
    box->tag = "MeleeHitbox";
    box->setLayer(Layer::Hazard);
    addBoxTrigger(box, size, offset);
    box->add<MeleeColliderBox>();
    box->setActive(false);
    return box;
}

void addGrowingColliders(Ref<Node> second) {
    const Ref<Node> colliders = second->addChild("MeleeColliders");
    colliders->setLayer(Layer::Hazard);
    const Ref<Node> fist = colliders->addChild("Fist");
    const Ref<Node> stab = colliders->addChild("Stab");
    const Ref<Node> swingGroup = colliders->addChild("Swing");
    for (int number = 1; number <= 10; ++number) {
        const float trail = 0.05f * static_cast<float>(number - 1);
        addSweepBox(fist, number, {kHitboxSize + trail, kHitboxSize}, {-trail / 2, 0});
    }
    for (int number = 1; number <= 5; ++number) {
        const float trail = 0.08f * static_cast<float>(number - 1);
        addSweepBox(stab, number, {0.36f + trail, kHitboxSize}, {-trail / 2, 0});
        addSweepBox(swingGroup, number, {0.36f, 0.2f + trail}, {0.1f, 0});
    }
    colliders->add<MeleeColliders>();
    colliders->setActive(false);
}

void addHitbox(Ref<Node> melee) {
    melee->find("MeleeArm1")->setLocalPosition(kArm1Place);
    melee->find("MeleeArm2")->setLocalPosition(kArm2Place);
    const Ref<Node> weapon = melee->find("MeleeArm1/MeleeHitbox");
    weapon->tag = "MeleeHitbox";
    weapon->setLayer(Layer::Hazard);
    weapon->setLocalPosition(kWeaponPlace);
    weapon->setLocalRotation(kWeaponTurn);
    addBoxTrigger(weapon, {kHitboxSize, kHitboxSize});
    weapon->add<MeleeHitbox>()->myLayerMask = Mask::Cover;
    melee->find("MeleeArm1")->addChild("HitParticles");
}

void buildMeleeRig(Ref<Node> container) {
    container->add<Movement>();
    container->add<Animator>()->setClips(meleeSwingClips());
    container->add<MeleeContainer>();

    const Ref<Node> second = container->find("MeleeContainer2");
    const Ref<Node> melee = second->find("Melee");
    addHitbox(melee);
    addGrowingColliders(second);
    melee->add<Movement>();
    melee->add<Melee>();
}

const Template kMeleeRig("AgentMeleeRig", buildMeleeRig);

}  // namespace
}  // namespace gorvanth
