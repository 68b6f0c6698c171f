// The character select screen's layout: the grid's box, the title, the accept frames, and for each of four players a
// panel group with the large preview, the stats, description, big-quest and unlock texts, the four look rows, the
// accept button and the instruction box. The build of the screen moves and colours these panels for the number of
// players; the positions here are those of two players, player 1's half of the screen.
//
// Each player's group stands left of the screen's middle by half of 747 units. The build mirrors a panel of player 2
// by x -> c - x about that origin, with a constant c of each panel's own; a panel hangs from a pivot that lies so far
// from its middle that this mirror is true about the screen's middle, and the one-player positions that the build
// sets then place it as the table says.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_slot.h"
#include "menus/characters/character_figure.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/characters/panel_text_scroll.h"
#include "menus/widgets/selectable_helper.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

/// Where each player's group has its origin, from the screen's middle.
constexpr float kGroupOrigin = -747.0F / 2;
/// The grid's slots stand 80 apart; drawn smaller, the six rows leave room for the large preview above them.
constexpr float kGridScale = 0.7F;
constexpr float kGridTopRow = 150;
/// The title's middle, just above a lone player's large preview.
constexpr float kTitleAboveMiddle = 462;
/// A panel's texts are laid out at twice their size and drawn at half, as the build's sizes expect.
constexpr float kTextScale = 0.5F;
constexpr float kPanelTextSize = 44;
/// The stats take the narrow panel's room nearly to its edges, and shrink no further than to stay readable: 10 pixels
/// high on a screen 720 high.
constexpr float kStatsPadding = 8;
constexpr float kStatsSmallestText = 20;
constexpr float kStatsLineSpacing = 0.9F;
constexpr float kPreviewFigureScale = 2.6F;
constexpr float kPhoneStatsTextSize = 22;
/// How far below its point the phone's copy of the stats puts their text.
constexpr float kPhoneStatsDrop = 16;
constexpr Vec2 kLookRowSize{360, 36};
constexpr float kLookRowPitch = 40;
constexpr Vec2 kArrowSize{40, 32};
/// The instruction lines as the build sizes and places them, drawn at three quarters.
constexpr Vec2 kInstructionLine{623.9F, 71};
constexpr float kInstructionLineX = 143.7F;
constexpr float kInstructionPitch = 30;
constexpr float kInstructionScale = 0.75F;
constexpr float kInstructionTextSize = 30;
/// Of the two texts that the one-player layout moves to 372 left of their panel's middle.
constexpr float kMovedTextPivotX = -0.627F;
/// The skin picker's pages stand a little below the middle of player 1's large preview, clear of its name.
constexpr Vec2 kPickerFromPreview{0, -13};
constexpr Vec2 kPickerPage{250, 200};
/// The smallest size the skin picker's title and skin name shrink to.
constexpr float kPickerSmallestTitle = 12;
constexpr float kPickerPageStep = 200;
constexpr Vec2 kPickerPicture{66, 128};
constexpr Vec2 kPickerArrow{44, 64};
constexpr float kPickerArrowInset = 8;
constexpr Vec2 kTouchButton{190, 60};
constexpr Color kSkinTitleBand = Color::bytes(30, 90, 200, 200);
constexpr Color kBackdrop = Color::bytes(8, 8, 18, 225);
constexpr Color kPanelFill = Color::bytes(12, 14, 28, 210);
constexpr Color kPanelEdges = Color::bytes(120, 130, 170, 255);
constexpr Color kPlayer1Edges = Color::bytes(0, 181, 255, 255);
constexpr Color kAcceptedFrame = Color::bytes(255, 226, 70, 255);

/// A panel of a player's group: where player 1's middle stands on the screen with two players, its size, and the
/// constant by which the build mirrors it for player 2.
struct PanelPlace {
    std::string_view name;
    Vec2 middle;
    Vec2 size;
    float mirror;
    /// How far the panel reaches further left of the point that its contents are placed from, and less far right.
    float reachLeft = 0;
    /// The height of that point, as a share of the panel's height from its bottom edge.
    float pivotY = 0.5F;
};

constexpr PanelPlace kPanelPlaces[] = {
    // The stats are the longest text of the screen, and with three or four players its only one: the panel takes the
    // whole height between the large previews above and below it there, which its point puts above its middle. Its
    // one-player size still fits the screen from the same point.
    {.name = "CharacterSelectStats", .middle = {-400, -28.5F}, .size = {258, 520}, .mirror = 747, .pivotY = 0.577F},
    {.name = "CharacterSelectDescription", .middle = {-750, 195}, .size = {360, 300}, .mirror = 748},
    {.name = "CharacterSelectBigSlot", .middle = {-400, 333}, .size = {250, 186}, .mirror = 0},
    // Under the description, out of the stats' way. Its point lies far above it, so that the one-player layout, which
    // moves it up by only 20 as it grows, puts it under that layout's taller description.
    {.name = "CharacterSelectQuestBig", .middle = {-750, -62}, .size = {360, 200}, .mirror = 748, .pivotY = 2.55F},
    {.name = "CharacterSelectUnlockInfo", .middle = {-750, -470}, .size = {360, 40}, .mirror = 792},
    {.name = "CharacterSelectSelectables", .middle = {-750, -250}, .size = {360, 160}, .mirror = 0},
    // Under the grid; with three or four players the build lifts it over the grid, clear of every player's stats.
    {.name = "AcceptButton", .middle = {0, -360}, .size = {260, 50}, .mirror = 0},
    // The first line of a pad's look rows starts 90 right of the point, left of where the other lines start. The
    // lines are placed from the point, which stands a little below the middle so that the box ends as far below its
    // last line as it reaches above its first, clear of the screen's bottom edge.
    {.name = "InstructionText",
     .middle = {-296, -455},
     .size = {577.6F, 130},
     .mirror = -38,
     .reachLeft = 40,
     .pivotY = 55.0F / 130},
};

/// The hop of a large preview as another character comes into it.
const ClipSet kPreviewClips{
    Clip("SlotAgentUp", 0.25F).smooth().scale({1, 1.08F, 1}),
};

Widget placePanel(const Widget& group, const PanelPlace& place) {
    const Widget panel = Widget(group.node()->addChild(std::string(place.name))).size(place.size);
    const float pivotX = 0.5F + (2 * kGroupOrigin + place.mirror) / (2 * place.size.x) + place.reachLeft / place.size.x;
    panel.rect()->setPivot({pivotX, place.pivotY});
    const Vec2 local{place.middle.x + place.mirror / 2, place.middle.y + (place.pivotY - 0.5F) * place.size.y};
    panel.node()->setLocalPosition({local.x, local.y, 0});
    return panel;
}

/// The "Image" fill and "PanelEdges" frame that the build recolours for each player.
void backing(const Widget& panel) {
    panel.image("Image", nullptr, {}).fill().color(kPanelFill).passive();
    panel.image("PanelEdges", nullptr, {}).fill().frame(FrameStyle::Outline).color(kPanelEdges).passive();
}

/// A text at twice its size inside a panel, drawn at half, its middle on the panel's. It hangs from a point
/// `pivotX` of its width, so that the one-player layout's position for it puts it inside its wider panel.
Widget panelText(const Widget& panel, std::string name, Align align = Align::TopLeft, float pivotX = 0.5F,
                 float padding = theme::kPadding) {
    const Vec2 inner = (panel.rect()->size() - Vec2(2 * padding, 2 * padding)) / kTextScale;
    const Widget text = panel.label(std::move(name)).size(inner).fontSize(kPanelTextSize).align(align).passive();
    text.node()->setLocalScale({kTextScale, kTextScale, 1});
    text.rect()->setPivot({pivotX, 0.5F});
    text.rect()->setAnchoredPosition({-(0.5F - pivotX) * inner.x * kTextScale, 0});
    return text;
}

/// A panel text that best fit keeps inside its panel. Where the build turns best fit off for a language, the lines
/// that its panel has no room for are left out, rather than drawn over the panels below.
void buildTextPanel(const Widget& panel, float textPivotX = 0.5F) {
    backing(panel);
    panelText(panel, "Text", Align::TopLeft, textPivotX).bestFit(20).get<Label>()->truncates = true;
}

/// Lets the stats that their panel has no room for scroll inside it: the panel clips them, they pass under its frame,
/// and its fill takes the wheel and the drags that move them.
void scrollsInside(const Widget& panel, const Widget& text) {
    panel.masked();
    panel.node()->find("PanelEdges")->setAsLastSibling();
    panel.node()->find("Image")->get<Image>()->raycastTarget = true;
    text.get<Label>()->truncates = false;
    panel.add<PanelTextScroll>()->text = text.get<Label>();
}

/// The phone's box that a panel's text scrolls in, hidden until the phone's layout shows it in place of the panel's
/// own frame: a masked text of the phone's size, named `textName`, moved by the wheel and the drags on the box's fill.
void phoneScrollingBox(const Widget& panel, std::string textName) {
    const Widget scrolling = panel.group("Scrolling").hidden();
    backing(scrolling);
    const Widget mask = scrolling.group("Mask").fill(theme::kPadding);
    mask.masked();
    const Widget text =
        mask.label(std::move(textName)).fill().fontSize(kPhoneStatsTextSize).align(Align::TopLeft).passive();
    scrolling.node()->find("Image")->get<Image>()->raycastTarget = true;
    scrolling.add<PanelTextScroll>()->text = text.get<Label>();
}

/// The phone's stats scroll in a box of their own, which keeps its frame as the panel's is hidden. Beside the other
/// players' stats it looks as theirs: clipped at its frame, which they pass under, their lines set and shrunk as
/// theirs. The phone's copy of the texts puts them 16 below the point they hang from; that point lies so far below
/// them that the copy leaves them as far inside the frame as the other panels' stats.
void phoneStatsBox(const Widget& panel) {
    const Widget scrolling = panel.group("Scrolling").hidden();
    backing(scrolling);
    const Widget mask = scrolling.group("Mask").masked();
    scrolling.node()->find("PanelEdges")->setAsLastSibling();
    const Widget text = mask.label("Text");
    text.rect()->setPivot({0.5F, 0.5F + kPhoneStatsDrop / (2 * kStatsPadding)});
    text.fill(kStatsPadding).fontSize(kPhoneStatsTextSize).align(Align::TopLeft).passive();
    text.bestFit(kStatsSmallestText * kTextScale).get<Label>()->lineSpacing = kStatsLineSpacing;
    scrolling.node()->find("Image")->get<Image>()->raycastTarget = true;
    scrolling.add<PanelTextScroll>()->text = text.get<Label>();
}

void buildStats(const Widget& panel) {
    backing(panel);
    const Widget text = panelText(panel, "Text", Align::TopLeft, 0.5F, kStatsPadding).bestFit(kStatsSmallestText);
    text.get<Label>()->lineSpacing = kStatsLineSpacing;
    scrollsInside(panel, text);
    phoneStatsBox(panel);
}

void buildBigSlot(const Widget& panel) {
    backing(panel);
    const Vec2 box = panel.rect()->size();
    const Widget name = panel.label("Text").size({box.x - 16, 34}).fontSize(theme::kTextSize).bold().outlined();
    name.align(Align::Center).passive().rect()->setAnchoredPosition({0, box.y / 2 - 22});
    const Ref<Node> figure = panel.node()->addChild("SlotAgent");
    CharacterFigure::build(figure, box - Vec2(0, 40), kPreviewFigureScale);
    Widget(figure).rect()->setAnchoredPosition({0, -14});
    figure->add<Animator>()->setClips(kPreviewClips);
}

void buildLookRow(const Widget& rows, const CharacterSelect::LookRow& row, int index) {
    const Widget holder = Widget(rows.node()->addChild(std::string(row.selectable))).size(kLookRowSize);
    holder.rect()->setAnchors({0.5F, 1}, {0.5F, 1});
    holder.rect()->setAnchoredPosition({0, -kLookRowSize.y / 2 - static_cast<float>(index) * kLookRowPitch});
    // First: the row itself, which a pad's cursor rests on.
    const Widget focus = holder.image(std::string(row.selectable), nullptr, kLookRowSize).frame(FrameStyle::Outline);
    focus.color(kPanelEdges).add<Selectable>();
    // A pad player's choice of row shows in that player's colour.
    focus.add<SelectableHelper>();
    holder.label("Text").size({kLookRowSize.x - 2 * kArrowSize.x - 16, kLookRowSize.y}).align(Align::Center).passive();
    holder.image("ButtonEdges", nullptr, kLookRowSize).frame(FrameStyle::Panel).color(kPanelFill).passive();
    holder.node()->find("ButtonEdges")->setAsFirstSibling();
    holder.node()->find(row.selectable)->setAsFirstSibling();
    holder.arrowButton(std::string(row.down), ">").size(kArrowSize).at(Align::Right, {-2, 0});
    holder.arrowButton(std::string(row.up), "<").size(kArrowSize).at(Align::Left, {2, 0});
    // Lit while a player's cursor rests on the row, from the keys or a pad; drawn over the row's fill.
    holder.image("Cursor", nullptr, kLookRowSize).frame(FrameStyle::Outline).color(theme::kAccent).passive().hidden();
}

/// The build writes the lines' positions from the panel's pivot: they start 143.7 right of it, which is also where
/// the mirror of the layout wants the box to begin, so the box reaches that far to the right of the pivot.
/// Each hint keeps to its line and shrinks to its width, so that a long translation does not run into the next.
void buildInstructions(const Widget& panel) {
    backing(panel);
    for (int line = 1; line <= 4; ++line) {
        const float y = 57.25F - kInstructionPitch * static_cast<float>(line - 1);
        const Widget text = panel.label("InstructionText" + std::to_string(line))
                                .size(kInstructionLine)
                                .fontSize(kInstructionTextSize)
                                .noWrap()
                                .bestFit(kInstructionTextSize / 2)
                                .align(Align::Left)
                                .outlined()
                                .passive();
        text.rect()->setPivot({0, 0.5F});
        text.node()->setLocalScale({kInstructionScale, kInstructionScale, 1});
        text.node()->setLocalPosition({kInstructionLineX, y, 0});
        // Clear until the hints give it a button's picture.
        panel.image("InstructionTextImage" + std::to_string(line), nullptr, {26, 26})
            .color(Color::clear())
            .passive()
            .node()
            ->setLocalPosition({kInstructionLineX - 24, y, 0});
    }
}

void buildPlayerGroup(const Widget& screen, int number) {
    const Widget group = Widget(screen.node()->addChild("Player" + std::to_string(number))).size({0, 0});
    group.rect()->setAnchoredPosition({kGroupOrigin, 0});
    for (const PanelPlace& place : kPanelPlaces) {
        const Widget panel = placePanel(group, place);
        if (place.name == "CharacterSelectStats") {
            buildStats(panel);
        } else if (place.name == "CharacterSelectBigSlot") {
            buildBigSlot(panel);
        } else if (place.name == "CharacterSelectSelectables") {
            for (int row = 0; row < std::ssize(CharacterSelect::kLookRows); ++row) {
                buildLookRow(panel, CharacterSelect::kLookRows[row], row);
            }
        } else if (place.name == "AcceptButton") {
            panel.asButton("").accent();
        } else if (place.name == "InstructionText") {
            buildInstructions(panel);
        } else if (place.name == "CharacterSelectUnlockInfo") {
            panelText(panel, "Text", Align::Center).outlined();
        } else {
            buildTextPanel(panel, kMovedTextPivotX);
        }
        if (place.name == "CharacterSelectQuestBig") {
            // The phone's big-quest box, which also tells the progress of the character's skin quest: a rich text of
            // the description's size. It stays hidden off the phone.
            phoneScrollingBox(panel, "TextPro");
        }
        if (place.name == "CharacterSelectDescription") {
            // The phone's copy of the description, which also tells a skin's story; it fills the panel as it grows.
            panel.label("TextPro").fill(theme::kPadding).fontSize(kPhoneStatsTextSize).align(Align::TopLeft).passive();
        }
    }
    group.node()->find("CharacterSelectStats/PanelEdges")->get<Image>()->color =
        number == 1 ? kPlayer1Edges : kPanelEdges;
}

/// The phone's skin picker over player 1's large preview: its pages, the picture of the skin, the buttons to page
/// between the character's own look and the skin, the skin's title and the lock of a skin not yet earned. They hang
/// from the preview itself, so that they stand over it wherever the layout of one, two or four players puts it.
void buildSkinPicker(const Widget& picker, Ref<Node> screen) {
    const Ref<CharacterSelectScrollView> skins = picker.add<CharacterSelectScrollView>();
    const Widget over = Widget(screen->find("Player1/CharacterSelectBigSlot")->addChild("SkinPicker")).size({0, 0});
    over.rect()->setAnchoredPosition(kPickerFromPreview);
    const Widget pages = Widget(over.node()->addChild("SkinPages")).size(kPickerPage).masked();
    const Widget strip = Widget(pages.node()->addChild("Pages")).size(kPickerPage);
    skins->contentRT = strip.rect();
    const Widget picture = strip.image("SkinImage", nullptr, kPickerPicture).passive();
    picture.get<Image>()->preserveAspect = true;
    picture.rect()->setAnchoredPosition({kPickerPageStep, -4});
    skins->characterSlotImage = picture.get<Image>();
    const auto pickerButton = [&](std::string name, std::string text, Vec2 at,
                                  void (CharacterSelectScrollView::*press)()) {
        const Widget button = over.arrowButton(std::move(name), std::move(text), [skins, press] {
            if (skins) {
                (skins.operator->()->*press)();
            }
        });
        button.size(kPickerArrow).rect()->setAnchoredPosition(at);
        return button.node();
    };
    // Inside the preview's frame, beside the figure: with more players, the look rows stand close to its left.
    const float arrowX = kPickerPage.x / 2 - kPickerArrow.x / 2 - kPickerArrowInset;
    skins->lastBtn = pickerButton("LastButton", "<", {-arrowX, 0}, &CharacterSelectScrollView::LastBtnOnClick);
    skins->nextBtn = pickerButton("NextButton", ">", {arrowX, 0}, &CharacterSelectScrollView::NextBtnOnClick);
    const Widget lock = over.image("LockImage", Sprites::get("CharacterSelect", "Lock"), {40, 40}).passive();
    lock.rect()->setAnchoredPosition(Vec2(kPickerPage.x / 2 - 30, kPickerPage.y / 2 - 50));
    skins->lockImage = lock.node();
    skins->lockSkinButton =
        pickerButton("LockButton", "?", {kPickerPage.x / 2 + 28, -70}, &CharacterSelectScrollView::LockButtonOnClick);
    const Widget band = over.image("BlueBackground", nullptr, {kPickerPage.x, 34}).color(kSkinTitleBand).passive();
    band.rect()->setAnchoredPosition(Vec2(0, -kPickerPage.y / 2 + 20));
    skins->blueBackGroud = band.node();
    // A skin's title and the character's name keep to one line of their band, smaller where a language words them long.
    const Widget skinTitle = over.label("SkinTitle")
                                 .size({kPickerPage.x - 8, 34})
                                 .align(Align::Center)
                                 .outlined()
                                 .noWrap()
                                 .bestFit(kPickerSmallestTitle)
                                 .passive();
    skinTitle.rect()->setAnchoredPosition(Vec2(0, -kPickerPage.y / 2 + 20));
    skins->skinNameTextUI1 = skinTitle.get<Label>();
    const Widget title = over.label("Title")
                             .size({kPickerPage.x - 16, 34})
                             .bold()
                             .align(Align::Center)
                             .outlined()
                             .noWrap()
                             .bestFit(kPickerSmallestTitle)
                             .passive();
    title.rect()->setAnchoredPosition(Vec2(0, kPickerPage.y / 2 - 22));
    skins->title = title.node();
    skins->titleTextUI = title.get<Label>();
    skins->originTitle = screen->find("Player1/CharacterSelectBigSlot/Text");
    for (const Ref<Node>& hidden : {skins->lastBtn, skins->nextBtn, skins->lockImage, skins->lockSkinButton,
                                    skins->blueBackGroud, skinTitle.node(), title.node(), picture.node()}) {
        hidden->setActive(false);
    }
}

/// Player 1's phone buttons, and the skin picker. The picker's "Scroll View/Viewport/Content" stands on the group's
/// origin, untransformed, so that the large preview keeps its place and layout when the screen moves it in there.
void buildPlayer1Extras(const Widget& group, Ref<Node> screen) {
    const Widget picker = Widget(group.node()->addChild("Scroll View")).size({0, 0});
    Widget(picker.node()->addChild("Viewport")).size({0, 0}).node()->addChild("Content");
    Widget(picker.node()->find("Viewport/Content")).size({0, 0});
    buildSkinPicker(picker, screen);
    using Press = void (CharacterSelect::*)();
    const std::tuple<std::string_view, Vec2, Press> kButtons[] = {
        {"TouchButtonAccept", {-100, -370}, &CharacterSelect::AcceptChoiceMobile},
        {"TouchButtonUnaccept", {-100, -370}, &CharacterSelect::AcceptChoiceMobile},
        {"TouchButtonRandom", {110, -370}, &CharacterSelect::RandomForMobile},
        {"TouchButtonRandomStyle", {110, -450}, &CharacterSelect::RandomStyleForMobile},
        {"TouchButtonCreation", {-100, -450}, &CharacterSelect::OpenCreationForMobile},
        {"TouchButtonExit", {-860, 490}, &CharacterSelect::ExitForMobile},
    };
    for (const auto& [name, at, press] : kButtons) {
        const Widget button = group.button(std::string(name), "", [screen, press] {
            if (const Ref<CharacterSelect> select = screen ? screen->get<CharacterSelect>() : Ref<CharacterSelect>()) {
                (select.operator->()->*press)();
            }
        });
        button.size(kTouchButton).rect()->setAnchoredPosition(at - Vec2(kGroupOrigin, 0));
        button.node()->setActive(false);
    }
}

void buildGrid(const Widget& screen) {
    const Widget boxes = Widget(screen.node()->addChild("CharacterBoxes")).size({0, 0});
    boxes.node()->setLocalPosition({0, kGridTopRow, 0});
    boxes.node()->setLocalScale({kGridScale, kGridScale, 1});
}

void buildMarks(const Widget& screen) {
    for (int number = 1; number <= 4; ++number) {
        const Widget box = screen.image("AcceptBox" + std::to_string(number), nullptr, {62, 62});
        box.frame(FrameStyle::Outline).color(kAcceptedFrame).passive().hidden();
    }
    const Ref<Node> fake = instantiate("InvSlot", {.parent = screen.node()});
    fake->name = "FakeSlot";
    for (const Ref<Image> drawn : fake->getAllInChildren<Image>(engine::Inactive::Include)) {
        drawn->setEnabled(false);
    }
    fake->get<InvSlot>()->slotType = "CharacterSelect";
}

void buildCharacterSelectMenu(Ref<Node> root) {
    const Widget screen = Widget(root).fill();
    // The floor behind stays faintly in sight, too dim to pull the eye from the panels.
    screen.image("Backdrop", nullptr, {}).fill().color(kBackdrop);
    const Widget black = screen.image("BlackBackground", nullptr, {}).fill().color(Color::black()).passive();
    black.node()->setActive(false);
    // Closed until the panels show it; closed, it must not catch the pointer over the game either.
    const Ref<Canvas> canvas = screen.canvas().node()->get<Canvas>();
    canvas->setEnabled(false);
    canvas->raycasts = false;
    // Placed from the middle, as the panels are, so that a taller window does not leave it alone at the top.
    screen.label("TitleText")
        .size({900, 60})
        .at(Align::Center, {0, kTitleAboveMiddle})
        .fontSize(theme::kHeadingSize)
        .bold()
        .outlined()
        .align(Align::Center);
    buildGrid(screen);
    // Over the grid while a choice is accepted, so that the pointer picks nothing there; the panels stay in reach.
    screen.image("Blocker2", nullptr, {}).fill().color(Color::clear()).hidden();
    for (int number = 1; number <= 4; ++number) {
        buildPlayerGroup(screen, number);
    }
    buildPlayer1Extras(Widget(root->find("Player1")), root);
    buildMarks(screen);
    root->add<CharacterSelect>();
}

const Template kCharacterSelectMenu("CharacterSelectMenu", buildCharacterSelectMenu);

}  // namespace
}  // namespace gorvanth
