/*
 * Takes the phone edition through platform login against the services process: the oauth exchange,
 * the session it opens, and what that session may and may not reach. A login goes from login data
 * through the exchange coroutine to the identity and session held in static configuration, which
 * the tests then read. Later tests replace the real-name login class with a scripted one, or feed
 * callback messages straight to the SDK layer. Because so much state is static, tests copy a
 * session before the next login overwrites it. Waits run frames under a wall-clock limit.
 */
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets/toast.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "engine/window/screen.h"
#include "input/touch/disable_input_by_notice.h"
#include "input/touch/mobile_controller_manager.h"
#include "platform/account_screens.h"
#include "platform/login_proof.h"
#include "platform/qelv_auth_sdk.h"
#include "platform/qelv_config.h"
#include "platform/qelv_ios.h"
#include "platform/qn/qn_client_local.h"
#include "platform/qn/qn_records.h"
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/services_link.h"
#include "save/cloud_archive_manager.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

class PlatformLoginTest : public GameTest {
protected:
    // The base fixture has to be set up before an arena can be started in it.
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier", {.edition = Edition::Phone});
    }
    /// The answer of one request to the services.
    HttpResponse ask(HttpRequest request) {
        // The wait's lambda holds its own share of the exchange, and the response is read from it
        // even if the wait gave up.
        const Shared<HttpExchange> exchange = Http::send(std::move(request));
        EXPECT_TRUE(runFramesUntil([exchange] { return exchange->finished(); }, wallClockLimit(10s)));
        return exchange->response;
    }
    void switchService(std::string_view service, std::string_view mode) {
        EXPECT_TRUE(ask({.method = "POST",
                         .url = ServicesLink::url(fmt::format("/control?service={}&mode={}", service, mode)),
                         .headers = controlHeaders()})
                        .succeeded());
    }
    /// Runs the oauth exchange with these login data, and tells how it ended.
    std::string exchange(std::string data) {
        // Shared with both callbacks, so one that fires after the wait gave up still writes to a
        // live string. Empty means that the exchange has not ended.
        const auto outcome = std::make_shared<std::string>();
        QELV_IOS::Instance()->start(
            QuornelQELVSDK::LoginOauthCoroutine(
                std::move(data), "{}", [outcome] { *outcome = "success"; }, [outcome] { *outcome = "failed"; }),
            "LoginOauthCoroutine");
        EXPECT_TRUE(runFramesUntil([outcome] { return !outcome->empty(); }, wallClockLimit(10s)));
        return *outcome;
    }
    static std::string loginData(const std::string& uid, const std::string& name, const std::string& token) {
        // The inner record travels as JSON text inside the outer JSON, so it is dumped once by
        // itself and then escaped as a string member. Id and name stand on both levels, the token
        // only on the inner one.
        const nlohmann::json ext = {{"uid", uid}, {"name", name}, {"token", token}};
        return nlohmann::json{{"uid", uid}, {"name", name}, {"ext", ext.dump()}}.dump();
    }
};

TEST_F(PlatformLoginTest, ALoginOpensASessionAndReportsTheRoleOnlyOncePerDevice) {
    // Has to exist before the login, or the lines checked at the end would be missed.
    const LoggedLines logged;
    logInToPlatform();
    const QNLocalUser user = QNLocalUser::current();
    EXPECT_EQ(QelvConfig::UserId(), user.uid);
    EXPECT_EQ(QelvConfig::userNick(), user.name);
    EXPECT_EQ(QelvConfig::role_QN()->roleId, user.uid);
    EXPECT_EQ(QelvConfig::role_QN()->roleLevel, "1");
    EXPECT_EQ(QelvConfig::servicesSession.size(), 32U);
    // The stored marks that a later login or start on this device can find.
    EXPECT_EQ(prefs::getInt("HavaLoginCatch"), 1);
    EXPECT_EQ(prefs::getInt("SDK_INIT"), 1);
    EXPECT_FALSE(logged.anyHolds(QelvConfig::servicesSession)) << "the session stays out of the log";
    EXPECT_FALSE(logged.anyHolds(QNLocalUser::tokenOf(user.uid, user.name))) << "so does the login's token";
    EXPECT_TRUE(logged.anyHolds("[LoginOauth] 登录验证成功走到成功调用"));
}

TEST_F(PlatformLoginTest, ALoginThatThePlatformDidNotMakeIsRefusedAndChangesNoIdentity) {
    logInToPlatform();
    // Copies, since a login that wrongly succeeded would overwrite the static values they are
    // compared with.
    const std::string uid = QelvConfig::UserId();
    const std::string session = QelvConfig::servicesSession;
    EXPECT_EQ(exchange(loginData("900000000000001", "someone", "not the token")), "failed");
    EXPECT_TRUE(Toast::pending().contains("Login failed"));
    // Data that cannot be parsed must end in the failure callback, not in an exception or an
    // exchange that never ends.
    EXPECT_EQ(exchange("no JSON at all"), "failed");
    switchService("login", "down");
    // The token is valid here, so only the service being down can fail this login, and the player
    // sees the connection notice rather than the plain one.
    EXPECT_EQ(exchange(loginData(uid, "x", QNLocalUser::tokenOf(uid, "x"))), "failed");
    EXPECT_TRUE(Toast::pending().contains("Login failed. Check your connection."));
    EXPECT_EQ(QelvConfig::UserId(), uid);
    EXPECT_EQ(QelvConfig::servicesSession, session);

    // Without this the next refusal would prove nothing, as every login would fail.
    switchService("login", "up");
    // Knowing a player's id and name is not enough: the token must carry the platform's signature.
    EXPECT_EQ(exchange(loginData("900000000000001", "someone", md5Hex("900000000000001someone"))), "failed");
    EXPECT_EQ(QelvConfig::UserId(), uid);
    // The same id and name as in the refusals above, now with a proper token, which shows that the
    // token alone made the difference.
    EXPECT_EQ(exchange(loginData("900000000000001", "someone", QNLocalUser::tokenOf("900000000000001", "someone"))),
              "success");
    EXPECT_EQ(QelvConfig::UserId(), "900000000000001");
    EXPECT_NE(QelvConfig::servicesSession, session);
}

TEST_F(PlatformLoginTest, ArchivesAreTheSessionsUsersWhateverUserARequestNames) {
    logInToPlatform();
    // Kept aside because the second login below puts its own session in the same place.
    const std::string mine = QelvConfig::servicesSession;
    const auto bearer = [](const std::string& session) {
        return List<std::pair<std::string, std::string>>{{"Authorization", "Bearer " + session}};
    };
    const HttpResponse saved = ask({.method = "POST",
                                    .url = ServicesLink::url("/archives/save"),
                                    .headers = bearer(mine),
                                    .body = R"({"roleId":"300","name":"5","content":"QUJD"})"});
    ASSERT_TRUE(saved.succeeded()) << saved.body;
    EXPECT_EQ(exchange(loginData("900000000000002", "other", QNLocalUser::tokenOf("900000000000002", "other"))),
              "success");
    const std::string theirs = QelvConfig::servicesSession;

    // Asks with the same user id in the address for either session, so a different answer can come
    // only from the session.
    const auto listedFor = [&](const std::string& session) {
        const HttpResponse listed = ask(
            {.url = ServicesLink::url("/archives/list?uid=" + QNLocalUser::current().uid), .headers = bearer(session)});
        return nlohmann::json::parse(listed.body, nullptr, false).value("archives", nlohmann::json::array()).size();
    };
    EXPECT_EQ(listedFor(mine), 1U);
    EXPECT_EQ(listedFor(theirs), 0U) << "another user's session sees none of them";
    EXPECT_EQ(ask({.url = ServicesLink::url("/archives/list")}).status, 401);
    // The second user's session is valid, but the state in the body names another id and token, so
    // the answer is 403 and not the 401 of a missing session.
    const HttpResponse forged = ask({.method = "POST",
                                     .url = ServicesLink::url("/archives/save"),
                                     .headers = bearer(theirs),
                                     .body = R"({"roleId":"1","state":"{\"uid\":\"1\",\"token\":\"x\"}"})"});
    EXPECT_EQ(forged.status, 403) << "a state that is not the session's login";

    // A download address works once.
    const auto first = nlohmann::json::parse(
        ask({.url = ServicesLink::url("/archives/list"), .headers = bearer(mine)}).body)["archives"][0];
    // Fetched without a session header: the address itself is what opens the archive, which is why
    // it stops working after one use.
    const std::string url = first["file_url"].get<std::string>();
    EXPECT_EQ(ask({.url = url}).body, "QUJD");
    EXPECT_EQ(ask({.url = url}).status, 404);
}

TEST_F(PlatformLoginTest, AGameThatThePlayerJoinsGetsAProofThatVouchesOnceAndOpensNothingOfThePlayers) {
    logInToPlatform();
    std::optional<std::string> proof;
    QELV_IOS::Instance()->start(LoginProof::Ask([&proof](std::string given) { proof = std::move(given); }), "Ask");
    ASSERT_TRUE(runFramesUntil([&proof] { return proof.has_value(); }, wallClockLimit(10s)));
    const auto bearer = [](const std::string& token) {
        return List<std::pair<std::string, std::string>>{{"Authorization", "Bearer " + token}};
    };
    // If the proof were the session itself, the joined game could act as the player.
    EXPECT_NE(*proof, QelvConfig::servicesSession);
    // These refused uses come before the proof is redeemed, and the redeeming below still
    // succeeds, so a refusal does not use it up.
    EXPECT_EQ(ask({.url = ServicesLink::url("/archives/list"), .headers = bearer(*proof)}).status, 401);
    EXPECT_EQ(
        ask({.url = ServicesLink::url("/ImAuth?UserId=" + QelvConfig::UserId()), .headers = bearer(*proof)}).status,
        401)
        << "nor the messaging account's signature";

    const HttpResponse vouched = ask({.url = ServicesLink::url("/login/proof"), .headers = bearer(*proof)});
    ASSERT_TRUE(vouched.succeeded()) << vouched.body;
    EXPECT_EQ(nlohmann::json::parse(vouched.body).value("uid", ""), QelvConfig::UserId());
    EXPECT_EQ(ask({.url = ServicesLink::url("/login/proof"), .headers = bearer(*proof)}).status, 401) << "spent";
    EXPECT_EQ(ask({.url = ServicesLink::url("/login/proof"), .headers = bearer(QelvConfig::servicesSession)}).status,
              401)
        << "a session is no proof";
}

TEST_F(PlatformLoginTest, AnAccountSwitchLogsInAgainAndAsksForANewStart) {
    logInToPlatform();
    // A copy, to tell the new login's session from this one.
    const std::string session = QelvConfig::servicesSession;
    ASSERT_TRUE(QuornelQELVSDK::HasSwitchUserApi());
    QuornelQELVSDK::SwitchUser();
    // The screen may not exist until the switch is through, so the instance is tested before its
    // node is asked.
    ASSERT_TRUE(runFramesUntil([] { return ReloginScreen::instance && ReloginScreen::instance->node()->activeSelf(); },
                               wallClockLimit(10s)));
    EXPECT_NE(QelvConfig::servicesSession, session) << "a new login";
    EXPECT_EQ(QelvConfig::UserId(), QNLocalUser::current().uid);
}

/// A real-name login class that answers each login as it is told, in the next frame.
class ScriptedRealNameLogin final : public QelvAuthSDK_GOV::QelvLoginSdkClass {
public:
    struct Answer {
        std::optional<QelvAuthSDK_GOV::bean::QelvUser> user;
        int code = 0;
        std::string message;
    };
    // The first login gets the first answer and so on; once they run out, the last one repeats. At
    // least one must be set before a login.
    List<Answer> answers;
    List<float> loginTimes;
    bool released = false;

    void initSDK(std::string, int) override {}
    void login(std::shared_ptr<QelvAuthSDK_GOV::listener::QelvLoginListener> listener) override {
        loginTimes.add(Time::time());
        // The time just added counts this login. With two answers, the first login reads index 0,
        // the second index 1, and a third min(3, 2) - 1, again index 1.
        const Answer answer = answers[std::min(loginTimes.size(), answers.size()) - 1];
        // Posted rather than called, so the caller's login returns before its listener hears of
        // the result. Listener and answer are captured by value to last until then.
        QELV_IOS::Instance()->mainThreadContext->post(
            [listener, answer] { listener->OnLoginFinished(answer.user, answer.code, answer.message); });
    }
    std::optional<QelvAuthSDK_GOV::bean::QelvUser> getUser() override { return {}; }
    void logout() override {}
    void setDebug(bool) override {}
    std::string getVersion() override { return {}; }
    void releaseSDK() override { released = true; }
};

TEST_F(PlatformLoginTest, TheRealNameLoginLogsInAsThePlatformUserAndTriesAgainEverySecondUntilItSucceeds) {
    using QelvAuthSDK_GOV::QelvSDK;
    const auto loginRuns = [] {
        const auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes the flag as a parameter, because a coroutine keeps
        // its parameters in its frame, while captures would die with the temporary lambda before
        // the routine resumes.
        QELV_IOS::Instance()->start(
            [](std::shared_ptr<bool> ended) -> Routine {
                co_await QelvSDK::DoLogin();
                *ended = true;
            }(done),
            "DoLogin");
        return runFramesUntil([done] { return *done; }, wallClockLimit(10s));
    };

    // Our stand-in logs in as this installation's platform user.
    QelvSDK::initSdk("key", 0);
    // The same helper serves both login classes, as DoLogin works through whichever one is set.
    ASSERT_TRUE(loginRuns());
    const QNLocalUser user = QNLocalUser::current();
    EXPECT_EQ(QelvConfig::UserId(), user.uid);
    EXPECT_EQ(QelvConfig::userNick(), user.name);
    ASSERT_TRUE(QelvSDK::getUser());
    EXPECT_EQ(QelvSDK::getUser()->isAuth, 1);
    EXPECT_TRUE(engine::Toast::pending().contains("Logged in as " + user.name));
    EXPECT_TRUE(engine::Toast::pending().contains("Welcome, " + user.name));
    QelvSDK::logout();
    EXPECT_FALSE(QelvSDK::getUser());

    // A failed login shows its message and is tried again a second later; the name goes through the safe form.
    auto scripted = std::make_unique<ScriptedRealNameLogin>();
    // The reference is taken before the pointer is moved away; the SDK owns the object from then
    // on, and the reference holds only while it keeps it.
    ScriptedRealNameLogin& script = *scripted;
    script.answers = {{.code = -1, .message = "网络异常"},
                      {.user = QelvAuthSDK_GOV::bean::QelvUser{.userId = "77", .userName = "a(b)", .isAuth = 1}}};
    QelvSDK::sdkClass = std::move(scripted);
    ASSERT_TRUE(loginRuns());
    // One failure and one success make two logins. A third would mean that the retry went on after
    // success.
    ASSERT_EQ(script.loginTimes.size(), 2);
    EXPECT_GE(script.loginTimes[1] - script.loginTimes[0], 1.0F);
    EXPECT_TRUE(engine::Toast::pending().contains("网络异常"));
    EXPECT_EQ(QelvConfig::UserId(), "77");
    EXPECT_EQ(QelvConfig::userNick(), "a〔b〕");
    // An ordinary failure code must not end the game, and checking it here ties the quit below to
    // the last answer.
    EXPECT_FALSE(quitRequested());

    // A login without a user that answers 2005 lets the SDK go and ends the game.
    script.loginTimes.clear();
    // The login times were cleared, so counting starts again at this single answer.
    script.answers = {{.code = 2005, .message = "未成年"}};
    const auto listener = std::make_shared<QelvSDK::LoginListener>();
    // Called directly instead of through DoLogin, so that the listener's own outcome can be read
    // and no retry follows.
    QelvSDK::login(listener);
    ASSERT_TRUE(runFramesUntil([listener] { return listener->finished; }, wallClockLimit(10s)));
    EXPECT_FALSE(listener->succeed);
    EXPECT_TRUE(script.released);
    EXPECT_TRUE(quitRequested());
}

TEST_F(PlatformLoginTest, AServerNoticeOpensPlayAndLocksChatAsItSays) {
    const Ref<MobileControllerManager> touch = findOfType<MobileControllerManager>();
    ASSERT_TRUE(touch);
    touch->DealServerNotice(true, false, "维护中", true, false);
    EXPECT_TRUE(touch->FakeServerOpend());
    EXPECT_TRUE(DisableInputByNotice::ShouldDisableByNotice) << "chat is not allowed";
    // A second notice reverses both states, so neither may stick from the first.
    touch->DealServerNotice(false, true, "", false, false);
    EXPECT_FALSE(touch->FakeServerOpend());
    EXPECT_FALSE(DisableInputByNotice::ShouldDisableByNotice);
}

TEST_F(PlatformLoginTest, TheSdkStartsAndFailsAsItsResultSays) {
    // Values stored earlier would hide the defaults that this test is about.
    prefs::remove("peace");
    prefs::remove("FrameUpdate");
    QELV_IOS::Instance()->start(QuornelQELVSDK::InitSDK({}, {}, {}, {}), "InitSDK");
    // No frame has run yet: these values are set while start runs the routine up to its first
    // wait.
    EXPECT_TRUE(QuornelQELVSDK::IsPeaceMode) << "no preference stored: peace";
    EXPECT_EQ(Screen::targetFrameRate, 30);
    EXPECT_FALSE(QuornelQELVSDK::IsMoveInertiaOff);
    EXPECT_FALSE(QuornelQELVSDK::isQNInitialized) << "the SDK answers in a later frame";
    runFrames(2);
    EXPECT_TRUE(QuornelQELVSDK::isQNInitialized);
    // Guards the read of the platform id on the next line.
    ASSERT_TRUE(QuornelQELVSDK::PlatformInfo);
    EXPECT_EQ(QuornelQELVSDK::PlatformInfo->qnpid, "0");
    // An ordinary code leaves the flag alone; 2005, the code that also ends the game after a
    // real-name login, sets it.
    QuornelQELVSDK::CheckIfShouldQuit(5);
    EXPECT_FALSE(QuornelQELVSDK::shouldKillSelf);
    QuornelQELVSDK::CheckIfShouldQuit(2005);
    EXPECT_TRUE(QuornelQELVSDK::shouldKillSelf);
}

TEST_F(PlatformLoginTest, ALoginStateOfFailureCancelOrFailedLogoutFailsTheLoginAndAnUnknownOneDoesNothing) {
    // Shared with the callback, which stays registered with the SDK and could outlive a local
    // counter.
    const auto failures = std::make_shared<int>(0);
    QuornelQELVSDK::SetQNLoginCallBack({}, [failures] { ++*failures; });
    std::string id;
    // The callback's id is the key of the table, so it is looked up by the name of the call it
    // belongs to.
    for (const auto [key, item] : QNSDKApi::invoker().backs()) {
        if (item.ApiName == "setCallbackLoginState") {
            id = key;
        }
    }
    ASSERT_FALSE(id.empty());
    // Only failures are counted, since the success callback is empty. A zero therefore says that
    // the code did not fail the login, not that it succeeded.
    const struct {
        int code;
        int failures;
    } cases[] = {{-1, 1}, {-2, 1}, {6, 1}, {0, 0}, {2, 0}, {4, 0}, {7, 0}};
    for (const auto& row : cases) {
        *failures = 0;
        // All rows go to the same id, so the callback must still be registered after each message.
        QNSDKApi::onCallbackDefault(nlohmann::json{{"_id_", id}, {"_keep_", true}, {"code", row.code}}.dump());
        EXPECT_EQ(*failures, row.failures) << row.code;
    }
    EXPECT_FALSE(QuornelQELVSDK::shouldKillSelf);
}

}  // namespace
}  // namespace gorvanth
