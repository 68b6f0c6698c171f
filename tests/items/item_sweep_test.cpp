// One sweep over the whole catalogue in the running game.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Every item is used, combined with a gun and aimed at a person, as a player would. What each one does is tested
// elsewhere; here none may trip a guard. The warp zoner ends the floor, so it comes last.
TEST_F(GameTest, EveryItemCanBeUsedCombinedAndAimed) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> stranger = spawnAgent("Thief", at(2));
    place(stranger, at(2));
    List<std::string> names = catalogueItemNames();
    names.remove("WarpZoner");
    names.add("WarpZoner");
    int used = 0;
    for (const std::string& name : names) {
        player->health = player->healthMax - 20;
        const Shared<InvItem> pistol = give(player, "Pistol", 5);
        const Shared<InvItem> item = give(player, name, std::max(1, InvItem::Create(name, 1)->initCount));
        if (!item) {
            continue;  // nuggets go to the run's count, not into a slot
        }
        item->UseItem();
        ++used;
        runFrames(2);
        if (!item->IsEmpty()) {
            item->CombineItems(pistol, pistol->slotNum, "", player);
            item->TargetObject(stranger, "");
        }
        player->inventory->ClearInventory(false);
        runFrames(1);
        ASSERT_EQ(guardsTripped(), 0) << name << ": " << join(List<std::string>(guardReports()), "\n");
    }
    EXPECT_EQ(used, names.size() - 1);
}

}  // namespace
}  // namespace gorvanth
