// The keys that push the lit button of a bubble over a door or a shopkeeper, on the keyboard.
#include "agents/agent.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_item.h"
#include "menus/lists/button_helper.h"
#include "world/objects/door_fixture.h"

namespace gorvanth {
namespace {

struct PushKey {
    const char* name;
    engine::Key key;
};

void PrintTo(const PushKey& key, std::ostream* out) {
    *out << key.name;
}

class ObjectButtonKeyTest : public DoorFixture, public testing::WithParamInterface<PushKey> {};

// Return and Enter do in a bubble what they do in every menu, and E, which is both interact and submit, pushes
// the button once.
TEST_P(ObjectButtonKeyTest, TheKeyPushesTheLitButtonOfADoorAndOfAShop) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_EQ(player->controllerType, "Keyboard");
    const Ref<Door> door = spawnDoor(at(0, 2));
    place(player, at(0, 1.3f));
    runFrames(2);
    door->Lock();
    const Shared<InvItem> picks = give(player, "Lockpick", 3);
    openInteraction(player, door);
    const WorldSpaceGUI& gui = *player->worldSpaceGUI;
    ASSERT_TRUE(gui.openedObjectButtons);
    const int pick = door->buttons.indexOf("UseLockpick");
    ASSERT_GE(pick, 0);
    player->mainGUI->curSelected = gui.ObjectButtonRealList[pick]->selectable;
    player->mainGUI->curSelectedChild = pick;
    runFrames(2);
    tapKey(GetParam().key);
    runFor(2.5s);
    EXPECT_FALSE(door->locked());
    EXPECT_TRUE(door->open());
    EXPECT_EQ(picks->invItemCount, 2) << "one lockpick for one push";

    door->StopInteraction();
    const Ref<Agent> seller = spawnAgent("Shopkeeper", at(0.9f, 0));
    place(player, at(0, 0));
    runFor(1s);
    player->interactionHelper->TriggerList.addOnce(seller->objectSprite->go);
    seller->Interact(player);
    runFor(1s);
    ASSERT_TRUE(gui.openedObjectButtons);
    ASSERT_EQ(seller->buttons[0], "Buy");
    ASSERT_EQ(player->mainGUI->curSelected, gui.ObjectButtonRealList[0]->selectable) << "the first is lit on opening";
    tapKey(GetParam().key);
    runFor(1.5s);
    EXPECT_TRUE(gui.openedNPCChest);
}

INSTANTIATE_TEST_SUITE_P(Keys, ObjectButtonKeyTest,
                         testing::Values(PushKey{"Return", engine::Key::Return},
                                         PushKey{"KeypadEnter", engine::Key::KeypadEnter},
                                         PushKey{"E", engine::Key::E}),
                         [](const testing::TestParamInfo<PushKey>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvanth
