/*
 * Drives the menu's announcement button through named calls to the platform SDK, each made only if
 * the SDK says that it supports it. Enabling the button asks for the unread state and starts a
 * routine that waits until the main menu has been steadily visible, then opens the board if
 * VersionManager allows it. Answers arrive in callbacks, which may come after the button is gone,
 * so they hold a Ref and test it before touching the badge. The share panel keeps no state: it
 * shows the buttons that the SDK can serve and passes their clicks on.
 */
#include "platform/qelv_board.h"

#include "camera/quornel_looping_background.h"
#include "core/game_controller.h"
#include "engine/scene/time.h"
#include "menus/screens/version_manager.h"
#include "platform/account_screens.h"
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {
namespace {

// A missing message or data text is logged as empty, so both may be absent.
void logReceived(int code, const std::optional<std::string>& msg, const std::optional<std::string>& data) {
    logInfo(fmt::format("【回调接收】code:{0} | msg:{1} | dataStr:{2}", code, msg.value_or(""), data.value_or("")));
}

void setShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

}  // namespace

// The announcement board.

void Qelv_Board::onCreate() {
    // The board is the phone platform's; the desktop has none.
    if (gc && !gc->phoneVersion) {
        // Without a game controller the platform can't be told, and the decision falls to the
        // SDK's support check below.
        node()->setActive(false);
        return;
    }
    if (QNSDKApi::isSupport("Qelvanar_gtsOpenBillboard")) {
        logInfo("QNSDK support 打开公告版");
        // The badge stays hidden until an answer says that something is unread.
        setShown(imageContent, false);
        RefreshReadState();
    } else {
        logInfo("QNSDK not support 打开公告版");
        node()->setActive(false);
    }
}

void Qelv_Board::onEnable() {
    RefreshReadState();
    // An earlier run is stopped first, so that two routines never count side by side and open the
    // board twice.
    if (_tryOpenBillboardCoroutine) {
        _tryOpenBillboardCoroutine.stop();
    }
    _tryOpenBillboardCoroutine = start(TryOpenBillboardCoroutine(), "TryOpenBillboardCoroutine");
}

void Qelv_Board::onDisable() {
    if (_tryOpenBillboardCoroutine) {
        _tryOpenBillboardCoroutine.stop();
    }
    _tryOpenBillboardCoroutine = {};
}

void Qelv_Board::OnClick() {
    OpenBillboard();
}

void Qelv_Board::RefreshReadState() {
    if (!QNSDKApi::isSupport("Qelvanar_gtsGetBillboardMsg")) {
        logInfo("不支持刷新公告板");
        return;
    }
    const Ref<Qelv_Board> self(this);
    QNSDK::invoke("Qelvanar_gtsGetBillboardMsg", QNParam(),
                  [self](int code, std::optional<std::string> msg, std::optional<std::string> data) {
                      logReceived(code, msg, data);
                      if (!self) {
                          return;
                      }
                      if (!QNCode::isSucc(code)) {
                          logInfo("[公告]读取失败");
                          setShown(self->imageContent, false);
                          return;
                      }
                      // Only the exact text "true" shows the badge; a missing entry reads as empty
                      // and hides it, as a failed call does.
                      const bool unread = QNParam(data).get("unread", std::string()) == "true";
                      logInfo(unread ? "未读" : "无未读");
                      setShown(self->imageContent, unread);
                  });
}

void Qelv_Board::OpenBillboard() {
    if (!QNSDKApi::isSupport("Qelvanar_gtsOpenBillboard")) {
        logInfo("不支持打开公告板");
        return;
    }
    const Ref<Qelv_Board> self(this);
    QNSDK::invoke("Qelvanar_gtsOpenBillboard", QNParam(),
                  [self](int code, std::optional<std::string> msg, std::optional<std::string> data) {
                      logReceived(code, msg, data);
                      if (!QNCode::isSucc(code)) {
                          logInfo("打开面板失败");
                          return;
                      }
                      logInfo("打开面板成功");
                      if (self) {
                          // Asked again after the board has opened, since what was unread may have
                          // been read there.
                          self->RefreshReadState();
                      }
                  });
}

bool Qelv_Board::shown() const {
    // activeInHierarchy also turns false when a parent is hidden, so a menu page that covers the
    // button by switching its parent off counts as not shown.
    return QuornelLoopingBackground::isInMainMenu && node()->activeInHierarchy();
}

Routine Qelv_Board::TryOpenBillboardCoroutine() {
    // Seconds that the menu must stand shown and unchanged before the board opens by itself.
    constexpr float stableTimeRequired = 1;
    // Starting from the present state lets a button that is already visible count from the first
    // pass.
    bool lastState = shown();
    float stableTimer = 0;
    for (;;) {
        const bool state = shown();
        // Any change restarts the count. Shown for 0.6 s, hidden, then shown again, the button
        // needs a whole new second: the pass that sees the change only sets the timer to 0, and
        // hidden passes add nothing.
        if (state != lastState) {
            stableTimer = 0;
            lastState = state;
        } else if (state) {
            // Real time: the menu may stand paused.
            stableTimer += Time::unscaledDeltaTime();
        }
        if (stableTimer >= stableTimeRequired) {
            break;
        }
        co_await nextFrame();
    }
    if (VersionManager::Instance) {
        // Asked only once the wait is over, so a player who leaves the menu sooner never reaches
        // this check and the board can still open by itself later.
        if (VersionManager::Instance->CheckAndMarkFeature(std::string(VersionManager::OPEN_BILLBOARD))) {
            OpenBillboard();
        }
    } else {
        logWarning("VersionManager instance is null");
    }
}

// The share panel.

void ShareFunc::onStart() {
    // One support check decides for both GL and FM; QQ has a check of its own.
    const bool pages = QNSDKApi::isSupport("Qelvanar_openPageDetail");
    setShown(GL, pages);
    setShown(FM, pages);
    setShown(QQ, QNSDKApi::isSupport("Qelvanar_joinQQGroup"));
}

void ShareFunc::OpenPrivacy() {
    // The address is put together from the settings entry named here and a fixed page path, so the
    // three policy pages share one site.
    openSitePage("links.portSite", "/a192.html");
}

void ShareFunc::OpenUserAgreement() {
    openSitePage("links.portSite", "/a193.html");
}

void ShareFunc::OpenThirdPart() {
    openSitePage("links.portSite", "/a286.html");
}

void ShareFunc::OpenGongLue() {
    QuornelQELVSDK::OpenGongLue();
}

void ShareFunc::JoinQQGroup() {
    QuornelQELVSDK::JoinQQGroup();
}

void ShareFunc::OpenComment() {
    QuornelQELVSDK::OpenRateGame();
}

/// The appointment page has no counterpart here: the button is a leftover of the store page.
void ShareFunc::OpenAppointment() {}

void ShareFunc::OpenForum() {
    QuornelQELVSDK::OpenForum();
}

bool ShareFunc::IsInstallApp(std::string packageName) {
    return false;
}

}  // namespace gorvanth
