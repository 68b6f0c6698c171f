// The touch HUD's handle: it places the controls by the stored layout of the current mode, keeps the pause button
// in its corner, and shows the buttons that the home base or a level wants.
#include "input/touch/ui_handle.h"

#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"

namespace gorvanth {

using ResizeSettingLib::Core::Config::DragObjectConfigNode;
using ResizeSettingLib::Core::Config::ResizeConfigData;
using ResizeSettingLib::Core::Config::setAnchorOf;
namespace prefs = engine::prefs;

namespace {

/// The ring's own size: a stick of this size leaves it at scale 1.
constexpr float kRingSize = 160;

/// How many screen pixels one canvas unit of the confirm button's nest takes: the nest is as wide as the touch area
/// that holds it, so its width on screen tells the scale of its offsets. Zero while it has no width.
float pixelsPerNestUnit(const RectNode& nest) {
    // A nest 800 units wide drawn over 1600 pixels gives 2. The check keeps a zero width from
    // being a divisor, and callers take the zero result to mean that nothing can be measured yet.
    if (nest.width() <= 0) {
        return 0;
    }
    return nest.screenRect().width / nest.width();
}

/// Where each layout control goes on the HUD. The offsets carry the HUD's containers and pivots, which differ from
/// the editor's.
struct HudPlace {
    std::string_view key;
    // When set, placeControl leaves the control untouched in the home base.
    bool skippedInHomeBase;
    Vec2 newOffset;
    Vec2 oldOffset;
};

// The row order is a contract: placeControl uses a row's index to pick from its targets array, so
// a row added, removed or moved here needs the same change there.
constexpr HudPlace kPlacements[] = {
    {"1001", false, {-116, -166}, {-116, -166}},
    {"1002", true, {276.5F, -123}, {276.5F, -123}},
    {"1003", false, {443.5F, -131}, {443.5F, -131}},
    {"1004", true, {443.8F, -224}, {443.8F, -224}},
    {"1005", true, {112, -19.5F}, {110.7F, -20.5F}},
    {"1006", false, {164.5F, -287}, {289, -287}},
    {"1007", false, {20, -20}, {20, -20}},
    {"1008", false, {306, -384}, {306, -384}},
    {"1009", false, {-127.8F, -238.6F}, {-127.8F, -238.6F}},
    {"1010", false, {-127.4F, -238.6F}, {-127.4F, -238.6F}},
};

// Where the pause button's rectangle stands, in a level and in the home base.
constexpr Vec2 kPauseInLevel{-287, 365};
constexpr Vec2 kHomeBaseStickSize{150, 150};
constexpr Vec2 kHomeBaseConfirm{35.65F, 0};
constexpr Vec2 kHomeBaseCancel{5, 2};
constexpr Vec2 kHomeBaseButtonSize{50, 50};

bool inHomeBase() {
    // Without a game controller this is false, so callers fall back to the level rules.
    return gc && gc->levelType == "HomeBase";
}

void setActive(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

Ref<RectNode> rectOf(Ref<Node> node) {
    return node ? node->get<RectNode>() : Ref<RectNode>();
}

/// The last layout text read, and what it gave; the layout is applied every frame and seldom changes.
struct ParsedLayout {
    // Compared in full on every call; only a different text triggers a new parse.
    std::string text;
    Shared<ResizeConfigData> layout;
};

// The reference points into the static cache, so it shows the new layout once another text is
// parsed. A null layout counts as nothing cached, and the same text is then read again on the next
// call.
const Shared<ResizeConfigData>& parse(const std::string& text) {
    static ParsedLayout cache;
    if (!cache.layout || cache.text != text) {
        cache.text = text;
        cache.layout = ResizeConfigData::fromJson(text);
    }
    return cache.layout;
}

}  // namespace

void UIHandle::onCreate() {
    Instance = Ref<UIHandle>(this);
    // The pictures are looked up once here, because showing and hiding switches them every time
    // the HUD changes state.
    backpackTouchBtnImage = backpackTouchBtn ? backpackTouchBtn->get<Image>() : Ref<Image>();
    skillpackTouchBtnImage = skillpackTouchBtn ? skillpackTouchBtn->get<Image>() : Ref<Image>();
    UISettingScript = UISetting ? UISetting->get<UISettingPanelWindow>() : Ref<UISettingPanelWindow>();
    // The editor is reached from the menu's settings, and a cancel goes back there.
    if (!mainMenu && gc) {
        // Filled in only when no menu was set beforehand, so an assigned one wins.
        mainMenu = gc->menuGUI;
    }
}

void UIHandle::OpenUISetting() {
    setActive(UISetting, true);
}

void UIHandle::SetAnchor(const DragObjectConfigNode& m_ConfigNode, RectNode& m_rectTransform) {
    setAnchorOf(m_rectTransform, m_ConfigNode.anchorType);
}

/// Nothing is applied until the old mode's layout has been stored once, even in the new mode.
void UIHandle::SetUI() {
    if (!prefs::has(UISettingPanelWindow::SaveName)) {
        return;
    }
    // Any nonzero mode selects the new layout here, whereas onUpdate compares with exactly 1 for
    // the health button.
    const bool newMode = prefs::getInt(UISettingPanelWindow::ModeName) != 0;
    const char* key = newMode ? UISettingPanelWindow::NewSaveName : UISettingPanelWindow::SaveName;
    if (!prefs::has(key)) {
        return;
    }
    // A text that yields no layout leaves the controls where they are.
    if (const Shared<ResizeConfigData>& layout = parse(prefs::getString(key))) {
        applyLayout(*layout, newMode);
    }
}

void UIHandle::applyLayout(const ResizeConfigData& layout, bool newMode) {
    for (const auto& [controlKey, node] : layout.buttonConfigNodes) {
        placeControl(controlKey, *node, newMode);
    }
}

void UIHandle::placeControl(std::string_view key, const DragObjectConfigNode& node, bool newMode) {
    // Keys without a row are ignored, so a layout may hold controls that this HUD does not place.
    const auto found = std::ranges::find(kPlacements, key, &HudPlace::key);
    if (found == std::end(kPlacements) || (found->skippedInHomeBase && inHomeBase())) {
        return;
    }
    // Parallel to kPlacements, entry by entry: the fourth row, "1004", lands on BtnSkill. Entries
    // may be null, which is checked after the pick.
    const Ref<RectNode> targets[] = {LBase, RBase,       rectOf(BtnA), BtnSkill,    BtnBackPack,
                                     BtnB,  rectOf(Aim), Pause,        CycleWeapon, HealthItem};
    const Ref<RectNode> target = targets[found - std::begin(kPlacements)];
    if (!target) {
        return;
    }
    const auto size = static_cast<float>(node.size);
    // The stored position is shifted by the row's offset for the mode. For "1005" stored at (100,
    // 50), the new mode gives (212, 30.5) and the old one (210.7, 29.5).
    const Vec2 position = Vec2(static_cast<float>(node.xpos), static_cast<float>(node.ypos)) +
                          (newMode ? found->newOffset : found->oldOffset);
    target->setSize({size, size});
    target->setAnchoredPosition(position);
    SetAnchor(node, *target);
    // The ring follows the right stick but is scaled rather than resized: a stick of 240 gives 240
    // / 160 = 1.5, so whatever hangs below the ring grows with it.
    if (key == "1002" && ArrowesRight) {
        const float scale = size / kRingSize;
        ArrowesRight->node()->setLocalScale({scale, scale, scale});
        ArrowesRight->setAnchoredPosition(position);
        SetAnchor(node, *ArrowesRight);
    }
    // The deltas start from the bare stored position, without the row's offset, and add their own
    // offset for the mode.
    const Vec2 place(static_cast<float>(node.xpos), static_cast<float>(node.ypos));
    if (key == "1003") {
        deltaA = place + (newMode ? Vec2(205, -106) : Vec2(187.5F, -33.5F));
    } else if (key == "1006") {
        deltaB = place + (newMode ? Vec2(158, -241) : Vec2(33.5F, -183.3F));
    }
}

namespace {

/// Hiding a touch button takes its picture away and lets fingers through; whether it is up stays with its object.
void showTouchButton(const Ref<TouchButton>& button, const Ref<Image>& image, bool shown) {
    // The object stays active on purpose: onUpdate picks its branch by whether the skill button is
    // active and enabled, so deactivating it here would change that choice on the next frame.
    if (button) {
        button->interactable = shown;
        // The name on the button's face goes with its picture.
        if (const Ref<Node> text = button->node()->find("Text"); text && text->get<Label>()) {
            text->get<Label>()->setEnabled(shown);
        }
    }
    if (image) {
        image->setEnabled(shown);
    }
}

}  // namespace

void UIHandle::showTouchButtons(bool shown) {
    showTouchButton(backpackTouchBtn, backpackTouchBtnImage, shown);
    showTouchButton(skillpackTouchBtn, skillpackTouchBtnImage, shown);
}

void UIHandle::showExtraButtons(bool shown) {
    if (UISettingScript) {
        setActive(UISettingScript->cycleWeaponBtn, shown);
        setActive(UISettingScript->healthItemBtn, shown);
    }
    setActive(Aim, shown);
}

float UIHandle::confirmRoomOnTheRight(const RectNode& nest) const {
    const Ref<RectNode> button = rectOf(BtnA);
    const float pixelsPerUnit = pixelsPerNestUnit(nest);
    // A negative confirmStep marks the home base placement, from which the button's normal place
    // cannot be worked out. Writing the scale test as a negation also rejects a value that is not
    // a number.
    if (!button || !(pixelsPerUnit > 0) || confirmStep < 0) {
        return 0;
    }
    // The rectangle on screen already includes the step applied last time, so that is taken off
    // first. With a right edge at 1800, a step of 20 and 2 pixels per unit, the edge at its place
    // is 1760; on a screen 1920 wide, 80 units of room remain.
    const float rightAtItsPlace = button->screenRect().max().x - confirmStep * pixelsPerUnit;
    return std::max(0.0F, (static_cast<float>(Screen::width()) - rightAtItsPlace) / pixelsPerUnit);
}

float UIHandle::confirmStepClearOfDialogueBox(const RectNode& nest) const {
    const Ref<RectNode> button = rectOf(BtnA);
    const Ref<MainGUI> gui = gc ? gc->mainGUI : Ref<MainGUI>();
    const Ref<DialogueBox> box = gui ? gui->dialogueBoxScript : Ref<DialogueBox>();
    const float pixelsPerUnit = pixelsPerNestUnit(nest);
    if (!button || !box || !box->IsShowing() || !(pixelsPerUnit > 0) || confirmStep < 0) {
        return 0;
    }
    const Ref<RectNode> frame = box->node()->get<RectNode>();
    if (!frame) {
        return 0;
    }
    Rect atItsPlace = button->screenRect();
    // Overlap is tested at the unshifted place. Tested where the button now stands, a button that
    // had moved clear would no longer overlap, would return, and would overlap again, jumping back
    // and forth between frames.
    atItsPlace.x -= confirmStep * pixelsPerUnit;
    const Rect lines = frame->screenRect();
    if (!atItsPlace.overlaps(lines)) {
        return 0;
    }
    // With the box ending at pixel 1100, the button's left edge at 1000 and 2 pixels per unit,
    // this is 50 units plus the gap.
    return (lines.max().x - atItsPlace.x) / pixelsPerUnit + kConfirmGapBesideDialogueBox;
}

void UIHandle::placeConfirmNest(bool homeBasePlace) {
    const Ref<RectNode> nest = BtnA ? rectOf(BtnA->parent()) : Ref<RectNode>();
    if (!nest) {
        return;
    }
    Vec2 shift = homeBasePlace ? kConfirmNestShiftHomeBase : kConfirmNestShift;
    const Ref<MainGUI> gui = gc ? gc->mainGUI : Ref<MainGUI>();
    const bool bigPanel = gui && (gui->openedBigImage || gui->openedCharacterSheet || gui->openedStatsScreen);
    float step = 0;
    if (homeBasePlace) {
        // Only a marker, never a distance. On the first frame after the home base both
        // measurements see it and give 0, so the step becomes 0 and measuring resumes a frame
        // later.
        step = -1;
    } else if (bigPanel) {
        step = std::min(kConfirmStepBesidePanels, confirmRoomOnTheRight(*nest));
    } else if (const float clear = confirmStepClearOfDialogueBox(*nest); clear > 0) {
        // The screen edge has the last word: with little room the button moves less than clearing
        // the box would take.
        step = std::min(clear, confirmRoomOnTheRight(*nest));
    }
    // Clamping keeps the -1 marker out of the actual shift.
    shift.x += std::max(step, 0.0F);
    // Must match the step just applied, since the next measurement subtracts it.
    confirmStep = step;
    nest->setOffsets(shift, shift);
}

void UIHandle::onUpdate() {
    const bool homeBase = inHomeBase();
    if (pauseButtonRT) {
        pauseButtonRT->setAnchors(homeBase ? Vec2(1, 1) : Vec2(1, 0), homeBase ? Vec2(1, 1) : Vec2(1, 0));
        pauseButtonRT->setAnchoredPosition(homeBase ? Vec2() : kPauseInLevel);
    }
    const bool skillUp = skillpackTouchBtn && skillpackTouchBtn->activeAndEnabled();
    const bool skillStick = TouchJoystickSkill && TouchJoystickSkill->node()->activeInHierarchy();
    const bool modeStored = prefs::has(UISettingPanelWindow::ModeName);
    const bool modeOne = modeStored && prefs::getInt(UISettingPanelWindow::ModeName) == 1;
    const Ref<Node> healthItem = UISettingScript ? UISettingScript->healthItemBtn : Ref<Node>();
    const Ref<Node> cycleWeapon = UISettingScript ? UISettingScript->cycleWeaponBtn : Ref<Node>();
    // The same condition as the home base branch below, so the nest's shift and the buttons' fixed
    // places change together.
    placeConfirmNest(homeBase && !skillUp);
    if (!skillUp && homeBase) {
        showTouchButtons(false);
        if (LBase) {
            LBase->setSize(kHomeBaseStickSize);
            LBase->setAnchoredPosition({});
        }
        if (const Ref<RectNode> confirm = rectOf(BtnA)) {
            confirm->setSize(kHomeBaseButtonSize);
            confirm->setAnchoredPosition(kHomeBaseConfirm);
        }
        if (BtnB) {
            BtnB->setSize(kHomeBaseButtonSize);
            BtnB->setAnchoredPosition(kHomeBaseCancel);
        }
        showExtraButtons(false);
    } else if (skillUp && !homeBase) {
        showTouchButtons(true);
        if (modeStored) {
            if (modeOne) {
                setActive(healthItem, true);
            }
            setActive(cycleWeapon, true);
        }
        setActive(Aim, true);
        SetUI();
    } else if (skillUp) {
        // With the skill button up in the home base, the controls keep their present state;
        // returning here also keeps the stick branch from running.
        return;
    } else if (skillStick) {
        // Runs before the stick is placed, so that the stick copies the skill button's rectangle
        // as this frame's layout set it.
        SetUI();
        showTouchButton(skillpackTouchBtn, skillpackTouchBtnImage, false);
        showTouchButton(backpackTouchBtn, backpackTouchBtnImage, true);
        if (BtnSkill) {
            // The stick takes over the anchors, position and size of the skill button it stands in
            // for, whose picture was hidden just above.
            TouchJoystickSkill->setAnchors(BtnSkill->anchorMin(), BtnSkill->anchorMax());
            TouchJoystickSkill->setAnchoredPosition(BtnSkill->anchoredPosition());
            TouchJoystickSkill->setSize(BtnSkill->size());
        }
        if (modeOne) {
            setActive(healthItem, true);
        }
        setActive(cycleWeapon, true);
        setActive(Aim, true);
    } else if ((backpackTouchBtnImage && backpackTouchBtnImage->enabled()) ||
               (skillpackTouchBtnImage && skillpackTouchBtnImage->enabled())) {
        // Reached only while one of the pictures is still enabled. Hiding disables both, so this
        // runs once per change instead of every frame.
        showTouchButtons(false);
        showExtraButtons(false);
    }
}

}  // namespace gorvanth
