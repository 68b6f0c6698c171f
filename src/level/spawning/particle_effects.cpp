/*
 * Ties effect names to functions that build their layers, and turns rows of that table into nodes
 * carrying particle systems. During static initialization each row of kEffects gets a template,
 * whose callback calls the row's function and puts one system per layer on the root and on child
 * nodes. A name is looked up to find its row, and the row's position in the table then finds its
 * template, so a row handed to effectTemplate must be one of the table's own and not a copy.
 * addParticleChild skips the templates: it builds the same systems straight under a parent and
 * leaves them stopped.
 */
#include "level/spawning/particle_effects.h"

#include "camera/particle_effect.h"
#include "level/spawning/particle_looks.h"

namespace gorvanth {
namespace {

using namespace looks;
using enum EffectPose;

// Fills the last column of a row. Rows that leave it out keep the default of false, as
// BloodExplosionGhost does, and so stay outside the blood option.
constexpr bool kBlood = true;

// The light hue comes first and the dark one second, in the order of the fields of Hues. Swapped,
// particles would brighten with age instead of darkening.
constexpr Hues kRed{Color::hex(0xd9443f), Color::hex(0x7c1e2c)};
constexpr Hues kIchor{Color::hex(0xf7d23e), Color::hex(0x9a7420)};
constexpr Hues kSpectre{Color::hex(0xdff8ff), Color::hex(0x6fb4dc)};
constexpr Hues kGold{Color::hex(0xfff3a8), Color::hex(0xee8230)};
constexpr Hues kWater{Color::hex(0xb4dcff), Color::hex(0x4478dc)};
constexpr Hues kIce{Color::hex(0xe4fffc), Color::hex(0x3fc2e4)};
constexpr Hues kVolt{Color::hex(0xf4ffff), Color::hex(0x4c94ff)};
constexpr Hues kSlime{Color::hex(0xaee565), Color::hex(0x2f8a3c)};
constexpr Hues kOoze{Color::hex(0xe0ec58), Color::hex(0x808c20)};
constexpr Hues kViolet{Color::hex(0xe4c0ff), Color::hex(0x8c44d0)};
constexpr Hues kPink{Color::hex(0xffc0e4), Color::hex(0xe0409c)};
constexpr Hues kLaser{Color::hex(0xffc0b0), Color::hex(0xff3030)};
constexpr Hues kTeal{Color::hex(0xc4fff0), Color::hex(0x23b09a)};
constexpr Hues kCode{Color::hex(0xc0ffc8), Color::hex(0x28d850)};
constexpr Hues kPale{Color::hex(0xffffff), Color::hex(0xb6b8be)};
constexpr Hues kMasonry{Color::hex(0xb8ac9c), Color::hex(0x6c645c)};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr; no layers exist until layers() is called. Rows without a pose are Upright. Names must
// be unique, since the lookup stops at the first match. A new row needs no other registration: its
// template is made at the same index.
constexpr EffectKind kEffects[] = {
    // Blood
    {"BloodHit", [] { return splatter(kRed, 1); }, Turned, kBlood},
    {"BloodHitMed", [] { return splatter(kRed, 2); }, Turned, kBlood},
    {"BloodHitLarge", [] { return splatter(kRed, 3); }, Turned, kBlood},
    {"BloodHitYellow", [] { return splatter(kIchor, 1); }, Turned, kBlood},
    {"BloodHitYellowMed", [] { return splatter(kIchor, 2); }, Turned, kBlood},
    {"BloodHitYellowLarge", [] { return splatter(kIchor, 3); }, Turned, kBlood},
    {"BloodTrail", [] { return drips(kRed); }, Turned},
    {"BloodExplosion", [] { return splash(kRed, 0.9f); }, Upright, kBlood},
    {"BloodExplosionGhost", [] { return splash(kSpectre, 0.9f); }},

    // Hits
    {"BulletHit", [] { return impact(kGold, ""); }, Turned},
    {"BulletHitFreezeRay", [] { return impact(kIce, "Shard"); }, Turned},
    {"BulletHitLaser", [] { return impact(kLaser, "Spark"); }, Turned},
    {"BulletHitMindControl", [] { return impact(kPink, "Ring"); }, Turned},
    {"BulletHitShrinkRay", [] { return impact(kViolet, "Spark"); }, Turned},
    {"BulletHitTaser", [] { return impact(kVolt, "Bolt"); }, Turned},
    {"BulletHitTranquilizer", [] { return impact(kWater, "Drop"); }, Turned},
    {"BulletHitZombieSpit", [] { return impact(kSlime, "Drop"); }, Turned},
    {"Electrocution", [] { return crackle(kVolt); }, Turned},
    {"MeleeTrail", [] { return swish(kPale); }, Turned},

    // Trails
    {"BulletTrail", [] { return trail(kGold, ""); }, Trail},
    {"BulletTrailClear", [] { return trail({kPale.light.withAlpha(0.3f), kPale.dark.withAlpha(0.2f)}, ""); }, Trail},
    {"BulletTrailFreezeRay", [] { return trail(kIce, "Spark"); }, Trail},
    {"BulletTrailLaser", [] { return trail(kLaser, "Glow"); }, Trail},
    {"BulletTrailMindControl", [] { return trail(kPink, "Ring"); }, Trail},
    {"BulletTrailShrinkRay", [] { return trail(kViolet, "Spark"); }, Trail},
    {"BulletTrailTaser", [] { return trail(kVolt, "Bolt"); }, Trail},
    {"BulletTrailTranquilizer", [] { return trail(kWater, ""); }, Trail},
    {"BulletTrailZombieSpit", [] { return trail(kSlime, "Drop"); }, Trail},
    {"BulletTrailGhostBlaster", [] { return ghostBeam(kTeal); }, Trail},

    // Blasts
    {"Explosion", [] { return fireball(1); }},
    {"ExplosionBig", [] { return fireball(1.5f); }},
    {"ExplosionHuge", [] { return fireball(3); }},
    {"ExplosionRidiculous", [] { return fireball(15); }},
    {"ExplosionDizzy", [] { return pulse(kGold, "Spark"); }},
    {"ExplosionEMP", [] { return pulse(kVolt, "Bolt"); }},
    {"ExplosionMindControl", [] { return pulse(kPink, "Ring"); }},
    {"ExplosionPowerSap", [] { return pulse(kTeal, "Bolt"); }},
    {"ExplosionWarp", [] { return pulse(kViolet, "Spark"); }},
    {"ExplosionStomp", [] { return quake(kMasonry); }},
    {"OozeExplosion", [] { return splash(kOoze, 1.3f); }},
    {"SlimeExplosion", [] { return splash(kSlime, 1.3f); }},
    {"WaterExplosion", [] { return splash(kWater, 1.3f); }},

    // Fire, smoke and gas
    {"Fire", blaze},
    {"FireBarrel", hearth},
    {"Smoke", [] { return chimney(14, Color::hex(0x484757)); }},
    {"SmokePuffs", [] { return chimney(2.5f, Color::hex(0x8f929c)); }},
    {"Gas", [] { return cloud(kSlime); }},
    {"AirParticles", [] { return draught(kPale); }},

    // Sprays
    {"Flamethrower", flameJet},
    {"WaterSpray", [] { return waterJet(kWater); }},
    {"FireExtinguisher", [] { return foamJet(kPale); }},
    {"LeafBlower", [] { return windJet(kPale); }},
    {"ResearchGun", [] { return scanJet(kTeal); }},

    // Security beams: alarmed, watching, then by what they look for (weapons, drugs, papers, hackers)
    {"SecurityCamBeam", [] { return watchBeam(Color::hex(0xff3030)); }},
    {"SecurityCamBeam2", [] { return watchBeam(Color::hex(0x8fd8ff)); }},
    {"SecurityCamBeam3", [] { return watchBeam(Color::hex(0xffa030)); }},
    {"SecurityCamBeam4", [] { return watchBeam(Color::hex(0x50e060)); }},
    {"SecurityCamBeam5", [] { return watchBeam(Color::hex(0x5078ff)); }},
    {"SecurityCamBeam6", [] { return watchBeam(Color::hex(0xd060ff)); }},

    // Breaking, coming and going
    {"ObjectDestroyed", [] { return rubble(kMasonry, 1); }},
    {"WallDestroyed", [] { return rubble(kMasonry, 1.5f); }},
    {"ObjectDestroyedSmoke", [] { return poof(kPale, 1); }},
    {"Spawn", [] { return arrival(kVolt); }},
    {"Hack", [] { return dataBurst(kCode); }},
    {"Hack2", [] { return spell(kViolet); }},
    {"MusicNotes", [] { return notes(kPink); }},

    // Of the touch controls
    {"SifiDied", [] { return dataBurst(kIce); }},
    {"DragDropItem", [] { return poof(kPale, 0.6f); }},
};

// Puts the first layer on the root and each further one on a child named "Layer", then returns the
// root's system. The kind must give at least one layer, or the root would have no system to
// return.
Ref<ParticleSystem> addSystems(Ref<Node> root, const EffectKind& kind, bool playOnEnable) {
    int order = 0;
    // layers() builds a new list at every call; the loop keeps that temporary alive until it ends.
    for (const ParticleSettings& layer : kind.layers()) {
        const Ref<ParticleSystem> system = (order == 0 ? root : root->addChild("Layer"))->add<ParticleSystem>();
        system->settings = layer;
        // Must follow the assignment above, which replaces all the settings, this one included.
        system->settings.playOnEnable = playOnEnable;
        // Layers on children take their scale from the root as well, so scaling the root grows the
        // whole effect and not just its first layer.
        system->scaleSource = root;
        system->sortingLayer = SortingLayer::Effects;
        // The position in the list becomes the drawing order. For a splatter the puffs get 0, the
        // specks 1 and the drops 2, so the drops are drawn on top.
        system->sortingOrder = order++;
    }
    return root->get<ParticleSystem>();
}

/// In the order of kEffects.
const std::vector<const Template*> kTemplates = [] {
    std::vector<const Template*> templates;
    for (const EffectKind& kind : kEffects) {
        // "Fire" is registered as "ParticleFire". The callback may hold the row by reference
        // because kEffects lives as long as the program. The vector keeps addresses of what define
        // returns, so templates must not move when later ones are defined.
        templates.push_back(&Template::define(fmt::format("Particle{}", kind.name), [&kind](Ref<Node> root) {
            // Effects made from a template play as soon as they are enabled, unlike the children
            // that addParticleChild makes.
            addSystems(root, kind, true);
            root->add<ParticleEffect>();
        }));
    }
    return templates;
}();

}  // namespace

// The span views the static table itself, so references to its rows stay valid and can be passed
// to effectTemplate.
std::span<const EffectKind> effectKinds() {
    return kEffects;
}

const EffectKind* findEffectKind(std::string_view name) {
    // Searches from the front for an exact, case-sensitive match. Iterators of a plain array are
    // pointers, so the result can be returned directly once the end has been turned into null.
    const EffectKind* kind = std::ranges::find(kEffects, name, &EffectKind::name);
    return kind != std::end(kEffects) ? kind : nullptr;
}

const Template& effectTemplate(const EffectKind& kind) {
    // Subtracting the start of the table gives the row's index: 0 for the first row, 1 for the
    // second. This holds only while kTemplates has one entry per row in the same order.
    return *kTemplates.at(&kind - kEffects);
}

Ref<ParticleSystem> addParticleChild(Ref<Node> parent, std::string_view effectName) {
    const EffectKind* kind = findEffectKind(effectName);
    if (kind == nullptr) {
        // The code below dereferences kind without another test, so it relies on fail not
        // returning.
        fail(fmt::format("There is no particle effect named {}", effectName));
    }
    const Ref<ParticleSystem> effect = addSystems(parent->addChild(fmt::format("P_{}", effectName)), *kind, false);
    // Under a parent that is already in play, the systems started before they had their settings.
    effect->stop();
    return effect;
}

}  // namespace gorvanth
