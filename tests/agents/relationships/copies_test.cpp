// Relations parked on a backup agent while a body is changed, and given back afterwards.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AfterAChangeBackEveryoneRegardsThePersonAsBefore) {
    startInArena("Soldier");
    ASSERT_GT(gc->backupAgent0.size(), 0);
    const Ref<Agent> backup = gc->backupAgent0[0];
    const Ref<Agent> changer = spawnAgent("Slum", at(3));
    const Ref<Agent> friendNpc = spawnAgent("Slum", at(-3));
    friendNpc->relationships->SetRelInitial(changer, "Friendly");
    changer->relationships->SetRelInitial(friendNpc, "Loyal");
    changer->myBackupAgent = backup;
    backup->relationships->CopyImportantStats(changer);
    backup->relationships->CopyRelationships(changer);
    EXPECT_EQ(backup->relationships->GetRelationship(friendNpc)->relType, "Loyal");
    EXPECT_EQ(backup->relationships->GetRelationship(friendNpc)->thisAgent, changer)
        << "records parked on a backup still name their holder";
    EXPECT_EQ(friendNpc->relationships->GetRelationship(backup)->relType, "Friendly");

    friendNpc->relationships->SetRel(changer, "Hateful");
    changer->relationships->SetRel(friendNpc, "Hateful");
    changer->relationships->RestoreBackupRelationships(changer);
    EXPECT_EQ(friendNpc->relationships->GetRel(changer), "Friendly");
    EXPECT_FALSE(friendNpc->relationships->hateList.contains(changer));
    EXPECT_EQ(changer->relationships->GetRel(friendNpc), "Loyal");
}

}  // namespace
}  // namespace gorvanth
