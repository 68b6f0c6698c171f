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
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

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

/// A container that a player may open, that nobody owns, on ground that nobody owns: the player may stand there and
/// open it without the floor's people taking it for a break-in.
bool openToAll(const ObjectReal& container, Vec2 standing) {
    return container.interactable() && container.owner() == 0 &&
           gc->tileInfo->GetTileData(container.tr->position().xy())->owner == 0 &&
           gc->tileInfo->GetTileData(standing)->owner == 0;
}

TEST_F(InteractionProcess, AGuestOpensAContainerWithTheSlotsThatTheHostSends) {
    const Vec2 besideIt(0, -0.5F);
    Ref<ObjectReal> chest;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->chestReal && !object->simpleObject && object->objectNetID != 0 &&
            object->objectInvDatabase && heldIn(*object->objectInvDatabase) > 0 && !object->destroyed() &&
            object->node()->activeInHierarchy() && openToAll(*object, object->tr->position().xy() + besideIt)) {
            chest = object;
            break;
        }
    }
    ASSERT_TRUE(chest) << "the floor has a container open to all with something in it";
    // What this guest built of the container itself goes; only what the host sends comes back.
    chest->objectInvDatabase->ClearInventory(true);
    ASSERT_TRUE(moveTo(chest->tr->position().xy() + besideIt));
    InteractionHelper& reach = *me->interactionHelper;
    reach.TriggerList.addOnce(chest->objectSprite->go);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
    runFrames(2);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
    ASSERT_TRUE(runFramesUntil([&] { return me->worldSpaceGUI->openedChest; }, wallClockLimit(30s)))
        << "the host's answer opens the container";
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
