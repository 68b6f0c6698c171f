// Where the parts of the HUD stand on screen, as a player sees them.
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Key;

// The node must exist and carry a RectNode, as neither is checked here. The result shares its
// coordinates with a rect built from Screen::width() and height(), so the two can be compared
// directly.
engine::Rect onScreen(Ref<Node> node) {
    return node->get<engine::RectNode>()->screenRect();
}

TEST_F(GameTest, TheInventorysHintsStandClearOfTheToolbar) {
    startGame({.seed = "hud", .floor = 1});
    // The press and the release are posted some frames apart so that the game sees the key held in
    // between; the second after that lets the opened inventory settle before its rects are read.
    engine::Input::post(engine::KeyEvent{.key = Key::Q, .down = true});
    runFrames(3);
    engine::Input::post(engine::KeyEvent{.key = Key::Q, .down = false});
    runFor(1s);
    const Ref<InvInterface> inventory = gc->mainGUI->invInterface;
    const engine::Rect toolbar = onScreen(gc->mainGUI->toolbar->find("ToolbarBack"));
    int shown = 0;
    for (const Ref<Label> hint : {inventory->instructionText1, inventory->instructionText2}) {
        // A hint that is off or empty shows nothing, so its place does not matter. The count of
        // the others keeps the test from passing with nothing measured.
        if (!hint->isActiveAndEnabled() || hint->text.empty()) {
            continue;
        }
        ++shown;
        EXPECT_FALSE(onScreen(hint->node()).overlaps(toolbar)) << hint->text;
    }
    EXPECT_GT(shown, 0) << "the open inventory shows its hints";
}

// Touching edges count as inside: with an outer rect from 0 to 100, an inner one ending at 100
// passes and one ending at 101 fails.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

/// Shown, neither clear nor faded out by a group above it.
bool drawn(Ref<Node> node) {
    if (!node || !node->activeInHierarchy()) {
        return false;
    }
    // Only the node's own image is looked at, and a node without one goes on to the next check.
    if (const Ref<engine::Image> image = node->get<engine::Image>(); image && image->color.a <= 0) {
        return false;
    }
    // The climb starts at the node itself, so its own group counts too. Only an alpha of zero or
    // less hides it; a half-faded node still counts as drawn.
    for (Ref<Node> at = node; at; at = at->parent()) {
        if (const Ref<engine::CanvasGroup> group = at->get<engine::CanvasGroup>(); group && group->alpha <= 0) {
            return false;
        }
    }
    return true;
}

// Once the opening zoom has settled and the view rests on the players, as it does for a player who has not touched
// the mouse, the hints clear every seat's panels and toolbar and stay on screen.
TEST_F(GameTest, TheFirstHintsStandBetweenTheHealthPanelsAndTheToolbar) {
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    for (const int players : {1, 2, 3, 4}) {
        startGame({.seed = "hud", .floor = 1, .players = players});
        runFor(2s);
        List<Ref<Node>> hud;
        // The parts of all seats go into one list because each hint panel must clear every one of
        // them: four players give twelve parts.
        for (int seat = 1; seat <= players; ++seat) {
            const Ref<Node> panels = gc->nonClickableGUIOf(seat)->node();
            hud.addAll({panels->findDeep("HealthBarArea"), panels->findDeep("SkillBarArea"),
                        gc->mainGUIOf(seat)->toolbar->find("ToolbarBack")});
        }
        int shown = 0;
        for (const Ref<Node> hints : {gc->worldSpaceGUI->startingInfo, gc->worldSpaceGUI->startingInfo2}) {
            if (!drawn(hints)) {
                continue;
            }
            ++shown;
            const engine::Rect panel = onScreen(hints->find("Back"));
            EXPECT_TRUE(inside(panel, screen)) << players << " players, " << hints->name;
            for (const Ref<Node> part : hud) {
                // This also keeps a part that was not found away from onScreen, which needs a real
                // node.
                if (drawn(part)) {
                    EXPECT_FALSE(panel.overlaps(onScreen(part))) << players << " players, " << hints->name << " over "
                                                                 << part->parent()->name << "/" << part->name;
                }
            }
            // The keys fill a line less than a pad's buttons; the panel closes round the lines that are filled.
            int last = 13;
            while (last > 1 && hints->find("InstructionText" + std::to_string(last))->get<Label>()->text.empty()) {
                --last;
            }
            const engine::Rect lastLine = onScreen(hints->find("InstructionText" + std::to_string(last)));
            EXPECT_TRUE(inside(lastLine, panel)) << players << " players: every line stands on the panel";
        }
        // A lone player sees one of the two panels, several players see both.
        EXPECT_EQ(shown, players == 1 ? 1 : 2) << players << " players";
    }
}

TEST_F(GameTest, AWorldTooltipWaitsOutOfSightUntilAContainerIsOpened) {
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // The first entry spells out std::tuple so that the element type can be deduced; the bare
    // braces of the second are then converted to it.
    for (const auto& [edition, players, player] : {std::tuple{Edition::Phone, 1, 1}, {Edition::Desktop, 2, 2}}) {
        startGame({.seed = "hud", .floor = 1, .players = players, .edition = edition});
        runFor(1s);
        const Ref<Node> tip = gc->mainGUIOf(player)->invInterface->tooltipWorldSpace;
        ASSERT_TRUE(tip) << player;
        // Judged by position and not by whether the node is active: the frame must lie wholly off
        // the screen.
        EXPECT_FALSE(onScreen(tip->find("TooltipFrame")).overlaps(screen)) << "player " << player;
    }
}

TEST_F(GameTest, EveryPlayersMoneyStandsBesideTheirOwnHealthPanel) {
    for (const int players : {1, 2, 4}) {
        startGame({.seed = "hud", .floor = 1, .players = players});
        runFor(0.5s);
        List<engine::Rect> coins;
        for (int seat = 1; seat <= players; ++seat) {
            const Ref<Node> hud = gc->nonClickableGUIOf(seat)->node();
            const engine::Rect coin = onScreen(hud->findDeep("MoneyIcon"));
            // Compares with the earlier seats only, as the coin joins the list afterwards. Each
            // pair is thus checked once, six pairs for four players.
            for (const engine::Rect other : coins) {
                EXPECT_FALSE(coin.overlaps(other)) << players << " players, seat " << seat;
            }
            coins.add(coin);
            const engine::Rect panel = onScreen(hud->findDeep("HealthBarArea"));
            // Odd seats have the coin right of their panel, even seats left of it. A panel ending
            // at 300 with a coin starting at 320 gives 20, as does a panel starting at 1600 with a
            // coin ending at 1580. A coin on the wrong side or over the panel gives a negative
            // gap.
            const float gap = seat % 2 == 1 ? coin.x - panel.max().x : panel.x - coin.max().x;
            EXPECT_GT(gap, 0) << players << " players, seat " << seat << ": on the panel's inner side";
            EXPECT_LT(gap, 100) << players << " players, seat " << seat;
            EXPECT_GT(coin.y, panel.y) << players << " players, seat " << seat << ": within the panel's height";
            EXPECT_LT(coin.max().y, panel.max().y) << players << " players, seat " << seat;
        }
    }
}

}  // namespace
}  // namespace gorvanth
