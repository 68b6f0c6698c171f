// What each view draws in split screen: a player's highlights, reticle, labels, operating bar and ability marker show
// in that player's own view and in no other.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/special_ability_indicator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "input/target_image.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/object_info.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {
namespace {

class ViewLayersTest : public GameTest {
protected:
    /// Starts with that many players, each in a view of its own from the first frame.
    void startSplit(int players) {
        startInArena("Soldier", {.players = players});
        gc->splitScreenMode = "Split";
        gc->splitScreenModeFourPlayer = "Split";
        runFrames(3);
        ASSERT_TRUE(gc->splitScreen);
    }

    static Camera& viewOf(int player) {
        const Ref<CameraScript> views[] = {gc->cameraScriptS1, gc->cameraScriptS2, gc->cameraScriptS3,
                                           gc->cameraScriptS4};
        return *views[player - 1]->originalCamera;
    }

    /// Has the player point at a chest of its own, which then glows for that player alone.
    Ref<ObjectReal> chestLitBy(const Ref<Agent>& player, Vec2 position) {
        const Ref<ObjectReal> chest = spawnObject("ChestBasic", position);
        chest->objectSprite->SetHighlight("Normal", player);
        return chest;
    }
};

TEST_F(ViewLayersTest, EachSplitViewDrawsItsOwnPlayersMarksAndNoneOfTheOthers) {
    for (const int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        startSplit(players);
        const Ref<Agent> worker = spawnAgent("Worker", at(0, 4));
        struct Mark {
            int player;
            const char* what;
            Ref<Node> node;
        };
        List<Mark> marks;
        for (int number = 1; number <= players; ++number) {
            const Ref<Agent> player = gc->player(number);
            const Ref<ObjectReal> chest = chestLitBy(player, at(3 * number - 6, -3));
            const Ref<ObjectInfo> label = gc->spawnerMain->SpawnObjectInfo(worker, player);
            runFrames(2);
            ASSERT_TRUE(player->specialAbilityIndicator) << "player " << number << " has a marker of its own";
            marks.add({number, "highlight", chest->objectSprite->sprGoH});
            marks.add({number, "reticle", player->targetImage->spr->node()});
            marks.add({number, "label", label->node()});
            marks.add({number, "operating bar", player->operatingBar->node()});
            marks.add({number, "ability marker", player->specialAbilityIndicator->node()});
        }
        for (int view = 1; view <= players; ++view) {
            for (const Mark& mark : marks) {
                EXPECT_EQ(viewOf(view).draws(mark.node->layer()), view == mark.player)
                    << "view " << view << ", player " << mark.player << "'s " << mark.what;
            }
        }
    }
}

TEST_F(ViewLayersTest, AChestGlowsInTheViewsOfThePlayersWhoPointAtIt) {
    startSplit(2);
    // Both stand a little way from the chest, out of reach of it, so that it is near the middle of both views, and
    // wait for the views to come to rest.
    place(gc->playerAgent, at(-4));
    place(gc->playerAgent2, at(4));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(0, 2));
    runFor(10s);
    const Vec2 middle = chest->objectSprite->spr->node()->position().xy();
    const engine::Texture unlit = engine::Renderer::capture();
    // How much brighter the chest's middle is in that player's view than it was, over a few pixels each way.
    const auto brightening = [&](const engine::Texture& picture, int player) {
        const Vec2 centre = viewOf(player).worldToScreen(middle);
        int total = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = static_cast<int>(centre.x) + dx;
                const int y = Screen::height() - 1 - (static_cast<int>(centre.y) + dy);
                const engine::Rgba was = unlit.pixel(x, y);
                const engine::Rgba is = picture.pixel(x, y);
                total += (is.r + is.g + is.b) - (was.r + was.g + was.b);
            }
        }
        return total;
    };
    // The glow lifts the chest's middle by at least 30 levels in each pixel on average.
    constexpr int kGlow = 9 * 9 * 30;
    struct Row {
        bool first;
        bool second;
    };
    const Row rows[] = {{false, true}, {true, false}, {true, true}, {false, false}};
    for (const Row& row : rows) {
        chest->objectSprite->SetHighlight("Off");
        chest->objectSprite->SetHighlight(row.first ? "Normal" : "Off", gc->playerAgent);
        chest->objectSprite->SetHighlight(row.second ? "Normal" : "Off", gc->playerAgent2);
        runFrames(2);
        const engine::Texture picture = engine::Renderer::capture();
        for (const int player : {1, 2}) {
            const bool points = player == 1 ? row.first : row.second;
            if (points) {
                EXPECT_GT(brightening(picture, player), kGlow) << row.first << row.second << " view " << player;
            } else {
                EXPECT_EQ(brightening(picture, player), 0) << row.first << row.second << " view " << player;
            }
        }
    }
}

}  // namespace
}  // namespace gorvanth
