// Small helpers of the screen: a background that fits any shape, a rectangle placed for Android, the phone's name
// plate and the time at which a local notification fires.
#include "hud/widgets/screen_helpers.h"

#include <ctime>

#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"

namespace gorvanth {
namespace {

constexpr float kPhoneNameSize = 96;
constexpr Vec3 kPhonePlatePlace{0, 210, 0};
constexpr Vec2 kPhonePlateSize{407, 80};
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void BackgroundSizeKeeper::onUpdate() {
    const float r = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    const float t = _target_xy;
    const float s = std::max(1.0f, r / t);
    node()->setLocalScale({s, s * t / r, 1});
}

void PlatformAdjust_Transform::onStart() {
    if (const Ref<RectNode> rect = get<RectNode>()) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, AND_vector3.y});
    }
}

// Acts only in the phone version, and each part is optional, so a plate without some of them is
// still adjusted.
void MobileObjectNameDisplay::onEnable() {
    if (!gc || !gc->phoneVersion) {
        return;
    }
    if (nameText) {
        nameText->fontSize = kPhoneNameSize;
    }
    if (display2) {
        display2->node()->setLocalPosition(kPhonePlatePlace);
    }
    for (const Ref<RectNode> plate : {back, edges}) {
        if (plate) {
            plate->setSize(kPhonePlateSize);
        }
    }
}

// Keeps the local date of `now`, replaces its time of day and then adds whole days of 86400
// seconds. Asked at 20:00 for day 1 at 09:00, it gives a moment 13 hours ahead if the clocks do
// not change.
std::int64_t notificationTime(const NotificationInfo& info, std::int64_t now) {
    const std::time_t today = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&today, &local);
    local.tm_hour = info.hour;
    local.tm_min = info.minute;
    local.tm_sec = info.second;
    const std::int64_t at = static_cast<std::int64_t>(std::mktime(&local)) + info.day * kSecondsPerDay;
    logInfo("RegisterNotification:" + std::to_string(at));
    return at;
}

}  // namespace gorvanth
