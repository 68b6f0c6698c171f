#include "platform/qn/qn_invoker.h"

#include <regex>

#include <gtest/gtest.h>

#include "platform/qn/qn_records.h"

namespace gorvanth {
namespace {

/// Stands where the native SDK would: it keeps what it was sent and answers nothing by itself.
class NativeSide final : public QNClient {
public:
    List<std::pair<std::string, std::string>> sent;

    std::optional<std::string> invoke(std::string_view apiName, const std::string& jsonStr) override {
        sent.add({std::string(apiName), jsonStr});
        return "sync";
    }
    bool isSupport(std::string_view apiName) override { return apiName == "login"; }
    bool setCallbackDefault(std::string_view, std::string_view) override { return true; }

    std::string lastId() const { return QNParam(sent.last().second).get(QNParam::KEY_ID).value_or(""); }
};

struct Heard {
    int code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> data;
};

class QNInvokerTest : public testing::Test {
protected:
    NativeSide native;
    QNInvoker invoker{native};
    List<Heard> heard;

    QNBack listener() {
        return [this](int code, std::optional<std::string> msg, std::optional<std::string> data) {
            heard.add({code, msg, data});
        };
    }
};

TEST_F(QNInvokerTest, ANamelessRequestSendsAndRegistersNothing) {
    EXPECT_EQ(invoker.invoke("", nullptr, listener()), std::nullopt);
    EXPECT_TRUE(native.sent.empty());
    EXPECT_TRUE(invoker.backs().empty());
    EXPECT_FALSE(invoker.isSupport(""));
    EXPECT_TRUE(invoker.isSupport("login"));
    EXPECT_FALSE(invoker.setCallbackDefault("", "x"));
}

TEST_F(QNInvokerTest, ARequestCarriesItsCallbackIdAndTheCallerSeesTheSynchronousAnswer) {
    QNParam param;
    param.put("_ID_", "mine").put("k", "v");
    EXPECT_EQ(invoker.invoke("getThing", &param, listener()), "sync");
    const std::string id = native.lastId();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]+_1[0-9]{6}"))) << id;
    EXPECT_EQ(native.sent.last().second, R"({"_ID_":")" + id + R"(","k":"v"})");
    invoker.invoke("noAnswer", nullptr, {});
    EXPECT_EQ(native.sent.last().second, "{}");
    EXPECT_EQ(invoker.backs().size(), 1);
}

TEST_F(QNInvokerTest, AKeptRegistrationHearsEveryKeptAnswerAndEndsWithTheFirstOneWithoutKeep) {
    invoker.invoke("setCallbackLoginState", nullptr, listener());
    const std::string id = native.lastId();
    invoker.onCallbackDefault(R"({"_id_":")" + id + R"(","_keep_":true,"code":1,"data":{"uid":"u"}})");
    invoker.onCallbackDefault(R"({"_id_":")" + id + R"(","_keep_":"true","code":"3","msg":"m"})");
    EXPECT_EQ(invoker.backs().size(), 1);
    invoker.onCallbackDefault(R"({"_id_":")" + id + R"("})");
    invoker.onCallbackDefault(R"({"_id_":")" + id + R"(","code":1})");
    ASSERT_EQ(heard.size(), 3);
    EXPECT_EQ(heard[0].code, 1);
    EXPECT_EQ(heard[0].data, R"({"uid":"u"})");
    EXPECT_EQ(heard[1].code, 3);
    EXPECT_EQ(heard[1].msg, "m");
    EXPECT_EQ(heard[2].code, 0) << "no code is code 0";
    EXPECT_EQ(heard[2].msg, std::nullopt);
    EXPECT_EQ(heard[2].data, std::nullopt);
    EXPECT_TRUE(invoker.backs().empty());
}

TEST_F(QNInvokerTest, ALaterRegistrationOfTheSameOperationReplacesTheEarlier) {
    invoker.invoke("setCallbackLoginState", nullptr, listener());
    const std::string first = native.lastId();
    invoker.invoke("SETCALLBACKLOGINSTATE", nullptr, listener());
    const std::string second = native.lastId();
    EXPECT_EQ(invoker.backs().size(), 1);
    invoker.onCallbackDefault(R"({"_id_":")" + first + R"(","code":1})");
    EXPECT_TRUE(heard.empty());

    // A request that asks to be kept replaces those of its operation, whatever their case.
    invoker.invoke("login", nullptr, listener());
    QNParam keep;
    keep.put("_keep_", "1");
    invoker.invoke("Login", &keep, listener());
    EXPECT_EQ(invoker.backs().size(), 2);
    EXPECT_TRUE(invoker.backs().contains(second));
}

TEST_F(QNInvokerTest, AnAnswerThatIsNoJsonThrowsBeforeTheTableChanges) {
    invoker.invoke("op", nullptr, listener());
    EXPECT_THROW(invoker.onCallbackDefault(R"({"_id_": broken)"), std::exception);
    EXPECT_EQ(invoker.backs().size(), 1);
    invoker.onCallbackDefault("plain text");
    invoker.onCallbackDefault(R"({"_id_":"unknown","code":1})");
    invoker.onCallbackDefault("");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(invoker.backs().size(), 1);
}

TEST(QNRecordsTest, AnOauthReplySucceedsOnlyWithCodeOneAndAUser) {
    OauthInfo reply(R"({"code":1,"content":{"uid":"","name":"n"}})");
    EXPECT_TRUE(reply.isOauthSucc());
    EXPECT_EQ(reply.content->uid, "10000000");
    EXPECT_FALSE(OauthInfo(R"({"code":1})").isOauthSucc());
    EXPECT_FALSE(OauthInfo(R"({"code":0,"content":{"uid":"u"}})").isOauthSucc());
}

TEST(QNRecordsTest, SharesCodesAndNamesAreAsTheCompanionAppReadsThem) {
    EXPECT_EQ(ShareFactory::createImageWithText("p", "t")->toJson(),
              R"({"shareType":"imageWithText","desc":"t","imagePath":"p"})");
    EXPECT_EQ(ShareFactory::createLink("a", "b", "c", "d")->toJson(),
              R"({"shareType":"link","title":"a","desc":"b","link":"c","thumbPath":"d"})");
    const std::pair<int, int> codes[] = {{-2, 2}, {-1, 1}, {0, 0}, {1, 0}, {5, 5}};
    for (const auto& [code, raw] : codes) {
        EXPECT_EQ(SpecialApiUtil::GetRawSpecialCode(code), raw) << code;
    }
    EXPECT_EQ(SpecialApi7152jm::AssiFunc::getNameById(3003), "新东西?");
    EXPECT_EQ(SpecialApi7152jm::AssiFunc::getNameById(2003), "客服");
}

}  // namespace
}  // namespace gorvanth
