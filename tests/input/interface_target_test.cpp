/*
 * Drives the map cursor of the quest sheet with posted touches and checks where it goes and when
 * it teleports the player. Each test starts the arena in the phone edition, opens the sheet, and
 * works in screen positions taken from the rect nodes. A posted touch shows its effect only after
 * frames have run, and each touch is ended under the same finger number that began it. The
 * teleport tests share a fixture helper that sets up a kill mission and hands back the small
 * marker of its target.
 */
#include "input/interface_target.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "engine/input/input.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/widgets/minimap.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;

class InterfaceTargetTest : public GameTest {
protected:
    /// A mission to kill a thief who stands far from the player, found or not; the big map is open on it.
    Ref<QuestMarkerSmall> farTargetOnTheMap(const Ref<Agent>& player, bool found) {
        const Ref<Agent> thief = spawnAgent("Thief", at(12));
        gc->quests->SetupQuestType("Kill", {}, thief, {}, {}, false);
        // Closeness is what makes the mission found. The thief spends half a second 3 units away,
        // or 30 units away when it must stay unfound.
        place(thief, player->tr->position().xy() + Vec2(found ? 3 : 30, 0));
        runFor(0.5s);
        // In both cases the thief ends 30 units off, so a teleport has a clear distance to cover
        // and cannot be confused with standing still.
        place(thief, player->tr->position().xy() + Vec2(30, 0));
        gc->mainGUI->ShowQuestSheet({});
        runFor(0.5s);
        return thief->questObjectMarker->questMarkerSmall2;
    }

    // Gives screen coordinates, the same space that a touch event's position uses. The marker must
    // already be laid out, so ask only once the sheet is open.
    static Vec2 middleOf(const Ref<QuestMarkerSmall>& marker) {
        return marker->node()->get<RectNode>()->screenRect().center();
    }
};

TEST_F(InterfaceTargetTest, OnThePhoneAFingerMovesTheMapCursorOnlyInsideTheMap) {
    startInArena("Soldier", {.edition = Edition::Phone});
    gc->mainGUI->ShowQuestSheet({});
    runFrames(3);
    const Ref<InterfaceTarget> cursor = gc->mainGUI->invInterface->interfaceTarget;
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(cursor->node()->activeSelf());
    const Ref<RectNode> parent = cursor->node()->parent()->get<RectNode>();
    // The two values straddle the map's edge in the parent's local units: 399 still moves the
    // cursor, 400 no longer does.
    for (const auto& [x, moves] : {std::pair{399.0F, true}, std::pair{400.0F, false}}) {
        // Back to the origin before each touch. Otherwise the cursor would still stand at 399 in
        // the second round, where 0 is expected.
        cursor->node()->setLocalPosition({});
        const Vec2 screen = parent->localToScreen({x, 0});
        Input::post(TouchEvent{.finger = 6, .phase = TouchPhase::Began, .position = screen});
        runFrames(2);
        EXPECT_NEAR(cursor->node()->localPosition().x, moves ? x : 0, 1) << x;
        // Lifts the finger so that the next round's touch with the same number is a new one.
        Input::post(TouchEvent{.finger = 6, .phase = TouchPhase::Ended, .position = screen});
        runFrames(2);
    }
    gc->mainGUI->HideQuestSheet();
    runFrames(2);
}

TEST_F(InterfaceTargetTest, OnThePhoneAFingerReachesEveryCornerOfTheBigMap) {
    startInArena("Soldier", {.edition = Edition::Phone});
    gc->mainGUI->ShowQuestSheet({});
    runFor(1s);
    const Ref<InterfaceTarget> cursor = gc->mainGUI->invInterface->interfaceTarget;
    const Rect map = gc->minimapBig->node()->get<RectNode>()->screenRect();
    ASSERT_GT(map.width, 0);
    // Fractions of the map's width and height. On a map that starts at x 100 and is 500 wide, 0.1
    // and 0.9 give fingers at x 150 and 550.
    for (const Vec2 corner : {Vec2(0.1F, 0.1F), Vec2(0.9F, 0.1F), Vec2(0.1F, 0.9F), Vec2(0.9F, 0.9F)}) {
        const Vec2 finger(map.x + map.width * corner.x, map.y + map.height * corner.y);
        Input::post(TouchEvent{.finger = 6, .phase = TouchPhase::Began, .position = finger});
        runFrames(2);
        // The cursor's own origin is turned into screen coordinates, so it can be compared
        // directly with the finger, to within one unit.
        const Vec2 there = cursor->node()->get<RectNode>()->localToScreen({});
        EXPECT_NEAR(there.x, finger.x, 1) << corner.x << " " << corner.y;
        EXPECT_NEAR(there.y, finger.y, 1) << corner.x << " " << corner.y;
        Input::post(TouchEvent{.finger = 6, .phase = TouchPhase::Ended, .position = finger});
        runFrames(2);
    }
    gc->mainGUI->HideQuestSheet();
    runFrames(2);
}

TEST_F(InterfaceTargetTest, OnThePhoneALongTouchOnAFoundMissionsMarkerTeleportsThereAndAShortOneDoesNot) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<QuestMarkerSmall> marker = farTargetOnTheMap(player, true);
    const Vec2 start = player->tr->position().xy();
    const Vec2 there = middleOf(marker);
    // A touch of 0.2 s must count as short and the one of 0.7 s further down as long, so the limit
    // may lie anywhere between them.
    Input::post(TouchEvent{.finger = 2, .phase = TouchPhase::Began, .position = there});
    runFor(0.2s);
    Input::post(TouchEvent{.finger = 2, .phase = TouchPhase::Ended, .position = there});
    runFrames(3);
    EXPECT_TRUE(gc->mainGUI->openedQuestSheet);
    EXPECT_EQ(player->tr->position().xy(), start) << "a short touch only names the marker";

    Input::post(TouchEvent{.finger = 2, .phase = TouchPhase::Began, .position = there});
    runFor(0.7s);
    Input::post(TouchEvent{.finger = 2, .phase = TouchPhase::Ended, .position = there});
    // Read straight after the release is posted, with no frame in between, so a sheet that needed
    // another frame to close would fail here.
    EXPECT_FALSE(gc->mainGUI->openedQuestSheet);
    // The thief goes about its business: what counts is that the player lands beside it, wherever it walks after.
    const Ref<PlayfieldObject> thief = marker->questMarker->myObject;
    EXPECT_TRUE(runUntil([&] { return distance(player->tr->position().xy(), thief->tr->position().xy()) < 2; }, 1s))
        << "a long one takes the player to the thief";
}

TEST_F(InterfaceTargetTest, TheTeleportButtonRefusesAMarkerWhoseMissionIsNotFound) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<QuestMarkerSmall> marker = farTargetOnTheMap(player, false);
    const Ref<InterfaceTarget> cursor = gc->mainGUI->invInterface->interfaceTarget;
    const Ref<RectNode> parent = cursor->node()->parent()->get<RectNode>();
    // Lays the cursor on the marker by hand, without a touch. The marker's middle is a screen
    // position and has to be converted to the space of the cursor's parent first.
    cursor->node()->setLocalPosition(Vec3(parent->screenToLocal(middleOf(marker)), 0));
    const Vec2 start = player->tr->position().xy();
    cursor->PressedTeleportButton();
    EXPECT_EQ(player->tr->position().xy(), start);
    // An unmoved player alone would also fit a button that did nothing. The sound and the sheet
    // still being open show that the press was handled and refused.
    EXPECT_TRUE(gc->audioHandler->soundsPlayingRecently.contains("CantDo"));
    EXPECT_TRUE(gc->mainGUI->openedQuestSheet);
}

}  // namespace
}  // namespace gorvanth
