// A bodyguard hired through its menu and sent, through the order's target, into a room shut by a locked door: an
// ordinary one says it cannot get there, one of the law walks through.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/seeker.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/talk_text.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/furniture/door.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class FollowerLockedRoomTest : public GameTest {
protected:
    /// The path tags of locked doors and of locked prison doors.
    static constexpr int kLockedDoorTags = (1 << 4) | (1 << 5);

    static std::string shownText(const Ref<Agent>& agent) {
        return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
    }

    /// A room of three by three tiles north-east of the middle, whose only way in is a locked door in its south wall.
    static Vec2 buildLockedRoom() {
        for (int x = 4; x <= 8; ++x) {
            for (int y = 2; y <= 6; ++y) {
                const bool ring = x == 4 || x == 8 || y == 2 || y == 6;
                if (ring && !(x == 6 && y == 2)) {
                    const Vec2 wall = at(static_cast<float>(x), static_cast<float>(y));
                    gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
                }
            }
        }
        return at(6, 4);
    }

    /// Hires a soldier, of the law if given that trait first, as protection by its menu's button, with the player's own
    /// money.
    Ref<Agent> hireSoldier(const Ref<Agent>& player, std::string trait = {}) {
        give(player, "Money", 2000);
        const Ref<Agent> soldier = spawnAgent("Soldier", at(-1));
        if (!trait.empty()) {
            soldier->statusEffects->AddTrait(std::move(trait));
        }
        EXPECT_EQ(soldier->relationships->GetRel(player), "Neutral");
        soldier->Interact(player);
        const int at = soldier->buttons.indexOf("HireAsProtection");
        EXPECT_GE(at, 0);
        soldier->PressedButton("HireAsProtection",
                               at >= 0 && at < soldier->buttonPrices.size() ? soldier->buttonPrices[at] : 0);
        runFor(0.5s);
        return soldier;
    }

    /// Opens the follower's menu, presses "StandGuard" and picks the point on the ground.
    static void sendTo(const Ref<Agent>& player, const Ref<Agent>& follower, Vec2 where) {
        follower->Interact(player);
        ASSERT_TRUE(follower->buttons.contains("StandGuard"));
        follower->PressedButton("StandGuard");
        ASSERT_TRUE(player->mainGUI->showingTarget);
        player->mainGUI->invInterface->TargetAnywhere(where, true);
        ASSERT_EQ(follower->job, "GoHere");
    }
};

TEST_F(FollowerLockedRoomTest, AHiredSoldierSentIntoALockedRoomCannotPathUnlessItIsOfTheLaw) {
    const Ref<Agent> player = startInArena("Hacker");
    const Vec2 inside = buildLockedRoom();
    const Ref<Door> door = spawnObject("Door", at(6, 2), "S").as<Door>();
    ASSERT_TRUE(door);
    door->Lock();
    runFor(0.3s);
    const std::string cantPath = gc->nameDB->GetName("NA_CantPath", "Dialogue");

    const Ref<Agent> guard = hireSoldier(player);
    EXPECT_EQ(guard->relationships->GetRel(player), "Loyal");
    EXPECT_EQ(guard->employer, player);
    sendTo(player, guard, inside);
    const bool said = runUntil([&] { return shownText(guard) == cantPath; }, 6s);
    EXPECT_TRUE(said) << "said: " << shownText(guard);
    EXPECT_NE(guard->job, "GoHere") << "the job is given up";
    EXPECT_GT(distance(guard->tr->position().xy(), inside), 1.5F * kTileSize);
    guard->DestroyMe(true);
    runFor(0.3s);

    const Ref<Agent> lawman = hireSoldier(player, "TheLaw");
    ASSERT_TRUE(lawman->enforcer);
    sendTo(player, lawman, inside);
    const bool arrived = runUntil([&] { return distance(lawman->tr->position().xy(), inside) < kTileSize; }, 10s);
    EXPECT_TRUE(arrived) << "stopped at " << lawman->tr->position().x << "," << lawman->tr->position().y << " inside "
                         << inside.x << "," << inside.y << " job " << lawman->job << " said " << shownText(lawman)
                         << " pathing " << lawman->pathing << " door " << door->locked() << door->open();
    EXPECT_NE(shownText(lawman), cantPath);
}

TEST_F(FollowerLockedRoomTest, AHiredSoldierThatBecomesOneOfTheLawWalksIntoTheLockedRoom) {
    const Ref<Agent> player = startInArena("Hacker");
    const Vec2 inside = buildLockedRoom();
    const Ref<Door> door = spawnObject("Door", at(6, 2), "S").as<Door>();
    ASSERT_TRUE(door);
    door->Lock();
    runFor(0.3s);

    const Ref<Agent> guard = hireSoldier(player);
    guard->statusEffects->AddTrait("TheLaw");
    ASSERT_TRUE(guard->enforcer);
    sendTo(player, guard, inside);
    const bool arrived = runUntil([&] { return distance(guard->tr->position().xy(), inside) < kTileSize; }, 10s);
    EXPECT_TRUE(arrived) << "stopped at " << guard->tr->position().x << "," << guard->tr->position().y << " said "
                         << shownText(guard);

    // Losing the trait takes the locked doors out of its ways again.
    guard->statusEffects->RemoveTrait("TheLaw");
    EXPECT_FALSE(guard->enforcer);
    EXPECT_EQ(guard->pathSeeker->traversableTags & kLockedDoorTags, 0);
}

}  // namespace
}  // namespace gorvanth
