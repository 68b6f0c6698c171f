// A guest in this process comes into a host's floor as it is built: each of the floor's counters is drawn as the piece
// that the host chose for it, with all of its row standing.
#include "engine/render/sprite_renderer.h"
#include "net/host_process_fixture.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

using CountersProcessTest = HostProcessTest;

TEST_F(CountersProcessTest, EachCounterIsDrawnAsTheHostsPiece) {
    // The floor's copies, and any piece of theirs that the host sends late, come in over the frames after the fade-in.
    runFor(3s);
    Map<std::uint32_t, std::string> mine;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Counter" && object->objectNetID != 0 && object->spr) {
            mine.set(object->objectNetID, object->spr->spriteName());
        }
    }
    const Json host = hostReport();
    int compared = 0;
    for (const Json& object : host["guest"]["objects"]) {
        if (object["name"] != "Counter" || object["destroyed"].get<bool>()) {
            continue;
        }
        const std::uint32_t netId = object["netId"].get<std::uint32_t>();
        SCOPED_TRACE(fmt::format("counter #{}", netId));
        const std::string* drawn = mine.find(netId);
        ASSERT_NE(drawn, nullptr) << "this guest has the counter";
        EXPECT_EQ(*drawn, object["sprite"].get<std::string>());
        ++compared;
    }
    EXPECT_GT(compared, 0) << "the host's floor has counters";
    EXPECT_EQ(host["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
