/*
 * Builds the lists of layers behind the effects out of a few shared pieces. Layer is a builder
 * around ParticleSettings: burst or stream starts one, chained calls set single aspects, and an
 * implicit conversion hands the result to the EffectLayers list. Helpers such as flying, billowing
 * and jet return layers with settings already chosen, and a look chains more calls to replace some
 * of them, so the last call for a setting wins. The order within each list matters, because it
 * later becomes the drawing order. No state is kept between calls.
 */
#include "level/spawning/particle_looks.h"

namespace gorvanth::looks {
namespace {

// The same two colours as kGold in the table of effects, but a separate constant: changing one
// leaves the other as it was.
constexpr Hues kFlame{Color::hex(0xfff3a8), Color::hex(0xee8230)};
constexpr Color kEmber = Color::hex(0xd9443f);
constexpr Color kSoot = Color::hex(0x302d3c);

/// Chains the settings of one layer together. It starts as a motionless, short-lived square.
class Layer {
public:
    /// All at once.
    static Layer burst(int count, std::string_view picture) {
        Layer layer(picture);
        layer.settings_.burst = count;
        layer.settings_.duration = 0;
        return layer;
    }

    /// Until it is stopped.
    static Layer stream(float perSecond, std::string_view picture) {
        Layer layer(picture);
        layer.settings_.rate = perSecond;
        layer.settings_.looping = true;
        return layer;
    }

    // Gives a stream an end by clearing the looping that stream() set. In swish, 140 a second for
    // 0.2 seconds makes about 28 particles.
    Layer& lasting(float seconds) {
        settings_.looping = false;
        settings_.duration = seconds;
        // Returns the layer itself, often a temporary that dies with the statement. A chain must
        // therefore be copied out, as the helpers do by returning a Layer by value; a reference
        // kept to it would dangle.
        return *this;
    }
    // Bounds of a range, in seconds. Equal bounds fix the value, as in flash and shockRing; the
    // same goes for size.
    Layer& life(float least, float most) {
        settings_.lifetime = {least, most};
        return *this;
    }
    Layer& size(float least, float most, float endFactor) {
        settings_.size = {least, most};
        // A factor on the starting size, reached at the end of life: 0.3 shrinks a particle to
        // under a third, 1 keeps its size and 2 doubles it.
        settings_.endSizeFactor = endFactor;
        return *this;
    }
    Layer& within(float radius) {
        settings_.shapeRadius = radius;
        return *this;
    }
    Layer& beam(float width) {
        settings_.shape = EmitterShape::Beam;
        settings_.shapeWidth = width;
        // A beam's particles move with the node unless told otherwise. A leftBehind() has to come
        // after beam(), because this call would undo an earlier one.
        return carried();
    }
    /// With drag, a particle gets about speed / drag far.
    Layer& speed(float least, float most, float drag = 0) {
        // Leaving out the drag sets it to 0, even if an earlier call gave one. In windJet the new
        // speed() therefore also removes the drag of 3 that jet had set.
        settings_.speed = {least, most};
        settings_.drag = drag;
        return *this;
    }
    /// Within so many degrees to either side of the node's up.
    Layer& forward(float spread) {
        // Up is 90 degrees, so a spread of 35 gives 55 to 125, and a spread of 0 sends everything
        // straight along the node's up.
        settings_.direction = {90 - spread, 90 + spread};
        return *this;
    }
    Layer& backward(float spread) {
        // Down is 270 degrees: the spread of 75 in impact gives 195 to 345.
        settings_.direction = {270 - spread, 270 + spread};
        return *this;
    }
    /// Up the screen, however the node is turned; below zero it falls.
    Layer& lift(float acceleration) {
        settings_.acceleration = {0, acceleration};
        return *this;
    }
    Layer& tumbling(float degreesPerSecond) {
        // The starting angle is random whatever the speed, so tumbling(0) gives particles that lie
        // at random angles without turning, as the bolts of crackle do.
        settings_.rotation = {0, 360};
        settings_.spin = {-degreesPerSecond, degreesPerSecond};
        return *this;
    }
    Layer& carried() {
        settings_.worldSpace = false;
        return *this;
    }
    /// The particles stay where they were made, so a line that swings leaves its old place to fade.
    Layer& leftBehind() {
        settings_.worldSpace = true;
        return *this;
    }
    Layer& colors(std::vector<Color> overLife) {
        settings_.colors = std::move(overLife);
        return *this;
    }
    /// From the light hue to the dark one, and then away.
    Layer& fading(Hues hues, float alpha = 1) {
        // White with an alpha, so multiplying by it scales the alpha and leaves the hue alone.
        // Because it multiplies, a hue that is already see-through stays so: the light hue of
        // BulletTrailClear has alpha 0.3, and the 0.9 from trail makes it 0.27.
        const Color veil{1, 1, 1, alpha};
        return colors(
            {hues.light * veil, lerp(hues.light, hues.dark, 0.6f) * veil, hues.dark * veil, hues.dark.withAlpha(0)});
    }
    /// Comes out of nothing and goes back to it.
    Layer& swelling(Hues hues, float alpha) {
        // Unlike fading, this replaces the alpha of the hues instead of scaling it. With alpha 0.8
        // the four steps are 0, 0.8, 0.56 and 0.
        return colors({hues.light.withAlpha(0), hues.light.withAlpha(alpha), hues.dark.withAlpha(alpha * 0.7f),
                       hues.dark.withAlpha(0)});
    }
    Layer& glowing() {
        // Additive drawing adds the particle's colour to what lies behind it. This and lit() set
        // the same field, so the later of the two wins.
        settings_.mode = RenderMode::Additive;
        return *this;
    }
    /// Dark where the level is dark.
    Layer& lit() {
        settings_.mode = RenderMode::Lit;
        return *this;
    }

    // Implicit on purpose of the lists below: it lets a chained Layer stand directly among the
    // braces of an EffectLayers.
    operator ParticleSettings() const { return settings_; }

private:
    explicit Layer(std::string_view picture) {
        // Without a picture the sprites stay unset, which gives the plain square. "Ring" looks up
        // "ParticleRing".
        if (!picture.empty()) {
            settings_.sprites = {Sprites::get("Effects", fmt::format("Particle{}", picture))};
        }
    }

    ParticleSettings settings_;
};

/// A picture needs more room than a square to be recognised.
float grainOf(std::string_view picture) {
    return picture.empty() ? 0.08f : (picture == "Drop" ? 0.12f : 0.22f);
}

Layer flash(Hues hues, float width, float seconds) {
    return Layer::burst(1, "Glow").life(seconds, seconds).size(width, width, 1.3f).fading(hues, 0.8f).glowing();
}

Layer shockRing(Hues hues, float radius, float seconds) {
    constexpr float kGrowth = 5;
    // Works back from the final size, since the ring ends at kGrowth times its first width. A
    // radius of 1.45 starts at 0.58 and ends 2.9 wide, which is twice the radius.
    const float width = 2 * radius / kGrowth;
    return Layer::burst(1, "Ring").life(seconds, seconds).size(width, width, kGrowth).fading(hues, 0.85f);
}

Layer flying(int count, std::string_view picture, float reach) {
    // The speeds below are multiplied by the drag so that it cancels out of the distance, about
    // speed / drag. With a reach of 1 they run from 1.75 to 6, which carries particles roughly
    // 0.35 to 1.2 far.
    constexpr float kDrag = 5;
    const float grain = grainOf(picture);
    return Layer::burst(count, picture)
        .life(0.3f, 0.6f)
        .size(grain * 0.8f, grain * 1.4f, 0.4f)
        .speed(reach * kDrag * 0.35f, reach * kDrag * 1.2f, kDrag);
}

// Puffs start within 0.3 of the reach and, at speeds of 1 to 4 times the reach with a drag of 5,
// drift 0.2 to 0.8 of it further. The outermost centres thus end near 1.1 times the reach, and the
// puffs' own width comes on top.
Layer billowing(int count, float reach, float width) {
    return Layer::burst(count, "Puff")
        .life(0.45f, 0.9f)
        .size(width * 0.7f, width * 1.2f, 1.4f)
        .within(reach * 0.3f)
        .speed(reach, reach * 4, 5)
        .tumbling(40);
}

// Changes nothing but the colours, so it can wrap any layer, and calls chained afterwards can
// still replace the rest.
Layer burning(Layer layer) {
    return layer.colors({kFlame.light, Color::hex(0xf7d23e), kFlame.dark, kEmber, kEmber.withAlpha(0)});
}

// Flames start almost at rest and the lift does the moving: an acceleration of 3 over the longest
// life of 0.65 seconds raises one by about 0.6. Changing the lift is thus what changes the height,
// as hearth does.
Layer tongues(float perSecond, float radius, float width) {
    return burning(Layer::stream(perSecond, "Flame"))
        .life(0.35f, 0.65f)
        .size(width * 0.7f, width, 0.3f)
        .within(radius)
        .speed(0, 0.15f)
        .lift(3);
}

/// The bullet of a stream carries its emitter along, so the particles themselves barely move.
Layer jet(float perSecond, std::string_view picture) {
    // These are defaults for the sprays below, which override life, speed or spread where they
    // differ.
    return Layer::stream(perSecond, picture).life(0.2f, 0.35f).within(0.07f).speed(0.5f, 2, 3).forward(35);
}

}  // namespace

EffectLayers splatter(Hues hues, int strength) {
    // Strengths 1, 2 and 3 give a reach of 0.75, 1 and 1.25. The counts grow too: strength 3 makes
    // 4 puffs, 21 specks and 6 drops.
    const float reach = 0.5f + 0.25f * strength;
    return {billowing(1 + strength, 0.25f * reach, 0.2f).life(0.15f, 0.3f).forward(60).fading(hues, 0.7f),
            flying(7 * strength, "", reach).forward(35).lift(-3).fading(hues),
            flying(2 * strength, "Drop", 0.7f * reach).forward(70).lift(-4).fading(hues)};
}

EffectLayers splash(Hues hues, float reach) {
    return {billowing(10, 0.7f * reach, 0.4f * reach).life(0.25f, 0.5f).fading(hues, 0.75f),
            flying(28, "Drop", reach).life(0.4f, 0.8f).size(0.12f, 0.24f, 0.5f).lift(-4).fading(hues),
            flying(36, "", 1.2f * reach).lift(-3).fading(hues)};
}

EffectLayers impact(Hues hues, std::string_view picture) {
    // Only the flying particles go backward, against the root's up and so back the way the hit
    // came from; the flash and the spark stay in place.
    return {flash(hues, 0.55f, 0.12f), flying(8, picture, 0.55f).life(0.15f, 0.35f).backward(75).fading(hues),
            Layer::burst(1, "Spark").life(0.1f, 0.1f).size(0.36f, 0.44f, 0.3f).fading(hues)};
}

EffectLayers fireball(float size) {
    // Distances and most widths grow with the size, but counts and lifetimes do not, so size 15
    // costs as many particles as size 1. The flying squares keep their own width and only travel
    // farther.
    return {
        billowing(16, 1.2f * size, 0.6f * size).life(0.7f, 1.3f).lift(2).swelling({Color::hex(0x585460), kSoot}, 0.8f),
        shockRing(kFlame, 1.45f * size, 0.25f),
        burning(billowing(24, 1.15f * size, 0.62f * size)).life(0.25f, 0.55f).size(0.5f * size, 0.85f * size, 0.6f),
        burning(flying(26, "", 1.9f * size)).life(0.4f, 0.9f).lift(-2),
        flash({Color::white(), kFlame.dark}, 2.6f * size, 0.2f)};
}

EffectLayers pulse(Hues hues, std::string_view picture) {
    // The two rings part as they grow: the first gets to 1.35 in 0.3 seconds, the second only to 1
    // in 0.5 seconds.
    return {flash(hues, 2.2f, 0.3f), shockRing(hues, 1.35f, 0.3f), shockRing(hues, 1, 0.5f),
            flying(20, picture, 1.2f).life(0.4f, 0.8f).size(0.12f, 0.22f, 0.5f).tumbling(200).fading(hues)};
}

EffectLayers quake(Hues hues) {
    // The narrow range of speeds replaces the wide one from billowing. At a drag of 5 the puffs
    // all travel about 1.1 to 1.3, so they move out together as a front instead of filling the
    // space behind it.
    return {shockRing(hues, 1.35f, 0.3f), billowing(28, 1, 0.24f).speed(5.5f, 6.5f, 5).fading(hues, 0.6f),
            flying(18, "Shard", 1).size(0.06f, 0.1f, 0.8f).tumbling(400).lift(-4).fading(hues)};
}

EffectLayers rubble(Hues hues, float size) {
    // Here the counts grow with the size as well: 8 shards and 10 specks at size 1 become 12 and
    // 15 at 1.5. The dust is lit, so it does not shine in a dark room.
    return {billowing(toInt(7 * size), 0.45f * size, 0.34f).lift(1.5f).fading(hues, 0.6f).lit(),
            flying(toInt(8 * size), "Shard", 0.7f * size).size(0.1f, 0.18f, 0.7f).tumbling(500).lift(-5).fading(hues),
            flying(toInt(10 * size), "", 0.9f * size).lift(-4).fading(hues)};
}

EffectLayers poof(Hues hues, float size) {
    return {billowing(10, 0.55f * size, 0.32f * size).lift(2).fading(hues, 0.75f)};
}

EffectLayers arrival(Hues hues) {
    // The puffs run from white to the light hue, leaving out the dark one, while the strong lift
    // of 7 pulls the sparks upward.
    return {flash(hues, 1.4f, 0.3f), shockRing(hues, 0.65f, 0.3f),
            billowing(8, 0.5f, 0.3f).life(0.25f, 0.5f).fading({Color::white(), hues.light}, 0.7f),
            flying(12, "Spark", 0.4f).life(0.5f, 0.9f).within(0.3f).lift(7).fading(hues)};
}

EffectLayers dataBurst(Hues hues) {
    // With a spread of 0 the squares rise in parallel from wherever they start within the radius,
    // which makes a column. About 31 appear in the 0.45 seconds, and the fastest can climb nearly
    // one unit.
    return {flash(hues, 1, 0.3f), Layer::stream(70, "")
                                      .lasting(0.45f)
                                      .life(0.3f, 0.6f)
                                      .size(0.04f, 0.12f, 1)
                                      .within(0.34f)
                                      .speed(0.6f, 1.6f)
                                      .forward(0)
                                      .fading(hues)};
}

EffectLayers spell(Hues hues) {
    // The end factor of 0.1 makes the rings close in, from 1.3 wide down to 0.13. At 8 a second
    // for 0.4 seconds there are about three of them.
    return {Layer::stream(8, "Ring").lasting(0.4f).life(0.35f, 0.35f).size(1.3f, 1.3f, 0.1f).swelling(hues, 0.9f),
            flying(12, "Spark", 0.5f).life(0.4f, 0.8f).within(0.2f).lift(4).fading(hues)};
}

EffectLayers swish(Hues hues) {
    return {Layer::stream(140, "Drop")
                .lasting(0.2f)
                .life(0.1f, 0.18f)
                .size(0.1f, 0.16f, 0.2f)
                .within(0.08f)
                .fading(hues, 0.7f)};
}

EffectLayers drips(Hues hues) {
    return {Layer::stream(35, "").lasting(0.8f).life(0.4f, 0.8f).size(0.04f, 0.1f, 0.7f).within(0.08f).fading(hues)};
}

EffectLayers trail(Hues hues, std::string_view picture) {
    const float grain = grainOf(picture);
    // Plain squares are much smaller than pictures, 0.08 against 0.12 or 0.22 in grain, so almost
    // twice as many are needed to keep the line closed.
    return {Layer::stream(picture.empty() ? 110 : 60, picture)
                .life(0.1f, 0.25f)
                .size(grain * 0.7f, grain * 1.2f, 0.3f)
                .within(0.05f)
                .speed(0, 0.4f)
                .fading(hues, 0.9f)};
}

EffectLayers crackle(Hues hues) {
    return {Layer::stream(10, "Glow").life(0.08f, 0.14f).size(0.8f, 1.2f, 1).carried().fading(hues, 0.4f).glowing(),
            Layer::stream(32, "Bolt").life(0.06f, 0.14f).size(0.16f, 0.28f, 1).within(0.34f).tumbling(0).fading(hues),
            Layer::stream(20, "").life(0.15f, 0.3f).size(0.04f, 0.06f, 1).speed(1, 3, 3).fading(hues)};
}

EffectLayers blaze() {
    // From back to front: smoke, glow, flames and embers, so that the smoke does not cover the
    // fire.
    return {
        Layer::stream(5, "Puff")
            .life(0.9f, 1.3f)
            .size(0.2f, 0.3f, 2)
            .within(0.15f)
            .lift(1.6f)
            .tumbling(40)
            .swelling({kSoot, kSoot}, 0.4f),
        Layer::stream(6, "Glow").life(0.4f, 0.5f).size(0.9f, 1.1f, 1).swelling({kFlame.dark, kEmber}, 0.25f).glowing(),
        tongues(34, 0.22f, 0.34f),
        burning(Layer::stream(5, "")).life(0.6f, 1).size(0.04f, 0.06f, 1).within(0.2f).speed(0.1f, 0.5f).lift(2)};
}

EffectLayers hearth() {
    // The lift of 2.2 replaces the 3 from tongues, so these flames are broader than those of blaze
    // but climb less.
    return {tongues(30, 0.2f, 0.5f).lift(2.2f)};
}

EffectLayers chimney(float puffsPerSecond, Color color) {
    // The rate decides between a column and single puffs. With lives of about 1.15 seconds, the 14
    // a second of "Smoke" keep some 16 puffs in the air, and the 2.5 of "SmokePuffs" about 3.
    return {Layer::stream(puffsPerSecond, "Puff")
                .life(0.9f, 1.4f)
                .size(0.16f, 0.24f, 2.4f)
                .within(0.08f)
                .speed(0.05f, 0.25f, 1)
                .lift(1.6f)
                .tumbling(50)
                .colors({color.withAlpha(0.8f), color.withAlpha(0.55f), color.withAlpha(0)})
                .lit()};
}

EffectLayers cloud(Hues hues) {
    return {Layer::stream(26, "Puff")
                .life(0.7f, 1)
                .size(0.6f, 0.9f, 1.8f)
                .within(0.7f)
                .speed(0.5f, 2, 1.5f)
                .tumbling(30)
                .swelling(hues, 0.35f),
            Layer::stream(10, "Drop").life(0.5f, 1).size(0.08f, 0.12f, 1).within(1.2f).lift(0.8f).swelling(hues, 0.8f)};
}

EffectLayers draught(Hues hues) {
    return {
        Layer::stream(12, "").life(0.6f, 1).size(0.04f, 0.06f, 1).within(0.25f).speed(0.3f, 0.9f).swelling(hues, 0.6f)};
}

EffectLayers notes(Hues hues) {
    return {Layer::stream(3, "Note")
                .life(1, 1.4f)
                .size(0.24f, 0.28f, 1)
                .within(0.2f)
                .speed(0.5f, 0.8f)
                .forward(35)
                .fading(hues)};
}

EffectLayers flameJet() {
    // The smoke lives longer than the flames in front of it, 0.4 to 0.6 seconds against 0.2 to
    // 0.35, so it is still there when they are gone.
    return {jet(14, "Puff").life(0.4f, 0.6f).size(0.16f, 0.24f, 2).lift(2).tumbling(60).swelling({kSoot, kSoot}, 0.3f),
            burning(jet(55, "Puff")).size(0.18f, 0.28f, 1.7f).lift(2).tumbling(200)};
}

EffectLayers waterJet(Hues hues) {
    return {jet(45, "Puff").size(0.16f, 0.24f, 1.5f).tumbling(100).fading(hues, 0.7f),
            jet(30, "Drop").size(0.08f, 0.12f, 0.6f).forward(80).lift(-3).fading({Color::white(), hues.light})};
}

EffectLayers foamJet(Hues hues) {
    return {jet(45, "Puff").life(0.3f, 0.5f).size(0.16f, 0.26f, 2).tumbling(100).fading(hues, 0.7f)};
}

/// Small, because the blower spawns it at three times the size.
EffectLayers windJet(Hues hues) {
    // At three times the size these puffs start 0.21 to 0.33 wide, in line with those of the other
    // sprays.
    return {jet(20, "Puff").size(0.07f, 0.11f, 2).speed(0.2f, 0.7f).tumbling(200).fading(hues, 0.18f),
            jet(25, "").size(0.015f, 0.025f, 1).speed(0.6f, 1.4f).forward(15).fading(hues, 0.7f)};
}

EffectLayers scanJet(Hues hues) {
    // A radius and a spread of 0 put the rings on one line, each starting at the same point and
    // widening to 2.2 times its size as it goes.
    return {jet(16, "Ring").size(0.2f, 0.24f, 2.2f).within(0).forward(0).fading(hues, 0.7f).glowing(),
            jet(20, "").size(0.04f, 0.08f, 1).within(0.2f).fading(hues)};
}

/// A watching beam jumps to a new angle and length a few times a second; carried along, its particles would swing
/// through the wall it was measured against.
EffectLayers watchBeam(Color color) {
    // A rate of 0 emits nothing until the beam's owner sets one. Both hues are the same, so only
    // the alpha changes over a particle's life.
    return {Layer::stream(0, "Glow")
                .beam(0)
                .leftBehind()
                .life(0.2f, 0.3f)
                .size(0.2f, 0.28f, 1)
                .swelling({color, color}, 0.4f)
                .glowing()};
}

EffectLayers ghostBeam(Hues hues) {
    // Without a leftBehind() the particles stay carried, as beam() set them, and turn with the
    // beam.
    return {Layer::stream(0, "Spark")
                .beam(0.14f)
                .life(0.08f, 0.16f)
                .size(0.14f, 0.3f, 0.5f)
                .speed(0, 1)
                .fading(hues)
                .glowing()};
}

}  // namespace gorvanth::looks
