// The screens of televisions and computers flicker between their two pictures, and a broken one stays dark.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/machines/ammo_dispenser.h"
#include "world/objects/machines/computer.h"
#include "world/objects/machines/television.h"

namespace gorvanth {
namespace {

class ScreenTest : public GameTest {
protected:
    /// Checks that the screen shows its second picture for one frame time, its first for the next, and only its first
    /// once broken.
    template <class Screen>
    void expectFlickerEvery(Ref<Screen> screen, float frameTime) {
        ASSERT_TRUE(screen);
        ASSERT_TRUE(runUntil([&] { return screen->animationFrame == 1; }, 2s));
        runFor(Duration(frameTime * 0.5f));
        EXPECT_EQ(screen->animationFrame, 1) << "still within the frame";
        runFor(Duration(frameTime));
        EXPECT_EQ(screen->animationFrame, 0);
        runFor(Duration(frameTime));
        EXPECT_EQ(screen->animationFrame, 1);

        screen->MakeNonFunctional({});
        runFor(Duration(frameTime * 4));
        EXPECT_EQ(screen->animationFrame, 0);
    }
};

TEST_F(ScreenTest, ScreensFlickerAtTheirOwnPaceAndABrokenOneStaysOnItsFirstPicture) {
    startInArena("Soldier");
    const Ref<Television> tv = spawnObject("Television", at(0, 3), "S").as<Television>();
    {
        SCOPED_TRACE("Television");
        expectFlickerEvery(tv, 0.1f);
    }
    const Ref<Computer> computer = spawnObject("Computer", at(3, 3), "S").as<Computer>();
    {
        SCOPED_TRACE("Computer");
        expectFlickerEvery(computer, 0.2f);
    }
    const Ref<AmmoDispenser> dispenser = spawnObject("AmmoDispenser", at(-3, 3), "S").as<AmmoDispenser>();
    {
        SCOPED_TRACE("AmmoDispenser");
        expectFlickerEvery(dispenser, 0.2f);
    }
}

}  // namespace
}  // namespace gorvanth
