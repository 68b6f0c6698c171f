// The banner across the middle of the screen: a dark strip, two lines of text, the reward block of a mission and the
// hints of the end of a run, with the clips that bring each banner in and out. Every clip runs on real time, since
// most banners stop the game, and says by its events when a skip is allowed, when the text has gone and when it ends.
#include "core/scene_lookup.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"
#include "hud/quests/quest_notification.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Clip;
using engine::Ease;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kStripSize{1920, 300};
constexpr Vec2 kLineSize{1700, 90};
constexpr Vec2 kSecondLineSize{1700, 60};
constexpr Vec2 kRewardIconSize{72, 72};
constexpr Vec2 kHintSize{1000, 90};
constexpr Vec2 kPadHintSize{700, 40};
constexpr Vec2 kPadGlyphSize{40, 40};

/// How far a mission's text slides in from, and out to.
constexpr float kSlide = 1500;
/// The death line climbs to the top of the screen, and its hints drop below the stats screen.
constexpr float kDeathRise = 520;
constexpr float kDeathHintsY = -928;

constexpr const char* kHolder = "QuestNotificationTextHolder";
constexpr const char* kStrip = "QuestNotificationBackground";
constexpr const char* kFirstLine = "QuestNotificationTextHolder/QuestNotificationText";
constexpr const char* kHints = "QuestNotificationTextHolder/QuestNotificationExtraText";
constexpr const char* kPadHints = "QuestNotificationTextHolder/QuestNotificationExtraTextGamepad";

// The events that the banner's components take.
constexpr const char* kCanSkip = "SetCanStopAnim";
constexpr const char* kTextGone = "TextHolderAnimationCompleted";
constexpr const char* kEnded = "AnimationCompleted";
constexpr const char* kDeathEnded = "DeathAnimationCompleted";

constexpr float kStripAlpha = 0.8F;

constexpr Color kLevelStrip = theme::kInk;
constexpr Color kFloorClearStrip{0.05F, 0.14F, 0.08F, 1};
constexpr Color kFeelingStrip{0.3F, 0.04F, 0.04F, 1};
constexpr Color kDeathStrip{0.12F, 0.02F, 0.03F, 1};

/// The strip behind the text: up in a moment, held, and gone by the end.
engine::Keys<Color> stripFade(Color color, float up, float hold, float end) {
    return {{0, color.withAlpha(0)},
            {up, color.withAlpha(kStripAlpha)},
            {hold, color.withAlpha(kStripAlpha)},
            {end, color.withAlpha(0)}};
}

const engine::ClipSet kBannerClips{
    Clip("Hidden"),
    // A pose of nothing, for the win's congratulation, which leaves the texts where they are.
    Clip("QuestNotificationNoAnim"),
    Clip("LevelStart", 3)
        .on(kStrip)
        .color(stripFade(kLevelStrip, 0.3F, 2.5F, 3))
        .on(kHolder)
        .ease(Ease::Out)
        .scale({{0, 1.4F}, {0.35F, 1}})
        .ease(Ease::Linear)
        .alpha({{0, 0}, {0.3F, 1}, {2.4F, 1}, {2.9F, 0}})
        .event(0.5F, kCanSkip)
        .event(2.9F, kTextGone)
        .eventAtEnd(kEnded),
    // Missions' outcomes and unlocks: the text slides through from the left and stops in the middle for a while.
    Clip("MissionComplete1", 3.6F)
        .on(kHolder)
        .smooth()
        .x({{0, -kSlide}, {0.4F, 0}, {3, 0}, {3.4F, kSlide}})
        .ease(Ease::Linear)
        .alpha({{0, 0}, {0.3F, 1}, {3.1F, 1}, {3.4F, 0}})
        .event(0.6F, kCanSkip)
        .event(3.4F, kTextGone)
        .eventAtEnd(kEnded),
    // The floor is clear: the strip comes up behind the text, which grows into place.
    Clip("MissionComplete2", 3.4F)
        .on(kStrip)
        .color(stripFade(kFloorClearStrip, 0.3F, 2.9F, 3.4F))
        .on(kHolder)
        .ease(Ease::Out)
        .scale({{0, 0.6F}, {0.4F, 1}})
        .ease(Ease::Linear)
        .alpha({{0, 0}, {0.3F, 1}, {2.8F, 1}, {3.2F, 0}})
        .event(0.6F, kCanSkip)
        .event(3.2F, kTextGone)
        .eventAtEnd(kEnded),
    // A warning in red that the floor is not what it seems: the text flickers once, then holds.
    Clip("LevelFeeling", 5)
        .on(kStrip)
        .color(stripFade(kFeelingStrip, 0.4F, 4.5F, 5))
        .on(kHolder)
        .alpha({{0, 0}, {0.2F, 1}, {0.45F, 0.4F}, {0.7F, 1}, {4.4F, 1}, {4.9F, 0}})
        .event(1, kCanSkip)
        .event(4.9F, kTextGone)
        .eventAtEnd(kEnded),
    // The end of the run: the line falls into place large and red, then climbs to the top over the stats screen and
    // stays there, with the hints below the stats screen.
    Clip("QuestNotificationDead1", 2.6F)
        .on(kStrip)
        .color(
            {{0, kDeathStrip.withAlpha(0)}, {0.4F, kDeathStrip.withAlpha(0.9F)}, {2.6F, kDeathStrip.withAlpha(0.6F)}})
        .on(kFirstLine)
        .color({theme::kBad})
        .on(kHolder)
        .ease(Ease::Out)
        .scale({{0, 2.2F}, {0.5F, 1}})
        .ease(Ease::Linear)
        .alpha({{0, 0}, {0.4F, 1}})
        .on("")
        .smooth()
        .y({{0, 0}, {1.6F, 0}, {2.4F, kDeathRise}})
        .ease(Ease::Linear)
        .on(kHints)
        .y({kDeathHintsY})
        .on(kPadHints)
        .y({kDeathHintsY})
        .eventAtEnd(kDeathEnded),
};

Widget line(const Widget& holder, std::string name, Vec2 size, float fontSize, Vec2 at) {
    const Widget text = holder.label(std::move(name)).size(size).fontSize(fontSize).align(Align::Center);
    text.outlined().passive();
    text.rect()->setAnchoredPosition(at);
    return text;
}

void buildRewardBlock(const Widget& holder) {
    const Widget label = line(holder, "QuestNotificationRewardText", {260, 50}, theme::kHeadingSize, {-330, -42});
    label.align(Align::Right);
    const Widget icon = holder.image("QuestNotificationRewardImage", nullptr, kRewardIconSize).passive();
    icon.rect()->setAnchoredPosition({-140, -42});
    icon.get<Image>()->preserveAspect = true;
    line(holder, "QuestNotificationRewardItemText", {700, 50}, theme::kHeadingSize, {260, -42}).align(Align::Left);
    line(holder, "QuestNotificationRewardPlayerIdentifier", {700, 44}, theme::kTextSize, {0, -110});
    line(holder, "QuestNotificationRewardCount", {120, 40}, theme::kTextSize, {-90, -70}).hidden();
}

void buildHints(const Widget& holder) {
    line(holder, "QuestNotificationExtraText", kHintSize, theme::kTextSize, {0, -150});
    const Widget pad = holder.group("QuestNotificationExtraTextGamepad").size({kPadHintSize.x, 100});
    pad.rect()->setAnchoredPosition({0, -150});
    line(pad, "Text1", kPadHintSize, theme::kTextSize, {30, 24}).align(Align::Left);
    line(pad, "Text2", kPadHintSize, theme::kTextSize, {30, -24}).align(Align::Left);
    for (const auto& [name, y] : {std::pair{"Image1", 24.0F}, {"Image2", -24.0F}}) {
        const Widget glyph = pad.image(name, nullptr, kPadGlyphSize).passive();
        glyph.rect()->setAnchoredPosition({-kPadHintSize.x / 2 + 10, y});
        glyph.get<Image>()->preserveAspect = true;
    }
}

/// The two places the banner stands in: in front of every panel, and behind the stats screen at the end of a run.
void addHolders() {
    const auto holder = [](const char* name, int order) {
        if (!findInScene(name)) {
            Widget(Node::create(name)).screenCanvas(order);
        }
    };
    holder("QuestNotificationInFrontHolder", hud_order::kOverPanels);
    // Made after the HUD, so that at its order it draws over it.
    holder("QuestNotificationBehindHolder", hud_order::kHud);
}

}  // namespace

void buildQuestNotification(Ref<Node> banner) {
    const Widget root = Widget(banner).fill().alpha(1);
    // Drawn by its own canvas, so that the holders can take it without its panels.
    root.canvas();
    root.group("Blocker").frame(engine::FrameStyle::None).color(Color(0, 0, 0, 0));
    const Widget strip = root.image(kStrip, nullptr, kStripSize).passive().color(theme::kInk.withAlpha(0));
    strip.rect()->setAnchoredPosition({0, -45});
    const Widget holder = root.group(kHolder).size({kLineSize.x, 400}).alpha(1);
    holder.rect()->setAnchoredPosition({0, -67});
    holder.add<QuestNotificationTextHolder>();
    line(holder, "QuestNotificationText", kLineSize, theme::kTitleSize, {0, 40}).bold();
    line(holder, "QuestNotificationText2", kSecondLineSize, theme::kHeadingSize, {0, -30});
    buildRewardBlock(holder);
    buildHints(holder);
    const Ref<Animator> animator = banner->add<Animator>();
    animator->setClips(kBannerClips);
    animator->unscaledTime = true;
    if (banner->parent() && banner->parent()->name == "MainGUI") {
        addHolders();
    }
}

}  // namespace gorvanth
