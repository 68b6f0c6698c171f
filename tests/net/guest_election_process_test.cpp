// A guest's popularity on a floor where everyone hates the players from the start: nobody turned against the guest
// during the floor, so the floor's score is only its starting -5, as it is for the host's player.
#include <chrono>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "menus/screens/stats_screen.h"
#include "net/host_process_fixture.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class HatedGuestProcess : public HostProcessTest {
protected:
    List<std::string> moreHostOptions() const override { return {"--mutator", "EveryoneHatesYou"}; }
};

TEST_F(HatedGuestProcess, PeopleWhoHatedTheGuestFromTheFloorsStartDoNotCountAsTurnedAgainstIt) {
    runFor(2s);
    ASSERT_TRUE(gc->hasChallenge("EveryoneHatesYou"));
    int hating = 0;
    int turned = 0;
    for (const Ref<Agent> other : gc->agentList) {
        if (!other || other->isPlayer != 0 || other->dead()) {
            continue;
        }
        const Shared<Relationship> rel = other->relationships->GetRelationship(me);
        if (!rel || rel->relTypeCode != relStatus::Hostile) {
            continue;
        }
        ++hating;
        turned += rel->initialRelTypeCode != relStatus::Hostile && rel->initialRelTypeCode != relStatus::Annoyed;
    }
    ASSERT_GT(hating, 10) << "the floor's people hate the guest";
    EXPECT_EQ(turned, 0) << "of " << hating << " who hate the guest";
    StatsScreen& screen = *me->mainGUI->statsScreenScript;
    screen.GetElectionScore(me->isPlayer, false);
    EXPECT_EQ(screen.currentLevelElectionScore, -5);
}

}  // namespace
}  // namespace gorvanth
