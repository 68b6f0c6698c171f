// The game camera on a played floor: shakes and bumps, the lean toward the pointer, the edges of the level.
#include "engine/render/camera.h"

#include <algorithm>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/level_transition_steps.h"
#include "level/load_level.h"
#include "menus/lists/button_helper.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "world/objects/object_button.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class CameraTest : public GameTest {
protected:
    float offsetFromContainer() const { return gc->cameraScript->tr->localPosition().xy().length(); }

    /// The player presses E at the thing whose sprite that is, and what it opens has a moment to come up.
    void pressEAt(const Ref<Agent>& player, const Ref<Node>& sprite) {
        player->interactionHelper->TriggerList.addOnce(sprite);
        runFrames(2);
        tapKey(engine::Key::E, 3, 0);
        runFor(0.3s);
    }

    /// The pointer moves to where the element is seen and clicks it a quarter of a second later, as a player's hand
    /// would; meanwhile the element, which the view's glide may carry, must stay under the pointer.
    void clickWhereSeen(const Ref<RectNode>& element, std::string_view what) {
        const Rect seen = element->screenRect();
        engine::Input::post(engine::MouseMoveEvent{seen.center()});
        runFor(0.25s);
        EXPECT_LT((element->screenRect().center() - seen.center()).length(), 1) << what << " stays under the pointer";
        mouseButton(0, true);
        runFrames(3);
        mouseButton(0, false);
        runFor(0.5s);
    }
};

TEST_F(CameraTest, AShakeStartsAtItsFullOffsetAndAWeakerOneDoesNotCutIn) {
    startInArena("Soldier");
    gc->cameraScript->StartScreenShake(1, 10);
    runFrames(1);
    EXPECT_NEAR(offsetFromContainer(), 0.1F, 0.01F);
    const int shake = gc->cameraScript->shakeNum;
    gc->cameraScript->StartScreenShake(0.25F, 10);
    EXPECT_EQ(gc->cameraScript->shakeNum, shake);
    runFor(1.2s);
    EXPECT_LE(gc->cameraScript->shakeTime, 0);
}

TEST_F(CameraTest, NothingShakesWhenShakingIsSwitchedOff) {
    startInArena("Soldier");
    gc->screenShakeDisabled = true;
    gc->cameraScript->StartScreenShake(1, 10);
    gc->cameraScript->StartScreenBump(10, 15, gc->playerAgent);
    runFrames(2);
    EXPECT_EQ(offsetFromContainer(), 0);
    EXPECT_FALSE(gc->cameraScript->bumping);
}

TEST_F(CameraTest, AShakeReachesTheViewsOfThePlayersWithinHearingOrTheOneItIsMeantFor) {
    startInArena("Soldier");
    const auto shakes = [](Ref<CameraScript> camera) { return camera->shakeTime > 0; };
    const Vec2 player = gc->playerAgent->tr->position().xy();
    gc->ScreenShake(1, 5, player + Vec2(13.5F, 0), {});
    EXPECT_FALSE(shakes(gc->cameraScript)) << "out of hearing";
    gc->ScreenShake(1, 5, player + Vec2(13.4F, 0), {});
    EXPECT_TRUE(shakes(gc->cameraScript)) << "within hearing";
    gc->cameraScript->shakeTime = 0;
    gc->ScreenShake(1, 5, Vec2(), {});
    EXPECT_TRUE(shakes(gc->cameraScript)) << "from nowhere in particular";
}

TEST_F(CameraTest, InSplitScreenAShakeFromNowhereReachesNoViewAndOneMeantForAPlayerOnlyTheirs) {
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenMode = "Split"; };
    startInArena("Soldier", {.players = 2});
    runFor(0.5s);
    ASSERT_TRUE(gc->splitScreen);
    const auto shaking = [] { return std::pair{gc->cameraScriptS1->shakeTime > 0, gc->cameraScriptS2->shakeTime > 0}; };
    const auto settle = [] {
        gc->cameraScriptS1->shakeTime = 0;
        gc->cameraScriptS2->shakeTime = 0;
    };
    gc->ScreenShake(1, 5, Vec2(), {});
    EXPECT_EQ(shaking(), std::pair(false, false));
    gc->ScreenShake(1, 5, Vec2(), gc->playerAgent2);
    EXPECT_EQ(shaking(), std::pair(false, true));
    settle();
    place(gc->playerAgent2, gc->playerAgent->tr->position().xy() + Vec2(20, 0));
    gc->ScreenShake(1, 5, gc->playerAgent->tr->position().xy(), {});
    EXPECT_EQ(shaking(), std::pair(true, false));
}

// Until the mouse has told where it is, there is nothing to lean toward: the view rests on the player.
TEST_F(CameraTest, AKeyboardPlayersViewRestsOnThemUntilTheMouseMovesAndThenLeansTowardIt) {
    const Ref<Agent> player = startInArena("Soldier");
    runFor(1s);
    const Vec2 home = player->tr->position().xy();
    EXPECT_LT((gc->cameraScript->curPosition - home).length(), 0.05F);
    pointAt(home + Vec2(10, 0));
    runFor(1s);
    EXPECT_NEAR(gc->cameraScript->curPosition.x - home.x, gc->cameraScript->cameraMaxDist, 0.05F);
    EXPECT_NEAR(gc->cameraScript->curPosition.y, home.y, 0.05F);
}

// A pointer left resting off the middle of the view, where the last button of the menus was clicked, leans the view
// by a quarter of its distance from the middle, which the pointer keeps as the view comes round; up and down the lean
// counts twice. So the view settles a quarter of the way out across and half the way out up or down, and the player
// and what stands around them stay near the middle.
TEST_F(CameraTest, APointerRestingOffTheMiddleLeansTheViewByAShareOfItsOffset) {
    const Ref<Agent> player = startInArena("Soldier");
    runFor(1s);
    const Vec2 home = player->tr->position().xy();
    struct Case {
        Vec2 pointerFromMiddle, settled;
    };
    for (const Case& c : {Case{{4, 0}, {1, 0}}, Case{{0, -3}, {0, -1.5F}}, Case{{0, 2.4F}, {0, 1.2F}}}) {
        SCOPED_TRACE(testing::Message() << "pointer " << c.pointerFromMiddle.x << ", " << c.pointerFromMiddle.y);
        pointAt(gc->cameraScript->curPosition);
        runFor(2s);
        pointAt(gc->cameraScript->curPosition + c.pointerFromMiddle);
        runFor(3s);
        EXPECT_NEAR(gc->cameraScript->curPosition.x - home.x, c.settled.x, 0.05F);
        EXPECT_NEAR(gc->cameraScript->curPosition.y - home.y, c.settled.y, 0.05F);
    }
}

// The view leans toward the pointer, and the bubble that E opens over an object brings the view round to that object
// in the slow motion of an open menu. A button reached for in that glide stays under the pointer until the click.
TEST_F(CameraTest, AClickOnAnObjectsButtonLandsWhileTheViewComesRoundToTheObject) {
    struct Row {
        const char* what;
        bool person;
    };
    for (const Row& row : {Row{"Window", false}, Row{"Shopkeeper", true}}) {
        SCOPED_TRACE(row.what);
        const Ref<Agent> player = startInArena("Soldier");
        const Vec2 home = player->tr->position().xy();
        const Ref<Node> sprite = row.person ? spawnAgent(row.what, home + Vec2(0, 0.9F))->objectSprite->go
                                            : spawnObject(row.what, home + Vec2(0, 0.64F), "N")->objectSprite->go;
        pointAt(home + Vec2(6, -4));
        runFor(1.5s);
        ASSERT_GT((gc->cameraScript->curPosition - home).length(), 1) << "the view leans toward the pointer";
        pressEAt(player, sprite);
        WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons);
        int done = 0;
        while (done < gui.ObjectButtonList.size() - 1 && gui.ObjectButtonList[done]->buttonName != "Done") {
            ++done;
        }
        ASSERT_EQ(gui.ObjectButtonList[done]->buttonName, "Done");
        clickWhereSeen(gui.ObjectButtonRealList[done]->image->node()->get<RectNode>(), "the button");
        EXPECT_FALSE(gui.openedObjectButtons) << "Done was pressed";
    }
}

// A chest that E opens brings the view round to it in the same way, and a thing in it is taken with a click.
TEST_F(CameraTest, AClickOnAThingInAnOpenChestTakesItWhileTheViewComesRoundToTheChest) {
    const Ref<Agent> player = startInArena("Soldier");
    const Vec2 home = player->tr->position().xy();
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", home + Vec2(0, 0.7F));
    chest->objectInvDatabase->ClearInventory(true);
    const Shared<InvItem> bananas = chest->objectInvDatabase->AddItem("Banana", 3);
    pointAt(home + Vec2(6, 4));
    runFor(1.5s);
    pressEAt(player, chest->objectSprite->go);
    ASSERT_TRUE(player->worldSpaceGUI->openedChest);
    const Ref<InvSlot> slot = player->mainGUI->invInterface->Slots.find(
        [&](const Ref<InvSlot>& each) { return each->slotType == "Chest" && each->item == bananas; });
    ASSERT_TRUE(slot);
    clickWhereSeen(slot->node()->get<RectNode>(), "the slot");
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
}

// Off the buttons again, the view goes on to the object that the player deals with.
TEST_F(CameraTest, WhileAnObjectsButtonsAreOpenTheViewSettlesOnTheObjectOnceThePointerLeavesThem) {
    const Ref<Agent> player = startInArena("Soldier");
    const Vec2 home = player->tr->position().xy();
    const Ref<ObjectReal> window = spawnObject("Window", home + Vec2(0, 0.64F), "N");
    pointAt(home + Vec2(6, -4));
    runFor(1.5s);
    openInteraction(player, window);
    ASSERT_TRUE(player->worldSpaceGUI->openedObjectButtons);
    pointAt(home + Vec2(-3, 2));
    runFor(6s);
    EXPECT_FALSE(player->worldSpaceGUI->overInterface);
    EXPECT_LT((gc->cameraScript->curPosition - window->node()->position().xy()).length(), 0.1F);
}

// A player on the grid's first rows or columns is seen with the view's edge on the grid's edge, not beyond it.
TEST_F(CameraTest, TheViewStopsAtTheEdgeOfTheTileGrid) {
    const Ref<Agent> player = startInArena("Soldier");
    // The view stops at the middle of the grid's outermost tiles.
    const float gridEdge = 0;
    const float gridFar = static_cast<float>(gc->loadLevel->levelSizeAxis * kTilesPerChunk - 1) * kTileSize;
    const Vec2 middle = at(0);
    struct Case {
        Vec2 where;
        bool west, south, east, north;
    };
    for (const Case& c : {Case{{middle.x, 1 * kTileSize}, false, true, false, false},
                          Case{{1 * kTileSize, middle.y}, true, false, false, false},
                          Case{{gridFar - kTileSize, gridFar - kTileSize}, false, false, true, true}}) {
        place(player, c.where);
        runFor(2s);
        const Rect view = gc->cameraScript->originalCamera->worldRect();
        SCOPED_TRACE(testing::Message() << "player at " << c.where.x << ", " << c.where.y);
        EXPECT_GE(view.min().x, gridEdge - 0.01F);
        EXPECT_GE(view.min().y, gridEdge - 0.01F);
        EXPECT_LE(view.max().x, gridFar + 0.01F);
        EXPECT_LE(view.max().y, gridFar + 0.01F);
        // The edge the player stands by is the one the view rests on, and the player stays in view.
        EXPECT_EQ(std::abs(view.min().x - gridEdge) < 0.05F, c.west);
        EXPECT_EQ(std::abs(view.min().y - gridEdge) < 0.05F, c.south);
        EXPECT_EQ(std::abs(view.max().x - gridFar) < 0.05F, c.east);
        EXPECT_EQ(std::abs(view.max().y - gridFar) < 0.05F, c.north);
        EXPECT_TRUE(view.contains(c.where));
    }
    // Away from the edges the view is on the player again.
    place(player, middle);
    runFor(2s);
    EXPECT_LT((gc->cameraScript->curPosition - player->tr->position().xy()).length(), 0.1F);
}

// The pit that rings the level lies half past the held view: a player who walks south off the grid's first row, onto
// the pit and into it, stays in sight as it falls and comes back, and the view rests on the edge again after.
TEST_F(CameraTest, APlayerWhoWalksOffTheGridsEdgeIsSeenFalling) {
    const Ref<Agent> player = startInArena("Soldier");
    const Vec2 middle = at(0);
    place(player, {middle.x, 1 * kTileSize});
    runFor(2s);
    place(player, {middle.x, -0.3F});
    float lowest = 0;
    for (int step = 0; step < 40 && !player->FellInHole(); ++step) {
        runFrames(1);
    }
    ASSERT_TRUE(player->FellInHole()) << "past the grid's edge is the pit";
    for (int step = 0; step < 60 && player->FellInHole(); ++step) {
        runFrames(1);
        const Rect view = gc->cameraScript->originalCamera->worldRect();
        lowest = std::min(lowest, view.min().y);
        EXPECT_TRUE(view.contains(player->tr->position().xy())) << "at " << player->tr->position().y;
    }
    EXPECT_LT(lowest, -0.3F);
    runFor(3s);
    EXPECT_LT(player->health, player->healthMax);
    EXPECT_NEAR(gc->cameraScript->originalCamera->worldRect().min().y, 0, 0.05F) << "back on the edge";
}

TEST_F(CameraTest, APlacedLightGrowsWithItsSizeAndJoinsTheLevelsLights) {
    startInArena("Soldier");
    gc->lightingType = "Full";
    const Ref<LightReal> light = instantiate("LightReal2", {.position = Vec3(at(2), 0)})->get<LightReal>();
    EXPECT_TRUE(light->isLightReal2);
    light->lightSize = 2;
    light->lightReal2Color = Color::bytes(255, 0, 0);
    light->StartLight();
    EXPECT_EQ(light->node()->localScale(), Vec3(12, 12, 1));
    EXPECT_EQ(light->fancyLight->color, Color::bytes(255, 0, 0));
    EXPECT_TRUE(gc->lightRealsList.contains(light));
}

TEST_F(CameraTest, ALightJoinsTheLevelsLightsOnceUntilItIsDestroyedOrTheListIsEmptied) {
    startInArena("Soldier");
    const auto count = [](const Ref<LightReal>& light) {
        return std::ranges::count(gc->lightRealsList.items(), light);
    };
    const Ref<LightReal> kept = instantiate("LightReal2", {.position = Vec3(at(2), 0)})->get<LightReal>();
    const Ref<LightReal> gone = instantiate("LightReal2", {.position = Vec3(at(3), 0)})->get<LightReal>();
    kept->StartLight();
    kept->StartLight();
    gone->StartLight();
    EXPECT_EQ(count(kept), 1);
    EXPECT_EQ(count(gone), 1);

    destroyNow(gone->node());
    EXPECT_EQ(count(gone), 0);
    // The floor's end empties the list and keeps an agent's own light, which the next floor starts again.
    kept->node()->name = "LightRealAgent";
    transition::removeLights();
    EXPECT_TRUE(gc->lightRealsList.empty());
    kept->StartLight();
    kept->StartLight();
    EXPECT_EQ(count(kept), 1);
}

}  // namespace
}  // namespace gorvanth
