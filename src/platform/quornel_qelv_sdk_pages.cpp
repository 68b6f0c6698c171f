// The platform bridge's pages: the game's pages inside the platform's app, its comment dialog and the player group.
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {
namespace {

// Platform callbacks may leave out the message or data; a missing text becomes an empty one so
// that it can be logged and joined.
std::string textOr(const std::optional<std::string>& text) {
    return text.value_or("");
}

void logReceived(int code, const std::optional<std::string>& msg, const std::optional<std::string>& data) {
    logInfo(fmt::format("【回调接收】code:{0} | msg:{1} | dataStr:{2}", code, textOr(msg), textOr(data)));
}

}  // namespace

// Sends the page number as decimal text under "biz", so page 3 goes out as "3". The closing log
// line is written once invoke returns, whatever the platform answers, and does not mean that the
// page opened.
void QuornelQELVSDK::OpenPageDetail(int page) {
    logInfo("打开页面");
    // Support is asked for first. Without it the call ends in a log line, and the caller is not
    // told.
    if (QNSDKApi::isSupport("Qelvanar_openPageDetail")) {
        QNParam param;
        param.put("biz", std::to_string(page));
        QNSDK::invoke("Qelvanar_openPageDetail", param,
                      [](int code, std::optional<std::string> msg, std::optional<std::string> data) {
                          // The raw answer is logged before it is judged, so code and data are on
                          // record for failures too.
                          logReceived(code, msg, data);
                          if (QNCode::isSucc(code)) {
                              logInfo("打开页面成功");
                          } else {
                              logWarning("打开页面失败: " + textOr(msg));
                          }
                      });
    } else {
        logInfo("不支持打开详情页面");
    }
    logInfo("打开页面结束");
}

void QuornelQELVSDK::OpenRateGame() {
    logInfo("打开详情页面");
    OpenPageDetail(1);
}

void QuornelQELVSDK::OpenForum() {
    OpenPageDetail(2);
}

void QuornelQELVSDK::OpenGongLue() {
    OpenPageDetail(3);
}

void QuornelQELVSDK::OpenH5() {
    OpenPageDetail(4);
}

// Takes no parameters and returns nothing; success or failure can be seen only in the log.
void QuornelQELVSDK::OpenCommentDialog() {
    if (!QNSDKApi::isSupport("Qelvanar_openCommentDialog")) {
        logWarning("当前不支持Qelvanar_openCommentDialog功能");
        return;
    }
    QNSDK::invoke("Qelvanar_openCommentDialog", QNParam(),
                  [](int code, std::optional<std::string> msg, std::optional<std::string>) {
                      if (QNCode::isSucc(code)) {
                          logInfo("打开评论弹窗成功");
                      } else {
                          logWarning(fmt::format("打开评论弹窗失败: {} (错误码: {})", textOr(msg), code));
                      }
                  });
}

// Opens the comment dialog, whereas OpenRateGame goes to detail page 1.
void QuornelQELVSDK::OpenRateGameDialog() {
    OpenCommentDialog();
}

// Follows the same pattern as the comment dialog, but logs a failed join as an error rather than a
// warning.
void QuornelQELVSDK::joinQQGroup() {
    if (!QNSDKApi::isSupport("Qelvanar_joinQQGroup")) {
        logWarning("当前不支持 Qelvanar_joinQQGroup 功能");
        return;
    }
    QNSDK::invoke("Qelvanar_joinQQGroup", QNParam(),
                  [](int code, std::optional<std::string> msg, std::optional<std::string>) {
                      if (QNCode::isSucc(code)) {
                          logInfo("成功加入QQ群");
                      } else {
                          logError(fmt::format("加入QQ群失败: {0} (错误码: {1})", textOr(msg), code));
                      }
                  });
}

// Differs from the method it calls only in the case of the first letter; both do the same.
void QuornelQELVSDK::JoinQQGroup() {
    joinQQGroup();
}

}  // namespace gorvanth
