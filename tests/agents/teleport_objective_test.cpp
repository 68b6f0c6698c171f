// The objective teleport as a player reaches it from the keyboard: one tap of its key, and the floor's own refusals.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "level/chunk.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class TeleportObjectiveTest : public GameTest {
protected:
    static std::string said(const Ref<Agent>& agent) {
        return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
    }

    static std::string hint(const Ref<Node>& panel, int number) {
        return panel->find("InstructionText" + std::to_string(number))->get<Label>()->text;
    }

    /// G goes down for one frame and comes up again, with the time the game needs to answer.
    void tapG() {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::G, .down = true});
        runFrames(1);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::G, .down = false});
        runFor(2s);
    }
};

TEST_F(TeleportObjectiveTest, TheHintsTellATapOfTheKeyAndAHoldOfThePadsButton) {
    startInArena("Soldier");
    WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    ASSERT_TRUE(gui.startingInfo);
    gui.FillKeyboardStartingInfo(gui.startingInfo);
    EXPECT_EQ(hint(gui.startingInfo, 12), "<color=yellow>G</color> - Teleport to mission");
    // A pad teleports only once its missions button has been held; a short press opens the missions sheet.
    gui.FillPadStartingInfo(gui.startingInfo);
    EXPECT_EQ(hint(gui.startingInfo, 13), "Teleport to mission (hold)");
}

TEST_F(TeleportObjectiveTest, OnTheMayorsFloorATapOfGIsRefusedUnlessThePlayerMayTeleportAnytime) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "readme", .floor = 16});
    ASSERT_TRUE(gc->loadLevel->LevelContainsMayor());
    ASSERT_EQ(gc->quests->mainQuestList.size(), 1);
    const Quest& mayor = *gc->quests->mainQuestList[0];
    ASSERT_TRUE(mayor.discovered) << "the mayor's mission is known from the start";
    ASSERT_TRUE(mayor.chosenChunk);
    const Vec2 mission = mayor.chosenChunk->node()->position().xy();

    // Each refusal leaves the player where he stands and has him say why.
    const auto refused = [&](std::string_view key) {
        const Vec2 from = player->tr->position().xy();
        tapG();
        EXPECT_LT(distance(player->tr->position().xy(), from), 1) << key;
        EXPECT_EQ(said(player), lineOf(player, key));
    };
    const auto outdoorsNear = [&](Vec2 point) {
        place(player, gc->tileInfo->FindLocationNearLocation(point, {}, 0.32F, 3,
                                                             {.accountForObstacles = true, .notInside = true}));
        runFrames(2);
        ASSERT_FALSE(gc->tileInfo->IsIndoors(player->tr->position().xy(), false));
    };
    ASSERT_TRUE(gc->tileInfo->IsIndoors(player->tr->position().xy(), false)) << "the floor starts inside a building";
    refused("CantTeleportIndoors");
    outdoorsNear(player->tr->position().xy());
    refused("CantTeleportMayor");

    player->statusEffects->AddTrait("TeleportAnytime");
    ASSERT_LT(distance(player->tr->position().xy(), mission), 10) << "still beside the mission's own chunk";
    refused("CantTeleportTooCloseObject");
    // Out in the street again, well away from the mission, on the side of the exit.
    const Vec2 away = gc->exitPoint->tr->position().xy() - mission;
    outdoorsNear(mission + away / away.length() * 16);
    const float before = distance(player->tr->position().xy(), mission);
    ASSERT_GT(before, 10);
    tapG();
    EXPECT_FALSE(player->teleporting);
    EXPECT_LT(distance(player->tr->position().xy(), mission), before - 3) << "off to the mayor's mission";
}

}  // namespace
}  // namespace gorvanth
