/*
 * Checks the bytes in which network components send their synchronized fields, and what a
 * receiving copy does with them. A setter marks its field's bit in changeMask. The state helper
 * then writes either a full state, which holds the fields in order without a mask, or a change
 * set, which is an 8-byte mask followed by the marked fields. The tests feed those bytes to a
 * second component through a WireReader and compare values or bytes. Clearing changeMask is left
 * to the caller, so a test that wants a fresh change set zeroes it first.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_gas.h"
#include "net/object_mult_generic.h"
#include "net/object_mult_hole.h"
#include "net/object_mult_item.h"
#include "net/object_mult_object.h"
#include "net/object_mult_unreliable.h"
#include "net/sync_var_limit_workaround.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

std::string hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        // The cast to an unsigned byte keeps values from 0x80 up at two digits, so 0xff prints as
        // ff. The separator is empty only before the first byte: 8 and 0 give "08 00".
        text += fmt::format("{}{:02x}", text.empty() ? "" : " ", static_cast<std::uint8_t>(byte));
    }
    return text;
}

/// The components sit on inactive nodes: their state needs no running level.
class SyncedStateTest : public EngineTest {
protected:
    void SetUp() override { gc = dormant<GameController>(); }

    template <class T>
    static Ref<T> dormant() {
        const auto node = Node::create("Dormant");
        // Switched off before the component is added, so the component is never on an active node.
        node->setActive(false);
        return node->add<T>();
    }

    static std::string state(const NetworkComponent& component, bool initial) {
        WireWriter writer;
        component.SerializeSynchronizedFields(writer, initial);
        return writer.take();
    }
};

TEST_F(SyncedStateTest, EachComponentHasItsNumberOfFieldsWithNoGapAndItsFullStateReadsBack) {
    struct Row {
        const char* component;
        // A plain function pointer is enough because the lambdas capture nothing. Each call makes
        // a new component, which gives the test an original and an untouched copy.
        Ref<NetworkComponent> (*make)();
        int fields;
    };
    const Row rows[] = {
        {"ObjectMultAgent", [] { return Ref<NetworkComponent>(dormant<ObjectMultAgent>()); }, 33},
        {"ObjectMultObject", [] { return Ref<NetworkComponent>(dormant<ObjectMultObject>()); }, 31},
        {"ObjectMultItem", [] { return Ref<NetworkComponent>(dormant<ObjectMultItem>()); }, 19},
        {"ObjectMultFire", [] { return Ref<NetworkComponent>(dormant<ObjectMultFire>()); }, 10},
        {"ObjectMultGas", [] { return Ref<NetworkComponent>(dormant<ObjectMultGas>()); }, 10},
        {"ObjectMultHole", [] { return Ref<NetworkComponent>(dormant<ObjectMultHole>()); }, 7},
        {"ObjectMultGeneric", [] { return Ref<NetworkComponent>(dormant<ObjectMultGeneric>()); }, 7},
        {"ObjectMultUnreliable", [] { return Ref<NetworkComponent>(dormant<ObjectMultUnreliable>()); }, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component);
        const Ref<NetworkComponent> original = row.make();
        // A field's place in the full state is also its bit in the mask, so a field added or moved
        // shifts those behind it. The agent's 33 fields take bits 0 to 32, one more than 32 bits
        // could hold.
        EXPECT_EQ(original->syncedFieldCount(), row.fields);
        const std::string full = state(*original, true);
        const Ref<NetworkComponent> copy = row.make();
        WireReader reader(full);
        copy->DeserializeSynchronizedFields(reader, true);
        // The reader must stop exactly at the end: a field written but not read, or read with
        // another width, leaves bytes over or runs out of them.
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(hex(state(*copy, true)), hex(full));
    }
}

TEST_F(SyncedStateTest, TheAgentsStateCarriesItsWordsWhereTheyStand) {
    const Ref<ObjectMultAgent> server = dormant<ObjectMultAgent>();
    server->setPlayerColor(3);
    server->setGuardTarget(true);
    server->setEquippedSpecialAbility(23);
    server->NetworkagentName("Cop");
    const Ref<ObjectMultAgent> client = dormant<ObjectMultAgent>();
    const std::string full = state(*server, true);
    WireReader reader(full);
    client->DeserializeSynchronizedFields(reader, true);
    EXPECT_EQ(client->playerColor(), 3);
    EXPECT_TRUE(client->guardTarget());
    EXPECT_EQ(client->equippedSpecialAbility(), 23);
    EXPECT_EQ(client->agentName(), "Cop");
    // Each of the four setters marked a bit of its own, and reading the full state did not depend
    // on these marks.
    EXPECT_EQ(server->changeMask, (1U << 0) | (1U << 2) | (1U << 9) | (1U << 24));
}

TEST_F(SyncedStateTest, AHoleSendsItsFlagWordOnceAndAFullStateInFieldOrder) {
    const Ref<ObjectMultHole> hole = dormant<ObjectMultHole>();
    hole->setFunctional(true);
    // The flag word is the fourth field, so its bit is 1 << 3 = 8. The change set below is that
    // mask in eight little-endian bytes, then the word itself in four.
    EXPECT_EQ(hole->changeMask, 8U);
    EXPECT_EQ(hex(state(*hole, false)), "08 00 00 00 00 00 00 00 01 00 00 00");

    hole->changeMask = 0;
    // Setting the value the field already has marks nothing. The writer still gets the eight bytes
    // of an empty mask, and the false result tells the caller that no field followed.
    hole->setFunctional(true);
    WireWriter unchanged;
    EXPECT_FALSE(hole->SerializeSynchronizedFields(unchanged, false));
    EXPECT_EQ(hex(unchanged.bytes()), "00 00 00 00 00 00 00 00");

    hole->NetworkobjectName("Hole");
    // A string is sent as a two-byte length that is one more than its byte count, then its bytes:
    // "Hole" has four, hence 05 00. A length of 00 00 stands for no text and is followed by
    // nothing.
    EXPECT_EQ(hex(state(*hole, true)),
              "00 00 "                                            // no hole type
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // intsPack, intsPack5
              "01 00 00 00 "                                      // boolsPack2
              "05 00 48 6f 6c 65 00 00 "                          // objectName, no chunk description
              "00 00 00 00 00 00 00 00");                         // startingPosition
}

TEST_F(SyncedStateTest, AChangeSetTakesOnlyItsFieldsAndADamagedOneChangesNothing) {
    const Ref<ObjectMultObject> server = dormant<ObjectMultObject>();
    const Ref<ObjectMultObject> client = dormant<ObjectMultObject>();
    client->NetworkobjectString1("Left alone");
    server->setBool3(true);
    server->setObjectInt1(200);
    server->NetworkdamageTotal(12.5f);
    const std::string changes = state(*server, false);

    // One missing byte spoils only the last field of the set. Three fields were marked, so at
    // least one of the two checked below stood before the cut and could be read; its old value
    // shows that nothing is applied until the whole set has been read.
    WireReader cut(std::string_view(changes).substr(0, changes.size() - 1));
    EXPECT_THROW(client->DeserializeSynchronizedFields(cut, false), WireError);
    EXPECT_FALSE(client->bool3());
    EXPECT_EQ(client->objectInt1(), 0);

    WireReader whole(changes);
    client->DeserializeSynchronizedFields(whole, false);
    EXPECT_TRUE(whole.atEnd());
    EXPECT_TRUE(client->bool3());
    EXPECT_EQ(client->objectInt1(), 200);
    EXPECT_EQ(client->damageTotal(), 12.5f);
    EXPECT_EQ(client->objectString1(), "Left alone");
    EXPECT_TRUE(client->isSynced);
}

TEST_F(SyncedStateTest, AChangeSetLaidOverAnEarlierFullStateGivesTheServersFullStateWhateverTheCopyWrote) {
    const Ref<ObjectMultObject> server = dormant<ObjectMultObject>();
    server->NetworkstartingObjectSprite("Door");
    server->NetworkchestItem1("Banana");
    const std::string before = state(*server, true);
    // Without this the two names set above would still be marked and would travel in the change
    // set as well.
    server->changeMask = 0;
    server->NetworkstartingObjectSprite("");
    server->NetworkdamageTotal(12.5f);
    server->setBool3(true);
    const std::string changes = state(*server, false);

    // The copy writes a field of its own, which the server's state never held.
    const Ref<ObjectMultObject> copy = dormant<ObjectMultObject>();
    WireReader full(before);
    copy->DeserializeSynchronizedFields(full, true);
    copy->NetworkchestItem2("Local");
    // The result is built from the two byte strings, not from the copy's present fields; otherwise
    // "Local" would turn up in it. The emptied sprite name must replace "Door", so an empty value
    // counts as a change.
    EXPECT_EQ(hex(copy->withChanges(before, changes)), hex(state(*server, true)));
    // Eight zero bytes are a mask with no bit set, so the earlier state comes back as it was.
    EXPECT_EQ(hex(copy->withChanges(before, std::string(8, '\0'))), hex(before)) << "an empty change set";
    EXPECT_THROW(copy->withChanges(before, std::string_view(changes).substr(0, changes.size() - 1)), WireError);
    // Without its first byte the full state is out of step from the start, and it is refused just
    // as a cut change set is.
    EXPECT_THROW(copy->withChanges(std::string_view(before).substr(1), changes), WireError);
}

TEST_F(SyncedStateTest, WithNoMarkedFieldTheSixListsTravelEmptyAndChangeNothing) {
    const Ref<SyncVarLimitWorkaround> workaround = dormant<SyncVarLimitWorkaround>();
    workaround->OnStartServer();
    EXPECT_EQ(workaround->changeMask, 0U);
    // Each of the six lists is a four-byte count followed by its entries, so six empty ones take
    // 24 zero bytes.
    EXPECT_EQ(hex(state(*workaround, true)), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    workaround->setInts({4, -1});
    const std::string changes = state(*workaround, false);
    // Mask bit 2 for the list of ints, a count of 2, then 4 and -1 in four bytes each, -1 being ff
    // ff ff ff.
    EXPECT_EQ(hex(changes), "04 00 00 00 00 00 00 00 02 00 00 00 04 00 00 00 ff ff ff ff");
    const Ref<SyncVarLimitWorkaround> copy = dormant<SyncVarLimitWorkaround>();
    WireReader reader(changes);
    copy->DeserializeSynchronizedFields(reader, false);
    EXPECT_EQ(copy->ints(), (List<int>{4, -1}));
}

TEST_F(SyncedStateTest, AClientsOwnChangeOfACarriedFieldStandsUntilTheServerChangesItsEntry) {
    int first = 0;
    int second = 0;
    bool flag = false;
    // The address function ignores the component it is given and returns the captured pointer, so
    // the carried fields are the locals above, which have to outlive the calls to receive.
    const auto marked = [](const char* description, const std::type_info& type, void* field) {
        return MarkedField{
            .description = description, .type = &type, .address = [field](NetworkComponent&) { return field; }};
    };
    const Ref<SyncVarLimitWorkaround> server = dormant<SyncVarLimitWorkaround>();
    const Ref<SyncVarLimitWorkaround> copy = dormant<SyncVarLimitWorkaround>();
    // The order of adding counts: the first field takes entry 0 of the list of ints and the second
    // takes entry 1.
    copy->intFields.add(FieldInfoAndObject(marked("first", typeid(int), &first), copy));
    copy->intFields.add(FieldInfoAndObject(marked("second", typeid(int), &second), copy));
    copy->boolFields.add(FieldInfoAndObject(marked("flag", typeid(bool), &flag), copy));
    // Clearing the mask after each block makes the next change set hold only what the server
    // changed since.
    const auto receive = [&](bool initial) {
        const std::string block = state(*server, initial);
        server->changeMask = 0;
        WireReader reader(block);
        copy->DeserializeSynchronizedFields(reader, initial);
    };

    server->setInts({4, 7});
    server->setBools({false});
    receive(true);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 7);

    // The client changes its own copies; the server then changes another list, and another entry of the same one.
    first = 9;
    second = 10;
    // Only the list of bools is marked, so the ints do not travel and both local changes stand.
    server->setBools({true});
    receive(false);
    EXPECT_TRUE(flag);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 10);
    // The whole list of ints travels, but entry 0 is still 4 and is not written again, so first
    // stays 9. Entry 1 goes from 7 to 8 and replaces the client's 10.
    server->setInts({4, 8});
    receive(false);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 8);
}

}  // namespace
}  // namespace gorvanth
