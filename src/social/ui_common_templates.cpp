// The layouts of the shared windows of friends and chat, one template for each under "UI/Theme1/". The windows find
// their parts through the references set here; the names of the children are what the layouts are read by.
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "social/ui_common_windows.h"
#include "social/ui_entry_window.h"

namespace gorvanth {
namespace {

constexpr Vec2 kConfirmSize{704, 345};
constexpr float kConfirmTextWidth = 600;
constexpr Vec2 kTipSize{720, 420};
constexpr Vec2 kToastSize{720, 90};
constexpr float kToastFromBottom = 180;
constexpr Vec2 kEntryButtonSize{96, 96};
constexpr Vec2 kEntryButtonAt{40, -150};
constexpr Vec2 kRedPointSize{26, 26};

const Template kConfirm("UI/Theme1/UIConfirmWindow", [](Ref<Node> root) {
    const Ref<UIConfirmWindow> window = root->add<UIConfirmWindow>();
    const Widget screen = Widget(root).backdrop("Mask");
    const Widget frame = Widget(root).group("Window").size(kConfirmSize);
    const Widget panel = frame.panel("Root", kConfirmSize, FrameStyle::Window);
    window->windowTrans = frame.rect();
    window->root = panel.rect();
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).at(Align::Top, {0, -40}).width(600);
    // The questions name players, as they typed their names.
    window->TextContent = panel.label("TextContent").align(Align::Center).width(kConfirmTextWidth).height(200);
    window->TextContent->richText = false;
    window->BtnClose = panel.button("BtnClose", "X").size({56, 56}).at(Align::TopRight, {-16, -16});
    window->BtnNo = panel.button("BtnNo", "").size({240, 72}).at(Align::Bottom, {-150, 36});
    window->BtnYes = panel.button("BtnYes", "").accent().size({240, 72}).at(Align::Bottom, {150, 36});
    static_cast<void>(screen);
});

const Template kTip("UI/Theme1/UITipWindow", [](Ref<Node> root) {
    const Ref<UITipWindow> window = root->add<UITipWindow>();
    Widget(root).backdrop("Mask");
    const Widget panel = Widget(root).panel("Panel", kTipSize, FrameStyle::Window);
    window->title = panel.heading("Title").align(Align::Center).at(Align::Top, {0, -40}).width(640);
    window->content = panel.label("Content").align(Align::Center).width(640).height(240);
    window->button = panel.button("Button", "OK").accent().size({240, 72}).at(Align::Bottom, {0, 36});
});

const Template kDarkMask("UI/Theme1/UIDarkMaskWindow", [](Ref<Node> root) {
    const Ref<UIDarkMaskWindow> window = root->add<UIDarkMaskWindow>();
    const Widget mask = Widget(root).backdrop("Mask");
    window->tipTxt = mask.label("TipTxt").align(Align::Center).width(1200).height(120);
});

const Template kToast("UI/Theme1/UIToastWindow", [](Ref<Node> root) {
    const Ref<UIToastWindow> window = root->add<UIToastWindow>();
    const Widget tips = Widget(root).panel("TipsNode", kToastSize).at(Align::Bottom, {0, kToastFromBottom}).passive();
    window->TipsNode = tips.node();
    window->TextTips = tips.label("TextTips").align(Align::Center).fill({16, 8, 16, 8}).bestFit();
    // Toasts name players, as they typed their names.
    window->TextTips->richText = false;
    window->TipsCanvasGroup = tips.alpha(1).get<CanvasGroup>();
    window->TipsCanvasGroup->blocksRaycasts = false;
});

const Template kEntry("UI/Theme1/UIEntryWindow", [](Ref<Node> root) {
    const Ref<UIEntryWindow> window = root->add<UIEntryWindow>();
    // The touch controls move it by its anchored position, from the top left corner as their places are.
    const Widget position = Widget(root).group("Position").size(kEntryButtonSize);
    position.rect()->setAnchors({0, 1}, {0, 1});
    position.rect()->setPivot({0, 1});
    position.rect()->setAnchoredPosition(kEntryButtonAt);
    window->Position = position.rect();
    const Widget button = position.button("BtnFriendList", "").size(kEntryButtonSize).at(Align::TopLeft);
    button.image("Icon", Sprites::get("FriendAvatars", "FriendAvatar0"), {68, 68}).passive();
    window->BtnFriendList = button;
    window->RedPoint = button.image("RedPoint", nullptr, kRedPointSize)
                           .color(theme::kBad)
                           .at(Align::TopRight, {-6, -6})
                           .passive()
                           .node();
});

}  // namespace
}  // namespace gorvanth
