// The first floor as a new player meets it, played through the keyboard and the mouse only. A step that waits on a
// part of the game which is not there yet is passed over with a stand-in, and the walk ends in a skip that says which.
#include <string>
#include <vector>

#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/elevator.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using engine::Key;

constexpr float kTile = kTileSize;

class PlaythroughTest : public GameTest {
protected:
    static void key(Key which, bool down) { engine::Input::post(engine::KeyEvent{.key = which, .down = down}); }

    void tapKey(Key which) { GameTest::tapKey(which, 3, 3); }

    void holdKey(Key which, Duration duration) {
        key(which, true);
        runFor(duration);
        key(which, false);
        runFrames(3);
    }

    /// Clicks at the target for as long as it stands, up to the limit.
    void fight(Ref<Agent> target, Duration limit) {
        for (Duration spent{}; spent < limit && target && !target->dead(); spent += 0.25s) {
            pointAt(target->node()->position().xy());
            mouseButton(0, true);
            runFrames(5);
            mouseButton(0, false);
            runFor(0.25s - Duration(5.0F / 60));
            if (distance(target->node()->position().xy(), gc->playerAgent->node()->position().xy()) > kTile) {
                const Vec2 toward = target->node()->position().xy() - gc->playerAgent->node()->position().xy();
                holdKey(std::abs(toward.x) > std::abs(toward.y) ? (toward.x > 0 ? Key::D : Key::A)
                                                                : (toward.y > 0 ? Key::W : Key::S),
                        0.15s);
            }
        }
    }
};

TEST_F(PlaythroughTest, WalkIntoAWallThroughADoorToAWeaponAndAFightAndLootTheLoser) {
    startSettings = [](SettingsSaveData& settings) { settings.autoEquipWeapons = false; };
    const Ref<Agent> player = startInArena("Hobo");
    // Walking, and the wall at the arena's eastern edge.
    const float startX = player->node()->position().x;
    holdKey(Key::D, 1s);
    EXPECT_GT(player->node()->position().x, startX + 2 * kTile) << "D walks east";
    holdKey(Key::D, 4s);
    const float atWall = player->node()->position().x;
    holdKey(Key::D, 1s);
    EXPECT_NEAR(player->node()->position().x, atWall, 0.05F) << "the wall stops the walk";
    EXPECT_LT(atWall, at(kArenaRadius + 1.5F).x) << "the wall is not walked through";

    // A door: walked up to from the south, it stops the player; E opens it.
    place(player, at(0, -3));
    const Ref<Door> door = spawnObject("Door", at(0, 0)).as<Door>();
    ASSERT_TRUE(door);
    holdKey(Key::W, 1.5s);
    EXPECT_LT(player->node()->position().y, at(0, 0).y) << "a closed door stops the player";
    tapKey(Key::E);
    ASSERT_TRUE(door->open()) << "E opens the door in reach";
    holdKey(Key::W, 1s);
    EXPECT_GT(player->node()->position().y, at(0, 0).y) << "and the player goes through";

    // A weapon on the floor, picked up with E.
    place(player, at(-5, 0));
    const Ref<Item> knife = spawnItem("Knife", at(-5, 1));
    ASSERT_TRUE(knife);
    holdKey(Key::W, 0.3s);
    tapKey(Key::E);
    ASSERT_TRUE(player->inventory->HasItem("Knife")) << "E picks up the knife in reach";

    // A fight with someone who fights back.
    const float healthBefore = player->health;
    const Ref<Agent> opponent = spawnAgent("Gangbanger", at(-5, 4));
    give(opponent, "Banana");
    fight(opponent, 20s);
    EXPECT_LT(player->health, healthBefore) << "the opponent fought back";
    ASSERT_TRUE(opponent->dead()) << "the player won the fight";
    EXPECT_FALSE(player->dead());

    // Looting the loser: its things fall about the body, and E picks them up from the floor.
    runFor(1s);
    Ref<Item> dropped;
    for (const Ref<Item>& item : gc->itemList) {
        if (item && item->itemName() == "Banana") {
            dropped = item;
        }
    }
    ASSERT_TRUE(dropped) << "the loser's banana fell to the floor";
    place(player, dropped->node()->position().xy() - Vec2(0, kTile));
    runFrames(3);
    tapKey(Key::E);
    EXPECT_TRUE(player->inventory->HasItem("Banana")) << "the loser's banana was taken";

    // A chest, opened with E, and its things taken.
    place(player, at(6, -3));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(6, -2));
    ASSERT_TRUE(chest);
    chest->objectInvDatabase->AddItem(InvItem::Create("Whiskey", 1));
    runFrames(10);
    tapKey(Key::E);
    EXPECT_TRUE(player->worldSpaceGUI->openedChest) << "E opens the chest in reach";
    player->worldSpaceGUI->TakeAllFromChest();
    runFrames(3);
    EXPECT_TRUE(player->inventory->HasItem("Whiskey")) << "the chest's whiskey was taken";
    holdKey(Key::S, 0.5s);

    // A person, talked to with E, shows the menu.
    place(player, at(-6, -3));
    const Ref<Agent> doctor = spawnAgent("Doctor", at(-6, -2.4F));
    runFrames(10);
    tapKey(Key::E);
    EXPECT_EQ(doctor->interactingAgent, player) << "E talks to the doctor in reach";
    EXPECT_TRUE(player->worldSpaceGUI->openedObjectButtons) << "and the doctor's menu is shown";
    EXPECT_TRUE(doctor->buttons.contains("Heal"));
}

TEST_F(PlaythroughTest, WalkingIntoTheOpenExitElevatorTakesThePlayerToFloorTwoWithItsThingsAndHealth) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    ASSERT_TRUE(gc->elevatorUp) << "the first floor has an exit elevator";
    give(player, "Banana", 3);

    // Once the floor's missions are paid out, its exit elevator stands open.
    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(player, quest);
    }
    // Their points land first, since a level gained on the way heals fully.
    runFor(1s);
    player->statusEffects->ChangeHealth(-7);
    const float health = player->health;
    const int items = player->inventory->InvItemList.size();
    place(player, gc->elevatorUp->node()->position().xy() - Vec2(0, 3 * kTile));
    holdKey(Key::W, 1.5s);
    ASSERT_TRUE(player->finishedLevel) << "walking into the open exit elevator leaves the floor";
    leaveStatsScreens();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));

    player = gc->playerAgent;
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_FLOAT_EQ(player->health, health);
    EXPECT_EQ(player->inventory->InvItemList.size(), items);
    ASSERT_TRUE(player->inventory->FindItem("Banana"));
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 3);
}

}  // namespace
}  // namespace gorvanth
