// A guest in this process opens a container on a floor that a host in a process of its own keeps: the host takes
// the container for the guest's player and sends its slots, which the guest shows.
#include <chrono>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/host_process_fixture.h"
#include "support/wall_clock.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

using InteractionProcess = HostProcessTest;

int heldIn(const InvDatabase& inventory) {
    int held = 0;
    for (const Shared<InvItem>& item : inventory.InvItemList) {
        held += item && !item->IsEmpty();
    }
    return held;
}

TEST_F(InteractionProcess, AGuestOpensAContainerWithTheSlotsThatTheHostSends) {
    Ref<ObjectReal> chest;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->chestReal && !object->simpleObject && object->objectNetID != 0 &&
            object->objectInvDatabase && heldIn(*object->objectInvDatabase) > 0 && !object->destroyed() &&
            object->node()->activeInHierarchy()) {
            chest = object;
            break;
        }
    }
    ASSERT_TRUE(chest) << "the floor has a container with something in it";
    // What this guest built of the container itself goes; only what the host sends comes back.
    chest->objectInvDatabase->ClearInventory(true);
    InteractionHelper& reach = *me->interactionHelper;
    for (int tries = 0; tries < 10 && !me->worldSpaceGUI->openedChest; ++tries) {
        place(me, chest->tr->position().xy() + Vec2(0, -0.5F));
        reach.TriggerList.addOnce(chest->objectSprite->go);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        runFramesUntil([&] { return me->worldSpaceGUI->openedChest; }, wallClockLimit(2s));
    }
    ASSERT_TRUE(me->worldSpaceGUI->openedChest) << "the host's answer opens the container";
    EXPECT_TRUE(reach.clientInteracting);
    const int shown = heldIn(*chest->objectInvDatabase);
    EXPECT_GT(shown, 0);
    const nlohmann::json there = objectOn(hostReport(), chest->objectNetID);
    ASSERT_FALSE(there.is_null());
    EXPECT_EQ(shown, there["holds"].get<int>()) << "the slots are the host's";
    EXPECT_TRUE(contains(games.log("host"), "InteractSuccess ")) << "the host took it for the guest's player";
}

}  // namespace
}  // namespace gorvanth
