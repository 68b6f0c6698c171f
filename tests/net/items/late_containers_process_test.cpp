// A guest that joins after the host has wrecked some of its floor's containers: every container of the guest's floor,
// standing or wrecked, holds what the host's does.
#include <map>

#include "items/inv_database.h"
#include "net/host_process_fixture.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class LateContainersProcessTest : public HostProcessTest {
protected:
    List<std::string> moreHostOptions() const override { return {"--break-containers"}; }

    /// What this guest's containers hold, by net id: the names in slot order.
    static std::map<std::uint32_t, List<std::string>> heldHere() {
        std::map<std::uint32_t, List<std::string>> held;
        for (const Ref<ObjectReal> object : gc->objectRealListWithDestroyed) {
            if (!object || !object->objectInvDatabase || object->objectNetID == 0) {
                continue;
            }
            List<std::string>& names = held[object->objectNetID];
            for (const Shared<InvItem> item : object->objectInvDatabase->InvItemList) {
                if (item && !item->IsEmpty()) {
                    names.add(item->invItemName);
                }
            }
        }
        return held;
    }
};

TEST_F(LateContainersProcessTest, EveryContainerStandingOrWreckedHoldsWhatTheHostsDoes) {
    ASSERT_TRUE(contains(games.log("host"), "Broke ")) << "the host wrecked its containers before this guest came";
    ASSERT_FALSE(contains(games.log("host"), "Broke 0 containers"));
    // The floor's copies come in over the frames after the fade-in.
    runFor(3s);
    const std::map<std::uint32_t, List<std::string>> mine = heldHere();
    const Json host = hostReport();
    int wreckedAndHolding = 0;
    int compared = 0;
    for (const Json& container : host["guest"]["containers"]) {
        const std::uint32_t netId = container["netId"].get<std::uint32_t>();
        List<std::string> theirs;
        for (const Json& name : container["contents"]) {
            theirs.add(name.get<std::string>());
        }
        wreckedAndHolding += container["destroyed"].get<bool>() && !theirs.empty();
        SCOPED_TRACE(fmt::format("{} #{}", container["name"].get<std::string>(), netId));
        ASSERT_TRUE(mine.contains(netId)) << "this guest has the container";
        EXPECT_EQ(join(mine.at(netId), ","), join(theirs, ","));
        ++compared;
    }
    EXPECT_GT(compared, 0);
    EXPECT_GT(wreckedAndHolding, 0) << "a wrecked container that kept what it held";
    EXPECT_EQ(host["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
