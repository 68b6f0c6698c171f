// The game's particle effects, by name. Each is a template with one particle system on its root and perhaps more on
// children. An effect grows with its root's local scale; hits, sprays and beams point along the root's up.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"

namespace gorvanth {

/// The systems of one effect, back to front.
using EffectLayers = std::vector<ParticleSettings>;

enum class EffectPose {
    Upright,
    /// Turned by the angle that it is spawned with.
    Turned,
    /// Turned, and named "BulletTrail".
    Trail,
};

struct EffectKind {
    std::string_view name;
    EffectLayers (*layers)() = nullptr;
    EffectPose pose = EffectPose::Upright;
    /// Hidden by the blood option.
    bool blood = false;
};

std::span<const EffectKind> effectKinds();
/// Null for an unknown name.
const EffectKind* findEffectKind(std::string_view name);
/// Registered as "Particle" and the effect's name.
const Template& effectTemplate(const EffectKind& kind);

/// For templates: the effect as a permanent child named "P_" and the effect's name. It waits for `play()`.
Ref<ParticleSystem> addParticleChild(Ref<Node> parent, std::string_view effectName);

}  // namespace gorvanth
