// Slaves, their helmets and their owners' remotes, in the running game.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// slaveOf() builds an owned slave with a helmet, and remoteOf() finds the remote that answers to
// it; the shared code number is what links the two items. Ownership is kept on both sides, in the
// slave's owners and the owner's slaves. A helmet that comes off while its wearer is still owned
// goes off a little later, so the tests let game time run before asking whether a slave lives.
class SlaveHelmetsTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    /// A slave of the owner, wearing a helmet tied to that code.
    Ref<Agent> slaveOf(const Ref<Agent>& owner, Vec2 where, int code) {
        const Ref<Agent> slave = spawnAgent("Slave", where);
        // A spawned slave can come with owners of its own. They are cleared so that the given
        // owner is the only one.
        slave->ClearSlaveOwners();
        slave->slaveOwners.add(owner);
        owner->slavesOwned.add(slave);
        Shared<InvItem> helmet = slave->inventory->FindItem("SlaveHelmet");
        // Only a helmet handed over here has to be equipped; one the slave already has is just
        // given the code.
        if (!helmet) {
            helmet = give(slave, "SlaveHelmet");
            slave->inventory->EquipArmorHead(helmet, false);
        }
        helmet->tiedToItemCode = code;
        return slave;
    }

    static Shared<InvItem> remoteOf(const Ref<Agent>& owner, int code) {
        for (const Shared<InvItem>& item : owner->inventory->InvItemList) {
            // An owner may hold several remotes, so the name alone is not enough. An entry with a
            // count of zero is passed over, and no match gives an empty pointer.
            if (item->invItemName == "SlaveHelmetRemote" && item->tiedToItemCode == code && item->invItemCount > 0) {
                return item;
            }
        }
        return {};
    }
};

TEST_F(SlaveHelmetsTest, FreeingOneSlaveKeepsTheRemoteWhileTheOwnerStillHasAnother) {
    constexpr int kCode = 4242;
    const Ref<Agent> first = slaveOf(player, at(2), kCode);
    const Ref<Agent> second = slaveOf(player, at(-2), kCode);
    // One remote serves both slaves because both helmets carry the same code.
    give(player, "SlaveHelmetRemote")->tiedToItemCode = kCode;

    first->agentInteractions->YoureFree(first, player);
    EXPECT_TRUE(first->slaveOwners.empty());
    EXPECT_FALSE(first->inventory->HasItem("SlaveHelmet"));
    EXPECT_TRUE(remoteOf(player, kCode)) << "another slave still answers to it";

    second->agentInteractions->YoureFree(second, player);
    EXPECT_FALSE(remoteOf(player, kCode)) << "the last slave freed takes the remote with it";
    // Death would come only after a delay, so checking right after the call would miss a helmet
    // that had been set off.
    runFor(1s);
    EXPECT_FALSE(first->dead());
    EXPECT_FALSE(second->dead()) << "freeing never sets a helmet off";
}

TEST_F(SlaveHelmetsTest, AToolTakesTheHelmetOffForItsWearAndTheBlowUpButtonSetsItOff) {
    // The slaves belong to somebody else, so the player here frees them with a tool and not by an
    // owner's word.
    const Ref<Agent> owner = spawnAgent("Slavemaster", at(-5));
    struct ToolCase {
        const char* tool;
        int count;
        int left;
    };
    // Wear depends on the tool: the wrench loses 30, from 45 to 15, the saw loses 1, from 12 to
    // 11, and the remover loses nothing.
    for (const ToolCase row :
         {ToolCase{"Wrench", 45, 15}, ToolCase{"Saw", 12, 11}, ToolCase{"SlaveHelmetRemover", 1, 1}}) {
        const Ref<Agent> slave = slaveOf(owner, at(2), 0);
        const Shared<InvItem> tool = give(player, row.tool, row.count);
        // FinishedRemovingSlaveHelmet is given no tool, so the one in use must be set on the slave
        // before the call.
        slave->operatingItem = tool;
        slave->agentInteractions->FinishedRemovingSlaveHelmet(slave, player);
        EXPECT_EQ(tool->invItemCount, row.left) << row.tool;
        EXPECT_TRUE(slave->slaveOwners.empty()) << row.tool;
        EXPECT_FALSE(slave->inventory->HasItem("SlaveHelmet")) << row.tool;
        EXPECT_EQ(slave->relationships->GetRel(player), "Loyal") << row.tool;
        runFor(0.5s);
        EXPECT_FALSE(slave->dead()) << row.tool;
        // What is left of the tool is removed so that the next row starts with its own tool only.
        player->inventory->DestroyItem(tool);
        slave->DestroyMe(true);
    }

    const Ref<Agent> doomed = slaveOf(owner, at(3), 0);
    doomed->agentInteractions->BlowUpHelmet(doomed, owner);
    runFor(1s);
    EXPECT_TRUE(doomed->dead()) << "a helmet taken off a slave who still has an owner goes off";
}

TEST_F(SlaveHelmetsTest, AMuggingGangTakesThePlayersFirstSlaveAndItsRemoteButNotTheHelmet) {
    constexpr int kCode = 77;
    constexpr int kGang = 9;
    const Ref<Agent> slave = slaveOf(player, at(2), kCode);
    // The second slave's helmet has code 78, so it does not answer to the remote with code 77 that
    // the gang takes.
    const Ref<Agent> kept = slaveOf(player, at(2, 2), kCode + 1);
    give(player, "SlaveHelmetRemote")->tiedToItemCode = kCode;
    const Ref<Agent> mugger = spawnAgent("Mafia", at(-2));
    const Ref<Agent> crony = spawnAgent("Mafia", at(-3));
    for (const Ref<Agent>& member : {mugger, crony}) {
        member->gang = kGang;
    }
    // Both members list the whole gang. That is how the crony becomes an owner too, although only
    // the mugger makes the call.
    mugger->gangMembers = {mugger, crony};
    crony->gangMembers = {mugger, crony};
    // The player is marked as being mugged by this gang, number 9, and the mark must be back at 0
    // afterwards.
    player->gangMugging = kGang;

    mugger->agentInteractions->MugSlave(mugger, player);
    EXPECT_TRUE(slave->slaveOwners.contains(mugger));
    EXPECT_TRUE(slave->slaveOwners.contains(crony));
    EXPECT_FALSE(slave->slaveOwners.contains(player));
    EXPECT_TRUE(crony->slavesOwned.contains(slave));
    // The two views differ: the slave submits to the mugger, while the mugger counts the slave as
    // its own.
    EXPECT_EQ(slave->relationships->GetRel(mugger), "Submissive");
    EXPECT_EQ(mugger->relationships->GetRel(slave), "Aligned");
    EXPECT_EQ(slave->gang, kGang);
    EXPECT_TRUE(slave->inventory->HasItem("SlaveHelmet"));
    EXPECT_FALSE(remoteOf(player, kCode));
    EXPECT_TRUE(kept->slaveOwners.contains(player)) << "only the first slave goes";
    EXPECT_EQ(player->gangMugging, 0);
    EXPECT_TRUE(crony->hasMugged);
    EXPECT_EQ(mugger->doingMugging, -1);
}

}  // namespace
}  // namespace gorvanth
