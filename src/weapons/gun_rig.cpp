// What the body's gun rig gets from the weapons: the gun's components and the clips of a shot. Every shot clip ends by
// telling the gun that it is over.
#include "agents/movement.h"
#include "engine/animation/animator.h"
#include "weapons/gun.h"
#include "weapons/gun_container.h"
#include "weapons/weapon_clips.h"

namespace gorvanth {
namespace {

constexpr std::string_view kShotEnd = "stopShootAnim";

/// The gun kicks back along the aim and settles.
Clip kick(std::string name, float seconds, float back) {
    return std::move(
        Clip(std::move(name), seconds).on("GunContainer2").smooth().x({0, -back, 0}).eventAtEnd(std::string(kShotEnd)));
}

/// A gun held straight out pushes forward instead: the water cannon and the laser gun.
Clip push(std::string name, float seconds, float forward) {
    return std::move(Clip(std::move(name), seconds)
                         .on("GunContainer2")
                         .smooth()
                         .x({0, forward, 0})
                         .eventAtEnd(std::string(kShotEnd)));
}

}  // namespace

const ClipSet& gunShotClips() {
    static const ClipSet clips{
        Clip("GunContainerNoAnim").on("GunContainer2").x(0),
        Clip("GunContainerNoAnimForward").on("GunContainer2").x(0.04f),
        kick("Gun-Shoot", 0.12f, 0.05f),
        push("Gun-Shoot-Forward", 0.1f, 0.03f),
        push("GunForward-1", 0.1f, 0.04f),
        push("GunForward-2", 0.1f, 0.03f),
        push("Item-Push", 0.25f, 0.12f),
        push("Item-Push-2", 0.2f, 0.08f),
    };
    return clips;
}

namespace {

/// The gun's own animator only keeps the direction that the aim gives it.
const ClipSet& directionClips() {
    static const ClipSet clips{Clip("GunAim")};
    return clips;
}

void buildGunRig(Ref<Node> container) {
    container->add<Movement>();
    container->add<Animator>()->setClips(gunShotClips());
    container->add<GunContainer>();

    const Ref<Node> gun = container->find("GunContainer2/Gun");
    gun->add<Movement>();
    gun->add<Animator>()->setClips(directionClips());
    gun->add<Gun>();
}

const Template kGunRig("AgentGunRig", buildGunRig);

}  // namespace
}  // namespace gorvanth
