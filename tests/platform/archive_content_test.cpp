/*
 * Checks how downloaded save archives are unwrapped and how an entry is looked up in a cloud
 * index. The first tests call the SDK's helpers directly: decoding a content in its various
 * wrappings, turning raw bytes into base64, shortening texts for the log and parsing an index. The
 * lookup tests run a coroutine that reports through a callback, once in the general form and once
 * in the iOS form, which differ in what they match and log.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "platform/qelv_ios.h"
#include "platform/quornel_qelv_sdk.h"
#include "save/cloud_archive_manager.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

using SDK = QuornelQELVSDK;

// Joins the success flag and the output argument into one value, so a refused content (nullopt)
// cannot be mistaken for one that decodes to no bytes.
std::optional<std::string> decoded(std::string content) {
    std::string bytes;
    if (!SDK::TryDecodeBase64ArchiveContent(std::move(content), "Test", bytes)) {
        return std::nullopt;
    }
    return bytes;
}

TEST(ArchiveContentTest, EveryWrappingOfAContentDecodesToItsBytes) {
    const std::string file = "\x01\x02record bytes\xFF";
    const std::string base64 = encodeBase64(file);
    // Forty bytes make 56 base64 characters and the thirty below make 40, so the two candidates
    // differ clearly in size. In the row with two runs of forty bytes neither has more, and the
    // one that stands first is taken.
    const std::string longer = encodeBase64(std::string(40, 'L'));
    const std::string shorter = encodeBase64(std::string(30, 's'));
    const struct {
        std::string content;
        // Holds nullopt where no bytes may come out: for empty or blank text, and for a sentence
        // whose only base64-like piece is too short to count.
        std::optional<std::string> bytes;
    } cases[] = {
        {base64, file},
        {"\xEF\xBB\xBF  " + base64 + "\n", file},
        {R"({"data":{"content":")" + base64 + R"("}})", file},
        {R"([")" + base64 + R"("])", file},
        {R"({"archive":{"saveData":")" + base64 + R"("}})", file},
        // A JSON text without any of the searched members is taken as the file itself.
        {R"({"other":1})", R"({"other":1})"},
        // In a sentence: the candidate with more bytes wins, wherever it stands.
        {"log: " + shorter + " and " + longer + " end", std::string(40, 'L')},
        {"log: " + longer + " then " + encodeBase64(std::string(40, 'M')), std::string(40, 'L')},
        {"short abc= text", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(decoded(row.content), row.bytes) << row.content;
    }
}

TEST(ArchiveContentTest, ADownloadOfRawBytesComesBackAsTheirBase64) {
    // 0xC3 opens a two-byte UTF-8 character and 0x28 cannot continue it, so these bytes are no
    // valid text.
    const std::string raw = "\xC3\x28\x00\xFE binary";
    const std::string resolved = SDK::ResolveDownloadedArchiveContent(raw, raw, "Test");
    EXPECT_EQ(resolved, encodeBase64(raw));
    EXPECT_EQ(decoded(resolved), raw);
    EXPECT_EQ(SDK::ResolveDownloadedArchiveContent("", "", "Test"), "");
    // JSON text is not encoded; it comes back as it is, with the spaces around it trimmed.
    EXPECT_EQ(SDK::ResolveDownloadedArchiveContent(" {\"a\":1} ", " {\"a\":1} ", "Test"), "{\"a\":1}");
}

TEST(ArchiveContentTest, ShapesAndLogHelpers) {
    EXPECT_TRUE(SDK::LooksLikeBase64Content("QUJD"));
    EXPECT_TRUE(SDK::LooksLikeBase64Content("QU=D")) << "the shape test takes padding anywhere";
    // Three characters are no whole group of four.
    EXPECT_FALSE(SDK::LooksLikeBase64Content("QUJ"));
    EXPECT_FALSE(SDK::LooksLikeBase64Content("[1,2]"));
    EXPECT_FALSE(decoded("QU=D")) << "but the decoder does not";
    EXPECT_TRUE(SDK::LooksLikeJsonContent("\xEF\xBB\xBF \n{"));
    EXPECT_EQ(SDK::GetFirstCharForLog(""), "empty");
    EXPECT_EQ(SDK::GetFirstCharForLog(" \t"), "whitespace");
    // The byte order mark and the space are skipped, and the first character is given as its
    // decimal code: U+4E91 is 20113.
    EXPECT_EQ(SDK::GetFirstCharForLog("\xEF\xBB\xBF 云"), "20113");
    // The line break becomes a space so that the preview stays on one line. The limit counts the
    // text alone: four characters, then the dots.
    EXPECT_EQ(SDK::GetSafeLogPreview("ab\ncdef", 4), "ab c...");
    EXPECT_EQ(SDK::GetSafeLogPreview("ab", 4), "ab");
    EXPECT_EQ(SDK::GetSafeLogPreview("", 4), "empty");
    EXPECT_EQ(SDK::GetUrlHostForLog("http://127.0.0.1:8080/archives/file/abc"), "127.0.0.1");
    // Text without a host and empty text give different words, so a log line tells them apart.
    EXPECT_EQ(SDK::GetUrlHostForLog("no address"), "invalid");
    EXPECT_EQ(SDK::GetUrlHostForLog(""), "empty");
}

TEST(ArchiveContentTest, AnIndexObjectNamesItsEntriesByKeyWhenTheyCarryNoIds) {
    // Members are accepted in camel case and in snake case. The entry "skip" is a number, not an
    // object, and is passed over.
    const List<CloudArchiveData> entries = SDK::ParseAndroidCloudArchiveIndex(
        R"({"300":{"customName":"12","fileUrl":"u"},"skip":7,"200":{"roleId":"201","save_id":"s","name":{"a":1}}})");
    ASSERT_EQ(entries.size(), 2);
    // The entries keep the order of the text, 300 before 200. The first has no id of its own, so
    // its key serves as both role id and save id.
    EXPECT_EQ(entries[0].role_id, "300");
    EXPECT_EQ(entries[0].save_id, "300");
    EXPECT_EQ(entries[0].name, "12");
    EXPECT_EQ(entries[0].file_url, "u");
    EXPECT_EQ(entries[1].role_id, "201");
    EXPECT_EQ(entries[1].save_id, "s");
    EXPECT_EQ(entries[1].name, R"({"a":1})") << "a value that is no text comes as its JSON";
    // In an array, too, an element that is no object is dropped without an error.
    EXPECT_EQ(SDK::ParseAndroidCloudArchiveIndex(R"([{"role_id":"5"},null])").size(), 1);
    EXPECT_TRUE(SDK::ParseAndroidCloudArchiveIndex("  ").empty());
    // Blank text is an empty index, but valid JSON that is neither an object nor an array is an
    // error.
    EXPECT_THROW(SDK::ParseAndroidCloudArchiveIndex("\"text\""), std::exception);
}

class ArchiveLookupTest : public EngineTest {
protected:
    struct Found {
        bool found = false;
        std::string text;
        std::string title;
    };
    Found lookUp(std::string index, std::string target, bool ios = false) {
        // Shared with the callback, so the place for the answer still exists if the routine calls
        // back after this function has returned. The optional stays empty until then, which tells
        // no answer from a failed lookup.
        const auto heard = std::make_shared<std::optional<Found>>();
        const SDK::OnFound callback = [heard](bool found, std::string text, std::string title) {
            *heard = Found{found, text, title};
        };
        QELV_IOS::Instance()->start(
            ios ? SDK::FindArchiveByRoleIdCoroutine_IOS(std::move(index), std::move(target), callback)
                : SDK::FindArchiveByRoleIdCoroutine(std::move(index), std::move(target), callback),
            "FindArchiveByRoleIdCoroutine");
        // The answer is expected within one frame. Without one the check below fails and the
        // caller gets a default Found.
        runFrames(1);
        EXPECT_TRUE(heard->has_value());
        return heard->value_or(Found{});
    }
};

TEST_F(ArchiveLookupTest, EachWayALookupEndsSaysWhy) {
    // The messages repeat the target as it was passed: "300 " matches in trimmed form, but its
    // trailing space stays in the text. In the last row the role id is empty and the save id AbC
    // matches abc.
    const struct {
        std::string index;
        std::string target;
        std::string message;
    } cases[] = {
        {"", "300", "JSON内容为空"},
        {"{}", "300", "没有解析到有效的存档数据"},
        {R"({"200":{"fileUrl":"u"}})", "300", "未找到role_id=300的存档"},
        // Both sides are trimmed and compared without regard to case: the entry is found, and has no address.
        {R"([{"role_id":" 300 ","file_url":""}])", "300 ", "存档file_url为空: role_id=300 "},
        {R"([{"role_id":"","save_id":"AbC"}])", "abc", "存档file_url为空: role_id=abc"},
    };
    for (const auto& row : cases) {
        const Found found = lookUp(row.index, row.target);
        EXPECT_FALSE(found.found);
        EXPECT_EQ(found.text, row.message) << row.index;
    }
    const Found unsupported = lookUp("42", "300");
    EXPECT_FALSE(unsupported.found);
    // The JSON parser's own words follow this prefix, so only the beginning is compared.
    EXPECT_TRUE(unsupported.text.starts_with("JSON解析失败: ")) << unsupported.text;
}

TEST_F(ArchiveLookupTest, TheIosLookupMatchesOnTheRoleIdAloneAndLogsEachStepUnderItsOwnPrefix) {
    const struct {
        std::string index;
        std::string message;
        // Lines that must be among those logged; others may occur, and their order is not checked.
        List<std::string> logged;
    } cases[] = {
        {"", "JSON内容为空", {"[ArchiveManager] 开始查找存档，目标role_id: 300", "[ArchiveManager] JSON内容为空"}},
        {"[]",
         "没有解析到有效的存档数据",
         {"[ArchiveManager] 开始解析云存索引 targetRoleId=300", "[ArchiveManager] 没有解析到有效的存档数据"}},
        // The save id, which the other channels also try, does not count here.
        {R"([{"role_id":"200","save_id":"300"}])",
         "未找到role_id=300的存档",
         {"[ArchiveManager] 成功解析到 1 个存档", "[ArchiveManager] 开始查找匹配的role_id/save_id: 300",
          "[ArchiveManager] 未找到role_id/save_id=300的存档"}},
    };
    for (const auto& row : cases) {
        // Made before the lookup so that it catches the lines, and made anew for each row so that
        // a line from an earlier row cannot satisfy a later one.
        const LoggedLines logged;
        const Found found = lookUp(row.index, "300", true);
        EXPECT_FALSE(found.found);
        EXPECT_EQ(found.text, row.message) << row.index;
        for (const std::string& line : row.logged) {
            EXPECT_TRUE(logged.lines.contains(line)) << line;
        }
    }
    const LoggedLines logged;
    // The iOS lookup fails on an object keyed by id, a form that the Android index parser accepts.
    // The failure reaches both the caller and the log, each under its own prefix.
    const Found object = lookUp(R"({"300":{}})", "300", true);
    EXPECT_TRUE(object.text.starts_with("JSON解析失败: ")) << object.text;
    EXPECT_TRUE(
        logged.lines.any([](const std::string& line) { return line.starts_with("[ArchiveManager] 处理失败: "); }));
}

}  // namespace
}  // namespace gorvanth
