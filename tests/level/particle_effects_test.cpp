/*
 * Plays each listed particle effect from start to finish and measures how far one of them reaches
 * at different scales. Particles are counted across the effect's whole node tree, because an
 * effect may consist of several layers. Each test adds the effect to a fresh owner node and starts
 * it by hand.
 */
#include "level/spawning/particle_effects.h"

#include "support/engine_test.h"

namespace gorvanth {
namespace {

using ParticleEffectsTest = EngineTest;

int particlesOf(Ref<ParticleSystem> effect) {
    int count = 0;
    for (const Ref<ParticleSystem> layer : effect->node()->getAllInChildren<ParticleSystem>()) {
        count += layer->particleCount();
    }
    return count;
}

TEST_F(ParticleEffectsTest, EveryEffectShowsSomethingAndEndsOnceStopped) {
    ASSERT_EQ(effectKinds().size(), 68u);
    for (const EffectKind& kind : effectKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<ParticleSystem> effect = addParticleChild(Node::create("Owner"), kind.name);
        for (const ParticleSettings& layer : kind.layers()) {
            EXPECT_TRUE(std::ranges::none_of(layer.sprites, &Sprite::missing));
        }
        // A beam gets a fixed rate here, so the one-second wait below does not depend on the rate
        // its kind sets.
        if (effect->settings.shape == EmitterShape::Beam) {
            effect->settings.rate = 50;
        }
        runFrames(2);
        EXPECT_FALSE(effect->isAlive());
        effect->play();
        EXPECT_TRUE(runUntil([&] { return particlesOf(effect) > 0; }, 1s));
        effect->stop();
        EXPECT_TRUE(runUntil([&] { return !effect->isAlive(); }, 2s));
    }
}

TEST_F(ParticleEffectsTest, AnEffectGrowsWithItsOwnScaleButNotWithItsParents) {
    const auto reachesFar = [&](float ownScale, float parentScale) {
        const Ref<Node> owner = Node::create("Owner");
        owner->setLocalScale({parentScale, parentScale, 1});
        const Ref<ParticleSystem> effect = addParticleChild(owner, "ObjectDestroyedSmoke");
        effect->node()->setLocalScale({ownScale, ownScale, 1});
        effect->play();
        runFor(0.3s);
        // The area starts at x = 5, which the unscaled smoke must not reach within 0.3 seconds.
        return effect->touches({5, -50, 100, 100});
    };
    EXPECT_FALSE(reachesFar(1, 15));
    EXPECT_TRUE(reachesFar(15, 1));
}

}  // namespace
}  // namespace gorvanth
