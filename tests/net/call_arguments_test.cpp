/*
 * Checks how the arguments of remote calls turn into bytes and back. Values go through
 * calls::writeArgument into a WireWriter, and an ArgumentReader takes them out of a WireReader in
 * the same order, with a cap from the call's row for each array. Counts and text lengths that are
 * too large or do not fit the bytes left must end in a WireError.
 */
#include <gtest/gtest.h>

#include "net/call_records.h"

namespace gorvanth {
namespace {

// The cast keeps bytes from 0x80 up from being formatted as negative numbers where char is signed.
std::string hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        text += fmt::format("{}{:02x}", text.empty() ? "" : " ", static_cast<std::uint8_t>(byte));
    }
    return text;
}

template <class T>
std::string encoded(const T& value) {
    WireWriter writer;
    calls::writeArgument(writer, value);
    return hex(writer.bytes());
}

/// A row whose one array may hold this many elements.
CallRow rowWithCap(int cap) {
    return {.name = "CmdTellEveryoneBanList", .arrayCaps = {cap}};
}

// Numbers are stored with the low byte first. An array starts with a four-byte count, where -1
// means absent and 0 empty. A text starts with its length plus one in two bytes, so "abc" has 04
// 00, an empty text 01 00 and an absent one 00 00.
TEST(CallArguments, ArraysListsAndRecordsHaveTheirByteForms) {
    EXPECT_EQ(encoded(std::optional<List<std::string>>()), "ff ff ff ff");
    EXPECT_EQ(encoded(List<std::string>()), "00 00 00 00");
    EXPECT_EQ(encoded(List<std::int16_t>{1, -2}), "02 00 00 00 01 00 fe ff");
    EXPECT_EQ(encoded(List<bool>{true, false}), "02 00 00 00 01 00");
    EXPECT_EQ(encoded(List<std::optional<std::string>>{std::string(), std::nullopt}), "02 00 00 00 01 00 00 00");
    EXPECT_EQ(encoded(List<BannedPlayerInfo>{{.uid = 5, .nick = "abc"}}),
              "01 00 00 00 05 00 00 00 00 00 00 00 04 00 61 62 63");
    EXPECT_EQ(encoded(List<wallMaterialType>{static_cast<wallMaterialType>(99)}), "01 00 00 00 63 00 00 00");
    EXPECT_EQ(encoded(List<LongWrapper>{{.value = -1}}), "01 00 00 00 ff ff ff ff ff ff ff ff");
}

TEST(CallArguments, WhatIsWrittenReadsBackAndAnAbsentArrayStaysAbsent) {
    WireWriter writer;
    calls::writeArgument(writer, List<BannedPlayerInfo>{{.uid = 7, .nick = "Ana"}, {.uid = 8, .nick = ""}});
    calls::writeArgument(writer, std::optional<List<Vec2>>());
    calls::writeArgument(writer, List<wallMaterialType>{static_cast<wallMaterialType>(99)});
    WireReader reader(writer.bytes());
    // One cap for each of the three arrays, in the order in which they are read.
    const CallRow row{.arrayCaps = {10, 10, 10}};
    calls::ArgumentReader arguments{.reader = reader, .row = row};

    const auto bans = arguments.read<List<BannedPlayerInfo>>();
    ASSERT_EQ(bans.size(), 2);
    EXPECT_EQ(bans[0].nick, "Ana");
    EXPECT_EQ(bans[1].uid, 8U);
    EXPECT_FALSE(arguments.read<std::optional<List<Vec2>>>().has_value());
    EXPECT_EQ(static_cast<int>(arguments.read<List<wallMaterialType>>().first()), 99);
    EXPECT_TRUE(reader.atEnd());
}

TEST(CallArguments, ACountAboveTheBytesLeftOrTheCapIsRefusedBeforeAnElementIsRead) {
    WireWriter writer;
    writer.count(1000);
    writer.raw(std::string(20, '\x01'));
    // A cap of 4096 lets the count of 1000 pass, so the 20 bytes left must refuse it. With 10 the
    // count is above the cap as well.
    for (const int cap : {4096, 10}) {
        SCOPED_TRACE(cap);
        WireReader reader(writer.bytes());
        const CallRow row = rowWithCap(cap);
        calls::ArgumentReader arguments{.reader = reader, .row = row};
        EXPECT_THROW(arguments.read<List<BannedPlayerInfo>>(), WireError);
        EXPECT_EQ(reader.left(), 20) << "no element was read";
    }
}

TEST(CallArguments, TextsAreCappedAt32767BytesBothWays) {
    WireWriter writer;
    EXPECT_NO_THROW(writer.text(std::string(kLongestWireText, 'a')));
    try {
        writer.text(std::string(kLongestWireText + 1, 'a'));
        ADD_FAILURE() << "a text of 32768 bytes was written";
    } catch (const WireError& error) {
        // The error names the size and the limit.
        EXPECT_TRUE(contains(error.what(), "32768 bytes")) << error.what();
        EXPECT_TRUE(contains(error.what(), "limit of 32768")) << error.what();
    }

    WireWriter damaged;
    // Built by hand, because text() refuses to write it. The prefix is the length plus one: 32769
    // for 32768 bytes.
    damaged.u16(kLongestWireText + 2);
    damaged.raw(std::string(kLongestWireText + 1, 'a'));
    WireReader reader(damaged.bytes());
    EXPECT_THROW(reader.text(), WireError);

    WireWriter cut;
    cut.text("abcdef");
    // The text takes 2 + 6 bytes. Cut to 5, it promises six characters and holds three.
    WireReader shortened(std::string_view(cut.bytes()).substr(0, 5));
    EXPECT_THROW(shortened.text(), WireError);
}

}  // namespace
}  // namespace gorvanth
