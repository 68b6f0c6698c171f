/*
 * These tests check the table of remote calls that dispatch relies on: one compares chosen rows
 * with their expected kind, authority and id, the other goes through the whole table for repeated
 * ids and counts the calls of each class.
 */
#include <gtest/gtest.h>

#include "net/remote_call.h"

namespace gorvanth {
namespace {

// The match is exact, parameter types included, and a missing row throws. The reference points
// into the table itself, so its address can be compared with what findCall returns.
const CallRow& row(std::string_view signature) {
    for (const CallRow& call : allCalls()) {
        if (call.signature == signature) {
            return call;
        }
    }
    throw std::runtime_error(fmt::format("no row {}", signature));
}

TEST(CallTable, RowsTakeTheirKindSignatureAndIdFromTheirReceivers) {
    struct Expected {
        const char* signature;
        CallKind kind;
        bool requiresAuthority;
    };
    // An id is the hash of the full signature text, so changing a parameter type changes the id as
    // well.
    const Expected rows[] = {
        {"ObjectMultPlayfield.CmdStopCombat(uint)", CallKind::Command, true},
        {"ObjectMultPlayfield.CmdSpawnParticleEffect(byte,Vector2,int,bool)", CallKind::Command, true},
        {"ObjectMultPlayfield.CmdSpawnStatusText(string,string,string,uint,string,string)", CallKind::Command, true},
        {"ObjectMultPlayfield.RpcDestroyAtPosition(Vector3,bool)", CallKind::ClientCall, false},
        {"ObjectMultPlayfield.RpcDisappearWarZoneSpecial()", CallKind::ClientCall, false},
        {"ObjectMultObject.CmdForceSyncAllVariables()", CallKind::Command, false},
        {"ObjectMultObject.RpcAddAttachmentImage(string,Vector3)", CallKind::ClientCall, false},
        {"ObjectMultItem.RpcFallInHole()", CallKind::ClientCall, false},
        {"ObjectMultUnreliable.CmdSendPosition(Vector3)", CallKind::Command, true},
    };
    for (const Expected& expected : rows) {
        SCOPED_TRACE(expected.signature);
        const CallRow& call = row(expected.signature);
        EXPECT_EQ(call.kind, expected.kind);
        EXPECT_EQ(call.id, fnv1a(expected.signature));
        // Authority is compared for commands only; the false in the ClientCall rows is not
        // checked.
        if (call.kind == CallKind::Command) {
            EXPECT_EQ(call.requiresAuthority, expected.requiresAuthority);
        }
        EXPECT_EQ(findCall(call.id), &call);
    }
}

TEST(CallTable, EveryCallOfThePlayfieldComponentsIsRegisteredOnceUnderItsOwnId) {
    Map<std::string, int> perClass;
    List<std::uint32_t> ids;
    for (const CallRow& call : allCalls()) {
        EXPECT_FALSE(ids.contains(call.id)) << call.signature;
        ids.add(call.id);
        // The class is the text before the first dot: "ObjectMultItem.RpcFallInHole()" counts for
        // "ObjectMultItem".
        perClass.getOrAdd(call.signature.substr(0, call.signature.find('.')))++;
    }
    // Adding or removing a call in one of these classes means changing its count here.
    EXPECT_EQ(perClass["ObjectMultPlayfield"], 23);
    EXPECT_EQ(perClass["ObjectMultObject"], 7);
    EXPECT_EQ(perClass["ObjectMultItem"], 1);
    EXPECT_EQ(perClass["ObjectMultUnreliable"], 1);
    EXPECT_NO_THROW(checkCallTable());
}

}  // namespace
}  // namespace gorvanth
