#include "agents/body/body_clips.h"

#include "agents/body/body_layout.h"
#include "engine/animation/animator.h"

namespace gorvanth::BodyClips {
namespace {

using namespace BodyLayout;

constexpr float kJumpTime = 0.4F;
constexpr float kStompTime = 0.55F;
constexpr float kTripTime = 1.5F;
/// Two steps. The cycles play at the walker's speed plus one, so this is 0.4 s for an ordinary player.
constexpr float kStrideTime = 2;

constexpr float kLyingY = -0.12F;
constexpr float kSleeperY = -0.28F;
constexpr const char* kFigure = "WholeBodyContainer";

/// How the limbs stand for one facing. The first hand holds the weapon.
struct Stance {
    const char* facing;
    float hand1X;
    float hand1Depth;
    float hand2X;
    float hand2Depth;
    float legX;
    /// Which way, and how far, a limb swings forward.
    Vec2 swing;
};

constexpr float kFront = kFrontHandDepth;
constexpr float kBack = kBackHandDepth;

constexpr Stance kStances[] = {
    {"E", -0.08F, kFront, 0.08F, kBack, 0.04F, {0.12, 0}},
    {"SE", -0.2F, kFront, 0.2F, kBack, kLegX, {0.06, -0.03}},
    {"S", -kHandX, kFront, kHandX, kFront, kLegX, {0, -0.05}},
    {"SW", 0.2F, kFront, -0.2F, kBack, -kLegX, {-0.06, -0.03}},
    {"W", 0.08F, kFront, -0.08F, kBack, -0.04F, {-0.12, 0}},
    {"NW", -0.2F, kFront, 0.2F, kBack, -kLegX, {-0.06, 0.03}},
    {"N", kHandX, kBack, -kHandX, kBack, -kLegX, {0, 0.05}},
    {"NE", 0.2F, kFront, -0.2F, kBack, kLegX, {0.06, 0.03}},
};

/// One full swing to and fro around a place.
std::vector<float> wave(float middle, float reach) {
    constexpr int kSteps = 8;
    std::vector<float> values;
    for (int step = 0; step <= kSteps; ++step) {
        values.push_back(middle + reach * std::sin(2 * kPi * static_cast<float>(step) / kSteps));
    }
    return values;
}

std::vector<Clip> armClips() {
    std::vector<Clip> clips{Clip("Idle")};
    for (const Stance& stance : kStances) {
        Clip stand(std::string("Stand") + stance.facing);
        Clip walk = Clip(std::string("Walk") + stance.facing, kStrideTime).loop();
        Clip operate = Clip(std::string("Operate") + stance.facing, 1).loop();
        const auto addHand = [&](const char* hand, float x, float depth, float turn) {
            stand.on(hand).x(x).y(kHandY).z(depth);
            walk.on(hand).x(wave(x, stance.swing.x * turn)).y(wave(kHandY, stance.swing.y * turn)).z(depth);
            operate.on(hand).x(x / 2 + stance.swing.x * 2).y(wave(kHandY + stance.swing.y, kPixel * turn)).z(depth);
        };
        addHand("Arm1", stance.hand1X, stance.hand1Depth, 1);
        addHand("Arm2", stance.hand2X, stance.hand2Depth, -1);
        clips.insert(clips.end(), {stand, walk, operate});
    }
    return clips;
}

std::string chooseArms(const Animator& animator) {
    const int direction = animator.getInt("Dir2");
    if (direction < 1 || direction > kWalkFacings.size()) {
        return "Idle";
    }
    const char* action = animator.getBool("Operating") ? "Operate" : (animator.getBool("Walking") ? "Walk" : "Stand");
    return std::string(action) + kWalkFacings[direction - 1];
}

std::vector<Clip> legClips() {
    constexpr float kLifted = kLegY + 1.5F * kPixel;
    std::vector<Clip> clips{Clip("Idle")};
    for (const Stance& stance : kStances) {
        Clip stand(std::string("Stand") + stance.facing);
        stand.on("Leg1").x(-stance.legX).on("Leg2").x(stance.legX);

        // Each foot is in the air while it swings forward, against the hand on its side.
        Clip walk = Clip(std::string("Walk") + stance.facing, kStrideTime).loop();
        walk.on("Leg1").x(wave(-stance.legX, -stance.swing.x)).y({kLegY, kLegY, kLifted, kLegY, kLegY});
        walk.on("Leg2").x(wave(stance.legX, stance.swing.x)).y({kLifted, kLegY, kLegY, kLegY, kLifted});
        clips.insert(clips.end(), {stand, walk});
    }
    return clips;
}

std::string chooseLegs(const Animator& animator) {
    const int last = kWalkFacings.size() - 1;
    const int direction = clamp(roundToInt(animator.getFloat("Dir") * static_cast<float>(last)), 0, last);
    return std::string(animator.getBool("Walking") ? "Walk" : "Stand") + kWalkFacings[direction];
}

/// Beds are long from north to south with the pillow at the north end, so a sleeper lies along the bed rather than
/// across it, with the head on the pillow and the feet under the blanket.
Clip sleepingInBed() {
    return Clip("Sleep").on(kFigure).rotation(0).y(kSleeperY);
}

/// The shadow is left on the ground during a jump, and these clips put it back under the feet.
Clip grounded(Clip clip) {
    return clip.on("Shadow").x(0).y(kShadowY);
}

/// On dry land the first event plays another clip, so the second only comes over water.
Clip landing(Clip clip) {
    return clip.eventAtEnd("Landed").eventAtEnd("LandedInWater");
}

Clip lying(const char* name, float angle) {
    return Clip(name).on(kFigure).rotation(angle).y(kLyingY);
}

/// `feet` is where the legs stick out to.
Clip seated(const char* name, Vec2 feet, float handX, float handDepth) {
    // A figure that has lain down before may still be mirrored.
    const auto setMirror = [](Node& node, float value) { node.setLocalScale({value, 1, 1}); };
    const float legDepth = feet.y < 0 ? kHeadDepth / 2 : kLegDepth;
    const float legX = feet.x == 0 ? kLegX : kPixel;
    Clip clip(name);
    clip.drive(setMirror, 1).on(kFigure).rotation(0).y(-kPixel);
    clip.on("WholeBodyContainer/Legs").x(feet.x).y(2 * kPixel + feet.y);
    clip.on("WholeBodyContainer/Legs/Leg1").x(-legX).z(legDepth);
    clip.on("WholeBodyContainer/Legs/Leg2").x(legX).z(legDepth);
    clip.on("WholeBodyContainer/Arms/Arm1").x(-handX).z(handDepth);
    clip.on("WholeBodyContainer/Arms/Arm2").x(handX).z(feet.x == 0 ? handDepth : kBack);
    return clip;
}

Clip tripping() {
    constexpr float kImpact = 0.35F;
    constexpr float kRising = 1.3F;
    Clip clip("BodyFly", kTripTime);
    clip.on(kFigure).smooth();
    clip.rotation({{0, 0}, {kImpact, kOnBack + 15}, {0.5, kOnBack}, {kRising, kOnBack}, {kTripTime, 0}});
    clip.y(
        {{0, 0}, {0.16, 0.36}, {kImpact, kLyingY}, {0.43, -0.04}, {0.5, kLyingY}, {kRising, kLyingY}, {kTripTime, 0}});
    return clip.event(kImpact, "FallOnGround").eventAtEnd("GetUpFromGround").eventAtEnd("StopWholeBodyAnim");
}

/// Played at half speed.
Clip dancing() {
    constexpr float kRaised = 0.2F;
    Clip clip = Clip("Dance", 0.45F).loop().smooth();
    clip.on(kFigure).rotation({-7, 7, -7}).y({0, 0.06, 0, 0.06, 0});
    clip.on("WholeBodyContainer/Arms/Arm1").x(-0.28F).y({kHandY, kRaised, kHandY});
    clip.on("WholeBodyContainer/Arms/Arm2").x(0.28F).y({kRaised, kHandY, kRaised});
    clip.on("WholeBodyContainer/Legs/Leg1").y({kLegY, kLegY + kPixel, kLegY});
    clip.on("WholeBodyContainer/Legs/Leg2").y({kLegY + kPixel, kLegY, kLegY + kPixel});
    return clip;
}

/// Played at half speed.
Clip falling() {
    return Clip("Falling", 0.5F).on(kFigure).rotation({0, 540}).y({0, -0.2}).scale({1, 0}).eventAtEnd("EndFall");
}

}  // namespace

const ClipSet& motion() {
    static const ClipSet clips{
        grounded(Clip("AgentSpriteNoAnim").y(0)),
        landing(Clip("AgentSpriteJump", kJumpTime).y({0, 0.16, 0.27, 0.34, 0.36, 0.34, 0.27, 0.16, 0})),
        landing(Clip("AgentSpriteStomp", kStompTime).y({0, 0.4, 0.66, 0.8, 0.86, 0.86, 0.6, 0})),
        grounded(Clip("AgentSpriteFloat", 1.6F).loop().smooth().y({-0.08, -0.12, -0.08})),
        grounded(Clip("AgentSpriteFloatDead", 2.4F).loop().smooth().y({0, -0.04, 0})),
    };
    return clips;
}

const ClipSet& head() {
    constexpr float kLow = kHeadY - kPixel;
    static const ClipSet clips(
        {Clip("Idle").y(kHeadY), Clip("Walk", kStrideTime).loop().smooth().y({kHeadY, kLow, kHeadY, kLow, kHeadY})},
        [](const Animator& animator) { return std::string(animator.getBool("Walking") ? "Walk" : "Idle"); });
    return clips;
}

const ClipSet& torso() {
    static const ClipSet clips{Clip("Idle")};
    return clips;
}

const ClipSet& arms() {
    static const ClipSet clips(armClips(), chooseArms);
    return clips;
}

const ClipSet& legs() {
    static const ClipSet clips(legClips(), chooseLegs);
    return clips;
}

const ClipSet& wholeBody() {
    static const ClipSet clips{
        Clip("Idle"),
        lying("Dead", kOnBack),
        sleepingInBed(),
        lying("Arrested", kOnFace),
        Clip("ArrestedJump", 0.25F).on(kFigure).rotation(kOnFace).smooth().y({kLyingY, 0.08, kLyingY}).then("Arrested"),
        seated("Sit-N", {0, kPixel}, kHandX, kBack),
        seated("Sit-S", {0, -kPixel}, 0.2F, kFront),
        seated("Sit-E", {0.16, -kPixel}, -0.08F, kFront),
        seated("Sit-W", {-0.16, -kPixel}, 0.08F, kFront),
        tripping(),
        dancing(),
        falling(),
    };
    return clips;
}

}  // namespace gorvanth::BodyClips
