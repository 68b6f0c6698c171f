// Emits, moves and draws particles. It runs the same with and without a screen, on random numbers of its own.
// Directions are in the plane and turn with the node: 0 degrees is the node's right, 90 its up.
// Lengths are world units whatever the scale of the node, so an effect looks the same under any parent; `scaleSource`
// is the way to enlarge one.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace gorvanth::engine {

/// Each particle gets a value between the two.
struct ParticleRange {
    float min = 0;
    float max = min;
};

enum class EmitterShape {
    /// Anywhere within `shapeRadius`.
    Circle,
    /// A box around the node, `shapeWidth` along its right and `shapeLength` along its up.
    Box,
    /// The same box, but starting at the node and reaching up: for beams.
    Beam,
};

struct ParticleSettings {
    // Emission.
    /// Seconds of one run. A looping system starts over, burst included.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    /// Particles at the start of a run.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    int maxParticles = 1000;
    bool unscaledTime = false;

    // Where they start.
    EmitterShape shape = EmitterShape::Circle;
    float shapeRadius = 0;
    float shapeWidth = 0;
    float shapeLength = 0;
    /// On: particles stay behind when the node moves. Off: they move and turn with it.
    bool worldSpace = true;

    // How they move.
    ParticleRange lifetime{1};
    ParticleRange speed;
    ParticleRange direction{0, 360};
    Vec2 acceleration;
    /// The share of its speed that a particle loses per second.
    float drag = 0;
    /// Degrees, and degrees a second.
    ParticleRange rotation;
    ParticleRange spin;

    // How they look.
    /// Plain squares when empty. Of several, each particle gets one, or with `animate` shows all in turn.
    std::vector<const Sprite*> sprites;
    bool animate = false;
    /// The width in world units, and the factor it has reached at the end of a particle's life.
    ParticleRange size{0.08f};
    float endSizeFactor = 1;
    /// A particle's colours are spread evenly over its life.
    std::vector<Color> colors{{1, 1, 1, 1}};
    RenderMode mode = RenderMode::Unlit;
};

/// `play`, `stop`, `clear` and `isAlive` take in the systems on child nodes.
class ParticleSystem : public Drawable {
public:
    /// May be changed at any time.
    ParticleSettings settings;
    /// Multiplies every particle's colour.
    Color tint{1, 1, 1, 1};
    /// When set, new particles grow with this node's local scale along x: their size, speed and starting place.
    Ref<Node> scaleSource;
    /// Off: the system keeps running, but emits nothing.
    bool emissionEnabled = true;

    /// Starts a run, unless one is under way.
    void play();
    /// Ends the run. The particles live on.
    void stop();
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    /// A run is under way, or particles are left.
    bool isAlive() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    void draw(Painter& painter, const View& view) override;
    bool touches(Rect area) const override;
    bool lit() const override { return settings.mode == RenderMode::Lit; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        /// From 0 to 1; picks the sprite.
        float variant = 0;
    };

    void startRun();
    void moveParticles(float seconds);
    void runEmitter(float seconds);
    Vec2 startingPoint();
    Vec2 worldPosition(const Particle& particle) const;
    float random(ParticleRange range) { return random_.range(range.min, range.max); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstDue_ = false;
    float runTime_ = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
    /// Among the living particles.
    float largestScale_ = 1;
    Random random_;
};

}  // namespace gorvanth::engine
