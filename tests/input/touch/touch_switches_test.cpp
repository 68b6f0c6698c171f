// The phone's right-hand controls make way for what is on screen: the aim stick and attack go for any panel, target
// or view that is not the player's own, and the special ability, bag, weapon switch and quick heal go too over a big
// panel, while interact, cancel and the menu stay.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/widgets/mono_trigger.h"
#include "support/game_test.h"
#include "tutorial/cinematics.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

const std::vector<const char*> kFloorControls = {"StickAim", "ButtonAttack", "ButtonAutoAim"};
const std::vector<const char*> kSideControls = {"ButtonSkill", "ButtonInventory", "ButtonCycleWeapon",
                                                "ButtonHealthItem"};
const std::vector<const char*> kKeptControls = {"ButtonInteract", "ButtonPause"};

class TouchSwitchesTest : public GameTest {
protected:
    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }

    static Ref<Node> control(std::string_view name) {
        const Ref<Node> found = touch()->node()->findDeep(name);
        EXPECT_TRUE(found) << name;
        return found;
    }

    static bool shown(std::string_view name) {
        const Ref<Node> found = control(name);
        return found && found->activeInHierarchy();
    }

    /// Every right-hand control of a floor stands, after the short wait that a show takes.
    void expectWholeRightHand(const std::string& when) {
        runFor(0.2s);
        for (const std::vector<const char*>* group : {&kFloorControls, &kSideControls, &kKeptControls}) {
            for (const char* name : *group) {
                EXPECT_TRUE(shown(name)) << name << " " << when;
            }
        }
    }
};

struct Cover {
    const char* name;
    std::function<void(bool)> open;
    /// Whether the bag, the weapon switch and the quick heal stay beside it.
    bool keepsSide;
};

class TouchSwitchesEditionTest : public TouchSwitchesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TouchSwitchesEditionTest, EachScreenPutsItsControlsAwayAndTheyAllComeBackWhenItGoes) {
    const bool chinese = GetParam();
    {
        const Ref<Agent> player =
            startInArena("Soldier", {.players = 2, .edition = Edition::Phone, .chinese = chinese});
        runFor(0.5s);
        const Ref<ObjectReal> machine = spawnObject("PawnShopMachine", player->node()->position().xy() + Vec2(0.9F, 0));
        // The view goes to another player when one's own has left the floor or died.
        const Ref<Agent> other = gc->playerAgent2;
        ASSERT_TRUE(other);
        const Cover screens[] = {
            {"a sign",
             [](bool on) { on ? gc->mainGUI->ShowBigImage("Welcome", "", "", {}) : gc->mainGUI->HideBigImage(); },
             false},
            {"the character sheet",
             [](bool on) { on ? gc->mainGUI->ShowCharacterSheet() : gc->mainGUI->HideCharacterSheet(); }, false},
            {"the statistics", [](bool on) { gc->mainGUI->openedStatsScreen = on; }, false},
            {"a machine's buttons",
             [this, player, machine](bool on) { on ? openInteraction(player, machine) : machine->StopInteraction(); },
             true},
            {"a list menu", [](bool on) { gc->mainGUI->openedScrollingMenu = on; }, true},
            {"a target being chosen", [](bool on) { touch()->_is_using_target = on; }, false},
            {"another agent's view", [other](bool on) { gc->cameraScript->playerAgent = on ? other : gc->playerAgent; },
             false},
            // A cinematic looks at someone else, as a talk shown in the middle of a floor does.
            {"a cinematic",
             [other](bool on) {
                 gc->cinematics->cameraFocus = on ? other->tr : Ref<Node>();
                 gc->cinematic = on;
             },
             false},
        };
        expectWholeRightHand("at the start");
        for (const Cover& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + (chinese ? " (Chinese)" : ""));
            screen.open(true);
            runFrames(2);
            for (const char* name : kFloorControls) {
                EXPECT_FALSE(shown(name)) << name;
            }
            for (const char* name : kSideControls) {
                EXPECT_EQ(shown(name), screen.keepsSide) << name;
            }
            EXPECT_TRUE(shown("ButtonInteract"));
            EXPECT_TRUE(shown("ButtonCancel")) << "whatever is up is closed with cancel";
            screen.open(false);
            expectWholeRightHand(std::string("once ") + screen.name + " is gone");
        }
        // A small panel over a big one keeps the side controls: the small one may need them.
        gc->mainGUI->ShowCharacterSheet();
        gc->mainGUI->openedScrollingMenu = true;
        runFrames(2);
        EXPECT_TRUE(shown("ButtonInventory"));
        EXPECT_FALSE(shown("ButtonAttack"));
        gc->mainGUI->openedScrollingMenu = false;
        runFrames(2);
        EXPECT_FALSE(shown("ButtonInventory")) << "the big panel alone is left";
        gc->mainGUI->HideCharacterSheet();
        expectWholeRightHand("once both are gone");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, TouchSwitchesEditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

TEST_F(TouchSwitchesTest, TheHomeBaseKeepsInteractOverItsPanelsAndTheFloorAfterItGetsEverythingBack) {
    startGame({.character = "Soldier", .floor = 0, .edition = Edition::Phone});
    ASSERT_EQ(gc->levelType, "HomeBase");
    runFor(1s);
    const Ref<MobileControllerManager> manager = touch();
    EXPECT_FALSE(manager->_ui_switch_right_type->node()->activeSelf());
    EXPECT_FALSE(manager->_ui_switch_right_size->activeSelf()) << "the home base's right side is the small one";
    for (const bool open : {true, false}) {
        open ? gc->mainGUI->ShowCharacterSheet() : gc->mainGUI->HideCharacterSheet();
        runFor(0.2s);
        EXPECT_TRUE(shown("ButtonInteract")) << (open ? "over" : "after") << " the character sheet";
        EXPECT_TRUE(shown("StickLeftDraggable") != open) << "the stick walks once the sheet is closed";
        EXPECT_FALSE(shown("ButtonAttack"));
    }
    gc->worldSpaceGUI->openedChest = true;
    runFrames(2);
    EXPECT_TRUE(manager->_ui_switch_right_size->activeSelf())
        << "a small panel takes the right side out of its small form";
    gc->worldSpaceGUI->openedChest = false;
    runFrames(2);
    EXPECT_FALSE(manager->_ui_switch_right_size->activeSelf());

    goToNextFloor();
    ASSERT_NE(gc->levelType, "HomeBase");
    expectWholeRightHand("on the floor after the home base");
}

}  // namespace
}  // namespace gorvanth
