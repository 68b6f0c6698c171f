// Sweeps over the agent hub's call table: its shape, and every row's arguments through the byte forms of its
// invoker and its sender.
#include <gtest/gtest.h>

#include "net/remote_call.h"

namespace gorvanth {
namespace {

// Picks the hub's rows out of the whole table by the text before the dot. The tests below run over
// this list: a signature is split into its parameter types, a value is written for each type in
// order, and the row's echo reads those bytes and writes them out again for comparison. The
// pointers lead into the table behind allCalls, so the list keeps the table's order, which the
// check that commands come first rests on.
List<const CallRow*> hubRows() {
    List<const CallRow*> rows;
    for (const CallRow& row : allCalls()) {
        if (row.signature.starts_with("ObjectMult.")) {
            rows.add(&row);
        }
    }
    return rows;
}

// Throws where no row fits instead of giving back null, so that EXPECT_NO_THROW around it is a
// test for the row's presence. The list is local, but the reference leads to the table's own row
// and outlives it.
const CallRow& hubRow(std::string_view signature) {
    const List<const CallRow*> rows = hubRows();
    for (const CallRow* row : rows.items()) {
        if (row->signature == signature) {
            return *row;
        }
    }
    throw std::runtime_error(fmt::format("no row {}", signature));
}

/// The parameter types of a signature, "ObjectMult.CmdX(int,string[])" giving "int" and "string[]".
List<std::string> parameterTypes(const std::string& signature) {
    const std::size_t open = signature.find('(');
    // Takes off both brackets and so needs a signature that ends in ")": "X(int,bool)" has 11
    // characters with the bracket at 1, and the 11 - 1 - 2 = 8 after it are "int,bool".
    const std::string inside = signature.substr(open + 1, signature.size() - open - 2);
    List<std::string> types;
    std::size_t from = 0;
    // A call without parameters gives no types at all. Without the test for an empty text it would
    // give one type with an empty name, for which writeValue has no generator.
    while (!inside.empty() && from <= inside.size()) {
        const std::size_t comma = inside.find(',', from);
        types.add(inside.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    return types;
}

/// How the generated arguments look: ordinary values, empty texts and arrays, or long ones.
enum class Shape { Plain, Empty, Longest };

// Writes one value in the wire form of its type. The seed makes neighbouring arguments of one type
// differ, so that two swapped ones show in the bytes. The shape matters to texts and arrays alone,
// and a type without a branch throws, so a new parameter type can't slip through the sweep
// unwritten.
void writeValue(WireWriter& writer, const std::string& type, Shape shape, int seed) {
    if (type == "bool") {
        writer.boolean(seed % 2 == 1);
    } else if (type == "byte") {
        // Fits a byte up to seed 55; above that the cast wraps, which does not matter here, as
        // just the bytes have to come back the same.
        writer.u8(static_cast<std::uint8_t>(200 + seed));
    } else if (type == "short") {
        writer.i16(static_cast<std::int16_t>(-300 - seed));
    } else if (type == "int" || type == "wallMaterialType" || type == "floorMaterialType") {
        writer.i32(-70000 - seed);
    } else if (type == "uint") {
        writer.u32(4000000000U + static_cast<std::uint32_t>(seed));
    } else if (type == "ulong" || type == "long" || type == "LongWrapper") {
        // The value needs more than 32 bits, so a reader that took four bytes for it would lose
        // the upper part and fall out of step.
        writer.u64(0x1234567890ULL + static_cast<std::uint64_t>(seed));
    } else if (type == "float") {
        writer.f32(-2.5f * static_cast<float>(seed + 1));
    } else if (type == "Vector2") {
        writer.vec2({1.25f + static_cast<float>(seed), -3.5f});
    } else if (type == "Vector3") {
        writer.vec3({1.0f, 2.0f + static_cast<float>(seed), -7.75f});
    } else if (type == "Quaternion") {
        for (const float part : {0.0f, 0.0f, 0.6f, 0.8f}) {
            writer.f32(part);
        }
    } else if (type == "string") {
        if (shape == Shape::Empty) {
            writer.text("");
        } else if (shape == Shape::Longest) {
            // A text exactly at the limit must still pass. The letter goes round the alphabet with
            // the seed: 1 and 27 both give "b".
            writer.text(std::string(kLongestWireText, static_cast<char>('a' + seed % 26)));
        } else {
            // The accented letter takes two bytes in UTF-8, so a length counted in characters
            // would not fit the bytes that follow.
            writer.text(fmt::format("Zé {}", seed));
        }
    } else if (type == "byte[]") {
        // The length travels as one more than the number of bytes: 1 for an empty array, 4 for the
        // three bytes below. This differs from the other arrays' count, so the branch has to stand
        // before the one for "[]".
        writer.u32(shape == Shape::Empty ? 1U : 4U);
        if (shape != Shape::Empty) {
            // The length is given because the middle byte is zero, at which a plain literal would
            // end after its first byte.
            writer.raw(std::string_view("\x01\x00\xff", 3));
        }
    } else if (type == "BannedPlayerInfo") {
        writer.u64(5U + static_cast<std::uint64_t>(seed));
        writer.text("abc");
    } else if (type.ends_with("[]")) {
        const std::string element = type.substr(0, type.size() - 2);
        const int count = shape == Shape::Empty ? 0 : 3;
        writer.count(count);
        for (int index = 0; index < count; ++index) {
            // Elements are written plain whatever the shape, so a long call does not carry three
            // long texts in an array. Element seeds count on from the array's own: an int[] at
            // seed 2 holds -70002, -70003 and -70004.
            writeValue(writer, element, Shape::Plain, seed + index);
        }
    } else {
        throw std::runtime_error("no generator for " + type);
    }
}

/// The arguments of a row, without the connection of a target call.
std::string generated(const CallRow& row, Shape shape) {
    WireWriter writer;
    int seed = 0;
    bool longDone = false;
    const List<std::string> types = parameterTypes(row.signature);
    for (const std::string& type : types.items()) {
        if (type == "NetworkConnection") {
            continue;
        }
        // One long text per call keeps the sweep's payloads small.
        const Shape own = shape == Shape::Longest && (longDone || type != "string") ? Shape::Plain : shape;
        // Set after the shape is chosen, so that the first text still gets the long form. For
        // (string,int,string) the shapes are Longest, Plain, Plain.
        longDone = longDone || (shape == Shape::Longest && type == "string");
        writeValue(writer, type, own, seed++);
    }
    return writer.take();
}

TEST(HubCallTable, HoldsEveryCallOfTheHubOnceWithCommandsFirst) {
    const List<const CallRow*> rows = hubRows();
    int commands = 0;
    int clientCalls = 0;
    int targetCalls = 0;
    bool pastCommands = false;
    List<std::string> signatures;
    for (const CallRow* row : rows.items()) {
        SCOPED_TRACE(row->signature);
        EXPECT_FALSE(signatures.contains(row->signature));
        signatures.add(row->signature);
        // The id is the hash of the full signature, so a changed letter or parameter type gives
        // the call another id on the wire.
        EXPECT_EQ(row->id, fnv1a(row->signature));
        // Compares addresses, not contents: were two signatures to share a hash, one of them would
        // find the other's row here.
        EXPECT_EQ(findCall(row->id), row);
        switch (row->kind) {
            case CallKind::Command:
                ++commands;
                EXPECT_FALSE(pastCommands) << "a command after the client calls";
                EXPECT_EQ(row->requiresAuthority, row->name != "CmdForceSyncBoolsPack");
                break;
            case CallKind::ClientCall:
                ++clientCalls;
                pastCommands = true;
                break;
            case CallKind::TargetCall:
                ++targetCalls;
                pastCommands = true;
                EXPECT_EQ(parameterTypes(row->signature)[0], "NetworkConnection");
                break;
        }
    }
    // The run-over command of the arcade's last exit comes on top of the 225.
    EXPECT_EQ(commands, 226);
    // Each player's whole inventory, which the host tells as a player comes into a floor, comes on top of the 209.
    EXPECT_EQ(clientCalls, 210);
    // The run's clocks and the people's status effects that a client takes as it joins a floor come on top of the 15.
    EXPECT_EQ(targetCalls, 17);
    EXPECT_NO_THROW(checkCallTable());
}

TEST(HubCallTable, KeepsTheWireNamesAndOverloadsAsTheyAreSpelt) {
    // These spellings are part of what is hashed, odd ones included, so putting one right would
    // change the call's id. The two CmdHandleAddQuest rows differ in nothing but the order of
    // their last two parameters and still have to stay apart.
    for (const char* signature : {
             "ObjectMult.CmdHandleAddQuest(string,int,string,int)",
             "ObjectMult.CmdHandleAddQuest(string,int,int,string)",
             "ObjectMult.RpcDevicelD(string)",
             "ObjectMult.CmdFinalCheckBeforSceneChange()",
             "ObjectMult.RpcCancelFinalCheckBeforeSceneChange()",
             "ObjectMult.RpcDisappearWarZoneSpecial()",
             "ObjectMult.CmdRunOver()",
             "ObjectMult.CmdSetBool(byte,bool)",
             "ObjectMult.TargetRetrieveUsedChunks(NetworkConnection,short[])",
             "ObjectMult.RpcKnockBack(Quaternion,float,bool,uint,Vector2)",
             "ObjectMult.RpcTellEveryoneBanList(BannedPlayerInfo[])",
             "ObjectMult.RpcChangeLakeColor2(Vector2[],byte[])",
         }) {
        SCOPED_TRACE(signature);
        EXPECT_NO_THROW(hubRow(signature));
    }
    // The playfield's own call of that name stays a row of its own.
    int warZone = 0;
    for (const CallRow& row : allCalls()) {
        warZone += row.name == "RpcDisappearWarZoneSpecial" ? 1 : 0;
    }
    EXPECT_EQ(warZone, 2);
}

TEST(HubCallTable, EveryRowReadsAndWritesItsArgumentsByteForByte) {
    const List<const CallRow*> rows = hubRows();
    for (const CallRow* row : rows.items()) {
        SCOPED_TRACE(row->signature);
        for (const Shape shape : {Shape::Plain, Shape::Empty, Shape::Longest}) {
            const std::string sent = generated(*row, shape);
            WireReader reader(sent);
            EXPECT_EQ(row->echo(*row, reader), sent);
        }
    }
}

TEST(HubCallTable, AnAbsentArrayStaysAbsentOnlyWhereTheParameterMayBeAbsent) {
    // Each array in turn travels as -1: a parameter that may be absent keeps it, any other reads it as empty.
    List<std::string> keptAbsent;
    const List<const CallRow*> rows = hubRows();
    for (const CallRow* row : rows.items()) {
        const List<std::string> types = parameterTypes(row->signature);
        for (int absent = 0; absent < types.size(); ++absent) {
            // A byte[] has a length form of its own and is left out, as a count of -1 is not how
            // it is written.
            if (!types[absent].ends_with("[]") || types[absent] == "byte[]") {
                continue;
            }
            WireWriter absentForm;
            WireWriter emptyForm;
            int seed = 0;
            for (int index = 0; index < types.size(); ++index) {
                if (types[index] == "NetworkConnection") {
                    continue;
                }
                if (index == absent) {
                    absentForm.count(-1);
                    emptyForm.count(0);
                } else {
                    writeValue(absentForm, types[index], Shape::Plain, seed);
                    writeValue(emptyForm, types[index], Shape::Plain, seed);
                }
                ++seed;
            }
            WireReader reader(absentForm.bytes());
            const std::string echoed = row->echo(*row, reader);
            SCOPED_TRACE(row->signature);
            // Two outcomes are allowed: the -1 comes back, or the bytes are those of the same call
            // with an empty array. Anything else fails on the comparison with emptyForm.
            if (echoed == absentForm.bytes()) {
                // The number is the parameter's place in the signature counted from 0, with a
                // connection counted too, so "#14" is the fifteenth parameter.
                keptAbsent.add(fmt::format("{} #{}", row->name, absent));
            } else {
                EXPECT_EQ(echoed, emptyForm.bytes());
            }
        }
    }
    // A fresh custom choice sends no status effects at all.
    EXPECT_TRUE(keptAbsent.contains("CmdCharacterSelectedCustom #14")) << join(keptAbsent, ", ");
    EXPECT_TRUE(keptAbsent.contains("RpcCharacterSelectedCustom #14"));
}

TEST(HubCallTable, AnArrayOverItsCapIsRefusedBeforeAnyElementIsRead) {
    int capped = 0;
    const List<const CallRow*> rows = hubRows();
    for (const CallRow* row : rows.items()) {
        const List<std::string> types = parameterTypes(row->signature);
        int array = 0;
        for (int index = 0; index < types.size(); ++index) {
            if (!types[index].ends_with("[]") || types[index] == "byte[]") {
                continue;
            }
            // The caps have one entry for each array that is not a byte[], in the signature's
            // order, so this index moves on separately from the parameter's. In
            // (int,string[],byte[],bool[]) the string[] has cap 0 and the bool[] cap 1.
            const int cap = row->arrayCaps[array++];
            EXPECT_TRUE(cap == 10 || cap == 25 || cap == 250 || cap == 4096) << row->signature;
            // Enough bytes follow for every element, so only the cap can refuse it.
            WireWriter writer;
            int seed = 0;
            for (int other = 0; other < index; ++other) {
                if (types[other] != "NetworkConnection") {
                    writeValue(writer, types[other], Shape::Plain, seed++);
                }
            }
            writer.count(cap + 1);
            writer.raw(std::string(static_cast<std::size_t>(cap + 1) * 16, '\0'));
            WireReader reader(writer.bytes());
            EXPECT_THROW(row->echo(*row, reader), WireError) << row->signature << " #" << index;
            ++capped;
        }
    }
    // Keeps the sweep from passing on nothing, should the types no longer be recognised as arrays.
    EXPECT_GT(capped, 100);
    // Of the 18 parameters 16 are arrays, hence 16 caps; the two of 250 belong to the seventh and
    // eighth arrays, both int[].
    EXPECT_EQ(hubRow("ObjectMult.CmdSpillMultipleItems(int[],string[],int[],string[],string[],string[],int[],int[],"
                     "int[],bool,bool,string[],bool[],int[],bool[],int[],int[],bool[])")
                  .arrayCaps,
              (List<int>{25, 25, 25, 25, 25, 25, 250, 250, 25, 25, 25, 25, 25, 25, 25, 25}));
}

TEST(HubCallTable, ATruncatedOrOverlongPayloadIsRefused) {
    const List<const CallRow*> rows = hubRows();
    for (const CallRow* row : rows.items()) {
        SCOPED_TRACE(row->signature);
        const std::string sent = generated(*row, Shape::Plain);
        // A call without arguments has no byte to cut off, but the extra byte below must still be
        // refused for it.
        if (!sent.empty()) {
            WireReader shortReader(std::string_view(sent).substr(0, sent.size() - 1));
            EXPECT_THROW(row->echo(*row, shortReader), WireError);
        }
        const std::string longer = sent + "x";
        WireReader longReader(longer);
        EXPECT_THROW(row->echo(*row, longReader), WireError);
    }
}

}  // namespace
}  // namespace gorvanth
