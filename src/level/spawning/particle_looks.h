// How the particle effects look. Several effects share a look and differ in colour, size or picture.
// A `picture` is a sprite of the collection "Effects" without its prefix "Particle"; empty is a plain square.
#pragma once

#include "level/spawning/particle_effects.h"

namespace gorvanth::looks {

/// A particle is born in the light hue and dies in the dark one.
struct Hues {
    Color light;
    Color dark;
};

// Over in a moment
EffectLayers splatter(Hues hues, int strength);
EffectLayers splash(Hues hues, float reach);
EffectLayers impact(Hues hues, std::string_view picture);
/// At size 1 it reaches two tiles, as do `pulse` and `quake`.
EffectLayers fireball(float size);
EffectLayers pulse(Hues hues, std::string_view picture);
EffectLayers quake(Hues hues);
EffectLayers rubble(Hues hues, float size);
EffectLayers poof(Hues hues, float size);
EffectLayers arrival(Hues hues);
EffectLayers dataBurst(Hues hues);
EffectLayers spell(Hues hues);
EffectLayers swish(Hues hues);
EffectLayers drips(Hues hues);

// Running until they are stopped
EffectLayers trail(Hues hues, std::string_view picture);
EffectLayers crackle(Hues hues);
EffectLayers blaze();
EffectLayers hearth();
EffectLayers chimney(float puffsPerSecond, Color color);
EffectLayers cloud(Hues hues);
EffectLayers draught(Hues hues);
EffectLayers notes(Hues hues);
EffectLayers flameJet();
EffectLayers waterJet(Hues hues);
EffectLayers foamJet(Hues hues);
EffectLayers windJet(Hues hues);
EffectLayers scanJet(Hues hues);

// Beams: one system, whose owner sets the rate and the length
EffectLayers watchBeam(Color color);
EffectLayers ghostBeam(Hues hues);

}  // namespace gorvanth::looks
