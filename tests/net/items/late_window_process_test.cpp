// A side window that the host broke before this guest joined: the guest's floor takes the broken window over as the
// peers that saw it break have it, with the marks of its three tiles, and lets walkers and bullets through the gap; on
// the open world too, where the window's chunk comes into play on the guest after it joined.
#include <optional>
#include <regex>
#include <set>
#include <utility>

#include "engine/input/input.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "net/host_process_fixture.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Tiles = std::set<std::pair<int, int>>;

class LateWindowProcessTest : public HostProcessTest {
protected:
    List<std::string> moreHostOptions() const override { return {"--break-window"}; }

    /// The tile of the window that the host broke before it let anyone in, as its log names it.
    std::optional<Vec2i> brokenWindowTile() const {
        std::smatch found;
        const std::string log = games.log("host");
        if (!std::regex_search(log, found, std::regex("Broke the window of tile (\\d+),(\\d+)"))) {
            return std::nullopt;
        }
        return Vec2i{std::stoi(found[1]), std::stoi(found[2])};
    }

    static Tiles markedHere() {
        Tiles marked;
        const TileGrid& grid = *gc->tileInfo->tileArray;
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                if (grid(x, y)->destroyedWindow) {
                    marked.insert({x, y});
                }
            }
        }
        return marked;
    }

    static Tiles markedOn(const Json& report) {
        Tiles marked;
        for (const Json& tile : report["guest"]["floorChanges"]["brokenWindowTiles"]) {
            marked.insert({tile[0].get<int>(), tile[1].get<int>()});
        }
        return marked;
    }

    /// Holds the walk-east key for a second from a tile and a half west of the gap, at that height in it. Whether the
    /// player was ever taken for one standing in the wall is kept.
    bool walkEastThrough(Vec2 gap, float height, bool& takenForInWall) {
        place(me, gap + Vec2(-1.5f * kTileSize, height));
        runFrames(5);
        takenForInWall = false;
        engine::Input::post(engine::KeyEvent{.key = engine::Key::D, .down = true});
        for (int frame = 0; frame < 60; ++frame) {
            runFrames(1);
            takenForInWall = takenForInWall || me->overWall || me->timeInWall > 0;
        }
        engine::Input::post(engine::KeyEvent{.key = engine::Key::D, .down = false});
        runFrames(3);
        return me->curPosition.x > gap.x + kTileSize;
    }

    /// Fires one bullet east from a tile and a half west of the gap, and returns how far east of it the bullet got.
    float shootEastThrough(Vec2 gap) {
        place(me, gap + Vec2(-1.5f * kTileSize, 0));
        const Shared<InvItem> pistol = give(me, "Pistol", kFullPistol);
        me->inventory->EquipWeapon(pistol, false);
        runFrames(5);
        me->tr->setRotation(0);
        me->gun->gunContainerTr->setRotation(0);
        gc->playerControl->heldAxisX[0] = 1;
        gc->playerControl->heldAxisY[0] = 0;
        me->accuracyStatMod = kSteadyHand;
        me->weaponCooldown = 0;
        me->gun->CheckAttack(false);
        float farthest = -kTileSize * 2;
        for (int frame = 0; frame < 30; ++frame) {
            for (const Ref<Bullet> bullet : gc->bulletList) {
                if (bullet && bullet->agent == me) {
                    farthest = std::max(farthest, bullet->node()->position().x - gap.x);
                }
            }
            runFrames(1);
        }
        return farthest;
    }

    static constexpr int kSteadyHand = 4;
};

TEST_F(LateWindowProcessTest, AGuestThatJoinsAfterASideWindowBrokeHasItsMarksAndLetsWalkersAndBulletsThrough) {
    const std::optional<Vec2i> window = brokenWindowTile();
    ASSERT_TRUE(window) << "the host's floor has a side window to break";
    const TileData& gapTile = *gc->tileInfo->GetTileDataInt(window->x, window->y);
    EXPECT_TRUE(gapTile.destroyedWall);
    EXPECT_EQ(gapTile.wallMaterial, wallMaterialType::None) << "the gap is painted open, as on the host";
    const Tiles marked = markedHere();
    for (const int dy : {-1, 0, 1}) {
        EXPECT_TRUE(marked.contains({window->x, window->y + dy})) << dy;
    }

    const Vec2 gap(static_cast<float>(window->x) * kTileSize, static_cast<float>(window->y) * kTileSize);
    // High in the gap the player's feet are in it while its middle is in the wall above.
    for (const float height : {0.0f, 0.42f}) {
        SCOPED_TRACE(height);
        bool takenForInWall = false;
        EXPECT_TRUE(walkEastThrough(gap, height, takenForInWall));
        EXPECT_FALSE(takenForInWall);
    }
    EXPECT_GT(shootEastThrough(gap), kTileSize) << "the bullet flies on through the gap";

    const Json host = hostReport();
    EXPECT_EQ(marked, markedOn(host)) << "every mark of the host's, and no other";
    EXPECT_EQ(host["errors"], 0);
}

/// The host plays the open world, which its guest takes up as it joins. The host's player found the window in a chunk
/// beside the start, which comes into play on the guest once its own player is near.
class LateWindowOpenWorldProcessTest : public LateWindowProcessTest {
protected:
    List<std::string> moreHostOptions() const override { return {"--break-window", "--streaming-world"}; }

    /// Where the window stood that the host broke, as its log tells.
    std::optional<Vec2> brokenWindowPlace() const {
        std::smatch found;
        const std::string log = games.log("host");
        if (!std::regex_search(log, found, std::regex("Broke the window of tile \\d+,\\d+ at ([-.\\d]+),([-.\\d]+)"))) {
            return std::nullopt;
        }
        return Vec2(std::stof(found[1]), std::stof(found[2]));
    }
};

TEST_F(LateWindowOpenWorldProcessTest, AGuestThatJoinsAfterASideWindowBrokeHasItsMarksOnceItsChunkComesIn) {
    ASSERT_TRUE(gc->streamingWorld) << "the guest plays the host's open world";
    const std::optional<Vec2> gap = brokenWindowPlace();
    ASSERT_TRUE(gap) << "the host's open world has a side window to break near its start";
    place(me, *gap + Vec2(-1.5f * kTileSize, 0));
    const auto tileAt = [&](float dy) { return gc->tileInfo->GetTileData(*gap + Vec2(0, dy)); };
    ASSERT_TRUE(runFramesUntil([&] { return tileAt(0)->destroyedWall; }, wallClockLimit(30s)))
        << "the window's chunk came into play and its window was set up broken";
    EXPECT_EQ(tileAt(0)->wallMaterial, wallMaterialType::None) << "the gap is painted open, as on the host";
    for (const float dy : {-kTileSize, 0.0f, kTileSize}) {
        EXPECT_TRUE(tileAt(dy)->destroyedWindow) << dy;
    }
    bool takenForInWall = false;
    EXPECT_TRUE(walkEastThrough(*gap, 0.42f, takenForInWall)) << "high in the gap";
    EXPECT_FALSE(takenForInWall);
    EXPECT_EQ(hostReport()["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
