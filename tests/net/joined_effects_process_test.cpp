// A guest that joins a floor holds the status effects that the floor's people had before it came: the assassins that
// went invisible as the host filled the floor, and whatever else befell anyone there.
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "net/host_process_fixture.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class JoinedEffectsProcess : public HostProcessTest {
protected:
    // The host's player takes the first; the floor's people one each of the rest, before the host lets anyone in.
    List<std::string> moreHostOptions() const override {
        return {"--mutator", "AssassinsEveryLevel", "--give-effects",
                "Giant,Frozen,OnFire,Poisoned,Shrunk,Invisible,Slow,Drunk,Electrocuted"};
    }

    static std::string effectsText(List<std::string> names) {
        std::ranges::sort(names.items());
        std::string text;
        for (const std::string& name : names) {
            text += (text.empty() ? "" : ",") + name;
        }
        return text;
    }
};

TEST_F(JoinedEffectsProcess, EveryPersonHasTheEffectsThatTheHostGaveItBeforeTheGuestCame) {
    runFor(3s);
    const Json host = hostReport();
    int withEffects = 0;
    int assassins = 0;
    std::string differ;
    for (const Json& person : host["guest"]["agents"]) {
        const std::uint32_t netId = person["netId"];
        const Ref<Agent> copy = netId != 0 && netId != me->objectNetID ? copyOf(netId) : Ref<Agent>();
        if (!copy) {
            continue;
        }
        List<std::string> hostNames;
        for (const Json& name : person["effects"]) {
            hostNames.add(name);
        }
        List<std::string> guestNames;
        for (const Shared<StatusEffect> effect : copy->statusEffects->StatusEffectList) {
            guestNames.add(effect->statusEffectName);
        }
        withEffects += !hostNames.empty();
        const std::string onHost = effectsText(hostNames);
        const std::string onGuest = effectsText(guestNames);
        if (onHost != onGuest) {
            differ += fmt::format(" {} #{} (host {}, guest {})", copy->agentName(), netId, onHost, onGuest);
        }
        if (copy->agentName() == "Assassin") {
            ++assassins;
            EXPECT_FALSE(person["drawn"].get<bool>()) << "Assassin #" << netId;
            EXPECT_TRUE(copy->invisible) << "Assassin #" << netId;
        }
    }
    EXPECT_EQ(assassins, 3);
    EXPECT_GE(withEffects, 3 + 9);
    EXPECT_EQ(differ, "");
}

}  // namespace
}  // namespace gorvanth
