#include "services/library/services_program.h"

#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/programs.h"
#include "engine/web/http.h"
#include "services/library/im_server.h"
#include "services/library/services_database.h"
#include "support/engine_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

class ServicesProgramTest : public EngineTest {
protected:
    static HttpResponse post(const ServicesProcess& services, std::string path, std::string body) {
        const auto exchange = Http::send({.method = "POST",
                                          .url = services.address() + path,
                                          .headers = controlHeaders(services.settingsFile()),
                                          .body = body});
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        return exchange->response;
    }
};

TEST_F(ServicesProgramTest, ItWritesTheSettingsFileOnceAndLogsRequestsWithoutTheirQueries) {
    const std::string folder = dataFolder() + "/services";
    std::string settings;
    {
        ServicesProcess services(folder);
        settings = readFile(services.settingsFile());
        EXPECT_TRUE(post(services, "/control", "service=moderation&mode=down").succeeded());
        EXPECT_EQ(post(services, "/test/matchService.do?sign=secretsign", "toCheck=x").status, 503);
        const auto ping = Http::send({.url = services.address() + "/ping"});
        ASSERT_TRUE(runFramesUntil([&] { return ping->finished(); }));
        EXPECT_EQ(ping->response.status, 200);
    }
    const std::string log = readFile(folder + "/services.log");
    EXPECT_NE(log.find("POST /test/matchService.do service=moderation status=503"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /ping service=notice status=200"), std::string::npos) << "the status that was sent";
    EXPECT_EQ(log.find("secretsign"), std::string::npos);

    ServicesProcess again(folder);
    EXPECT_EQ(readFile(again.settingsFile()), settings);
}

TEST_F(ServicesProgramTest, AKilledProgramKeepsWhatItCommitted) {
    const std::string folder = dataFolder() + "/services";
    ServicesProcess(folder).kill();
    ServicesProcess(folder).kill();
    ServicesDatabase database(folder + "/services.sqlite3");
    EXPECT_EQ(database.rows("SELECT COUNT(*) FROM starts").first().first(), "2");
}

TEST_F(ServicesProgramTest, AStopEndsWithinSecondsWhileASlowServiceStillHoldsARequest) {
    ServicesProgram program({.dataFolder = dataFolder() + "/services"});
    const std::string address = fmt::format("http://127.0.0.1:{}", program.start());
    const auto slow = Http::send({.method = "POST",
                                  .url = address + "/control",
                                  .headers = controlHeaders(),
                                  .body = "service=notice&mode=slow&delay=60"});
    ASSERT_TRUE(runFramesUntil([&] { return slow->finished(); }));
    ASSERT_TRUE(slow->response.succeeded());
    // A request that the service will hold for a minute, and that a worker has taken up.
    const auto held = Http::send({.url = address + "/ping"});
    runFrames(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto asked = std::chrono::steady_clock::now();
    program.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(4));
    EXPECT_EQ(program.port(), 0) << "nothing runs any more for the program";
}

// The rooms' folders keep the pid of each server that the services started, after it has ended too; by then the
// system may have given that number to any program on the machine. Ending the rooms' servers ends only the process
// that serves from the room's folder.
TEST_F(ServicesProgramTest, EndingTheRoomServersEndsTheRoomsOwnAndSparesAProgramThatHasItsNumberNow) {
    ServicesProcess services(dataFolder() + "/services");
    const std::string rooms = services.folder() + "/rooms";
    // Stand-ins that wait, for a server of a room and for a program that took another ended server's number.
    const auto waiting = [](List<std::string> arguments) {
        std::vector<std::string> command{"/bin/sh", "-c", "while :; do sleep 1; done", "room"};
        command.insert(command.end(), arguments.items().begin(), arguments.items().end());
        return engine::startProgram(std::move(command));
    };
    makeFolder(rooms + "/room-7-1");
    const pid_t server = waiting({"--headless", "--room-server", "--data-dir", rooms + "/room-7-1"});
    const pid_t stranger = waiting({"--room-server", "--data-dir", rooms + "/room-8-2"});
    ASSERT_GT(server, 0);
    ASSERT_GT(stranger, 0);
    writeFile(rooms + "/room-7-1/pid", std::to_string(server) + "\n");
    writeFile(rooms + "/room-9-3/pid", std::to_string(stranger) + "\n");

    services.killRoomServers();
    int status = 0;
    const auto ended = [&](pid_t pid) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < due) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };
    EXPECT_TRUE(ended(server));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(waitpid(stranger, &status, WNOHANG), 0) << "the program of another folder still runs";
    for (const pid_t pid : {server, stranger}) {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool acceptsOnLoopback(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool accepted = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return accepted;
}

// "--data-dir services-data", the default, is a folder relative to where the program was started; the messaging
// server reads the paths of its configuration relative to the configuration's own folder instead.
TEST(ImServerTest, AServerGivenARelativeFolderKeepsListening) {
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(testing::TempDir());
    const std::string folder = "im-server-relative-test";
    std::filesystem::remove_all(folder);
    {
        ImServer server(folder);
        // Its paths taken from the wrong folder, the server listened for a moment and then ended for want of its pid
        // file.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_TRUE(acceptsOnLoopback(server.port()));
        EXPECT_TRUE(fileExists(folder + "/prosody.pid"));
        // The services make a game's account with the configuration's path from the settings file, which other
        // programs read from folders of their own.
        EXPECT_TRUE(std::filesystem::path(server.configFile()).is_absolute()) << server.configFile();
        EXPECT_TRUE(ImServer::setAccount(server.configFile(), "tester@localhost", "secret", false));
        EXPECT_TRUE(fileExists(folder + "/data/localhost/accounts/tester.dat"));
    }
    std::filesystem::remove_all(folder);
    std::filesystem::current_path(started);
}

TEST(ServicesDatabaseTest, ValuesAreBoundNotWrittenIntoTheStatement) {
    const std::string path = testing::TempDir() + "services-database-test.sqlite3";
    removeFile(path);
    {
        ServicesDatabase database(path);
        database.execute("CREATE TABLE names (name TEXT)");
        database.execute("INSERT INTO names VALUES (?)", {"x'); DROP TABLE names; --"});
        const List<ServicesDatabase::Row> rows = database.rows("SELECT name FROM names WHERE name LIKE ?", {"x%"});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().first(), "x'); DROP TABLE names; --");
        EXPECT_THROW(database.execute("SELECT * FROM nowhere"), Error);
    }
    // Closed, the database has put its journal back into the file.
    removeFile(path);
}

}  // namespace
}  // namespace gorvanth
