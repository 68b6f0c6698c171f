#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/web/http.h"
#include "services/library/services_database.h"
#include "support/engine_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

class ServicesProgramTest : public EngineTest {
protected:
    static HttpResponse post(const ServicesProcess& services, std::string path, std::string body) {
        const auto exchange = Http::send({.method = "POST", .url = services.address() + path, .body = body});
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
    }
    const std::string log = readFile(folder + "/services.log");
    EXPECT_NE(log.find("POST /test/matchService.do service=moderation status=503"), std::string::npos) << log;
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
