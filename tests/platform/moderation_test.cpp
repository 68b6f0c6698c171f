/*
 * Checks how text is filtered and audited, mostly against a moderation service that runs beside
 * the test and answers over HTTP. A fixture helper starts a check, runs frames until the callback
 * has fired, and returns the answer as a plain value. Tests that need a failing or limited service
 * switch its mode first, and attempts are counted from the service's own log. The masking function
 * and the local word list are tested directly, with no frames to run.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/ui/widgets/toast.h"
#include "engine/web/http.h"
#include "platform/moderation/dirty_word.h"
#include "platform/services_link.h"
#include "platform/text_checker7152.h"
#include "platform/word_filter.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

class ModerationTest : public EngineTest {
protected:
    // Returns once the service has confirmed the mode, so a check started afterwards meets it.
    // ASSERT needs a function that returns void, and a failure here ends only this helper, not the
    // calling test.
    static void control(std::string mode, std::string delay = "0") {
        const auto exchange =
            Http::send({.method = "POST",
                        .url = ServicesLink::url("/control"),
                        .headers = controlHeaders(),
                        .body = Http::formBody({{"service", "moderation"}, {"mode", mode}, {"delay", delay}})});
        ASSERT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        ASSERT_TRUE(exchange->response.succeeded());
    }
    // Counts the path over the whole log, so a caller that wants the requests of one step takes
    // the difference between two counts.
    static int requestsLogged(std::string_view path) {
        const std::string log = readFile(ServicesLink::embeddedFolder() + "/services.log");
        int count = 0;
        // Searching on from at + 1 steps past the last hit, without which the loop would find it
        // for ever.
        for (std::size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1)) {
            ++count;
        }
        return count;
    }

    /// The filter's answer, and the frames it took.
    std::pair<std::optional<std::string>, int> filtered(std::string text) {
        // An empty result is itself an answer, so a flag of its own has to tell that the callback
        // ran.
        bool answered = false;
        std::optional<std::string> masked;
        TextChecker7152::Instance()->DoCheck(std::move(text), [&](std::optional<std::string> result) {
            answered = true;
            masked = std::move(result);
        });
        int frames = 0;
        EXPECT_TRUE(runFramesUntil([&] {
            // The frame count is the number of times the wait asks this condition.
            ++frames;
            return answered;
        }));
        return {masked, frames};
    }
    // Unlike the filter, the audit hands back a plain string, so here an empty optional can mean
    // that no answer has come yet.
    std::optional<std::string> audited(std::string text, std::string fallback) {
        std::optional<std::string> answer;
        TextChecker7152::Instance()->DoCheck2(
            std::move(text), [&](std::string result) { answer = result; }, std::move(fallback));
        EXPECT_TRUE(runFramesUntil([&] { return answer.has_value(); }));
        return answer;
    }
};

TEST(WordFilterTest, EachHitIsMaskedOneMarkForEachUnitInTheAnswersOrder) {
    using Hit = WordFilter::ForbiddenWords;
    // Positions are text, count from zero and include the end: 2 to 3 masks two units and 6 to 6
    // masks one, which leaves 01, 45 and 789 standing.
    EXPECT_EQ(WordFilter::Masked("0123456789",
                                 {Hit{.startPos = "2", .endPos = "3"}, Hit{.startPos = "6", .endPos = "6"}}, "●"),
              "01●●45●789");
    EXPECT_EQ(WordFilter::Masked("这是坏词吗", {}, "●"), "这是坏词吗");
    // A character beyond the first plane is two units, and both are masked.
    EXPECT_EQ(WordFilter::Masked("a😀b", {Hit{.startPos = "1", .endPos = "2"}}, "●"), "a●●b");
    // In turn: an end past the last unit of four, a start that is no number, an end before its
    // start, and a start below zero. Each gives no text at all rather than a partly masked one.
    for (const Hit& wrong : {Hit{.startPos = "3", .endPos = "4"}, Hit{.startPos = "x", .endPos = "1"},
                             Hit{.startPos = "2", .endPos = "1"}, Hit{.startPos = "-1", .endPos = "0"}}) {
        EXPECT_EQ(WordFilter::Masked("abcd", {wrong}, "●"), std::nullopt) << wrong.startPos << "-" << wrong.endPos;
    }
}

TEST_F(ModerationTest, AListedWordIsMaskedAndCleanTextComesBackAsItWas) {
    EXPECT_EQ(filtered("这是坏词吗").first, "这是●●吗");
    EXPECT_EQ(filtered("hello idiot!").first, "hello ●●●●●!");
    // Clean text comes back as a value, so an empty result stays free to mean that the filter gave
    // no answer.
    EXPECT_EQ(filtered("a fine day").first, "a fine day");
}

TEST_F(ModerationTest, WithTheFilterDownFourAttemptsAFrameOrMoreApartEndInNothing) {
    control("down");
    // Taken just before the check, so that only this check's attempts are in the difference.
    const int before = requestsLogged(WordFilter::kPath);
    const auto [masked, frames] = filtered("这是坏词吗");
    EXPECT_EQ(masked, std::nullopt);
    EXPECT_EQ(requestsLogged(WordFilter::kPath) - before, 4);
    EXPECT_GE(frames, 4);
}

// A text longer than the service reads, such as a hostile guest's chat line of many kilobytes, is outside input: the
// service's refusal is one warning, and the same text is not sent again.
TEST_F(ModerationTest, ATextTooLongForTheServiceIsRefusedOnceWithAWarning) {
    List<std::pair<LogLevel, std::string>> lines;
    // Info lines are left out, so the single line expected below also shows that no error was
    // logged.
    const int listener = addLogListener([&](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) {
            lines.add({level, std::string(text)});
        }
    });
    const auto [masked, frames] = filtered(std::string(9000, 'a'));
    // The listener holds a reference to the local list, so it goes before the list does.
    removeLogListener(listener);
    EXPECT_EQ(masked, std::nullopt);
    std::string seen;
    for (const auto& [level, text] : lines) {
        seen += text + "\n";
    }
    // Must stop the test on failure, because the next lines read the first element; the collected
    // text then shows what was logged instead.
    ASSERT_EQ(lines.size(), 1) << seen;
    EXPECT_EQ(lines.first().first, LogLevel::Warning);
    EXPECT_EQ(lines.first().second, "The word filter refuses a text of 9000 bytes as too long");
    EXPECT_EQ(filtered("a fine day").first, "a fine day") << "a text that it reads is filtered as before";
}

TEST_F(ModerationTest, TheAuditAnswersTheTextOrTheFallbackAfterItsNotice) {
    EXPECT_EQ(audited("my host", "last"), "my host");
    // Text that passes unchanged raises no notice. The later checks look at the last toast only,
    // as earlier ones may still be pending.
    EXPECT_TRUE(engine::Toast::pending().empty());
    EXPECT_EQ(audited("坏词 host", "last"), "●● host") << "masked text is risky, and still used";
    EXPECT_EQ(engine::Toast::pending().last(), "该文本有违规风险，建议修改！");

    control("limited");
    EXPECT_EQ(audited("my host", "last"), "last");
    EXPECT_EQ(engine::Toast::pending().last(), "消息过于频繁！");

    // When the filter fails, no audit is sent: the fallback comes back, with the network notice.
    control("down");
    // Counted after the audits above, so an unchanged number proves that the failed filter ended
    // the check before any audit went out.
    const int audits = requestsLogged(TextChecker7152::kAuditPath);
    EXPECT_EQ(audited("my host", "last"), "last");
    EXPECT_EQ(requestsLogged(TextChecker7152::kAuditPath), audits);
    EXPECT_EQ(engine::Toast::pending().last(), "文本检测失败，请检查网络！");
}

TEST_F(ModerationTest, MoreThanFiveAuditsASecondFromOneUserAreTooFrequent) {
    List<std::string> answers;
    // All six start before a frame is run, so that they fall within one second. Their answers may
    // come in any order, hence the count of fallbacks rather than a look at the last answer.
    for (int i = 0; i < 6; ++i) {
        TextChecker7152::Instance()->DoCheck2("name", [&](std::string result) { answers.add(result); }, "kept");
    }
    ASSERT_TRUE(runFramesUntil([&] { return answers.size() == 6; }));
    EXPECT_EQ(std::count(answers.items().begin(), answers.items().end(), "kept"), 1) << join(answers, ",");
}

TEST_F(ModerationTest, RequestsWithoutTheRightSignatureAreRefused) {
    // Both requests are built by hand, with an old time and a wrong signature, since the checker's
    // own calls would sign them.
    const auto filter = Http::send({.method = "POST",
                                    .url = WordFilter::BaseUrl() + "?appid=" + WordFilter::appId() + "&ts=1&sign=x",
                                    .body = "toCheck=a"});
    const auto audit = Http::send({.method = "POST",
                                   .url = ServicesLink::url(std::string(TextChecker7152::kAuditPath)),
                                   .headers = {{"X-Api-Time", "1"}, {"X-Api-Sign", "x"}},
                                   .body = R"({"content":"a"})"});
    ASSERT_TRUE(runFramesUntil([&] { return filter->finished() && audit->finished(); }));
    EXPECT_EQ(filter->response.status, 403);
    EXPECT_EQ(audit->response.status, 401);
}

TEST_F(GameTest, OnTheDesktopTheAuditsNoticesAreEnglishTextsOfTheNameTable) {
    startInArena();
    Http::send({.method = "POST",
                .url = ServicesLink::url("/control"),
                .headers = controlHeaders(),
                .body = "service=moderation&mode=limited"});
    // The exchange was not kept, so the wait is for no request to be pending; only then is the
    // limited mode sure to be set.
    ASSERT_TRUE(runFramesUntil([] { return Http::pending() == 0; }));
    std::optional<std::string> answer;
    TextChecker7152::Instance()->DoCheck2("host", [&](std::string result) { answer = result; }, "last");
    ASSERT_TRUE(runFramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, "last");
    EXPECT_EQ(engine::Toast::pending().last(), "Too many messages at once. Wait a moment.");
}

TEST(DirtyWordTest, AListedWordIsFoundAnywhereExactlyAsWritten) {
    DirtyWordComponent words;
    EXPECT_FALSE(words.LoadDirtyWord());
    EXPECT_FALSE(words.HasDirtyWord("xxabyy")) << "no list, no word";
    // The list is Base64 over words parted by a bar.
    words.DirtyWordFile = encodeBase64("ab|坏词|x😀");
    ASSERT_TRUE(words.LoadDirtyWord());
    // Case counts, and part of a listed word is no hit. The last text differs from a listed word
    // only in the final byte of its emoji, so a comparison that stops early would wrongly find it.
    const std::pair<const char*, bool> cases[] = {
        {"xxabyy", true},     {"aXb", false}, {"AB", false},  {"   ", false}, {"", false},
        {"这是坏词吗", true}, {"坏", false},  {"ax😀", true}, {"x😁", false},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(words.HasDirtyWord(text), found) << text;
    }
    EXPECT_FALSE(words.HasDirtyWord(std::nullopt));
}

TEST(DirtyWordTest, TheShippedListIsTheModerationServicesList) {
    DirtyWordComponent words;
    words.DirtyWordFile = DirtyWordComponent::ShippedWordFile();
    ASSERT_TRUE(words.LoadDirtyWord());
    // The same word that the service masks in the tests above, so the local list and the service
    // agree on it.
    EXPECT_TRUE(words.HasDirtyWord("这是坏词吗"));
    EXPECT_FALSE(words.HasDirtyWord("这是好词吗"));
}

}  // namespace
}  // namespace gorvanth
