// The state indicator and its stars. Lengths are units of the world-space interface, four to a pixel of the art.
#include "agents/body/state_indicator.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace gorvanth {
namespace {

constexpr float kUnitsPerPixel = 4;
// Resting height of the icon above the centre. StartBattle begins at 12, overshoots to 32 and then
// settles at 24.
constexpr float kIconY = 24;
// Half-width and half-height of the ring, so a star travels 60 units across but only 20 up and
// down.
constexpr Vec2 kOrbit{30, 10};

// A length of zero is for held poses such as NoAnim and SearchStatic, which have a single scale
// value and no movement.
Clip iconClip(std::string name, float seconds = 0) {
    return Clip(std::move(name), seconds).on("Icon").smooth();
}

/// Pops up, stays a while and shrinks away.
Clip popUp(std::string name, float seconds) {
    // With 2 seconds, the icon peaks at 1.4 after 0.2, settles at 1 by 0.4, holds until 1.76 and
    // is gone at 2.
    const float leaving = seconds * 0.88F;
    return iconClip(std::move(name), seconds)
        .scale({{0, 0}, {seconds * 0.1F, 1.4}, {seconds * 0.2F, 1}, {leaving, 1}, {seconds, 0}})
        .eventAtEnd("StateIndicatorOff");
}

/// Most of these play at twice their speed, and "Flee" at four times.
const ClipSet kIconClips{
    iconClip("NoAnim").scale(0),
    popUp("StartBattle", 2).y({kIconY - 12, kIconY + 8, kIconY, kIconY, kIconY, kIconY}),
    popUp("Flee", 4).x({0, -5, 5, -5, 5, -5, 5, -5, 0}),
    popUp("HighVolume", 2).rotation({0, -10, 10, -10, 10, 0}),
    iconClip("HighVolumeRepeating", 1.2F).loop().scale({1, 1.25, 1}),
    iconClip("SleepZAnim", 2).loop().scale({0.5, 1, 1}).x({0, 10, 4, 14}).y({0, kIconY + 12}).alpha({0, 1, 1, 0}),
    iconClip("Search", 1.2F).scale({0, 1.3, 1, 1, 1}).rotation({0, 14, -14, 8, 0}).eventAtEnd("SearchStatic"),
    iconClip("SearchStatic").scale(1),
};

void buildIndicator(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget indicator = Widget(root).size({64, 64}).worldCanvas().alpha(1);
    // The name must stay "Icon", since iconClip aims its tracks at it. No sprite is set yet.
    const Widget icon = indicator.image("Icon", nullptr, {48, 48}).at(Align::Center, {0, kIconY}).passive();
    icon.get<Image>()->pixelSize = kUnitsPerPixel;
    root->add<Animator>()->setClips(kIconClips);
    // Added last, when the canvas, the icon and the Animator are already on the node.
    root->add<StateIndicator>();
}

/// Two stars on opposite sides of a flat ring.
Clip orbitClip() {
    // The loop below makes 13 keys, 30 degrees apart. The last one, at 360 degrees, repeats the
    // first, so the clip loops without a jump.
    constexpr int kSteps = 12;
    Clip clip = Clip("DizzyStars", 1.2F).loop();
    for (const auto& [star, side] : {std::pair("Star1", 1.0F), std::pair("Star2", -1.0F)}) {
        std::vector<float> across;
        std::vector<float> upward;
        for (int step = 0; step <= kSteps; ++step) {
            // Multiplying by the orbit flattens the circle, and a side of -1 mirrors the point
            // through the centre, which keeps the stars half a turn apart.
            const Vec2 place = Vec2::fromAngle(360.0F * static_cast<float>(step) / kSteps) * kOrbit * side;
            across.push_back(place.x);
            upward.push_back(place.y);
        }
        // Both stars go into the same clip, so one Animator keeps them in step.
        clip.on(star).x(across).y(upward);
    }
    return clip;
}

const ClipSet kStarClips{orbitClip()};

void buildStars(Ref<Node> root, const char* spriteName) {
    root->setLayer(Layer::Interface);
    // The sprite is read at once for its size, so the name has to exist among the "Agents"
    // sprites.
    const Sprite* sprite = Sprites::get("Agents", spriteName);
    const Widget stars = Widget(root).alpha(1);
    // Star1 and Star2 are the names that orbitClip animates.
    stars.image("Star1", sprite, sprite->pixelSize() * kUnitsPerPixel).passive();
    stars.image("Star2", sprite, sprite->pixelSize() * kUnitsPerPixel).passive();
    root->add<Animator>()->setClips(kStarClips);
}

const Template kIndicator("StateIndicator", buildIndicator);
const Template kStars("DizzyStars", [](Ref<Node> root) { buildStars(root, "DizzyStar"); });
const Template kStarsB("DizzyBStars", [](Ref<Node> root) { buildStars(root, "DizzyStarB"); });

}  // namespace
}  // namespace gorvanth
