/*
 * Checks the digests, the form encoding and the life of an HTTP request, from sending to an
 * answer, a timeout, a failure or a cancel. The requests go to a local services program, whose
 * /control address switches a service between modes such as up, down and slow. Answers are handed
 * over while frames run, so the tests must keep running frames until an exchange has finished.
 */
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "platform/services_link.h"
#include "support/engine_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

TEST(DigestTest, MatchesThePublishedVectors) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(hmacMd5Hex("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_TRUE(sameSignature("abc", "abc"));
    EXPECT_FALSE(sameSignature("abc", "abd"));
    // The shorter text is a prefix of the longer one, so comparing only the common length would
    // wrongly match.
    EXPECT_FALSE(sameSignature("abc", "abcd"));
}

class HttpTest : public EngineTest {
protected:
    static HttpResponse post(std::string path, std::string body, float timeout = kHttpTimeoutSeconds) {
        const auto exchange = Http::send({.method = "POST",
                                          .url = ServicesLink::url(path),
                                          .headers = controlHeaders(),
                                          .body = body,
                                          .timeoutSeconds = timeout});
        // The check is an EXPECT because a fatal assertion cannot stand in a function that returns
        // a value. If the wait fails, the response is returned as it is then.
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        return exchange->response;
    }
    static void control(std::string service, std::string mode, std::string delay = "0") {
        EXPECT_TRUE(
            post("/control", Http::formBody({{"service", service}, {"mode", mode}, {"delay", delay}})).succeeded());
    }
};

TEST_F(HttpTest, AnAnswerArrivesInALaterFrameNeverInsideSend) {
    int answers = 0;
    HttpResponse seen;
    const auto exchange = Http::send({.method = "POST",
                                      .url = ServicesLink::url("/control"),
                                      .headers = controlHeaders(),
                                      .body = "service=moderation&mode=up"},
                                     [&](const HttpResponse& response) {
                                         ++answers;
                                         seen = response;
                                     });
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Http::pending(), 1);
    ASSERT_TRUE(runFramesUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(seen.succeeded());
    // The text is compared exactly, so the order of the keys counts: mode comes first although the
    // form sent service first.
    EXPECT_EQ(seen.body, R"({"mode":"up","service":"moderation"})");
    EXPECT_EQ(Http::pending(), 0);
}

TEST_F(HttpTest, RefusalsTimeOutsAndDeadAddressesEachEndTheRequest) {
    EXPECT_EQ(post("/control", "service=nothing&mode=up").status, 400);
    control("moderation", "down");
    // A 503 is still an answer, so the outcome says Answered and only succeeded() tells that the
    // request was refused.
    const HttpResponse down = post("/test/matchService.do", "toCheck=x");
    EXPECT_EQ(down.outcome, HttpResponse::Outcome::Answered);
    EXPECT_EQ(down.status, 503);
    EXPECT_FALSE(down.succeeded());

    control("moderation", "slow", "1");
    const auto started = std::chrono::steady_clock::now();
    // The service waits one second but the request allows 0.2, so ending within 900 ms shows that
    // the timeout ended it and not the late answer.
    const HttpResponse slow = post("/test/matchService.do", "toCheck=x", 0.2F);
    EXPECT_EQ(slow.outcome, HttpResponse::Outcome::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));

    // Nothing listens on the port of a program that has ended.
    int port = 0;
    {
        // The inner scope ends the program before the request is sent; the port number is copied
        // out first because the object is gone by then.
        ServicesProcess ended(dataFolder() + "/ended");
        port = ended.port();
    }
    const auto exchange = Http::send({.url = fmt::format("http://127.0.0.1:{}/", port)});
    ASSERT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
    EXPECT_EQ(exchange->response.outcome, HttpResponse::Outcome::Failed);
    EXPECT_FALSE(exchange->response.error.empty());
}

TEST_F(HttpTest, ACancelledOrResetRequestNeverCallsBack) {
    int answers = 0;
    const auto exchange = Http::send({.url = ServicesLink::url("/control"), .headers = controlHeaders()},
                                     [&](const HttpResponse&) { ++answers; });
    exchange->cancel();
    EXPECT_EQ(exchange->response.outcome, HttpResponse::Outcome::Cancelled);
    // The handle is dropped here, so only cancelAll can reach this request. The frames run
    // afterwards give a late answer the chance to call back.
    Http::send({.url = ServicesLink::url("/control"), .headers = controlHeaders()},
               [&](const HttpResponse&) { ++answers; });
    Http::cancelAll();
    runFor(0.2s);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Http::pending(), 0);
}

TEST(HttpFormTest, FieldsAreEscapedAsAFormSendsThem) {
    // Within a value, & and = are escaped so that they do not split the form, a space becomes %20
    // and not +, and 坏 becomes its three UTF-8 bytes.
    EXPECT_EQ(Http::formBody({{"toCheck", "a b&c=d"}, {"level", "1"}, {"word", "坏"}}),
              "toCheck=a%20b%26c%3Dd&level=1&word=%E5%9D%8F");
}

}  // namespace
}  // namespace gorvanth
