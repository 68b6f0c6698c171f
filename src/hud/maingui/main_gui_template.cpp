// One player's screen-space GUI: the sheets that slide in from the sides and from above, the overlays that pop up in
// the middle, the dialogue box and the covers of the screen, around the inventory screen's own layout. The slides and
// pops move these panels by the anchored positions and scales that the animations name, so the anchors below are
// chosen for those numbers.
#include "app/bare_interface.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "level/set_seed.h"
#include "menus/screens/animated_logo.h"
#include "menus/screens/big_image.h"
#include "menus/screens/big_message.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/fader.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/increasing_text_pro.h"
#include "menus/widgets/text_with_image.h"
#include "net/multiplayer_agents_gui.h"
#include "text/text_localization_helper.h"
#include "world/objects/furniture/curtains.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kClockSize{360, 140};
/// The clock's text is drawn at half or three quarters of this.
constexpr float kClockTextSize = 110;
constexpr Vec2 kTimerSize{440, 110};
constexpr Vec2 kTimerPlace{0, 266};
constexpr float kTimerTextSize = 40;

constexpr float kCornerMargin = 24;

constexpr Vec2 kCharacterSheet{620, 860};
constexpr float kCharacterSheetHiddenLeft = -1590;
constexpr float kCharacterSheetHiddenRight = 1180;
/// On the phone the sheet slides in from the left along the top corner, from where its slide counts.
constexpr Vec2 kPhoneCharacterSheetHidden{-720, -466};
constexpr Vec2 kQuestSheet{1500, 900};
constexpr float kQuestSheetHidden = 1150;
/// Below zero draws in front of the players' panels at the same order.
constexpr float kQuestSheetNearer = -1;
constexpr float kOtherSeatsPanelNearer = -1;
constexpr Vec2 kBigMapCloseButton{220, 80};
constexpr float kObjectButtonBottom = 130;
constexpr Vec2 kOverlay{900, 560};
constexpr Vec2 kStatsScreen{1100, 820};
constexpr Vec2 kDialogueBox{1400, 250};
constexpr Vec2 kSmallDialogueBox{1100, 250};
/// The toolbar's frame ends this far from the screen's left edge (its place, 300, and the right half of its frame,
/// centred 32 further on), and its slots reach this far up from the foot of the screen (their place, 60, and half their
/// height, 50).
constexpr float kToolbarRight = 300 + 32 + 210;
constexpr float kToolbarTop = 60 + 50;
/// The tutorial's box keeps at most this share of its size, and no more than the room between the toolbar and the
/// right edge of such a box in the middle: small enough to leave the level in view and, on the phone, the panel of the
/// controls room between it and the touch buttons.
constexpr float kTutorialBoxScale = 0.9F;
/// How far down from the top of the screen the row of the money and the hands reaches, and the letters of the title's
/// logo over a paused tutorial.
constexpr float kTopRowDepth = 250;
/// On the phone the lesson hangs from the top of the screen, between the row of the money and the hands, which ends
/// this far right of the screen's left edge, and the column of the small map and its buttons, which begins this far
/// left of its right edge. It stands over the mission lines, and the level round the player, where the lessons send
/// him, stays in view.
constexpr float kPhoneHandsRowRight = 780;
constexpr float kPhoneMapColumnWidth = 293;
/// Its top stands above the mission lines' letters, which it covers whole.
constexpr float kPhoneLessonTop = 8;
/// On the desktop the lesson hangs from the top of the screen too, between the money and the hands, which end this far
/// left of the top edge's middle, and the small map, which begins this far left of the screen's right edge: below it
/// the lessons' doors, chests and computers stand in view round the player wherever the pointer leans the view.
constexpr float kDesktopHandsRowEnd = 166;
constexpr float kDesktopMapColumnWidth = 276;
/// The desktop's panel of the controls stands below the small map, at the screen's right edge, clear of the lesson.
constexpr float kDesktopTutorialPanelTop = 300;
/// The phone's panel of the controls stands in the middle of the screen at this share of its size.
constexpr float kPhoneTutorialPanelScale = 0.8F;
/// The continue hint of the dialogue box: its words, which the box places with their middle 214 left of the hint's
/// point, reach this far right of it.
constexpr float kHintWidth = 600;
constexpr float kHintHeight = 30;
constexpr float kHintWordsReach = kHintWidth / 2 - 214;
/// The portrait is drawn at a hundred units to the world unit, and its frame scaled up to be seen.
constexpr Vec2 kPortraitFrame{88, 88};
constexpr float kPortraitZoom = 2.5F;
constexpr Vec3 kPopHidden{0.75F, 0.75F, 1};
/// The arcade panel stands where its player's number puts it, a little below the middle of that player's quarter of the
/// screen. Its continue prompt and countdown stand in the quarter's middle, and its join prompt near the quarter's edge
/// at the top or the foot of the screen, placed by the player's number.
constexpr float kArcadeQuarterMiddle = 385;
constexpr float kArcadeJoinPrompt = 470;
constexpr Vec2 kArcadePrompt{640, 60};
constexpr float kArcadeCountTextSize = 96;
constexpr float kArcadeBigPromptSize = 72;

/// The black of the second fader, which flashes over the screen for the giant bombs.
const engine::ClipSet kFader2Clips{
    engine::Clip("FadedIn").alpha({0}),
    engine::Clip("FadedOut").alpha({1}),
    engine::Clip("FadeIn", 1).alpha({1, 0}).eventAtEnd("FadedIn"),
    engine::Clip("FadeOut", 1).alpha({0, 1}).eventAtEnd("FadedOut"),
    // The giant bomb's blackout, at whose end the player it went off on dies.
    engine::Clip("GiantExplosionFade", 2).alpha({0, 1, 1}).eventAtEnd("Exploded"),
    engine::Clip("FadeSplit", 0.3F).alpha({0, 1, 0}),
};

/// The stage curtains: two halves drawn in from the sides of the screen until they meet, and parted again. They
/// count as open from the moment they start to part, and as closed once they meet. They part a little faster than
/// the black over a starting floor clears, half a second, so that none of their red is left beside the floor in sight.
constexpr float kCurtainsParting = 0.4F;
const engine::ClipSet kCurtainClips{
    engine::Clip("CurtainsOpened").on("CurtainLeft").scaleX({0}).on("CurtainRight").scaleX({0}).eventAtEnd("StopAnim"),
    engine::Clip("CurtainsOpen", kCurtainsParting)
        .event(0, "OpenCurtains")
        .smooth()
        .on("CurtainLeft")
        .scaleX({1, 0})
        .on("CurtainRight")
        .scaleX({1, 0})
        .eventAtEnd("StopAnim"),
    engine::Clip("CurtainsClose", 0.5F)
        .smooth()
        .on("CurtainLeft")
        .scaleX({0, 1})
        .on("CurtainRight")
        .scaleX({0, 1})
        .eventAtEnd("CloseCurtains"),
};
constexpr Color kCurtainRed{0.45F, 0.05F, 0.08F, 1};

void place(const Widget& part, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
    part.rect()->setAnchors(anchor, anchor);
    part.rect()->setPivot(pivot);
    part.rect()->setSize(size);
    part.rect()->setAnchoredPosition(position);
}

/// A nested canvas, switched off, with the group that fades it.
Widget closedCanvas(const Widget& part) {
    part.canvas();
    return makeClosed(part);
}

void dressClock(const Widget& gui) {
    const Widget clock = Widget(gui["Clock"]).size(kClockSize).alpha(1);
    clock.label("ClockText").size(kClockSize).fontSize(kClockTextSize).bold().noWrap().align(Align::Center).outlined();
}

/// The run timer: the floor's time over the run's, at the top middle, where a shared view of co-op also holds it. It
/// is drawn first, under every panel that opens over the floor.
void dressTimer(const Widget& gui) {
    const Widget timer = Widget(gui["Timer"]).size(kTimerSize);
    timer.node()->setAsFirstSibling();
    timer.rect()->setAnchoredPosition(kTimerPlace);
    timer.fontSize(kTimerTextSize).bold().noWrap().align(Align::Center).outlined();
}

void dressFrameCounter(const Widget& gui) {
    Widget(gui["FPSCounter"]).size({120, 40}).at(Align::TopRight, {-theme::kGap, -theme::kGap}).add<Label>();
    Widget(gui["FPSCounter"]).fontSize(theme::kSmallTextSize).align(Align::Right).outlined();
}

/// The inventory screen lays out its own grid, toolbar, tooltips and cursor texts; what the panels add is the frames
/// that the platforms switch, the phone's place of the grid, and the scene's links to the cursor texts.
void completeInventory(const Widget& root, MainGUI& gui) {
    const Widget inventory = Widget(gui.inventory);
    if (!gui.inventory->find("Mask Mobile")) {
        // Its corner on the panel's, so that the mask that takes its place covers the panel.
        const Widget mobileMask = inventory.group("Mask Mobile");
        mobileMask.rect()->setAnchors({0, 0}, {0, 0});
        mobileMask.rect()->setPivot({0, 0});
        mobileMask.rect()->setAnchoredPosition({0, 0});
        mobileMask.rect()->setSize(inventory.rect()->size());
    }
    // The phone's tooltip slides with the grid, inside the content that shows and hides it.
    const Ref<Node> mobileTip = gui.inventory->findDeep("MaskMobileToolTip");
    if (mobileTip && gui.invContent && mobileTip->parent() != gui.invContent) {
        mobileTip->setParent(gui.invContent, engine::Keep::Local);
    }
    const Widget toolbar = Widget(gui.toolbar).alpha(1);
    // The toolbar's own panel is its frame; the place that a pad's frame takes stays empty.
    if (!gui.toolbar->find("PanelEdgesJ")) {
        toolbar.group("PanelEdgesJ").hidden();
    }
    const Ref<Node> mask = gui.toolbar->find("Mask");
    for (const char* frame : {"PanelEdges", "PanelEdgesK"}) {
        if (mask && !mask->find(frame)) {
            Widget(mask).group(frame);
        }
    }
    InvInterface& screen = *gui.invInterface;
    if (const Ref<Node> holder = root.node()->find("CursorTextHolder")) {
        screen.cursorText2 = holder->find("CursorText2");
        screen.cursorText3 = holder->find("CursorText3");
        screen.cursorText4 = holder->find("CursorText4");
        screen.cursorText5 = holder->find("CursorText5");
        screen.cursorTextBackground = holder->find("CursorTextBackground");
        screen.cursorTextBackground2 = holder->find("CursorTextBackground2");
    }
    root.group("UIAnimNest");
}

/// The sheets slide: the character sheet in from its player's side, the quest sheet down from above.
void buildSheets(const Widget& root, const Widget& safe, MainGUI& gui) {
    const int seat = hudSeatOf(root.node());
    gui.characterSheet->setParent(safe.node(), engine::Keep::Local);
    const Widget sheet = Widget(gui.characterSheet);
    const bool right = isRightSeat(seat);
    if (buildingForPhone()) {
        place(sheet, {0, 1}, {0, 0.5F}, kCharacterSheet, kPhoneCharacterSheetHidden);
    } else {
        place(sheet, {0.5F, 0.5F}, {0, 0.5F}, kCharacterSheet,
              {right ? kCharacterSheetHiddenRight : kCharacterSheetHiddenLeft, 0});
    }
    closedCanvas(sheet).frame(FrameStyle::Window);
    gui.characterSheet->setActive(true);
    buildCharacterSheet(gui.characterSheet);

    const Widget quests = Widget(gui.questSheet);
    place(quests, {0.5F, 0.5F}, {0.5F, 0.5F}, kQuestSheet, {0, kQuestSheetHidden});
    // One sheet serves every seat, so it stands over all the players' own panels, the others' character sheets too:
    // at their order, nearer the eye, and so still behind the banners.
    makeClosed(quests.canvas(hud_order::kPanels)).frame(FrameStyle::Window);
    const Vec3 flat = gui.questSheet->localPosition();
    gui.questSheet->setLocalPosition({flat.x, flat.y, kQuestSheetNearer});
    // Touch has no key to put the sheet away; the phone switches this button on in the sheet's empty lower corner.
    const Ref<MainGUI> owner(&gui);
    gui.bigMapCloseButton = quests
                                .button("BigMapCloseButton", "",
                                        [owner] {
                                            if (owner) {
                                                owner->HideQuestSheet();
                                            }
                                        })
                                .size(kBigMapCloseButton)
                                .at(Align::BottomRight, {-kCornerMargin, kCornerMargin})
                                .hidden();
    gui.questSheet->setActive(true);
}

/// The overlays pop: they grow from three quarters and fade in.
void buildPopPanel(const Ref<Node>& panel, Vec2 size, FrameStyle style = FrameStyle::Window) {
    if (!panel) {
        return;
    }
    const Widget part = Widget(panel).size(size);
    closedCanvas(part).frame(style);
    panel->setLocalScale(kPopHidden);
    panel->setActive(true);
}

/// The panel with which an arcade player drops in and out. Its canvas stays on, since the panel works from frame to
/// frame; outside four-player games the interface switches it off at the start.
void buildArcadePanel(const Ref<Node>& panel) {
    if (!panel) {
        return;
    }
    const Widget part = Widget(panel).size({0, 0});
    part.canvas(hud_order::kOverPanels);
    const Widget join = part.group("PressStart").size({0, 0});
    join.rect()->setAnchoredPosition({0, kArcadeJoinPrompt});
    join.label("PressStartText").size(kArcadePrompt).fontSize(theme::kTextSize).bold().align(Align::Center).outlined();
    const Widget again = part.group("Continue").size({0, 0});
    again.rect()->setAnchoredPosition({0, kArcadeQuarterMiddle});
    again.label("ContinueText")
        .size(kArcadePrompt)
        .at(Align::Center, {0, 70})
        .fontSize(theme::kTextSize)
        .bold()
        .align(Align::Center)
        .outlined();
    again.label("ContinueCountText", "10")
        .size({200, 120})
        .at(Align::Center, {0, -30})
        .fontSize(kArcadeCountTextSize)
        .bold()
        .align(Align::Center)
        .outlined();
    part.group("CharacterSelect").size({0, 0});
    for (const char* holder : {"PressStart", "Continue", "CharacterSelect"}) {
        panel->find(holder)->setActive(false);
    }
    panel->setActive(true);
}

/// The large prompt of the level that plays by itself behind the cabinet's title, over the middle of the screen.
void buildBigPressStart(const Widget& root) {
    if (root.node()->name != "MainGUI") {
        return;
    }
    root.label("PressStart")
        .size({1200, 120})
        .at(Align::Center, {0, -200})
        .fontSize(kArcadeBigPromptSize)
        .bold()
        .align(Align::Center)
        .outlined()
        .hidden();
}

/// How to skip a scene that may be skipped: the key's name and the word, or the pad button's picture beside it.
void buildSkipHint(const Widget& root) {
    const Widget skip =
        root.group("SkipCutscene").size({560, 50}).at(Align::BottomRight, {-kCornerMargin, kCornerMargin});
    skip.label("InstructionText1").size({500, 50}).at(Align::Right).align(Align::Right).outlined().dim();
    skip.image("InstructionTextImage1", nullptr, {40, 40}).at(Align::Right).hidden();
    skip.hidden();
}

void buildOverlays(const Widget& root, const Widget& safe, MainGUI& gui) {
    gui.bigImage->setParent(safe.node(), engine::Keep::Local);
    gui.setSeed->setParent(safe.node(), engine::Keep::Local);
    gui.statsScreen->setParent(safe.node(), engine::Keep::Local);
    buildPopPanel(gui.bigImage, kOverlay);
    buildPopPanel(gui.setSeed, kOverlay);
    buildPopPanel(gui.bigMessage, kOverlay);
    buildBigImage(gui.bigImage);
    if (gui.setSeed) {
        buildSetSeed(gui.setSeed);
    }
    if (gui.bigMessage) {
        buildBigMessage(gui.bigMessage);
    }
    buildPopPanel(gui.statsScreen, kStatsScreen);
    buildStatsScreen(gui.statsScreen);
    buildArcadePanel(gui.arcadeGUI);
    buildPopPanel(gui.creditsList, {1200, 1000}, FrameStyle::None);
    if (gui.creditsList) {
        buildCreditsList(gui.creditsList);
    }
    buildPopPanel(gui.scrollingMenu, {900, 900});
    buildPopPanel(gui.scrollingMenuPersonal, {900, 900});
    nestTemplate(gui.characterCreation, "CharacterCreation");
    buildSkipHint(root);
    // On the phone the bubble of buttons over what a player deals with rises to keep above this point, clear of the
    // toolbar.
    root.group("ObjectButtonBottom").size({0, 0}).at(Align::Bottom, {0, kObjectButtonBottom});
}

/// Player 1's panels hold the stats screens of the others as well.
void buildOtherStatsScreens(const Widget& root) {
    if (root.node()->name != "MainGUI") {
        return;
    }
    for (const char* name : {"StatsScreen2", "StatsScreen3", "StatsScreen4"}) {
        const Ref<Node> screen = root.node()->addChild(name);
        screen->add<StatsScreen>();
        buildPopPanel(screen, kStatsScreen);
        buildStatsScreen(screen);
        // Player 1's screen, which holds these, is drawn before the other seats' own: sorted in its place here, a panel
        // lowered at a floor's end would lie under its player's toolbar and hide its continue hint there. As the quest
        // sheet does, each stands at the panels' order, nearer the eye, and so still behind the award captions.
        const Ref<Canvas> canvas = screen->get<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = hud_order::kPanels;
        const Vec3 flat = screen->localPosition();
        screen->setLocalPosition({flat.x, flat.y, kOtherSeatsPanelNearer});
    }
}

/// A text of the box that types itself out. It is laid out whole from the start, so its words keep their lines. The
/// phone's box may show pictures among its words, as the phone's prices show a coin.
void typingText(const Widget& box, std::string name, engine::Insets margin, bool pictures) {
    const Widget text = Widget(box.node()->addChild(std::move(name))).fill(margin);
    if (pictures) {
        text.add<TextWithImage>();
    } else {
        text.add<IncreasingTextPro>();
    }
}

/// On the desktop a line stands in the middle of the screen, as every other line does, at every shape of screen and in
/// each player's part of a split one, above the toolbar, which it would otherwise cover; its offsets count from the
/// middle of its foot. Its lessons, whose doors and computers lie round the player and below him as often as above,
/// hang from the top edge between the hands and the small map. The touch buttons of the lessons fill the lower half of
/// the phone's screen, and the way that a lesson names lies round the player in the middle, so the phone's lessons hang
/// from the top edge, beside the row of the money and the hands; its cut scenes' lines stand in the middle under that
/// row.
float tutorialBoxScale(Vec2 size) {
    const float right = engine::kReferenceCanvasSize.x / 2 + size.x * kTutorialBoxScale / 2;
    return std::min(kTutorialBoxScale, (right - kToolbarRight - kCornerMargin) / size.x);
}

void placeForTutorial(DialogueBoxHider& hider, Vec2 size, bool clearOfTouchButtons, bool lessons) {
    if (clearOfTouchButtons) {
        const float left = kPhoneHandsRowRight + kCornerMargin;
        const float right = engine::kReferenceCanvasSize.x - kPhoneMapColumnWidth - kCornerMargin;
        const float scale = std::min(kTutorialBoxScale, (right - left) / size.x);
        hider._scale_Tutorial = {scale, scale, 0};
        // The cut scenes' lines, read while nobody walks, stand in the middle under the top row.
        hider._pos_Tutorial = {0, engine::kReferenceCanvasSize.y - kTopRowDepth - size.y * scale};
        hider._pos_TutorialLesson =
            Vec2{(left + right - engine::kReferenceCanvasSize.x) / 2, kPhoneLessonTop + size.y * scale};
        return;
    }
    const float scale = tutorialBoxScale(size);
    hider._scale_Tutorial = {scale, scale, 0};
    hider._pos_Tutorial = {0, kToolbarTop + kCornerMargin};
    if (lessons) {
        // The cut scenes' lines, read while nobody walks, keep the foot of the screen.
        const float left = -kDesktopHandsRowEnd + kCornerMargin;
        const float right = engine::kReferenceCanvasSize.x / 2 - kDesktopMapColumnWidth - kCornerMargin;
        const float lessonScale = std::min(kTutorialBoxScale, (right - left) / size.x);
        hider._scale_Tutorial = {lessonScale, lessonScale, 0};
        hider._pos_TutorialLesson = Vec2{(left + right) / 2, kCornerMargin + size.y * lessonScale};
    }
}

/// A line typed out beside the speaker, at the bottom of the screen.
void buildDialogueBox(const Ref<Node>& node, Ref<MainGUI> gui, Vec2 size, bool clearOfTouchButtons = false,
                      bool lessons = false, bool pictures = false) {
    const Widget box = Widget(node);
    place(box, {0.5F, 0}, {0.5F, 0}, size, {0, kCornerMargin});
    closedCanvas(box).frame(FrameStyle::Window);
    // The figure stands taller than its frame: it is cut at the frame's edges, where its feet stood out below it.
    const Widget slot = box.panel("BigSlot", kPortraitFrame, FrameStyle::Well).masked();
    slot.at(Align::Left, {theme::kGap, 0});
    slot.node()->setLocalScale({kPortraitZoom, kPortraitZoom, 1});
    // The figure's middle is its belly; lowered, its head piece stays in the frame.
    addPortraitFigure(slot, -10);
    slot.label("Text")
        .dock(Align::Bottom, 14)
        .align(Align::Center)
        .fontSize(theme::kSmallTextSize / kPortraitZoom)
        .bold()
        .outlined();
    const float textLeft = kPortraitFrame.x * kPortraitZoom + 2 * theme::kGap + theme::kPadding;
    typingText(box, "Text", {textLeft, theme::kPadding, theme::kPadding, theme::kPadding + 30}, pictures);
    typingText(box, "TextFull", {theme::kPadding, theme::kPadding, theme::kPadding, theme::kPadding + 30}, pictures);
    // The box moves the hint's words to a fixed place left of this point, right-aligned: with the keys their right
    // edge lands on it, and with a pad the button's picture takes the room between the words and it.
    const Widget hint = box.group("InstructionText").size({0, 0});
    hint.at(Align::BottomRight, {-theme::kPadding - kHintWordsReach, theme::kGap + kHintHeight / 2});
    // Right-aligned from the start: the phone's tap hint keeps this place as it stands.
    hint.label("InstructionText1")
        .size({kHintWidth, kHintHeight})
        .at(Align::Center, {kHintWordsReach - kHintWidth / 2, 0})
        .align(Align::TopRight)
        .dim();
    // The pad button's picture shows only with a pad.
    hint.image("InstructionTextImage1", nullptr, {kHintHeight, kHintHeight})
        .at(Align::Center, {kHintWordsReach - kHintHeight / 2, 0})
        .hidden();
    const Ref<DialogueBoxHider> hider = node->add<DialogueBoxHider>();
    hider->_main_gui = gui;
    hider->_dialogue_box = node->get<gorvanth::DialogueBox>();
    hider->_pos_normal = {0, kCornerMargin};
    hider->_pos_hide = {0, -size.y - kCornerMargin};
    placeForTutorial(*hider, size, clearOfTouchButtons, lessons);
    node->setLocalScale(kPopHidden);
    node->setActive(true);
}

/// The tutorial's box for its lessons: as the cut scenes' box, but low enough to leave the level in view.
Ref<Node> addSmallDialogueBox(const Widget& root) {
    const Ref<Node> box = root.node()->addChild("DialogueBox2");
    box->setActive(false);
    box->add<gorvanth::DialogueBox>();
    return box;
}

/// Which control does what, as the first tutorial on a device shows it: keys on the desktop, the touch controls on the
/// phone. Each line is a row of the "Interface" table, in English until the table has been read.
struct HelpLine {
    const char* key;
    const char* english;
};
constexpr HelpLine kKeyboardHelp[] = {
    {"TutorialHelpWalk", "W, A, S, D - Walk"},     {"TutorialHelpAim", "Mouse - Aim"},
    {"TutorialHelpAttack", "Left click - Attack"}, {"TutorialHelpInteract", "E - Interact"},
    {"TutorialHelpInventory", "Q - Inventory"},    {"TutorialHelpMissions", "Tab - Missions"},
    {"TutorialHelpCharacter", "R - Character"},    {"TutorialHelpHeal", "F - Eat or heal"},
};
constexpr HelpLine kTouchHelp[] = {
    {"TutorialHelpTouchWalk", "Left stick - Walk"},
    {"TutorialHelpTouchAim", "Right stick - Aim and attack"},
    {"TutorialHelpTouchInteract", "Interact - Use, talk, open"},
    {"TutorialHelpTouchInventory", "Inventory - The bag"},
    {"TutorialHelpTouchSpecial", "Special Ability - Your trick"},
    {"TutorialHelpTouchSwitch", "Switch weapon - The next weapon"},
    {"TutorialHelpTouchMissions", "Mission lines - Missions"},
    {"TutorialHelpTouchHealth", "Health bar - Character"},
};

/// The label takes the row's text in the language of the moment each time it is shown.
void localize(const Widget& label, const char* key) {
    label.add<TextLocalizationHelper>()->textName = key;
}

/// The first tutorial on a device shows which control does what; its button puts it away.
void buildTutorialPanel(const Widget& root) {
    if (root.node()->name != "MainGUI") {
        return;
    }
    const bool phone = buildingForPhone();
    const Widget panel = root.panel("TutorialPanel", {phone ? 720.0F : 620.0F, 470})
                             .at(phone ? Align::Top : Align::TopRight, {phone ? 0 : -kCornerMargin, -kCornerMargin});
    if (phone) {
        // The phone's panel stands in the middle, below the top row, small enough to end above the touch buttons of
        // the lower half. It counts from the foot of the screen, as those buttons do.
        const float panelTop = kTopRowDepth + kDialogueBox.y * tutorialBoxScale(kDialogueBox) + kCornerMargin;
        const Vec2 size = panel.rect()->size();
        place(panel, {0.5F, 0}, {0.5F, 1}, size, {0, engine::kReferenceCanvasSize.y - panelTop});
        panel.node()->setLocalScale({kPhoneTutorialPanelScale, kPhoneTutorialPanelScale, 1});
    } else {
        panel.at(Align::TopRight, {-kCornerMargin, -kDesktopTutorialPanelTop});
    }
    panel.canvas(hud_order::kOverPanels);
    const Widget lines =
        panel.column("Lines").padding({theme::kPadding, theme::kPadding, theme::kPadding, theme::kPadding});
    localize(lines.heading("Title", "Controls"), "ControlSetup");
    for (const HelpLine& line :
         phone ? std::span<const HelpLine>(kTouchHelp) : std::span<const HelpLine>(kKeyboardHelp)) {
        localize(lines.label(line.english, line.english), line.key);
    }
    const Ref<Node> node = panel.node();
    const Widget close = lines.button("Close", "OK", [node] {
        if (node) {
            node->setActive(false);
        }
    });
    localize(close["Text"], "OKButton");
    node->setActive(false);
}

/// The curtains' own canvas, which the fader switches on, starts off; each half folds towards its side of the screen.
void buildCurtains(const Widget& curtains) {
    curtains.fill().canvas(hud_order::kCurtains);
    curtains.node()->get<Canvas>()->setEnabled(false);
    for (const auto& [name, side] : {std::pair{"CurtainLeft", 0.0F}, std::pair{"CurtainRight", 1.0F}}) {
        const Widget half = curtains.group(name).fill();
        half.rect()->setAnchors({side * 0.5F, 0}, {0.5F + side * 0.5F, 1});
        half.rect()->setPivot({side, 0.5F});
        half.frame(FrameStyle::None).color(kCurtainRed).passive();
    }
    const Ref<Animator> animator = curtains.node()->add<Animator>();
    animator->setClips(kCurtainClips);
    // They close over a stopped game.
    animator->unscaledTime = true;
    curtains.node()->add<Curtains>();
}

/// The second fader, the curtains over which a floor is left, and the place of the quest banners.
void buildScreenCovers(const Widget& root) {
    const Widget fader2 = root.group("Fader2").alpha(0);
    fader2.canvas(hud_order::kFader);
    fader2.frame(FrameStyle::None).color(Color(0, 0, 0, 1)).passive();
    fader2.node()->add<Fader>();
    const Ref<Animator> animator = fader2.node()->add<Animator>();
    animator->setClips(kFader2Clips);
    animator->unscaledTime = true;
    buildCurtains(root.group("Curtains").alpha(1));
}

void buildMainGUI(Ref<Node> root) {
    buildBareMainGUI(root);
    MainGUI& gui = *root->get<MainGUI>();
    const Widget screen = Widget(root).screenCanvas(hud_order::kPanels);
    const Widget safe = Widget(gui.safArea).fill();
    completeInventory(screen, gui);
    buildSheets(screen, safe, gui);
    // One list of the room's players, beside the first player's sheet.
    if (root->name == "MainGUI") {
        buildMultiplayerAgentsPanel(safe.node());
    }
    buildOverlays(screen, safe, gui);
    buildOtherStatsScreens(screen);
    buildDialogueBox(gui.dialogueBoxOld, root->get<MainGUI>(), kDialogueBox);
    buildDialogueBox(gui.dialogueBoxMobile, root->get<MainGUI>(), kSmallDialogueBox, true, false, true);
    buildDialogueBox(addSmallDialogueBox(screen), root->get<MainGUI>(), kSmallDialogueBox, false, true);
    buildBigPressStart(screen);
    buildScreenCovers(screen);
    buildTutorialPanel(screen);
    if (root->name == "MainGUI") {
        buildAnimatedLogo(root);
    }
    if (root->name == "MainGUI") {
        buildLetterbox(root);
    }
    dressClock(screen);
    dressTimer(screen);
    dressFrameCounter(screen);
}

const Template kMainGUI("MainGUI", buildMainGUI);

}  // namespace

}  // namespace gorvanth
