// What a guest shows of a world object: its copy takes the picture that the host names for it, which is the kind's
// own name until something on the host changes it.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AnAmbientSoundsEmitterShowsNothingOnAGuestEither) {
    startInArena("Soldier");
    const Ref<ObjectReal> emitter = spawnObject("AmbientObject", {3, 3});
    ASSERT_TRUE(emitter);
    ASSERT_EQ(emitter->startingObjectSprite(), "AmbientObject");
    const Ref<ObjectSprite> shown = emitter->node()->getInChildren<ObjectSprite>(Inactive::Include);
    ASSERT_TRUE(shown);
    // The guest's copy, as the host's first state reaches it.
    shown->originalSprite = emitter->startingObjectSprite();
    shown->Refresh();
    const engine::Sprite* picture = shown->spr->sprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->missing()) << "no marker for a missing picture stands where the sound comes from";
    EXPECT_EQ(picture->name, "AmbientObject");
    for (const engine::Rgba pixel : picture->image().pixels) {
        ASSERT_EQ(pixel.a, 0) << "the emitter itself is never seen";
    }
}

}  // namespace
}  // namespace gorvanth
