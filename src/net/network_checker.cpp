/*
 * Times a fetch of a small page and turns the delay into a grade, which is kept in static fields
 * that CanContinue reads without waiting. A probe starts with the component and again whenever the
 * timer passes the interval; its result stands until the next one ends.
 */
#include "net/network_checker.h"

#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/web/http.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "platform/device_info.h"
#include "platform/platform_texts.h"
#include "platform/services_link.h"

namespace gorvanth {

namespace {

void forget() {
    // The grade starts at Low but the weak flag at false, so CanContinue does not refuse for
    // weakness before a first probe has ended.
    NetworkChecker::IsWeakNetwork = false;
    NetworkChecker::networkQualityLevel = NetworkQualityLevel::Low;
}

const PhaseHook kForget(Phase::Reset, forget);

}  // namespace

std::string NetworkChecker::PingHttpServer() {
    return ServicesLink::endpoint("network.pingUrl", "/ping");
}

bool NetworkChecker::IsNotInternet() {
    return !internetReachable();
}

bool NetworkChecker::CanContinue(bool tips) {
    if (!IsNotInternet() && !IsWeakNetwork) {
        return true;
    }
    if (tips) {
        YesNoPopupOneBtn::ShowPopup(platformNotice("NetworkCheckFailed", "网络异常，请检查您的网络连接"));
    }
    return false;
}

enum NetworkQualityLevel NetworkChecker::gradeOf(float seconds) {
    // The higher limit is tested first: 0.6 s is Low, 0.3 s Middle and 0.05 s High.
    if (seconds >= LowNetworkDelay) {
        return NetworkQualityLevel::Low;
    }
    return seconds >= MiddleNetworkDelay ? NetworkQualityLevel::Middle : NetworkQualityLevel::High;
}

Routine NetworkChecker::CheckNetworkLatency() {
    const float started = Time::realTime();
    const Shared<HttpExchange> exchange =
        Http::send({.url = PingHttpServer(), .timeoutSeconds = static_cast<float>(static_cast<int>(pingInterval))});
    co_await Http::finished(exchange);
    if (!exchange->response.succeeded()) {
        IsWeakNetwork = true;
        networkQualityLevel = NetworkQualityLevel::Low;
        co_return;
    }
    networkQualityLevel = gradeOf(Time::realTime() - started);
    IsWeakNetwork = networkQualityLevel == NetworkQualityLevel::Low;
}

void NetworkChecker::onStart() {
    node()->keepAcrossScenes();
    // The first probe goes out at once, where the timer would wait a whole interval.
    start(CheckNetworkLatency());
}

void NetworkChecker::onUpdate() {
    pingTimer += Time::deltaTime();
    if (pingTimer > pingInterval) {
        pingTimer = 0;
        start(CheckNetworkLatency());
    }
}

}  // namespace gorvanth
