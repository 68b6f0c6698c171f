// A player's HUD while a game joined or hosted from the menus comes up: the menus that close for it make the panels
// of the player to be seen before there is one, and a floor's portrait is drawn from its player's looks only once the
// floor has loaded. Until their pictures come, the bars and the portrait stand empty, never as plain patches.
#include "app/start.h"
#include "core/scene_lookup.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// An image that has nothing to draw but its colour fills its whole rectangle with it.
bool paintsPlainColour(const engine::ShownGraphic& shown) {
    const auto* image = dynamic_cast<const engine::Image*>(shown.graphic);
    return image && !image->texture && !image->sprite && image->frame == engine::FrameStyle::None &&
           image->fillAmount > 0 && shown.surroundings.alpha * image->color.a > 0.01F;
}

bool covers(const Rect& cover, const Rect& area) {
    return cover.x <= area.x && cover.y <= area.y && cover.max().x >= area.max().x && cover.max().y >= area.max().y;
}

std::string pathOf(Ref<Node> node) {
    std::string path(node->name);
    for (Ref<Node> above = node->parent(); above; above = above->parent()) {
        path = std::string(above->name) + "/" + path;
    }
    return path;
}

bool inTheHud(const engine::ShownGraphic& shown) {
    return static_cast<bool>(shown.graphic->node()->getInParent<NonClickableGUI>());
}

struct Drawn {
    engine::ShownGraphic shown;
    Rect area;
};

/// The images of the players' HUD regions that are drawn as plain patches of colour where nothing opaque from outside
/// the HUD, such as the black of the fader, is drawn over them.
List<std::string> plainPatchesOfTheHud() {
    std::vector<Drawn> drawn;
    for (const engine::Canvas* canvas : engine::sortedCanvases(false)) {
        for (const engine::ShownGraphic& shown : engine::shownGraphics(*canvas, nullptr)) {
            drawn.push_back({shown, shown.surroundings.toScreen.boundsOf(shown.area)});
        }
    }
    const auto coverOver = [](const Drawn& over, const Rect& area) {
        return !inTheHud(over.shown) && paintsPlainColour(over.shown) && over.shown.surroundings.alpha > 0.99F &&
               over.shown.graphic->color.a > 0.99F && covers(over.area, area);
    };
    List<std::string> patches;
    for (auto each = drawn.begin(); each != drawn.end(); ++each) {
        if (!paintsPlainColour(each->shown) || !inTheHud(each->shown) || each->area.width < 1 ||
            each->area.height < 1) {
            continue;
        }
        if (std::none_of(each + 1, drawn.end(), [&](const Drawn& over) { return coverOver(over, each->area); })) {
            patches.add(pathOf(each->shown.graphic->node()));
        }
    }
    return patches;
}

/// Pixels of player 1's health and experience panels that are nearly pure white.
int whitePixelsOfTheTopPanels() {
    const engine::Texture picture = engine::Renderer::capture();
    int white = 0;
    for (const char* name : {"HealthBarArea", "SkillBarArea"}) {
        const Rect area = findBelow(gc->nonClickableGUI->node(), name)->get<RectNode>()->screenRect();
        for (int x = toInt(area.x); x < toInt(area.max().x); ++x) {
            for (int y = toInt(area.y); y < toInt(area.max().y); ++y) {
                const auto pixel = picture.pixel(x, engine::Screen::height() - 1 - y);
                white += pixel.r > 245 && pixel.g > 245 && pixel.b > 245 ? 1 : 0;
            }
        }
    }
    return white;
}

class HudWhileJoiningTest : public GameTest {
protected:
    void expectEmptyPanelsWhileTheJoinWaits(Edition edition);

    /// Each of so many frames, or until the condition holds, shows no plain patch of the HUD.
    void expectNoPlainPatches(int frames, const std::function<bool()>& until = [] { return false; }) {
        for (int frame = 0; frame < frames && !until(); ++frame) {
            runFrames(1);
            const List<std::string> patches = plainPatchesOfTheHud();
            if (!patches.empty()) {
                FAIL() << "frame " << frame << ": " << patches[0] << " and " << patches.size() - 1 << " more";
            }
        }
    }
};

// The room was found and the menus close for the join: the loading screen says that it waits for the host, and the
// HUD of the player still to come shows its panels, empty.
void HudWhileJoiningTest::expectEmptyPanelsWhileTheJoinWaits(Edition edition) {
    startOnTitle({.edition = edition});
    gc->menuGUI->BeginJoinMatch();
    runFrames(2);
    ASSERT_EQ(gc->nonClickableGUI->node()->get<CanvasGroup>()->alpha, 1) << "the menus that closed show the HUD";
    EXPECT_EQ(whitePixelsOfTheTopPanels(), 0);
    expectNoPlainPatches(10);
}

TEST_F(HudWhileJoiningTest, AJoinFromThePhonesMenusShowsTheHudsPanelsEmptyWhileItWaitsForTheHost) {
    expectEmptyPanelsWhileTheJoinWaits(Edition::Phone);
}

TEST_F(HudWhileJoiningTest, AJoinFromTheDesktopsMenusShowsTheHudsPanelsEmptyWhileItWaitsForTheHost) {
    expectEmptyPanelsWhileTheJoinWaits(Edition::Desktop);
}

// A game hosted on the LAN from the menus: the HUD comes back as the menus close, before there is a player, and the
// first floor's HUD shows through the fade-in before the floor has drawn the portrait.
TEST_F(HudWhileJoiningTest, AGameHostedFromTheMenusShowsNoPlainPatchOfTheHudTillItsFloorPlays) {
    startOnTitle({.edition = Edition::Phone});
    gc->menuGUI->StartLANHost("Host", "0");
    expectNoPlainPatches(600, [] { return gc->mainGUI->openedCharacterSelect; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(gc->mainGUI->openedCharacterSelect);
    acceptCharacterSelect();
    expectNoPlainPatches(3000, levelIsPlayable);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(levelIsPlayable());
    expectNoPlainPatches(60);
}

}  // namespace
}  // namespace gorvanth
