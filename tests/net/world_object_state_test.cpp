/*
 * Checks how the network component of a world object behaves in a running arena: asking for a
 * fresh state, showing a new sprite, resetting, and taking a sprite by remote call. The fixture
 * spawns a chest and a counter, and the tests play server and client in one process by passing
 * bytes between components or by flipping gc->serverPlayer. Marks left in changeMask by earlier
 * setters would blur the results, so the tests zero it before the step they measure.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/net/wire.h"
#include "net/object_mult_object.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr std::uint64_t bit(int position) {
    // The one is 64 bits wide before it is shifted, like the mask, so positions beyond 31 would
    // work as well.
    return std::uint64_t{1} << position;
}

/// A chest and a counter of the arena, with their network components as the server and as a client see them.
class WorldObjectStateTest : public GameTest {
protected:
    void SetUp() override {
        startInArena();
        chest = spawnObject("ChestBasic", at(3));
        counter = spawnObject("Counter", at(-3));
        component = chest->ora;
        // Read after the arena has started, so that TearDown gives back the role the arena set,
        // even when a failed assertion ends a test early.
        wasServer = gc->serverPlayer;
    }
    void TearDown() override { gc->serverPlayer = wasServer; }

    /// What the server would send of the component now, change set or full state.
    static std::string state(const NetworkComponent& source, bool initial) {
        WireWriter writer;
        source.SerializeSynchronizedFields(writer, initial);
        return writer.take();
    }

    static void receive(ObjectMultObject& target, const std::string& bytes, bool initial) {
        WireReader reader(bytes);
        target.DeserializeSynchronizedFields(reader, initial);
    }

    Ref<ObjectReal> chest;
    Ref<ObjectReal> counter;
    Ref<ObjectMultObject> component;
    bool wasServer = false;
};

// The component is taken by value, so the waiting routine holds its own reference. The flag behind
// done must outlive the routine. It turns true on an answer and on a timeout alike; isSynced tells
// the two apart.
Routine awaitFreshState(Ref<ObjectMultObject> component, float timeOut, bool* done) {
    co_await component->RequireANewSync(timeOut);
    *done = true;
}

TEST_F(WorldObjectStateTest, AskingForAFreshStateBringsTheFourWordsAndTheWaitEndsWhenAStateArrives) {
    component->changeMask = 0;
    component->OnCmdForceSyncAllVariables();
    // Nothing was changed since the mask was cleared, so these four marks come from the request
    // alone.
    EXPECT_EQ(component->changeMask, bit(4) | bit(5) | bit(6) | bit(7)) << "unchanged words go out all the same";
    const std::string changes = state(*component, false);
    EXPECT_EQ(changes.size(), 8 + 8 + 8 + 8 + 4) << "the mask, three number words and the flag word";

    bool answered = false;
    chest->start(awaitFreshState(component, 10, &answered));
    EXPECT_FALSE(component->isSynced);
    runFrames(3);
    EXPECT_FALSE(answered);
    receive(*component, changes, false);
    EXPECT_TRUE(component->isSynced);
    runFrames(2);
    EXPECT_TRUE(answered);

    // The state received above left isSynced true, so the new wait has to clear it before it can
    // tell a fresh answer from the old one. The two runs of 0.2 s put the checks at 0.2 s and 0.4
    // s, on either side of the 0.3 s limit.
    bool timedOut = false;
    chest->start(awaitFreshState(component, 0.3f, &timedOut));
    runFor(0.2s);
    EXPECT_FALSE(timedOut);
    runFor(0.2s);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(component->isSynced) << "no state came in time";
}

TEST_F(WorldObjectStateTest, ANewSpriteNameInAStateRefreshesTheShownSpriteAndAnUnchangedOrEmptyOneDoesNot) {
    const Ref<ObjectSprite> shown = chest->node()->getInChildren<ObjectSprite>(Inactive::Include);
    ASSERT_TRUE(shown);
    // The server's copy of the same component, with the client's current values.
    const Ref<ObjectMultObject> server = spawnObject("ChestBasic", at(5))->ora;
    // Gives the second chest the client's values, sprite name included, so that the later change
    // sets differ from the client only where the test says so.
    receive(*server, state(*component, true), true);

    server->changeMask = 0;
    server->NetworkdamageTotal(3);
    // A marker that no state contains: if the sprite were refreshed, this text would be
    // overwritten.
    shown->originalSprite = "Kept";
    receive(*component, state(*server, false), false);
    EXPECT_EQ(component->damageTotal(), 3);
    EXPECT_EQ(shown->originalSprite, "Kept") << "the sprite's name did not change";

    server->changeMask = 0;
    server->NetworkstartingObjectSprite("ChestBasicOpen");
    receive(*component, state(*server, false), false);
    EXPECT_EQ(shown->originalSprite, "ChestBasicOpen");

    // A counter that the server spawned before it chose its piece: the client chose one itself meanwhile.
    server->changeMask = 0;
    server->NetworkstartingObjectSprite("");
    receive(*component, state(*server, false), false);
    // The component does take over the empty name; only the shown sprite is left alone.
    EXPECT_EQ(component->startingObjectSprite(), "");
    EXPECT_EQ(shown->originalSprite, "ChestBasicOpen") << "no sprite is named, so none is asked for";
}

TEST_F(WorldObjectStateTest, AResetEmptiesTheChestAndSpriteAndPutsOutTheFireMarkingOnlyWhatChanged) {
    component->setOnFire(true);
    component->NetworkchestItem1("Banana");
    // Needed for the last check: a name that was already empty would not change in the reset, and
    // its bit would stay unmarked.
    ASSERT_FALSE(component->startingObjectSprite().empty());
    component->changeMask = 0;
    component->RevertAllVars();
    EXPECT_FALSE(component->onFire());
    EXPECT_FALSE(component->hasParticleEffect());
    EXPECT_EQ(component->chestItem1(), "");
    EXPECT_EQ(component->startingObjectSprite(), "");
    // Putting out the fire shows as a single bit, as flags share one word. Slots that were empty
    // before the reset are not marked.
    EXPECT_EQ(component->changeMask, bit(7) | bit(11) | bit(21)) << "the flag word, the first slot and the sprite";
}

TEST_F(WorldObjectStateTest, AClientTakesTheServersSpriteForEveryObjectButACounter) {
    gc->serverPlayer = false;
    const std::string counterSprite = counter->ora->startingObjectSprite();
    // The call is ignored for the counter, which keeps the sprite it had, while the chest below
    // takes the same name.
    counter->ora->OnRpcSetObjectSprite("ChestBasicOpen");
    EXPECT_EQ(counter->ora->startingObjectSprite(), counterSprite);
    component->OnRpcSetObjectSprite("ChestBasicOpen");
    EXPECT_EQ(component->startingObjectSprite(), "ChestBasicOpen");

    gc->serverPlayer = true;
    // Names another sprite than the current one, so that a call wrongly applied on the host would
    // show.
    component->OnRpcSetObjectSprite("ChestBasic");
    EXPECT_EQ(component->startingObjectSprite(), "ChestBasicOpen") << "the host has set its sprite already";
}

}  // namespace
}  // namespace gorvanth
