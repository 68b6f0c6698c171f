/*
 * Moves, emits and draws the particles of an effect. Starting, stopping and clearing act on a
 * group of systems found from the node, while updating and drawing concern one system alone. Each
 * late update moves the living particles, then lets a playing emitter add new ones; those that
 * have outlived their time are removed in the moving step. Particles are kept either in world
 * coordinates or in the node's own, and every reader of a position must go through the conversion
 * that tells the two apart.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace gorvanth::engine {
namespace {

/// How far a particle's picture may reach beyond its centre, in units of its size.
constexpr float kReachPerSize = 4;

// Spreads the colours evenly over the life: with three colours, life 0.6 gives place 1.2, a fifth
// of the way from the second to the third. The early return also keeps size() - 2 from wrapping
// around.
Color colorAt(const std::vector<Color>& colors, float life) {
    if (colors.size() < 2) {
        return colors.empty() ? Color::white() : colors.front();
    }
    const float place = life * (colors.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return lerp(colors[index], colors[index + 1], place - index);
}

// A share of exactly 1 would index one past the end, hence the limit. Of four sprites, 0.5 picks
// the third.
const Sprite* pick(const std::vector<const Sprite*>& sprites, float share) {
    return sprites.empty() ? nullptr
                           : sprites[std::min(static_cast<std::size_t>(share * sprites.size()), sprites.size() - 1)];
}

}  // namespace

// A system that is already playing is left alone, so its run time and burst do not start over.
void ParticleSystem::play() {
    for (const Ref<ParticleSystem> system : node()->getAllInChildren<ParticleSystem>()) {
        if (!system->playing_) {
            system->startRun();
        }
    }
}

// Ends emission only; particles already in the air live out their time.
void ParticleSystem::stop() {
    for (const Ref<ParticleSystem> system : node()->getAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->playing_ = false;
    }
}

// Leaves the playing state as it is, so a running emitter goes on filling the system.
void ParticleSystem::clear() {
    for (const Ref<ParticleSystem> system : node()->getAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->particles_.clear();
    }
}

bool ParticleSystem::isAlive() const {
    if (playing_ || !particles_.empty()) {
        return true;
    }
    for (const Ref<ParticleSystem> system : node()->getAllInChildren<ParticleSystem>()) {
        if (system->playing_ || !system->particles_.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    if (settings.playOnEnable) {
        startRun();
    }
}

// Particles go at once here, unlike in `stop`.
void ParticleSystem::onDisable() {
    Drawable::onDisable();
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::onLateUpdate() {
    const float seconds = settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Moving comes first so that particles emitted in this update keep their starting place until
    // the next one. It runs even when not playing, or the last particles would never expire.
    moveParticles(seconds);
    if (playing_) {
        runEmitter(seconds);
    }
}

void ParticleSystem::startRun() {
    playing_ = true;
    burstDue_ = true;
    runTime_ = 0;
    owed_ = 0;
}

void ParticleSystem::moveParticles(float seconds) {
    // Without the floor a long frame would turn particles around: drag 5 over 0.3 seconds gives
    // -0.5.
    const float speedKept = std::max(1 - settings.drag * seconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.acceleration * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Whatever survives has an age below its lifetime, so the life share computed in `draw` stays
    // below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::runEmitter(float seconds) {
    if (emissionEnabled) {
        // The fraction is carried over, so slow rates still emit: 10 a second at 0.02 seconds a
        // frame earns 0.2 each time, one particle in about five frames.
        owed_ += settings.rate * seconds;
        const int earned = toInt(owed_);
        owed_ -= earned;
        emit(earned + (burstDue_ ? settings.burst : 0));
    }
    // The burst is spent even when emission is disabled, and the run time goes on as well.
    burstDue_ = false;
    runTime_ += seconds;
    if (runTime_ >= settings.duration) {
        // A looping system gets its next burst in the following update; any other stops here.
        playing_ = burstDue_ = settings.looping;
        runTime_ = 0;
    }
}

void ParticleSystem::emit(int count) {
    // Particles beyond the maximum are dropped, not owed for later.
    count = std::min(count, settings.maxParticles - particleCount());
    if (count <= 0) {
        return;
    }
    const Node& owner = rawNode();
    // Stirring in the place keeps copies of one effect from looking alike.
    random_ =
        Random(static_cast<int>(random_.next()) ^ std::bit_cast<int>(owner.position().x + 1000 * owner.position().y));
    // A mirrored node has a negative x scale, which must not make sizes negative.
    const float scale = scaleSource ? std::abs(scaleSource->localScale().x) : 1;
    // Particles keep the scale they were born with, so the largest one counts until none are left;
    // `touches` relies on it.
    largestScale_ = particles_.empty() ? scale : std::max(largestScale_, scale);
    for (; count > 0; --count) {
        Particle& particle = particles_.emplace_back();
        particle.position = startingPoint() * scale;
        particle.velocity = Vec2::fromAngle(random(settings.direction));
        particle.velocity *= random(settings.speed) * scale;
        // The lower limit keeps `draw` from dividing by zero.
        particle.lifetime = std::max(random(settings.lifetime), 0.001f);
        particle.size = random(settings.size) * scale;
        particle.rotation = random(settings.rotation);
        particle.spin = random(settings.spin);
        // Drawn once at birth, so that a particle keeps its sprite when the sprites are not
        // animated.
        particle.variant = random({0, 1});
        // In world space the node's place and rotation are applied once, at birth; otherwise the
        // particle goes on following the node.
        if (settings.worldSpace) {
            particle.position = owner.position().xy() + particle.position.rotated(owner.rotation());
            particle.velocity = particle.velocity.rotated(owner.rotation());
        }
    }
}

Vec2 ParticleSystem::startingPoint() {
    if (settings.shape == EmitterShape::Circle) {
        const Vec2 direction = Vec2::fromAngle(random({0, 360}));
        // The square root spreads points evenly over the disc: a share of 0.25 lands at half the
        // radius, and that inner disc holds a quarter of the area.
        return direction * (settings.shapeRadius * std::sqrt(random({0, 1})));
    }
    const float across = random({-0.5f, 0.5f});
    // A box is centred on the node, while other shapes start there: with length 10, -5 to 5
    // against 0 to 10.
    const float along = random({0, 1}) - (settings.shape == EmitterShape::Box ? 0.5f : 0);
    return {across * settings.shapeWidth, along * settings.shapeLength};
}

Vec2 ParticleSystem::worldPosition(const Particle& particle) const {
    const Node& owner = rawNode();
    return settings.worldSpace
               ? particle.position
               : owner.position().xy() + owner.right() * particle.position.x + owner.up() * particle.position.y;
}

bool ParticleSystem::touches(Rect area) const {
    // An upper bound for any living particle, whose size runs from its first value to that times
    // the end factor. Maximum 2, end factor 0.5 and scale 3 give 6, so the area grows by 24.
    const float largestSize = settings.size.max * std::max(settings.endSizeFactor, 1.0f) * largestScale_;
    const Rect near = grown(area, largestSize * kReachPerSize);
    return std::ranges::any_of(particles_,
                               [&](const Particle& particle) { return near.contains(worldPosition(particle)); });
}

void ParticleSystem::draw(Painter& painter, const View& view) {
    painter.setBlend(blendOf(settings.mode));
    const float turn = settings.worldSpace ? 0 : rawNode().rotation();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Sprite* sprite = pick(settings.sprites, settings.animate ? life : particle.variant);
        // An empty sprite hides the particle, whereas no sprite at all draws a plain coloured
        // square.
        if (sprite != nullptr && sprite->empty()) {
            continue;
        }
        const TextureRegion region = sprite != nullptr ? sprite->region(formOf(settings.mode)) : TextureRegion{};
        // The particle's size is its width; a sprite of 32 by 64 pixels is drawn twice as tall.
        const float tallness = sprite != nullptr ? sprite->pixelSize().y / sprite->pixelSize().x : 1;
        // Half the width, since the corners lie on both sides of the centre.
        const Vec2 right =
            Vec2::fromAngle(particle.rotation + turn) * (particle.size * lerp(1.0f, settings.endSizeFactor, life) / 2);
        const Vec2 up = Vec2{-right.y, right.x} * tallness;
        const Vec2 centre = worldPosition(particle);
        const std::array corners{centre - right - up, centre + right - up, centre + right + up, centre - right + up};
        view.drawQuad(painter, region.texture, makeQuad(region.area, corners, colorAt(settings.colors, life) * tint));
    }
}

}  // namespace gorvanth::engine
