// A guest that joins a host's floor sets up the floor's people as they come, before the host's challenges reach it.
// What the challenges decide at a person's start must still come out as the host has it.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/movement.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "net/host_process_fixture.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class GuestChallengeProcess : public HostProcessTest, public testing::WithParamInterface<const char*> {
protected:
    List<std::string> moreHostOptions() const override { return {"--mutator", GetParam()}; }
};

TEST_P(GuestChallengeProcess, EveryPersonHasTheMostHealthThatTheHostGaveIt) {
    runFor(3s);
    ASSERT_TRUE(gc->hasChallenge(GetParam()));
    const Json host = hostReport();
    int compared = 0;
    std::string differ;
    for (const Json& person : host["guest"]["agents"]) {
        const Ref<Agent> copy = copyOf(person["netId"]);
        if (person["isPlayer"] != 0 || !copy) {
            continue;
        }
        ++compared;
        const float most = person["healthMax"];
        if (copy->healthMax != most || copy->health > copy->healthMax) {
            differ += fmt::format(" {} #{} (host {}, guest {} of {})", copy->agentName(), copy->objectNetID, most,
                                  copy->health, copy->healthMax);
        }
    }
    EXPECT_GT(compared, 20);
    EXPECT_EQ(differ, "");
}

class VeskVisionGuestProcess : public HostProcessTest {
protected:
    List<std::string> moreHostOptions() const override { return {"--mutator", "VeskVision"}; }
};

// A guest's things go dark at their start when its player cannot see them. A guest that joins a floor late takes
// the challenge up after its things have started, and before it has built the floor's walls.
TEST_F(VeskVisionGuestProcess, EveryThingThatTheGuestCannotSeeIsDark) {
    runFor(3s);
    ASSERT_TRUE(gc->hasChallenge("VeskVision"));
    int unseenDark = 0;
    std::string lit;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!object || !object->lightReal || oneOf(object->objectName(), {"Door", "Window", "Shelf"}) ||
            me->movement->HasLOSObject360(object.get())) {
            continue;
        }
        if (object->lightReal->node()->activeInHierarchy()) {
            lit += fmt::format(" {} #{}", object->objectName(), object->objectNetID);
        } else {
            ++unseenDark;
        }
    }
    EXPECT_GT(unseenDark, 50);
    EXPECT_EQ(lit, "");
}

INSTANTIATE_TEST_SUITE_P(HealthChallenges, GuestChallengeProcess,
                         testing::Values("HalfHealth", "FullHealth", "LowHealth", "EveryoneHatesYou"));

}  // namespace
}  // namespace gorvanth
