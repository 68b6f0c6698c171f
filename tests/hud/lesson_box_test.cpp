// The tutorial's lesson box hung from the top edge in both editions, clear of the toolbar, the top row and the level
// round the player, and on the phone clear of the touch controls.
#include <fmt/format.h>

#include "agents/agent.h"
#include "app/start.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "effects/buff_display.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/touch_controls.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "tutorial/tutorial.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr int kTutorialLevel = 101;
/// How far round the player the lesson leaves the level in view: the guide stands beside him as it speaks, and the
/// door, chest or computer it names a few steps off.
constexpr float kWayAhead = 3.5F;

class LessonBoxTest : public GameTest, public testing::WithParamInterface<Edition> {};

/// The parts of the top row of the HUD: the health and experience panels, the money, the hands and the small map.
List<Rect> topRowParts() {
    List<Rect> parts;
    const Ref<Node> hud = gc->nonClickableGUI->node();
    for (const char* name : {"HealthBarArea", "SkillBarArea", "MoneySlot"}) {
        if (const Ref<Node> part = hud->findDeep(name); part && Canvas::seenOnScreen(part)) {
            parts.add(part->get<RectNode>()->screenRect());
        }
    }
    const BuffDisplay& strip = *gc->playerAgent->inventory->buffDisplay;
    List<Ref<Node>> hands = {strip.weaponSlot->node()};
    for (const Ref<Node> slot : strip.myBuffs) {
        hands.add(slot);
    }
    for (const Ref<Node> slot : hands) {
        if (Canvas::seenOnScreen(slot)) {
            parts.add(slot->get<RectNode>()->screenRect());
        }
    }
    if (const Ref<Node> map = gc->minimap->node()->find("MinimapImage"); map && Canvas::seenOnScreen(map)) {
        parts.add(map->get<RectNode>()->screenRect());
    }
    return parts;
}

/// The level within so many units of the player, as player 1's camera shows it.
Rect roundThePlayer(float units) {
    const engine::Camera& camera = *gc->cameraScript->actualCamera;
    const Vec2 at = gc->playerAgent->node()->position().xy();
    return Rect::between(camera.worldToScreen(at - Vec2(units, units)), camera.worldToScreen(at + Vec2(units, units)));
}

TEST_P(LessonBoxTest, TheFirstLessonLeavesEveryToolbarSlotAndTouchControlInView) {
    startGame({.character = "Soldier", .floor = kHomeBaseFloor, .edition = GetParam()});
    gc->loadLevel->RestartGame(kTutorialLevel);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    // The opening's lines are read on with clicks, as a finger on the phone does, until the first lesson shows.
    int frame = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            if (gc->cinematic) {
                mouseButton(0, ++frame % 10 == 0);
            }
            return gc->loadComplete && gc->tutorial && gc->tutorial->tutorialPart == "FirstMove" && !gc->cinematic;
        },
        90s));
    // The box comes in over a fraction of a second.
    runFor(2s);
    const Ref<DialogueBox> box = gc->dialogueBox;
    ASSERT_TRUE(box && box->IsShowing());
    if (const char* shot = std::getenv("LESSON_BOX_SHOT")) {
        engine::Renderer::saveScreenshot(shot);
    }
    const Rect lesson = box->node()->get<RectNode>()->screenRect();
    int slots = 0;
    for (const Ref<InvSlot> slot : gc->mainGUI->invInterface->Slots) {
        if (slot->slotType == "Toolbar" && slot->node()->activeInHierarchy()) {
            ++slots;
            EXPECT_FALSE(slot->node()->get<RectNode>()->screenRect().overlaps(lesson)) << slot->node()->name;
        }
    }
    EXPECT_EQ(slots, 5);
    // On the phone the lesson's touch buttons and sticks stand beside it, none under it.
    // The first tutorial on a device also shows the panel of the controls, beside the lesson and on the screen.
    const Ref<Node> help = findInScene("TutorialPanel");
    ASSERT_TRUE(help && help->activeInHierarchy());
    const Rect panel = help->get<RectNode>()->screenRect();
    const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    EXPECT_TRUE(screen.contains(panel.min()) && screen.contains(panel.max() - Vec2(1, 1)));
    EXPECT_FALSE(panel.overlaps(lesson)) << "the controls panel under the lesson";
    int touchControls = 0;
    const auto clearOfLessonAndPanel = [&](const Ref<Node>& control) {
        ++touchControls;
        const Rect shape = control->get<RectNode>()->screenRect();
        EXPECT_FALSE(shape.overlaps(lesson)) << control->name;
        EXPECT_FALSE(shape.overlaps(panel)) << control->name << " under the controls panel";
    };
    for (const Ref<TouchButton> button : findAllOfType<TouchButton>()) {
        clearOfLessonAndPanel(button->node());
    }
    for (const Ref<MobileJoystickController> stick : findAllOfType<MobileJoystickController>()) {
        clearOfLessonAndPanel(stick->node());
    }
    EXPECT_EQ(touchControls > 0, GetParam() == Edition::Phone);
    // At every size the graphics settings offer, and at shapes narrower and wider than theirs, the lesson hangs from
    // the top edge beside the top row's panels, clear of the toolbar and of the panel of the controls, and leaves the
    // level round the player in view, where the lessons send him: the guide beside him, the doors, the chest and the
    // computer.
    const engine::Resolution sizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {1024, 768}, {2560, 1080}};
    for (const engine::Resolution& size : sizes) {
        gc->menuGUI->SetResolution(size.width, size.height, false);
        runFor(1s);
        const Rect shown = box->node()->get<RectNode>()->screenRect();
        const std::string name = fmt::format("{}x{}", size.width, size.height);
        EXPECT_GE(shown.max().y, size.height * 0.97F) << name << ": below the top edge";
        EXPECT_LE(shown.max().x, size.width) << name;
        for (const Rect& part : topRowParts()) {
            EXPECT_FALSE(shown.overlaps(part)) << name << ": over the top row";
        }
        EXPECT_FALSE(shown.overlaps(roundThePlayer(kWayAhead))) << name << ": over the way";
        EXPECT_GE(shown.min().x, 0) << name;
        EXPECT_LE(shown.max().y, size.height) << name;
        EXPECT_FALSE(shown.overlaps(help->get<RectNode>()->screenRect())) << name << ": the controls panel";
        for (const Ref<InvSlot> slot : gc->mainGUI->invInterface->Slots) {
            if (slot->slotType == "Toolbar" && slot->node()->activeInHierarchy()) {
                EXPECT_FALSE(slot->node()->get<RectNode>()->screenRect().overlaps(shown))
                    << name << " " << slot->node()->name;
            }
        }
    }
    gc->menuGUI->SetResolution(1280, 720, false);
    runFor(1s);
    const float shownTop = box->node()->get<RectNode>()->screenRect().max().y;
    // Paused, the lesson stays clear of the letters of the title's logo above the pause menu, and the panel of the
    // controls, which the menu's logo and frame would stand over, gives way until play goes on.
    gc->menuGUI->OpenMainMenu();
    runFor(1s);
    const auto panelAlpha = [&] {
        const Ref<CanvasGroup> group = help->get<CanvasGroup>();
        return group ? group->alpha : 1.0F;
    };
    EXPECT_EQ(panelAlpha(), 0);
    const Ref<Node> logo = findBelow(gc->menuGUI->node(), "GameLogo/LogoSprite");
    ASSERT_TRUE(logo);
    const Rect logoBox = logo->get<RectNode>()->screenRect();
    const float scale = logoBox.height / logo->get<RectNode>()->size().y;
    const float lettersBottom = logoBox.center().y - logo->get<Label>()->shownSize().y * scale / 2;
    const Rect paused = box->node()->get<RectNode>()->screenRect();
    // Hung from the top, it makes way above the screen's edge until play goes on.
    EXPECT_GE(paused.min().y, engine::Screen::size().y - 1);
    EXPECT_FALSE(paused.max().y > lettersBottom && paused.min().y < engine::Screen::size().y) << "over the logo";
    gc->menuGUI->CloseMainMenu();
    runFor(1s);
    EXPECT_EQ(panelAlpha(), 1);
    EXPECT_NEAR(box->node()->get<RectNode>()->screenRect().max().y, shownTop, 1) << "the lesson comes back";
    // While the player deals with something, the lesson makes way above the screen's edge, so that the buttons under
    // the thing's name are seen, and it comes back once they close.
    const Ref<Agent> player = gc->playerAgent;
    const Ref<ObjectReal> machine = spawnObject("PawnShopMachine", player->node()->position().xy() + Vec2(0.9f, 0));
    runFor(0.3s);
    openInteraction(player, machine);
    ASSERT_TRUE(player->worldSpaceGUI->openedObjectNameDisplay);
    const Rect away = box->node()->get<RectNode>()->screenRect();
    EXPECT_GE(away.min().y, engine::Screen::size().y - 1) << "the lesson stands over the buttons";
    player->worldSpaceGUI->HideEverything();
    runFor(1s);
    const Rect back = box->node()->get<RectNode>()->screenRect();
    EXPECT_TRUE(back.min().y > 0 && back.max().y <= engine::Screen::size().y) << "the lesson comes back";
}

// The panel of the controls speaks the edition's language: each of its lines, its title and its button.
TEST_P(LessonBoxTest, TheChineseEditionsPanelOfTheControlsReadsChinese) {
    startGame({.character = "Soldier", .edition = GetParam(), .chinese = true});
    const Ref<Node> help = findInScene("TutorialPanel");
    ASSERT_TRUE(help);
    help->setActive(true);
    runFrames(2);
    int lines = 0;
    for (const Ref<Label> label : help->getAllInChildren<Label>()) {
        ++lines;
        EXPECT_TRUE(std::ranges::any_of(label->text, [](char c) { return static_cast<unsigned char>(c) >= 0xE4; }))
            << label->node()->name << ": " << label->text;
    }
    EXPECT_EQ(lines, 10) << "the title, eight lines and the button";
}

// In a split screen the first player's GUI, which holds the box, covers the whole screen, and a spoken line, which
// both players read, stands in its middle, across the divider, and whole on the screen.
TEST_F(GameTest, ALineStandsInTheMiddleOfASplitScreen) {
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenMode = "Split"; };
    const Ref<Agent> player = startInArena("Soldier", {.players = 2});
    ASSERT_TRUE(gc->splitScreen);
    MainGUI& gui = *gc->mainGUI;
    gui.ShowDialogueBox();
    gui.start(gc->dialogueBox->ShowText(player, "Over here."));
    runFor(1s);
    const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    const Rect shown = gc->dialogueBox->node()->get<RectNode>()->screenRect();
    EXPECT_NEAR(shown.center().x, screen.center().x, 1);
    EXPECT_TRUE(screen.contains(shown.min()) && screen.contains(shown.max() - Vec2(1, 1)));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, LessonBoxTest, testing::Values(Edition::Desktop, Edition::Phone),
                         [](const testing::TestParamInfo<Edition>& info) {
                             return info.param == Edition::Phone ? "Phone" : "Desktop";
                         });

}  // namespace
}  // namespace gorvanth
