#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Keeps a background covering screens of another shape than the one it was made for: taller screens widen it,
/// wider ones make it taller.
class BackgroundSizeKeeper : public Component {
public:
    void onUpdate() override;

    float _target_xy = 0.5625f;  ///< the shape it was made for, height over width
};

/// Moves a rectangle to where the Android layout wants it, once, when it is made.
class PlatformAdjust_Transform : public Component {
public:
    void onStart() override;

    Vec2 AND_vector3;  ///< only its height is used
    Vec2 IOS_vector3;
};

/// The phone's larger name plate over the thing a player deals with.
class MobileObjectNameDisplay : public Component {
public:
    void onEnable() override;

    Ref<RectNode> display2;
    Ref<RectNode> back;
    Ref<RectNode> edges;
    Ref<Label> nameText;
};

/// One local notification to be fired: at the time of day given, so many days from today.
struct NotificationInfo {
    std::string title;
    std::string text;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string smallIcon;
    std::string largeIcon;
};

/// When a notification fires, as seconds since the epoch, from the local time `now`; it is logged as registered.
std::int64_t notificationTime(const NotificationInfo& info, std::int64_t now);

}  // namespace gorvanth
