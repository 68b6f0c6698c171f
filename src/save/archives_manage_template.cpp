// The parts of the archive panel and of one of its slot panels, with the bindings of the fixed controls.
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/maingui/hud_layout.h"
#include "menus/screens/loading_mask.h"
#include "menus/widgets/button_joy_selection_box.h"
#include "menus/widgets/button_joy_selector.h"
#include "menus/widgets/increasing_text_pro.h"
#include "menus/widgets/yes_no_window.h"
#include "save/archives_manage.h"
#include "text/fixed_texts.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

constexpr Vec2 kPanelSize{1000, 900};
constexpr Vec2 kSlotSize{900, 100};
constexpr Vec2 kListSize{960, 760};
constexpr Vec2 kWindowSize{640, 320};
constexpr float kFixedTop = -90;
constexpr float kFixedStep = 110;
/// The cover's text is laid out whole and drawn as far as it has typed, so what has appeared stays put.
constexpr float kCoverTextPoints = 48;

/// Each control calls the panel through a handle, so that a control outliving it does nothing.
std::function<void()> onPanel(Ref<ArchivesManage> panel, void (ArchivesManage::*action)()) {
    return [panel, action] {
        if (panel) {
            ((*panel).*action)();
        }
    };
}

Ref<ButtonJoySelector> selectorOn(const Widget& control) {
    return control.add<ButtonJoySelector>();
}

/// A button's caption that the interface table words anew each time it is shown, so that it follows the language.
Widget captionedBy(const Widget& button, std::string_view key) {
    button["Text"].add<TextLocalizationHelper>()->textName = std::string(key);
    return button;
}

/// How far a pad's frame stands out around the button it is on.
constexpr float kFrameMargin = 6;

/// A pad's selection frame: an outline that the stick, the d-pad or the arrow keys move from button to button, and
/// whose button the pad's A or Return presses.
Ref<ButtonJoySelectionBox> selectionFrame(const Widget& page, std::string name) {
    const Widget frame =
        page.image(std::move(name), nullptr, {0, 0}).frame(FrameStyle::Outline).color(theme::kAccent).passive();
    const Ref<ButtonJoySelectionBox> box = frame.add<ButtonJoySelectionBox>();
    box->additiveSize = {2 * kFrameMargin, 2 * kFrameMargin};
    box->arrowsAction = {.padX = PadControl::LeftStickX,
                         .padY = PadControl::LeftStickY,
                         .keysLeft = {Key::LeftArrow},
                         .keysRight = {Key::RightArrow},
                         .keysDown = {Key::DownArrow},
                         .keysUp = {Key::UpArrow},
                         .dpad = true};
    const Ref<MobileJoyButton> confirm = frame.add<MobileJoyButton>();
    confirm->buttonAction = {.padX = PadControl::A, .keys = {Key::Return}};
    box->joyButton = confirm;
    return box;
}

/// Two buttons side by side, the left one first.
void sideBySide(Ref<ButtonJoySelector> left, Ref<ButtonJoySelector> right) {
    left->setNearbyRight(right);
}

/// The gap between a panel's edges, its texts and its button.
constexpr float kSlotMargin = 20;
/// A panel's caption and title line reach from its left edge to its button, so that a long line, such as the word
/// that the listing failed, stays on one line and clear of the other.
constexpr float kSlotTextWidth = kSlotSize.x - 3 * kSlotMargin - theme::kControlSize.x;

/// A panel: its caption, title line and one button.
Ref<PanelArchives> buildPanel(const Widget& root) {
    const Ref<PanelArchives> panel = root.add<PanelArchives>();
    panel->canvasGroup = root.add<CanvasGroup>();
    panel->textTip = root.label("TextTip").width(kSlotTextWidth).at(Align::Left, {kSlotMargin, 20}).get<Label>();
    panel->textTitle = root.label("TextTitle").width(kSlotTextWidth).at(Align::Left, {kSlotMargin, -20}).get<Label>();
    const Widget button = root.button("Button", "").at(Align::Right, {-kSlotMargin, 0});
    panel->button = button.get<Button>();
    panel->textButton = button["Text"].get<Label>();
    panel->buttonSelector = selectorOn(button);
    return panel;
}

void buildSlot(Ref<Node> root) {
    buildPanel(Widget(root).size(kSlotSize).frame(FrameStyle::Panel));
}

Ref<PanelArchives> fixedPanel(const Widget& page, std::string name, int row, std::function<void()> onPress) {
    const Widget holder = page.panel(std::move(name), kSlotSize).at(Align::Top, {0, kFixedTop - kFixedStep * row});
    const Ref<PanelArchives> panel = buildPanel(holder);
    panel->button->onClick.add(std::move(onPress));
    return panel;
}

/// The confirmation's two buttons stand side by side inside its margins, and its question fills what lies above them,
/// written from the middle so that a question of two or three lines stays inside the window.
constexpr float kWindowMargin = 40;
constexpr Vec2 kWindowButtonSize{(kWindowSize.x - 3 * kWindowMargin) / 2, theme::kControlSize.y};
constexpr float kWindowQuestionGap = 20;
constexpr Insets kWindowQuestion{kWindowMargin, kWindowQuestionGap, kWindowMargin,
                                 kWindowMargin + kWindowButtonSize.y + kWindowQuestionGap};

Ref<YesNoWindow> confirmation(const Widget& root, const Ref<ArchivesManage>& panel) {
    const Widget window =
        root.image("YesOrNo", nullptr, kWindowSize).at(Align::Center).color(Color::clear()).passive().hidden();
    // While it asks, a shade dims the panel behind it, which takes no tap and no pad's press: only its two answers do.
    // The shade comes first and the window's frame over it, so the frame is a child of its own.
    window.backdrop("Shade").fill({-theme::kShadeReach});
    window.panel("Frame", kWindowSize, FrameStyle::Window).fill();
    const Ref<YesNoWindow> yesNo = window.add<YesNoWindow>();
    yesNo->canvasGroup = window.add<CanvasGroup>();
    yesNo->textMessage = window.label("TextMessage").fill(kWindowQuestion).align(Align::Center).get<Label>();
    const Widget yes =
        window.button("ButtonYes", "").size(kWindowButtonSize).at(Align::BottomRight, {-kWindowMargin, kWindowMargin});
    yesNo->buttonYes = yes.get<Button>();
    yesNo->textYes = yes["Text"].get<Label>();
    const Widget no = window
                          .button("ButtonNo", fixedText("ArchivesCancel"),
                                  [yesNo] {
                                      if (yesNo) {
                                          yesNo->node()->setActive(false);
                                      }
                                  })
                          .size(kWindowButtonSize)
                          .at(Align::BottomLeft, {kWindowMargin, kWindowMargin});
    captionedBy(no, "ArchivesCancel");
    // A pad answers too: its frame comes up on "cancel" and steps across to the yes.
    panel->noSelector = selectorOn(no);
    sideBySide(panel->noSelector, selectorOn(yes));
    panel->selectionBox3 = selectionFrame(window, "SelectionBox3");
    return yesNo;
}

/// Covers the panel while a cloud transfer runs: it fades in and types its text out again and again.
Ref<Node> loadingCover(const Widget& root) {
    const Widget cover = root.panel("LoadingMask", kPanelSize).at(Align::Center).hidden();
    const Ref<LoadingMask> mask = cover.add<LoadingMask>();
    mask->canvasGroup = cover.add<CanvasGroup>();
    const Widget text = cover.group("Text");
    mask->text = text.add<IncreasingTextPro>();
    mask->text->text = fixedText("ArchivesCover");
    text.add<TextLocalizationHelper>()->textName = "ArchivesCover";
    text.fontSize(kCoverTextPoints).align(Align::Center).passive();
    return cover.node();
}

void buildArchivesManage(Ref<Node> root) {
    // The panel takes the title menu's place, and stands as high: over the phone's touch controls, which come back
    // when the menu is put away and would otherwise cover its buttons.
    Widget(root).canvas(hud_order::kMenu);
    const Widget screen = Widget(root).panel("Frame", kPanelSize).at(Align::Center);
    const Ref<ArchivesManage> panel = root->add<ArchivesManage>();
    panel->canvasGroup = root->add<CanvasGroup>();

    // The main page: one list, the four fixed panels above the user slots
    const Widget main = screen.group("MainPage").fill();
    const Widget slots = main.scrollView("ScrollingMain", kListSize).at(Align::Top, {0, -20});
    panel->scrollingMain = slots.get<ScrollView>();
    panel->scrollingContent = slots.content().rect();
    const Widget content = slots.content();
    panel->panelUnlockCloud =
        fixedPanel(content, "PanelUnlockCloud", 0, onPanel(panel, &ArchivesManage::PressedDownloadUnlock));
    panel->panelUnlockLocal =
        fixedPanel(content, "PanelUnlockLocal", 1, onPanel(panel, &ArchivesManage::PressedUploadUnlock));
    panel->panelGameCloud = fixedPanel(content, "PanelGameCloud", 2, [panel] {
        if (panel) {
            panel->PressedDownloadGameplay();
        }
    });
    panel->panelGameLocal =
        fixedPanel(content, "PanelGameLocal", 3, onPanel(panel, &ArchivesManage::RefreashUploadPage));
    panel->panelUnlockCloud->setIsLocal(false);
    panel->panelGameCloud->setIsLocal(false);
    panel->refreashSelector = selectorOn(
        captionedBy(main.button("Refresh", fixedText("ArchivesRefresh"), onPanel(panel, &ArchivesManage::ShowUp)),
                    "ArchivesRefresh")
            .at(Align::BottomLeft, {40, 30}));
    const auto close = [panel] {
        if (panel) {
            panel->CloseMe();
            panel->AlienSay();
        }
    };
    panel->closeSelector =
        selectorOn(captionedBy(main.button("Close", fixedText("ArchivesClose"), close), "ArchivesClose")
                       .at(Align::BottomRight, {-40, 30}));
    sideBySide(panel->refreashSelector, panel->closeSelector);
    panel->selectionBox1 = selectionFrame(main, "SelectionBox1");

    // The upload page: one panel per user slot
    const Widget upload = screen.group("UploadPage").fill();
    const Widget uploads = upload.scrollView("ScrollingUpload", kListSize).at(Align::Top, {0, -20});
    panel->scrollingUpload = uploads.get<ScrollView>();
    panel->uploadContent = uploads.content().rect();
    panel->returnSelector = selectorOn(
        captionedBy(upload.button("Return", fixedText("ArchivesReturn"), onPanel(panel, &ArchivesManage::ShowMainPage)),
                    "ArchivesReturn")
            .at(Align::BottomLeft, {40, 30}));
    panel->close2Selector =
        selectorOn(captionedBy(upload.button("Close2", fixedText("ArchivesClose"), close), "ArchivesClose")
                       .at(Align::BottomRight, {-40, 30}));
    sideBySide(panel->returnSelector, panel->close2Selector);
    panel->selectionBox2 = selectionFrame(upload, "SelectionBox2");
    upload.node()->setActive(false);

    panel->yesOrNo = confirmation(screen, panel);
    panel->loadingMask = loadingCover(screen);
    // Hidden until it is opened; it is known from the start.
    ArchivesManage::instance = panel;
    root->setActive(false);
}

const Template kSlotTemplate("PanelArchives", buildSlot);
const Template kPanelTemplate("ArchivesManage", buildArchivesManage);

}  // namespace
}  // namespace gorvanth
