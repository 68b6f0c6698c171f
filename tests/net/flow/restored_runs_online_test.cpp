// A client's restored run as other peers rebuild it, the host's challenge list handed round, the characters drawn
// for the next floor under the challenge that changes them, and a level event's strike on a client that still loads:
// on a host in this process, which stops counting as the server for a client's side.
#include <gtest/gtest.h>

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/flow/host_floor_fixture.h"
#include "progression/unlock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class RestoredRunsOnlineTest : public HostFloorTest {};

TEST_F(RestoredRunsOnlineTest, ARestoredPlayerGetsItsTraitsAndEffectsAFrameLaterAndItsItemsPackedInOrder) {
    const Ref<Agent> guest = addGuest(at(3));
    runFrames(2);
    gc->serverPlayer = false;
    guest->objectMult->OnRpcLoadSavedClient("Doctor", {"", "Likeable"}, {"RegenerateHealth", ""}, {"Banana", "Knife"});
    EXPECT_EQ(guest->agentRealName, gc->nameDB->GetName("Doctor", "Agent"));
    EXPECT_EQ(guest->agentName(), "Doctor");
    EXPECT_FALSE(guest->statusEffects->hasTrait("Likeable")) << "one frame later";
    runFrames(2);
    EXPECT_TRUE(guest->statusEffects->hasTrait("Likeable"));
    EXPECT_TRUE(guest->statusEffects->hasStatusEffect("RegenerateHealth"));
    const List<Shared<InvItem>>& items = guest->inventory->InvItemList;
    ASSERT_GE(items.size(), 2);
    ASSERT_TRUE(items[0] && items[1]);
    EXPECT_EQ(items[0]->invItemName, "Banana");
    EXPECT_EQ(items[1]->invItemName, "Knife");

    const int before = player->inventory->InvItemList.count([](const Shared<InvItem>& item) { return !!item; });
    player->objectMult->OnRpcLoadSavedClient("Soldier", {}, {}, {"Banana"});
    runFrames(2);
    EXPECT_EQ(player->inventory->InvItemList.count([](const Shared<InvItem>& item) { return !!item; }), before)
        << "the own player keeps its inventory";
    gc->playerAgentList.remove(guest);
}

TEST_F(RestoredRunsOnlineTest, TheHostsChallengesReplaceAClientsAndTheSessionSharesTheLists) {
    gc->challenges->clear();
    gc->challenges->add("LowHealth");
    gc->serverPlayer = false;
    hub().OnRpcLoadedMutators({"QuickGame", "NoGuns"});
    EXPECT_EQ(*gc->challenges, (List<std::string>{"QuickGame", "NoGuns"}));
    EXPECT_EQ(*gc->originalChallenges, (List<std::string>{"QuickGame", "NoGuns"}));
    EXPECT_EQ(gc->sessionDataBig->challenges, gc->challenges) << "shared, not copied";
    EXPECT_EQ(gc->sessionDataBig->originalChallenges, gc->originalChallenges);
    gc->challenges->clear();
    gc->originalChallenges->clear();
}

}  // namespace
}  // namespace gorvanth
