// The stand-in services under the floods that a program of this machine could send them: clients that send their
// headers a line every three seconds, a body of 300 MB with no session, in one piece and in chunks, and the control
// path without its key. The services answer everyone else within a second all the while, stay under 100 MB, and
// switch nothing for a program that lacks the key.
#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/web/http.h"
#include "support/engine_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

constexpr int kSlowClients = 60;
constexpr std::size_t kHugeBody = 300UL * 1024 * 1024;
/// What the services may take for an answer while the floods run, and what they may hold, in bytes.
constexpr auto kAnswerLimit = 1s;
constexpr long kMostMemory = 100L * 1024 * 1024;

/// A plain socket to the services, for what no well-behaved client sends.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        const timeval wait{.tv_sec = 0, .tv_usec = 200000};
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    }
    ~RawClient() { ::close(socket_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    /// False once the services have closed the connection, or would take no more for now.
    bool send(std::string_view bytes) {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    /// What has come back so far.
    std::string received() {
        std::string all;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) {
            all.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return all;
    }

private:
    int socket_ = -1;
    bool connected_ = false;
};

/// The services' resident memory, in bytes.
long residentBytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6)) * 1024;
        }
    }
    return 0;
}

class ServicesFloods : public EngineTest {
protected:
    /// How long the services take to answer a ping; the limit and more when they do not.
    std::chrono::duration<float> pingTime(const ServicesProcess& services) {
        const auto start = std::chrono::steady_clock::now();
        const auto ping = Http::send({.url = services.address() + "/ping", .timeoutSeconds = 5});
        if (!runFramesUntil([&] { return ping->finished(); }, 6s) || !ping->response.succeeded()) {
            return 10 * kAnswerLimit;
        }
        return std::chrono::steady_clock::now() - start;
    }

    HttpResponse post(const ServicesProcess& services, std::string path, std::string body,
                      List<std::pair<std::string, std::string>> headers = {}) {
        const auto exchange = Http::send(
            {.method = "POST", .url = services.address() + path, .headers = std::move(headers), .body = body});
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }, 10s));
        return exchange->response;
    }
};

TEST_F(ServicesFloods, SlowHeadersHoldNoAnswerBack) {
    ServicesProcess services(dataFolder() + "/services");
    List<std::unique_ptr<RawClient>> slow;
    for (int client = 0; client < kSlowClients; ++client) {
        slow.add(std::make_unique<RawClient>(services.port()));
        ASSERT_TRUE(slow.last()->connected());
        slow.last()->send("GET /ping HTTP/1.1\r\n");
    }
    std::chrono::duration<float> slowest{0};
    int cut = 0;
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 3; ++step) {
            slowest = std::max(slowest, pingTime(services));
            std::this_thread::sleep_for(1s);
        }
        cut = 0;
        for (int client = 0; client < slow.size(); ++client) {
            cut += slow[client]->send("X-Slow: yes\r\n") ? 0 : 1;
        }
    }
    RecordProperty("slowestPingMs", static_cast<int>(slowest.count() * 1000));
    EXPECT_LT(slowest, kAnswerLimit) << "an answer waited on the slow clients";
    EXPECT_EQ(cut, kSlowClients) << "the services still wait on clients that never finish their headers";
}

TEST_F(ServicesFloods, AHugeBodyIsRefusedBeforeItIsRead) {
    ServicesProcess services(dataFolder() + "/services");
    const long before = residentBytes(services.pid());
    // Its length said at once.
    RawClient whole(services.port());
    ASSERT_TRUE(whole.connected());
    whole.send(
        fmt::format("POST /archives/save HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                    "Content-Length: {}\r\n\r\n",
                    kHugeBody));
    const std::string block(1024 * 1024, '{');
    std::size_t sent = 0;
    while (sent < kHugeBody && whole.send(block)) {
        sent += block.size();
    }
    const std::string answer = whole.received();
    RecordProperty("sentBeforeRefusal", static_cast<int>(sent / (1024 * 1024)));
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer.substr(0, 80);
    EXPECT_LT(sent, kHugeBody) << "the services read the whole body before they refused it";

    // In chunks, whose length nobody says before: refused as it is announced.
    RawClient chunked(services.port());
    ASSERT_TRUE(chunked.connected());
    chunked.send("POST /archives/save HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", block.size(), block);
    sent = 0;
    while (sent < kHugeBody && chunked.send(chunk)) {
        sent += block.size();
    }
    EXPECT_LT(sent, kHugeBody) << "the services took the whole of a chunked body";
    EXPECT_TRUE(chunked.received().starts_with("HTTP/1.1 411"));
    const long after = residentBytes(services.pid());
    RecordProperty("memoryMb", static_cast<int>(after / (1024 * 1024)));
    EXPECT_LT(after, kMostMemory) << "from " << before;
    EXPECT_LT(pingTime(services), kAnswerLimit);
}

TEST_F(ServicesFloods, TheControlPathTakesOnlyTheDeploymentsKey) {
    ServicesProcess services(dataFolder() + "/services");
    EXPECT_EQ(post(services, "/control", "service=moderation&mode=down").status, 403);
    EXPECT_EQ(post(services, "/control", "service=moderation&mode=down", {{"X-Control-Key", "guess"}}).status, 403);
    EXPECT_EQ(post(services, "/control/chat", "channel=x&sender=y&text=z").status, 403);
    // The moderation service is still up.
    EXPECT_NE(post(services, "/test/matchService.do?sign=x", "toCheck=x").status, 503);
    EXPECT_TRUE(post(services, "/control", "service=moderation&mode=down", controlHeaders(services.settingsFile()))
                    .succeeded());
    EXPECT_EQ(post(services, "/test/matchService.do?sign=x", "toCheck=x").status, 503);
}

}  // namespace
}  // namespace gorvanth
