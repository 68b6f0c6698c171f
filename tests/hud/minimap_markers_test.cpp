// The markers over the level's map and the small map's place on the screen.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/starting_point.h"
#include "support/game_test.h"
#include "tutorial/cinematics.h"

namespace gorvanth {
namespace {

// Checks where the markers of the small and the big map stand, which of them are shown, and when
// the small map opens. Places follow one rule: a world position divided by 0.64 gives tiles, and
// tiles times the map's scale give the marker's anchored position, with 1.5 units to a tile on the
// small map and 5 on the big one. The calls that switch a player's marker count from one, while
// the playerMarkers list and GetMarkAgent count from zero, so marker 3 is entry 2. Where the map's
// update has to move or hide something the tests run frames first; where the call does the work
// itself they check at once.
TEST_F(GameTest, TheSmallMapOpensWithThePlayersMarkerWhereThePlayerStands) {
    const Ref<Agent> player = startGame({.seed = "minimap"});
    Minimap& map = *gc->minimap;
    gc->sessionDataBig->minimapSetting = "";
    map.SetMinimapPosition();
    runFrames(3);
    // Playing alone, the placement leaves the map where the panels put it.
    EXPECT_EQ(map.node()->localPosition(), map.originalPosition);
    // Not kept open by the option, it opens when asked.
    gc->mainGUI->ShowMinimap();
    runFor(0.5s);
    EXPECT_TRUE(gc->mainGUI->openedMinimap);
    EXPECT_TRUE(map.node()->activeInHierarchy());
    EXPECT_TRUE(map.canvas->enabled());
    ASSERT_EQ(map.playerMarkers.size(), 4);
    EXPECT_TRUE(map.playerMarkers[0]->node()->activeSelf());
    EXPECT_FALSE(map.playerMarkers[1]->node()->activeSelf());
    const Vec3 at = player->node()->position();
    // A player at x = 6.4 stands ten tiles along, so the marker belongs at 10 * 1.5 = 15.
    EXPECT_NEAR(map.playerMarkers[0]->anchoredPosition().x, at.x / 0.64f * 1.5f, 1e-3);
    EXPECT_NEAR(map.playerMarkers[0]->anchoredPosition().y, at.y / 0.64f * 1.5f, 1e-3);
    EXPECT_TRUE(map.startingChunk->node()->activeSelf());
    const Vec3 start = gc->startingPoint->node()->position();
    EXPECT_NEAR(map.startingChunk->rectNode()->anchoredPosition().x, start.x / 0.64f * 1.5f, 1e-3);
}

TEST_F(GameTest, AnOnlineHostsMapShowsNoMarkerForAPlayerWhoIsNotThere) {
    const Ref<Agent> player = startOnline({.seed = "minimap", .hostLan = 0});
    ASSERT_TRUE(player);
    runFor(0.5s);
    for (const Ref<Minimap> map : {gc->minimap, gc->minimapBig}) {
        SCOPED_TRACE(map->node()->name);
        ASSERT_EQ(map->playerMarkers.size(), 4);
        EXPECT_TRUE(map->playerMarkers[0]->node()->activeSelf());
        // Entry 0 is the host's own; the other three have nobody to stand for yet.
        for (int i = 1; i < 4; ++i) {
            EXPECT_FALSE(map->playerMarkers[i]->node()->activeSelf()) << i;
        }
    }
    // A guest's marker shows when the guest comes, where the guest stands.
    const Ref<Agent> guest = spawnAgent("Soldier", player->node()->position() + Vec3(3, 0, 0));
    Minimap& map = *gc->minimap;
    // Number 3 lights entry 2, and entry 3 has to stay dark, which would show up a count that is
    // off by one. The frames after the call let the map put the marker where the guest stands.
    map.SetPlayerMarkerActive(guest, 3);
    runFrames(2);
    EXPECT_TRUE(map.playerMarkers[2]->node()->activeSelf());
    EXPECT_NEAR(map.playerMarkers[2]->anchoredPosition().x, guest->node()->position().x / 0.64f * 1.5f, 1e-2);
    EXPECT_FALSE(map.playerMarkers[3]->node()->activeSelf());
}

TEST_F(GameTest, TwoPlayersMapKeptOpenByTheOptionWaitsOutACutScene) {
    const Ref<Agent> player = startGame({.seed = "minimap", .players = 2});
    Minimap& map = *gc->minimap;
    // The cut scene below is no more than a flag, so the focus that a real one would bring is
    // filled in beforehand.
    gc->cinematics->cameraFocus = player->node();
    gc->sessionDataBig->minimapSetting = "AlwaysOn";
    gc->splitScreenMode = "Split";
    gc->ghostPlayer = {};
    // The cut scene's pass comes first, so that the second one shows the same map opening once it
    // is over. Resetting openedMinimap keeps either pass from inheriting an open map.
    for (const bool cutScene : {true, false}) {
        gc->mainGUI->openedMinimap = false;
        gc->cinematic = cutScene;
        map.SetMinimapPosition();
        runFrames(3);
        EXPECT_EQ(gc->mainGUI->openedMinimap, !cutScene) << cutScene;
        EXPECT_EQ(map.node()->activeSelf(), !cutScene) << cutScene;
    }
}

TEST_F(GameTest, TheBigMapPlacesTheLevelsStartAndExitAtItsOwnScaleBeforeItWasEverOpened) {
    startGame({.seed = "minimap"});
    ASSERT_TRUE(gc->startingPoint && gc->exitPoint);
    runFor(0.5s);
    const Vec3 start = gc->startingPoint->node()->position();
    const Vec3 exit = gc->exitPoint->node()->position();
    // A start at x = 3.2 is five tiles along, which makes 7.5 on the small map and 25 on the big
    // one. The same world position is thus checked against both scales.
    const struct {
        Ref<Minimap> map;
        float unitsPerTile;
    } rows[] = {{gc->minimap, 1.5F}, {gc->minimapBig, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.map->node()->name);
        const Vec2 startMark = row.map->startingChunk->rectNode()->anchoredPosition();
        const Vec2 exitMark = row.map->endingChunk->rectNode()->anchoredPosition();
        EXPECT_NEAR(startMark.x, start.x / 0.64F * row.unitsPerTile, 1e-2);
        EXPECT_NEAR(startMark.y, start.y / 0.64F * row.unitsPerTile, 1e-2);
        EXPECT_NEAR(exitMark.x, exit.x / 0.64F * row.unitsPerTile, 1e-2);
        EXPECT_NEAR(exitMark.y, exit.y / 0.64F * row.unitsPerTile, 1e-2);
    }
}

TEST_F(GameTest, AMayorsFloorHidesItsWayOutOnBothMapsAndKeepsItsStart) {
    startGame({.seed = "minimap"});
    ASSERT_TRUE(gc->exitPoint);
    // Both exits are seen shown before the flags change, so their absence at the end can be put
    // down to the mayor.
    for (const Ref<Minimap> map : {gc->minimap, gc->minimapBig}) {
        EXPECT_TRUE(map->endingChunk->node()->activeSelf()) << map->node()->name;
    }
    gc->loadLevel->levelContainsMayor = true;
    gc->loadLevel->setLevelContainsMayor = true;
    // Asked of the small map alone, yet the big one has to follow, either within this call or in
    // the two frames after it.
    gc->minimap->UpdateMiniMap();
    runFrames(2);
    for (const Ref<Minimap> map : {gc->minimap, gc->minimapBig}) {
        EXPECT_TRUE(map->startingChunk->node()->activeSelf()) << map->node()->name;
        EXPECT_FALSE(map->endingChunk->node()->activeSelf()) << map->node()->name;
    }
}

TEST_F(GameTest, MarkerNumbersOutsideTheListAreIgnoredAndAFinishedPlayerGetsNoMarker) {
    const Ref<Agent> player = startInArena("Soldier");
    Minimap& map = *gc->minimap;
    // Since these numbers count from one, 0 lies before the list just as 9 lies beyond it.
    // GetMarkAgent counts from zero, so its lower outside case is -1.
    map.SetPlayerMarkerActive(player, 0);
    map.SetPlayerMarkerActive(player, 9);
    map.SetPlayerMarkerInactive(0);
    EXPECT_FALSE(map.GetMarkAgent(-1));
    EXPECT_FALSE(map.GetMarkAgent(9));
    map.SetPlayerMarkerActive(player, 2);
    EXPECT_EQ(map.GetMarkAgent(1), player);
    EXPECT_TRUE(map.playerMarkers[1]->node()->activeSelf());
    // Has to drop both halves of the marker, the agent it stands for and the picture on the map.
    map.SetPlayerMarkerInactiveLocal(2);
    EXPECT_FALSE(map.GetMarkAgent(1));
    EXPECT_FALSE(map.playerMarkers[1]->node()->activeSelf());
    // The same call with the same number worked a moment ago, so this flag alone makes it record
    // nobody.
    player->finishedLevel = true;
    map.SetPlayerMarkerActive(player, 2);
    EXPECT_FALSE(map.GetMarkAgent(1));
    map.SetPlayerMarkerActive(player, 3);
    map.CloseAllMarkersExceptFirst();
    EXPECT_FALSE(map.playerMarkers[2]->node()->activeSelf());
    // Hidden by hand, so that OpenFirstMark has something to bring back.
    map.playerMarkers[0]->node()->setActive(false);
    map.OpenFirstMark();
    EXPECT_TRUE(map.playerMarkers[0]->node()->activeSelf());
}

TEST_F(GameTest, TheChineseEditionsMapsMarkTheStartAndEndWithTheirOwnPictures) {
    startGame({.seed = "minimap"});
    gc->chineseVersion = true;
    for (const auto& [map, side] : {std::pair{gc->minimap, 32.0f}, std::pair{gc->minimapBig, 64.0f}}) {
        // The flag was raised after the game had started, so the start step is run by hand for the
        // maps to take up the edition's pictures and sizes.
        map->onStart();
        ASSERT_TRUE(map->spriteEnterChs && map->spriteExitChs);
        EXPECT_NE(map->spriteEnterChs, map->spriteExitChs);
        EXPECT_EQ(map->startingChunk->sprite, map->spriteEnterChs);
        EXPECT_EQ(map->endingChunk->sprite, map->spriteExitChs);
        for (const Ref<Image> marker : {map->startingChunk, map->endingChunk}) {
            EXPECT_EQ(marker->rectNode()->sizeDelta(), Vec2(side, side));
        }
    }
    gc->chineseVersion = false;
}

}  // namespace
}  // namespace gorvanth
