#include "platform/qn/qn_sdk.h"

#include <regex>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/web/http.h"
#include "platform/qn/qn_client_editor.h"
#include "platform/qn/qn_client_local.h"
#include "platform/qn/qn_records.h"
#include "platform/services_link.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

struct Heard {
    int code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> data;
};

QNBack into(List<Heard>& heard) {
    return [&heard](int code, std::optional<std::string> msg, std::optional<std::string> data) {
        heard.add({code, msg, data});
    };
}

class QNSDKTest : public EngineTest {};

TEST_F(QNSDKTest, TheFirstRequestMakesTheReceiverAndItsAnswerComesInALaterFrame) {
    List<Heard> heard;
    QNSDK::invoke("setCallbackInitState", QNParam(), into(heard));
    const Ref<Node> receiver = findNode("QNBackObj:QNSDK.QNSDKClient");
    ASSERT_TRUE(receiver);
    EXPECT_TRUE(receiver->get<QNSDK::QNCallbackHolder>());
    EXPECT_TRUE(heard.empty()) << "never inside invoke";
    runFrames(1);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].code, 1);
    EXPECT_EQ(heard[0].msg, "succ");
    int kept = 0;
    for (const auto [id, item] : QNSDKApi::invoker().backs()) {
        kept += item.ApiName == "setCallbackInitState" ? 1 : 0;
    }
    EXPECT_EQ(kept, 1) << "the start registration is kept";
}

TEST_F(QNSDKTest, TheLocalSDKLogsInThroughTheLoginStateRegistrationAndAnswersWhatItLacksWithFailure) {
    List<Heard> states;
    QNSDK::invoke("setCallbackLoginState", QNParam(), into(states));
    QNSDKApi::invoke("login");
    QNSDKApi::invoke("logout");
    List<Heard> unknown;
    QNSDKApi::invoke("Qelvanar_noSuchThing", QNParam(), into(unknown));
    runFrames(1);
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0].code, LoginStateCode::LOGIN_SUCC);
    const QNParam user(states[0].data.value_or(""));
    const QNLocalUser local = QNLocalUser::current();
    EXPECT_EQ(user.get("uid"), local.uid);
    EXPECT_TRUE(std::regex_match(local.uid, std::regex("[0-9]{15}")));
    EXPECT_TRUE(std::regex_match(QNParam(user.get("ext")).get("token").value_or(""), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(states[1].code, LoginStateCode::LOGOUT_SUCC);
    ASSERT_EQ(unknown.size(), 1);
    EXPECT_EQ(unknown[0].code, QNCode::kFailure);
    EXPECT_FALSE(QNSDKApi::isSupport("Qelvanar_noSuchThing"));
    EXPECT_TRUE(QNSDKApi::isSupport("Qelvanar_logCustomEvent"));

    const PlatformInfo platform(QNSDKApi::invoke("getPlatformInfo"));
    EXPECT_EQ(platform.qnpid, "0") << "the common back end, unless the settings say otherwise";
    EXPECT_EQ(platform.qngid->size(), 16U);
}

TEST_F(QNSDKTest, AUserGivenAtTheStartGoesByItsIdsLastCharactersHoweverShortTheId) {
    const struct {
        const char* uid;
        const char* name;
    } rows[] = {{"812345678901234", "玩家1234"}, {"1234", "玩家1234"}, {"101", "玩家101"}, {"7", "玩家7"}};
    for (const auto& row : rows) {
        QNSDKClientLocal::platformUser = row.uid;
        const QNLocalUser user = QNLocalUser::current();
        EXPECT_EQ(user.uid, row.uid);
        EXPECT_EQ(user.name, row.name) << row.uid;
    }
    QNSDKClientLocal::platformUser.clear();
}

TEST_F(QNSDKTest, AnEventReachesTheAnalyticsSinkAndADownSinkIsAFailure) {
    QNParam event;
    event.put("eventName", "e").put("b", "2").put("a", "1");
    List<Heard> heard;
    QNSDK::invoke("Qelvanar_logCustomEvent", event, into(heard));
    ASSERT_TRUE(runFramesUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0].code, 1);
    EXPECT_EQ(readFile(ServicesLink::embeddedFolder() + "/analytics.log"),
              "{\"eventName\":\"e\",\"b\":\"2\",\"a\":\"1\"}\n");

    Http::send({.method = "POST",
                .url = ServicesLink::url("/control"),
                .headers = controlHeaders(),
                .body = "service=analytics&mode=down"});
    runFramesUntil([] { return Http::pending() == 0; });
    QNSDK::invoke("Qelvanar_logCustomEvent", event, into(heard));
    ASSERT_TRUE(runFramesUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1].code, QNCode::kFailure);
}

TEST_F(QNSDKTest, AnAnswerThatIsNoJsonIsLoggedAndDroppedAndItsEntryStays) {
    List<Heard> heard;
    QNSDK::invoke("checkUpdate", QNParam(), into(heard));
    const int waiting = QNSDKApi::invoker().backs().size();
    const LoggedErrors errors;
    QNSDK::QNCallbackHolder::Instance->OnCallbackQN(R"({"_id_": oops)");
    EXPECT_EQ(errors.errors.size(), 1);
    EXPECT_EQ(QNSDKApi::invoker().backs().size(), waiting);
    runFrames(1);
    EXPECT_EQ(heard.size(), 1);
}

class QNSDKClientEditorTest : public testing::Test {
protected:
    QNSDKClientEditor client;
    QNInvoker invoker{client};
    List<Heard> heard;
};

TEST_F(QNSDKClientEditorTest, ItOffersTheCoreOperationsByTheirExactNames) {
    EXPECT_TRUE(client.isSupport("login"));
    EXPECT_FALSE(client.isSupport("Login"));
    EXPECT_FALSE(client.isSupport("Qelvanar_logCustomEvent"));
    EXPECT_FALSE(client.setCallbackDefault("OnCallbackQN", "x"));
    const PlatformInfo platform(invoker.invoke("getPlatformInfo", nullptr, {}));
    EXPECT_EQ(platform.qnpid, "0");
    EXPECT_EQ(platform.channelQN, "7152_demo");
    const DeviceInfo device(invoker.invoke("getDeviceInfo", nullptr, {}));
    EXPECT_EQ(device.deviceId, "PC_1234888");
    EXPECT_EQ(device.appVersion, std::nullopt);
}

TEST_F(QNSDKClientEditorTest, ARequestSteersItsAnswerWhichComesAtOnce) {
    QNParam update;
    update.put("code", "8");
    invoker.invoke("checkUpdate", &update, into(heard));
    invoker.invoke("showExitDialog", nullptr, into(heard));
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].code, 8);
    EXPECT_EQ(heard[0].msg, "8");
    EXPECT_EQ(heard[1].code, 2);
    EXPECT_EQ(heard[1].msg, "显示游戏的自定义退出对话框");
}

TEST_F(QNSDKClientEditorTest, LoginSwitchAndLogoutAnswerTheLoginStateRegistration) {
    invoker.invoke("setCallbackLoginState", nullptr, into(heard));
    invoker.invoke("login", nullptr, {});
    invoker.invoke("logout", nullptr, {});
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].code, 1);
    EXPECT_EQ(heard[0].msg, "succ");
    const QNParam user(heard[0].data);
    EXPECT_EQ(user.get("uid"), "u_001");
    const QNParam ext(user.get("ext"));
    EXPECT_TRUE(std::regex_match(ext.get("token").value_or(""), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(heard[1].code, 5);
    EXPECT_EQ(heard[1].msg, "logout succ");
}

TEST_F(QNSDKClientEditorTest, AMisshapenOauthHandOverIsLoggedByItsMemberNamesOnly) {
    const LoggedErrors errors;
    QNParam wrong;
    wrong.put("oauthData", R"({"msg":"ok","token":"s3cr3t-session"})");
    invoker.invoke("setOauthData", &wrong, {});
    QNParam missing;
    missing.put("session", "s3cr3t-session");
    invoker.invoke("setOauthData", &missing, {});
    QNRole role;
    role.roleId = "r";
    invoker.invoke("logCreateRole", &role, {});
    ASSERT_EQ(errors.errors.size(), 5) << join(errors.errors, "\n");
    EXPECT_NE(errors.errors[0].find("{msg,token}"), std::string::npos) << errors.errors[0];
    EXPECT_NE(errors.errors[2].find("roleName"), std::string::npos) << errors.errors[2];
    for (const std::string error : errors.errors) {
        EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace gorvanth
