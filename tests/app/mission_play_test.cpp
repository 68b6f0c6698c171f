// A mission of the first floor played through the devices: the player shoots the target down with the mouse.
#include "core/session_data.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

constexpr int kKillPoints = 50;
constexpr int kMissionPoints = 300;

// The seed's first floor has a "Kill" mission among its two. Shooting alerts the floor and kills on the mission, so
// neither quiet bonus comes: the player earns the kill's points and the mission's, once the banner has let time go on.
TEST_F(GameTest, ShootingTheTargetOfAFirstFloorKillMissionPaysItsRewardAndThreeHundredPoints) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "k1"});
    const Shared<Quest> quest =
        gc->quests->unchangingQuestList.find([](Shared<Quest> mission) { return mission->questType == "Kill"; });
    ASSERT_TRUE(quest);
    EXPECT_FALSE(quest->hasQuestGiver);
    ASSERT_TRUE(quest->chosenChunk);
    EXPECT_GE(quest->chosenChunk->difficultyLevel, 1);
    EXPECT_LE(quest->chosenChunk->difficultyLevel, 5);
    const Ref<Agent> target = quest->questTarget1.as<Agent>();
    ASSERT_TRUE(target);
    const std::string reward = quest->reward1->invItemName;
    ASSERT_FALSE(player->inventory->HasItem(reward));
    const int points = gc->sessionData->skillPoints[1];

    place(player, target->tr->position().xy() + Vec2(1.2F, 0));
    give(player, "Pistol", 30);
    player->inventory->EquipWeapon(player->inventory->FindItem("Pistol"));
    runFrames(3);
    for (int shot = 0; shot < 30 && !target->dead(); ++shot) {
        // The view leans toward the pointer, so the pointer is put on the target again as the button goes down.
        pointAt(target->tr->position().xy());
        runFrames(1);
        pointAt(target->tr->position().xy());
        mouseButton(0, true);
        runFrames(2);
        mouseButton(0, false);
        runFor(0.3s);
    }
    ASSERT_TRUE(target->dead());
    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_TRUE(player->inventory->HasItem(reward));
    ASSERT_TRUE(runUntil([] { return Time::timeScale() > 0; }, 10s)) << "the banner lets time go on";
    runFor(0.5s);
    EXPECT_EQ(gc->sessionData->skillPoints[1] - points, kKillPoints + kMissionPoints);
}

}  // namespace
}  // namespace gorvanth
