/*
 * Carries the small components' actions: hiding a node at start, opening an address, declining the
 * iOS call and logging test values.
 */
#include "platform/platform_components.h"

#include <cmath>
#include <limits>

#include "engine/window/open_url.h"

namespace gorvanth {
namespace {

constexpr std::string_view kHashedText = "Gorvanth stable hash test";

/// A double cut toward zero, kept inside the type's range.
template <class T>
T cutTo(double value) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    // Clamping comes before the cast because an out-of-range cast is undefined: -3.7 gives -3 as
    // int32 but 0 as uint32. A double holds the limits of both types exactly.
    return static_cast<T>(std::clamp(cut, low, high));
}

}  // namespace

void QELVLogOut::onStart() {
    node()->setActive(false);
}

void OpenURL::OpenUrl() {
    openUrl(_url);
}

bool IOSOpenURLSDKWrapper::OpenUrl(std::string url) {
    logWarning("当前平台不支持调用 iOS 原生方法");
    return false;
}

namespace Game::Test {

void Test::DoTest() {
    for (int i = 0; i < 2; ++i) {
        logInfo(fmt::format("Int = {0}, UINT = {1}", cutTo<std::int32_t>(a), cutTo<std::uint32_t>(a)));
    }
}

void Test::DoTest2() {
    logInfo(std::to_string(stableHash(kHashedText)));
}

}  // namespace Game::Test

}  // namespace gorvanth
