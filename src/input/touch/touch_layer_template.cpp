// The phone edition's touch layer: the sticks and buttons that the stored layout places, the death controls, the
// layout editor and the control-mode panel. It has its own screen canvas above the HUD, measured in small units that
// the stored layouts share: 720 by 405 on a 16:9 screen.
#include <memory>

#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/chatlog.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_input_widgets.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/new_control_pannel.h"
#include "input/touch/target_select_layer.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_handle.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"
#include "input/touch_layout/ui_setting_limit_area_object.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/widgets/ios_ui_adjust.h"
#include "menus/widgets/mono_trigger.h"
#include "platform/qelv_ios.h"
#include "platform/quornel_qelv_sdk.h"
#include "text/fixed_texts.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Rgba;
using engine::Texture;
using engine::Widget;
using ResizeSettingLib::Core::UI::UISettingLimitAreaObject;

constexpr Vec2 kTouchCanvas{720, 405};
constexpr int kDiscPixels = 96;
/// The knob's share of its base.
constexpr float kKnobShare = 0.44F;
/// How far the knob travels, as a share of the base's width.
constexpr float kTravelShare = 0.4F;
constexpr float kRingSize = 160;
constexpr float kAimStickSize = 130;
/// The width of a stick, in its own units, for which the cancel zone's standard radii of 24 and 36 stand. Its knob
/// travels 120 of them, so the zone is entered within a fifth of the travel, where a hand aim aims at nothing anyway,
/// and left beyond three tenths of it: a short push aims, and only a finger brought back to the middle lets go without
/// acting. The aim stick as built is 130 wide, and its radii shrink with it.
constexpr float kCancelZoneStickSize = 300;
/// The strip that a forbidden area adds beside its anchors, in canvas units.
constexpr float kLimitAreaWidth = 50;

// Shifts that cancel the HUD's placement offsets of the new control mode, so that a control stands where the editor
// showed it.
constexpr Vec2 kShiftLeftStick{116, 166};
constexpr Vec2 kShiftRightStick{-276.5F, 123};
constexpr Vec2 kShiftSkill{-443.8F, 224};
constexpr Vec2 kShiftBackpack{-112, 19.5F};
constexpr Vec2 kShiftCancel{-164.5F, 287};
constexpr Vec2 kShiftAim{-20, 20};
constexpr Vec2 kShiftCycleWeapon{127.8F, 238.6F};
constexpr Vec2 kShiftHealthItem{127.4F, 238.6F};
/// The home base's menu button, from the top right corner: clear of the small map above it.
constexpr Vec2 kHallMenu{-30, -125};
/// Below the pause button's own rectangle, which the handle keeps in its corner.
constexpr Vec2 kShiftPause{-19, 19};
// The server notice, in the right margin beside the menus' panels.
constexpr Vec2 kNoticeFrame{200, 250};
constexpr Vec2 kNoticeAt{-6, 0};
constexpr Vec2 kNoticeText{184, 110};
constexpr Vec2 kNoticeTextAt{-14, 60};
constexpr Vec2 kNoticeButton{160, 26};
constexpr float kNoticeFontSize = 14;

/// A round picture: a soft fill inside a brighter rim, `rim` pixels thick.
std::shared_ptr<const Texture> disc(Rgba fill, Rgba edge, float rim) {
    auto texture = std::make_shared<Texture>(kDiscPixels, kDiscPixels, engine::TextureFilter::Linear);
    const float middle = (kDiscPixels - 1) / 2.0F;
    const float outer = kDiscPixels / 2.0F - 1;
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            const float d = Vec2(x - middle, y - middle).length();
            if (d > outer) {
                continue;
            }
            texture->setPixel(x, y, d > outer - rim ? edge : fill);
        }
    }
    return texture;
}

const std::shared_ptr<const Texture>& stickBase() {
    static const auto texture = disc({20, 24, 32, 90}, {230, 236, 245, 150}, 3);
    return texture;
}

const std::shared_ptr<const Texture>& stickKnob() {
    static const auto texture = disc({220, 226, 238, 170}, {255, 255, 255, 220}, 4);
    return texture;
}

const std::shared_ptr<const Texture>& stickRing() {
    static const auto texture = disc({0, 0, 0, 0}, {230, 236, 245, 90}, 2);
    return texture;
}

const std::shared_ptr<const Texture>& buttonFace(Rgba tint) {
    static std::vector<std::pair<Rgba, std::shared_ptr<const Texture>>> made;
    for (const auto& [key, texture] : made) {
        if (key == tint) {
            return texture;
        }
    }
    made.emplace_back(tint, disc({tint.r, tint.g, tint.b, 120}, {255, 255, 255, 200}, 4));
    return made.back().second;
}

// The faces of the controls, by the icon index that the layouts give them.
const Rgba kAttackTint{200, 60, 50, 0};
const Rgba kInteractTint{60, 150, 90, 0};
const Rgba kSkillTint{70, 110, 200, 0};
const Rgba kInventoryTint{160, 130, 60, 0};
const Rgba kCancelTint{120, 70, 70, 0};
const Rgba kAimTint{90, 150, 170, 0};
const Rgba kPauseTint{90, 90, 110, 0};
const Rgba kWeaponTint{150, 90, 160, 0};
const Rgba kHealthTint{190, 80, 110, 0};

/// The text key that each icon carries.
const char* const kIconTexts[] = {"",          "Attack",        "Interact",    "SpecialAbility",
                                  "Inventory", "Cancel",        "Recommended", "Menu",
                                  "Interact",  "StartingCycle", "UseHealth"};

List<std::shared_ptr<const Texture>> iconFaces() {
    return {stickBase(),
            stickBase(),
            buttonFace(kInteractTint),
            buttonFace(kSkillTint),
            buttonFace(kInventoryTint),
            buttonFace(kCancelTint),
            buttonFace(kAimTint),
            buttonFace(kPauseTint),
            buttonFace(kInteractTint),
            buttonFace(kWeaponTint),
            buttonFace(kHealthTint)};
}

/// The share of a round button's width that its text may take, and how far the text may shrink to keep to it.
constexpr float kTextShare = 0.8F;
constexpr float kSmallestTextShare = 0.6F;

/// Stretches the node over the middle of its parent, so that it keeps its share when the parent is resized.
void stretchMiddle(const Widget& part, float share) {
    const float margin = (1 - share) / 2;
    part.rect()->setAnchors({margin, margin}, {1 - margin, 1 - margin});
    part.rect()->setOffsets({}, {});
}

Widget round(const Widget& parent, std::string name, Vec2 size, const std::shared_ptr<const Texture>& face) {
    const Widget part = parent.group(std::move(name));
    part.rect()->setAnchors({0, 0}, {0, 0});
    part.rect()->setSize(size);
    const Ref<Image> image = part.add<Image>();
    image->texture = face;
    image->color = Color(1, 1, 1, 0.75F);
    return part;
}

/// A round button's text keeps to the middle of its face, clear of the ring, and shrinks to stay there.
Widget ringText(const Widget& part, float fontSize) {
    const Widget text = part.label("Text")
                            .align(Align::Center)
                            .fontSize(fontSize)
                            .bold()
                            .outlined()
                            .bestFit(fontSize * kSmallestTextShare);
    stretchMiddle(text, kTextShare);
    text.passive();
    return text;
}

void localizedText(const Widget& part, std::string key, float fontSize) {
    const Ref<TextLocalizationHelper> localized = ringText(part, fontSize).add<TextLocalizationHelper>();
    localized->textName = std::move(key);
}

/// A group the size of the layer, moved by a shift: the controls placed in it stand where the editor shows them.
Widget nest(const Widget& parent, std::string name, Vec2 shift) {
    const Widget group = parent.group(std::move(name)).fill();
    group.rect()->setOffsets(shift, shift);
    return group;
}

Ref<TouchButton> buildButton(const Widget& parent, std::string name, std::string element, std::string textKey,
                             float size, Rgba tint) {
    const Widget part = round(parent, std::move(name), {size, size}, buttonFace(tint));
    localizedText(part, std::move(textKey), size / 5);
    const Ref<TouchButton> button = part.add<TouchButton>();
    button->elementName = std::move(element);
    return button;
}

/// A button that calls something when tapped, instead of pressing an element of the virtual pad.
Widget buildTapButton(const Widget& parent, std::string name, std::string textKey, float size, Rgba tint,
                      std::function<void()> onTap) {
    const Widget part = round(parent, std::move(name), {size, size}, buttonFace(tint));
    localizedText(part, std::move(textKey), size / 5);
    part.add<engine::PointerSignals>()->onClick.add(std::move(onTap));
    return part;
}

/// A stick of the right hand that aims while it is held; its middle is the cancel zone.
Ref<MobileJoystickController> buildAimStick(const Widget& parent, std::string name, std::string prefix, float size) {
    const Widget holder = round(parent, std::move(name), {size, size}, stickBase());
    const Widget knob = round(holder, "Knob", {}, stickKnob());
    stretchMiddle(knob, kKnobShare);
    knob.passive();
    const Widget mark = round(holder, "DeadMark", {}, buttonFace({200, 40, 40, 0}));
    stretchMiddle(mark, 0.3F);
    mark.passive();
    mark.node()->setActive(false);
    const Ref<TouchStick> stick = holder.add<TouchStick>();
    stick->elementNameX = prefix + "X";
    stick->elementNameY = prefix + "Y";
    stick->radiusShare = kTravelShare;
    stick->knob = knob;
    const Ref<MobileJoystickController> controller = holder.add<MobileJoystickController>();
    controller->_m_stick = stick;
    controller->_dead_point = holder;
    // The zone keeps its share of the face at whatever size the layout gives the stick, the small skill stick too.
    controller->_dead_radius_size = kCancelZoneStickSize;
    controller->_dead_mark = mark;
    controller->_dead_stick = knob.get<Image>();
    return controller;
}

/// Share of the screen's height under the draggable stick's region, where the toolbar lies.
constexpr float kLeftRegionFloor = 0.12F;

/// The left stick in its two forms. The fixed one is the stick base that the layout places; the draggable one lies
/// over the left of the screen and rests at that same place until a finger lands.
void buildLeftArea(const Widget& layer, MobileControllerManager& touch, UIHandle& handle) {
    const Widget left = layer.group("UILeftArea").fill();
    touch._ui_left_area = left;
    const Widget region = left.group("StickLeftRegion");
    // The bottom strip stays clear so that a finger on the toolbar reaches the toolbar, not the stick.
    region.rect()->setAnchors({0, kLeftRegionFloor}, {0.45F, 0.7F});
    region.rect()->setOffsets({}, {});
    touch._ui_stick_left_region = region;
    const Widget draggable = region.group("StickLeftDraggable").fill();
    draggable.add<Image>()->color = Color(0, 0, 0, 0);
    const Widget floatingBase = round(draggable, "Base", {120, 120}, stickBase());
    floatingBase.passive();
    const Widget floatingKnob = round(floatingBase, "Knob", {}, stickKnob());
    stretchMiddle(floatingKnob, kKnobShare);
    floatingKnob.passive();
    const Ref<TouchStick> dragged = draggable.add<TouchStick>();
    dragged->base = floatingBase;
    dragged->knob = floatingKnob;
    dragged->followsFinger = true;
    dragged->radiusShare = kTravelShare;
    touch._ui_stick_left_draggable = draggable;

    const Widget nested = nest(left, "LBaseNest", kShiftLeftStick);
    const Widget base = nested.group("LBase");
    base.rect()->setAnchors({0, 0}, {0, 0});
    base.rect()->setSize({120, 120});
    handle.LBase = base.rect();
    const Widget fixed = base.group("StickLeftStatic").fill();
    fixed.add<Image>()->texture = stickBase();
    const Widget knob = round(fixed, "Knob", {}, stickKnob());
    stretchMiddle(knob, kKnobShare);
    knob.passive();
    const Ref<TouchStick> stick = fixed.add<TouchStick>();
    stick->knob = knob;
    stick->radiusShare = kTravelShare;
    touch._ui_stick_left_static = fixed;
    dragged->restAt = base.rect();
    // While a finger walks with either form, a hover over a thing leaves the cursor text as it is.
    const Ref<MobileControllerManager> manager(&touch);
    for (const Ref<TouchStick>& walk : {dragged, stick}) {
        walk->onTouchBegin.add([manager] { manager->setIsDragLeft(true); });
        walk->onTouchEnd.add([manager] { manager->setIsDragLeft(false); });
    }
}

void buildAimButtons(const Widget& area, MobileControllerManager& touch, UIHandle& handle) {
    const Ref<MobileControllerManager> manager(&touch);
    const Widget aim = nest(area, "AimNest", kShiftAim).group("Aim");
    aim.rect()->setAnchors({1, 0}, {1, 0});
    aim.rect()->setSize({40, 40});
    handle.Aim = aim;
    handle.AutoAimingCanvas = aim.add<CanvasGroup>();
    const Widget autoAim = buildTapButton(aim, "ButtonAutoAim", "Recommended", 40, kAimTint,
                                          [manager] { manager->setEnabledAutoAiming(false); });
    stretchMiddle(autoAim, 1);
    const Widget handAim = buildTapButton(aim, "ButtonHandAim", "Manual", 40, kPauseTint,
                                          [manager] { manager->setEnabledAutoAiming(true); });
    stretchMiddle(handAim, 1);
    handAim.node()->setActive(false);
    touch._ui_button_auto_aim = autoAim;
    touch._ui_button_hand_aim = handAim;
}

/// The chat of a network game: the phone has no key for it, so a button beside the aim buttons opens the log with its
/// input. It stands only in network games. On a floor it is one of the side controls, so it stays beside a small panel
/// and goes over a big one; the home base, whose right side is the small one, has its own beside its menu button.
constexpr Vec2 kChatButton{-138, -125};
constexpr Vec2 kHallChat{-72, -125};

void buildChatButton(const Widget& area, const char* name, Vec2 position) {
    const Widget holder = area.group("ChatNest").fill();
    const Widget chat = buildTapButton(holder, name, "Chat", 30, kPauseTint, [] {
        // The input takes the keyboard only once it is shown.
        if (gc && gc->multiplayerMode && gc->chatLog && gc->chatLog->inputFieldGo) {
            gc->chatLog->inputFieldGo->setActive(true);
            gc->chatLog->SelectInput();
        }
    });
    chat.rect()->setAnchors({1, 1}, {1, 1});
    chat.rect()->setAnchoredPosition(position);
    const Ref<Node> face = chat.node();
    holder.add<MonoTrigger>()->_on_enabled.add([face] {
        if (face) {
            face->setActive(gc && gc->multiplayerMode);
        }
    });
}

void buildRightArea(const Widget& layer, MobileControllerManager& touch, UIHandle& handle) {
    const Ref<MobileControllerManager> manager(&touch);
    const Widget right = layer.group("UIRightArea").fill();
    touch._ui_right_area = right;
    handle.newControlModeCanvas = right.add<CanvasGroup>();
    // Two switches take the right hand's controls out of the way of what is on screen. The first holds the aim stick
    // with its ring, attack and the aim toggle: they go whenever a panel, a target, another player's view, a cinematic
    // or the home base is up. The second holds the rest of the full right side, the special ability, the bag, the
    // weapon switch, the quick heal and a network game's chat: they stay beside a small panel, such as a chest, but go
    // over a big one, such as a sign or the character sheet. Interact, cancel and the menu button are in neither: the
    // home base walks and talks, and a panel is closed with cancel.
    const Widget floorControls = right.group("UISwitchRightType").fill();
    touch._ui_switch_right_type = floorControls.add<MonoTrigger>();
    const Widget sideControls = right.group("UISwitchRightSize").fill();
    touch._ui_switch_right_size = sideControls.node();

    const Widget aimNest = nest(floorControls, "RBaseNest", kShiftRightStick);
    const Widget ring = round(aimNest, "ArrowesRight", {kRingSize, kRingSize}, stickRing());
    ring.passive();
    handle.ArrowesRight = ring.rect();
    touch._right_stick_controller = buildAimStick(aimNest, "StickAim", "RightStick", kAimStickSize);
    handle.RBase = touch._right_stick_controller->node()->get<RectNode>();

    const Widget attackNest = floorControls.group("AttackNest").fill();
    touch._attack_button = buildButton(attackNest, "ButtonAttack", "BtnAttack", "Attack", 55, kAttackTint);
    const Ref<RectNode> attack = touch._attack_button->node()->get<RectNode>();
    attack->setAnchors({1, 0}, {1, 0});
    attack->setAnchoredPosition({-285, 55});

    handle.BtnA = buildButton(nest(right, "BtnANest", UIHandle::kConfirmNestShift), "ButtonInteract", "BtnInteract",
                              "Interact", 50, kInteractTint)
                      ->node();
    // The interact button lights up while something stands within reach; the player's reach shows which face.
    handle.BtnAImage = {engine::Sprites::get("Touch", "InteractButton"),
                        engine::Sprites::get("Touch", "InteractButtonReach")};
    // While the credits roll, a finger on interact also holds the fast-credits flag, by which the Chinese phone's own
    // roll eases towards ten times its speed. The hold ends with the button too, should it go while held.
    const Ref<MobileTouchHolder> fastCredits = handle.BtnA->add<MobileTouchHolder>();
    fastCredits->onHold.add(
        [manager] { manager->setCreditsFast(gc && gc->mainGUI && gc->mainGUI->openedCreditsList); });
    fastCredits->onRelease.add([manager] {
        if (manager) {
            manager->setCreditsFast(false);
        }
    });
    const Ref<Image> interactFace = handle.BtnA->get<Image>();
    interactFace->texture = nullptr;
    interactFace->sprite = handle.BtnAImage[0];
    const Widget skillNest = nest(sideControls, "BtnSkillNest", kShiftSkill);
    const Ref<TouchButton> skill = buildButton(skillNest, "ButtonSkill", "ButtonLT", "SpecialAbility", 50, kSkillTint);
    touch._skill_button = skill->node();
    handle.skillpackTouchBtn = skill;
    handle.skillpackGroup = skill->node()->add<CanvasGroup>();
    handle.BtnSkill = skill->node()->get<RectNode>();
    touch._skill_stick = buildAimStick(skillNest, "StickSkill", "RightStick", 50);
    touch._skill_stick->node()->setActive(false);
    handle.TouchJoystickSkill = touch._skill_stick->node()->get<RectNode>();

    const Ref<TouchButton> backpack = buildButton(nest(sideControls, "BtnBackPackNest", kShiftBackpack),
                                                  "ButtonInventory", "BtnInventory", "Inventory", 50, kInventoryTint);
    handle.backpackTouchBtn = backpack;
    handle.backpackGroup = backpack->node()->add<CanvasGroup>();
    handle.BtnBackPack = backpack->node()->get<RectNode>();
    const Ref<TouchButton> cancel =
        buildButton(nest(right, "BtnBNest", kShiftCancel), "ButtonCancel", "BtnCancel", "Cancel", 40, kCancelTint);
    touch._ui_cancle_button = cancel->node();
    handle.BtnB = cancel->node()->get<RectNode>();
    buildAimButtons(floorControls, touch, handle);

    const Widget pauseCorner = right.group("PauseButton");
    pauseCorner.rect()->setAnchors({1, 0}, {1, 0});
    pauseCorner.rect()->setSize({});
    handle.pauseButtonRT = pauseCorner.rect();
    handle.pauseGroup = pauseCorner.add<CanvasGroup>();
    const Widget pauseNest = pauseCorner.group("PauseNest");
    pauseNest.rect()->setAnchors({1, 0}, {1, 0});
    pauseNest.rect()->setSize({});
    pauseNest.rect()->setAnchoredPosition(kShiftPause);
    handle.Pause = buildButton(pauseNest, "ButtonPause", "BtnMenu", "Menu", 30, kPauseTint)->node()->get<RectNode>();

    handle.CycleWeapon =
        buildTapButton(nest(sideControls, "CycleWeaponNest", kShiftCycleWeapon), "ButtonCycleWeapon", "StartingCycle",
                       50, kWeaponTint, [manager] { manager->onClickButtonCycleWeapon(); })
            .rect();
    handle.HealthItem = buildTapButton(nest(sideControls, "HealthItemNest", kShiftHealthItem), "ButtonHealthItem",
                                       "UseHealth", 50, kHealthTint, [manager] { manager->onClickButtonHealthItem(); })
                            .rect();
    buildChatButton(sideControls, "ButtonChat", kChatButton);
}

/// The friends button's two places below the top left corner: one for ordinary levels, below the health and
/// experience panels there, one for the home base.
void buildFriendPlaces(const Widget& layer, MobileControllerManager& touch) {
    for (const auto& [name, y] : {std::pair{"FriendPlace", -300.0F}, std::pair{"FriendPlaceHomeBase", -90.0F}}) {
        const Widget place = layer.group(name);
        place.rect()->setAnchors({0, 1}, {0, 1});
        place.rect()->setSize({40, 40});
        place.rect()->setAnchoredPosition({40, y});
        touch.friendUIRect.add(place.rect());
    }
    // The friends button stands while this does: the corner of the small map, which the manager shows wherever the
    // phone shows a map, the home base's plan included, and hides with the map.
    const Widget map = layer.group("SmallMapPlace");
    map.rect()->setAnchors({1, 1}, {1, 1});
    map.rect()->setSize({0, 0});
    map.node()->setActive(false);
    touch.mapGameObject = map.node();
}

/// The home base's area: a menu button in the top right corner, below the small map, and the chat button beside it.
/// The two stand in a menu area of their own, so that they step aside for the pause menu and every other full-screen
/// panel, as a floor's menu button does with the right side.
void buildHallArea(const Widget& layer, MobileControllerManager& touch) {
    const Widget hall = layer.group("UIHallArea").fill();
    const Widget buttons = hall.group("HallMenuArea").fill();
    const Ref<RectNode> menu =
        buildButton(buttons, "ButtonHallMenu", "BtnMenu", "Menu", 30, kPauseTint)->node()->get<RectNode>();
    menu->setAnchors({1, 1}, {1, 1});
    menu->setAnchoredPosition(kHallMenu);
    buildChatButton(buttons, "ButtonHallChat", kHallChat);
    hall.node()->setActive(false);
    touch._ui_hall_areas = {hall};
    touch._ui_menu_areas.add(buttons.node());
}

/// Lies under the controls, so that a finger on a button still presses the button.
void buildTargetLayer(const Widget& layer, MobileControllerManager& touch) {
    const Widget part = layer.group("TargetSelectLayer").fill();
    part.add<Image>()->color = Color(0, 0, 0, 0);
    const Ref<TargetSelectLayer> select = part.add<TargetSelectLayer>();
    select->targetLayers = engine::LayerMask::of(Layer::ItemBlocker, Layer::ObjectHitbox) | Mask::Items;
    part.node()->setActive(false);
    touch._ui_target_select_layer = select;
}

void wireAimStick(MobileControllerManager& touch) {
    const Ref<MobileControllerManager> manager(&touch);
    const Ref<MobileJoystickController> aim = touch._right_stick_controller;
    aim->_m_stick->onTouchBegin.add([manager, aim] {
        aim->setIsTouching(true);
        manager->OnStartAim();
    });
    aim->_m_stick->onTouchEnd.add([manager, aim] {
        aim->setIsTouching(false);
        aim->DelayResetJoystick();
        manager->OnStopAim();
    });
    const Ref<MobileJoystickController> skill = touch._skill_stick;
    skill->_m_stick->onTouchBegin.add([manager, skill] {
        skill->setIsTouching(true);
        manager->SkillStickStart();
    });
    skill->_m_stick->onTouchEnd.add([manager, skill] {
        skill->setIsTouching(false);
        skill->DelayResetJoystick();
        manager->SkillStickEnd();
    });
}

void buildAimMark(const Widget& layer, MobileControllerManager& touch) {
    const Widget mark = round(layer, "AimMark", {30, 30}, disc({0, 0, 0, 0}, {255, 80, 60, 230}, 6));
    mark.get<Image>()->color = touch._aiming_fade_color;
    mark.passive();
    touch._aim_mark = mark.get<Image>();
}

void buildDiedArea(const Widget& layer, MobileControllerManager& touch) {
    const Widget died = layer.group("UIDiedArea").fill();
    died.add<CanvasGroup>();
    for (const auto& [name, element, text, x] : {std::tuple{"Button Home", "BtnHome", "Home", -72.0F},
                                                 std::tuple{"Button Role", "BtnSubmit", "Character", 72.0F}}) {
        const Ref<TouchButton> button = buildButton(died, name, element, text, 70, {90, 90, 110, 0});
        const Ref<RectNode> rect = button->node()->get<RectNode>();
        rect->setAnchors({0.5F, 0}, {0.5F, 0});
        rect->setAnchoredPosition({x, 45});
    }
    died.node()->setActive(false);
    touch._ui_died_area = died;
    // The controls come up locked and see-through, so that the taps of a fight that was just lost press nothing.
    const Ref<MobileControllerManager> manager(&touch);
    died.add<MonoTrigger>()->_on_enabled.add([manager] { manager->LockDeadButtons(true); });
}

/// The editor's row of buttons along the top.
void buildEditorButtons(const Widget& editor, UISettingPanelWindow& panel) {
    const Widget bar = editor.group("Buttons");
    bar.rect()->setAnchors({0.5F, 1}, {0.5F, 1});
    bar.rect()->setPivot({0.5F, 1});
    bar.rect()->setSize({380, 30});
    bar.rect()->setAnchoredPosition({0, -8});
    const Widget row = bar.row("Row", 6);
    struct Entry {
        const char* name;
        const char* text;
        Ref<Node> UISettingPanelWindow::* field;
        float width;
    };
    for (const Entry& entry : {Entry{"Minus", "-", &UISettingPanelWindow::m_BtnMinus, 34},
                               Entry{"Plus", "+", &UISettingPanelWindow::m_BtnPlus, 34},
                               Entry{"Revert", "ResetDefaults", &UISettingPanelWindow::m_BtnRevert, 130},
                               Entry{"Cancel", "Cancel", &UISettingPanelWindow::m_BtnCancel, 80},
                               Entry{"Save", "Save", &UISettingPanelWindow::m_BtnSave, 80}}) {
        const Widget button = row.button(entry.name, entry.text).width(entry.width).fontSize(11);
        if (std::string_view(entry.text).size() > 1) {
            button["Text"].add<TextLocalizationHelper>()->textName = entry.text;
        }
        panel.*entry.field = button;
    }
}

void buildEditor(const Widget& layer, MobileControllerManager& touch, UIHandle& handle) {
    const Widget editor = layer.group("UISettingPanelWindow").fill();
    editor.add<Image>()->color = Color(0, 0, 0, 0.6F);
    UISettingPanelWindow& panel = *editor.add<UISettingPanelWindow>();
    panel.m_LimitAreaContainer = editor.group("LimitAreas").fill();
    panel.m_DragObjectContainer = editor.group("DragObjects").fill();
    const Widget selection = editor.group("Selection").fill();
    const Widget cover =
        selection.group("SelectCover").frame(engine::FrameStyle::Outline).color(Color(1, 0.85F, 0.2F, 1)).passive();
    cover.rect()->setAnchors({0, 0}, {0, 0});
    cover.node()->setActive(false);
    panel.m_SelectCover = cover.rect();
    buildEditorButtons(editor, panel);
    panel.btnSpriteList = iconFaces();
    for (const char* text : kIconTexts) {
        panel.btnTextList.add(text);
    }
    touch.UISettingPannel = Ref<UISettingPanelWindow>(&panel);
    panel.cycleWeaponBtn = handle.CycleWeapon->node();
    panel.healthItemBtn = handle.HealthItem->node();
    handle.UISetting = editor;
}

/// The bar that sets the size of the controls, with its percentage above it and the preview of the size in the
/// middle of the screen.
void buildSizeBar(const Widget& layer, MobileControllerManager& touch) {
    const Widget bar = layer.scrollBar("ControllerScaler", engine::Axis::Horizontal);
    bar.rect()->setAnchors({0.5F, 0}, {0.5F, 0});
    bar.rect()->setSize({240, 18});
    bar.rect()->setAnchoredPosition({0, 60});
    const Ref<ScrollBar> scroll = bar.get<ScrollBar>();
    scroll->setSize(0.15F);
    const Ref<MobileConcrollerScaler> scaler = bar.add<MobileConcrollerScaler>();
    const Widget percent = bar.label("Percent").align(Align::Center).fontSize(12).bold().outlined();
    percent.rect()->setSize({80, 20});
    percent.rect()->setAnchoredPosition({0, 22});
    percent.passive();
    scaler->displayText = percent.get<Label>();

    const Widget preview = round(layer, "SizePreview", {kRingSize, kRingSize}, stickBase());
    preview.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    preview.rect()->setAnchoredPosition({});
    preview.passive();
    const Ref<MobileUIScaleDisplay> display = preview.add<MobileUIScaleDisplay>();
    display->canvasGroup = preview.add<CanvasGroup>();
    display->canvasGroup->alpha = 0;
    preview.node()->setActive(false);
    scroll->onValueChanged.add([scaler, display](float value) {
        scaler->setCurrentScale(value);
        display->OnScaleChange(value);
    });
    touch._concroller_scaler = scaler;
}

/// The tip that the first floor's opening shows once on a device: the buttons can be moved and resized. It stands
/// below the floor's name, between the controls, lets fingers through to them, and goes by itself a few seconds later.
constexpr Vec2 kCustomButtonTip{240, 44};
constexpr Vec2 kCustomButtonTipAt{0, -98};
constexpr float kCustomButtonTipFontSize = 12;

void buildCustomButtonTip(const Widget& layer, MobileControllerManager& touch) {
    const Widget tip =
        layer.panel("CustomButtonPanel", kCustomButtonTip).at(Align::Center, kCustomButtonTipAt).passive();
    const Widget text = tip.label("Text")
                            .fill({6, 2, 6, 2})
                            .align(Align::Center)
                            .fontSize(kCustomButtonTipFontSize)
                            .bestFit(kCustomButtonTipFontSize / 2)
                            .passive();
    text.add<TextLocalizationHelper>()->textName = "TouchCustomButtonsTip";
    tip.add<ToastHide>();
    tip.node()->setActive(false);
    touch.customButtonPanel = tip.node();
}

void buildPanels(const Widget& layer, MobileControllerManager& touch, UIHandle& handle) {
    const Widget talkBlocker = layer.group("TutorialBlocker").fill();
    talkBlocker.add<Image>()->color = Color(0, 0, 0, 0);
    talkBlocker.node()->setActive(false);
    touch._ui_blocker = talkBlocker.add<MonoTrigger>();
    const Widget blocker = layer.group("TotalBlocker").fill();
    blocker.add<Image>()->color = Color(0, 0, 0, 0);
    touch.totalBlockerFader = blocker.add<CanvasGroup>();
    blocker.node()->setActive(false);
    touch.totalBlocker = blocker;
    buildEditor(layer, touch, handle);
    buildCustomButtonTip(layer, touch);
    const Widget mode = layer.group("NewControlPanel").fill();
    touch.newControlPannel = mode.add<NewControlPannel>();
    buildSizeBar(layer, touch);
    const Ref<Node> scaler = touch._concroller_scaler->node();
    for (const Ref<Node> control :
         {handle.LBase->node(), handle.RBase->node(), handle.BtnA, handle.BtnSkill->node(),
          handle.TouchJoystickSkill->node(), handle.BtnBackPack->node(), handle.BtnB->node(), handle.Aim,
          handle.Pause->node(), handle.CycleWeapon->node(), handle.HealthItem->node(), touch._attack_button->node()}) {
        touch._concroller_scaler->scalerList.add(control);
    }
    scaler->setActive(false);
}

/// The server's notice, which the phone's online menu asks for: the text beside the menu, over a frame of its own
/// that comes and goes with it, the player group, the way online while the servers are open, and a close button.
/// It stands over the menus, and in the menus' margin, so that it hides none of their buttons.
void buildServerNotice(const Widget& canvas, MobileControllerManager& touch) {
    // A canvas of its own below the touch layer's: raising the layer's own would put its sticks over the windows of
    // friends and chat, whose buttons would then take no touch.
    const Widget over = canvas.group("ServerNotice").canvas(hud_order::kMenu);
    const Widget frame = over.panel("ServerNoticeFrame", kNoticeFrame).at(Align::Right, kNoticeAt);
    frame.node()->setActive(false);
    const Widget notice = over.label("FakeServerNotice").size(kNoticeText).at(Align::Right, kNoticeTextAt);
    notice.align(Align::Top).fontSize(kNoticeFontSize).bestFit(kNoticeFontSize / 2);
    const Ref<Node> shownFrame = frame.node();
    const Ref<MonoTrigger> showing = notice.add<MonoTrigger>();
    showing->_on_enabled.add([shownFrame] { shownFrame->setActive(true); });
    showing->_on_disabled.add([shownFrame] { shownFrame->setActive(false); });
    const Ref<Node> shown = notice.node();
    const auto place = [&](Widget button, int row) {
        button.size(kNoticeButton).at(Align::Bottom, {0, -kNoticeButton.y - row * (kNoticeButton.y + 6) - 6});
        if (const Ref<Node> text = button.node()->find("Text");
            const Ref<Label> caption = text ? text->get<Label>() : Ref<Label>()) {
            caption->fontSize = kNoticeFontSize;
        }
    };
    const Widget group = notice.button("QQ", fixedText("TouchJoinPlayerGroup"), [] { QuornelQELVSDK::JoinQQGroup(); });
    group["Text"].add<TextLocalizationHelper>()->textName = "TouchJoinPlayerGroup";
    place(group, 0);
    // These two are the menu's own kind of button, which a pad reaches from the menu's way online.
    place(menuButton(notice, "MultiplayerLANButton",
                     [] {
                         if (gc && gc->menuGUI) {
                             gc->menuGUI->PressedMultiplayerLAN();
                         }
                     }),
          1);
    place(menuButton(notice, "Close",
                     [shown] {
                         if (shown) {
                             shown->setActive(false);
                         }
                     }),
          2);
    shown->setActive(false);
    touch.fakeServerNotice = notice.get<Label>();
}

/// A pad plugged into the phone drives the controls on screen, so that the player sees what it presses: each button
/// of the layout takes a pad button, the walking stick the pad's left stick and the aim stick its right one. The pad's
/// d-pad and left stick also step through the menus and move the cursor of the map and the quest sheet, as the arrows
/// do.
struct PadButton {
    PadControl control;
    const char* element;
};

void bridgePadButton(const Ref<TouchButton>& button, PadButton pad) {
    const Ref<MobileButtonInputSystem> bridge = button->node()->add<MobileButtonInputSystem>();
    bridge->buttonAction = {.padX = pad.control};
    bridge->elementName = pad.element;
    bridge->touchButtons = List<Ref<TouchButton>>{button};
}

void buildPadBridges(const Widget& layer, MobileControllerManager& touch, UIHandle& handle) {
    const Ref<TouchButton> interact = handle.BtnA->get<TouchButton>();
    const Ref<TouchButton> cancel = touch._ui_cancle_button->get<TouchButton>();
    const Ref<TouchButton> pause = handle.Pause->node()->get<TouchButton>();
    for (const auto& [button, pad] :
         {std::pair{touch._attack_button, PadButton{PadControl::RightTrigger, "BtnAttack"}},
          std::pair{interact, PadButton{PadControl::A, "BtnInteract"}},
          std::pair{cancel, PadButton{PadControl::B, "BtnCancel"}},
          std::pair{handle.backpackTouchBtn, PadButton{PadControl::X, "BtnInventory"}},
          std::pair{handle.skillpackTouchBtn, PadButton{PadControl::LeftTrigger, "ButtonLT"}},
          std::pair{pause, PadButton{PadControl::Start, "BtnMenu"}}}) {
        bridgePadButton(button, pad);
    }
    // The quick heal is a tap of its own, with no element of the virtual pad behind it: the d-pad's up, read through
    // the pad's old axis of the d-pad, holds the heal's element while it is pressed.
    const Ref<MobileJoyButtonAxis> heal = handle.HealthItem->node()->add<MobileJoyButtonAxis>();
    heal->elementName = "BtnUseHealth";
    heal->listeners = List<MobileJoyButtonAxis::ButtonListener>{{.useAxis = true, .joyAxis = "Joy1 Axis 7"}};

    for (const Ref<Node>& form : {touch._ui_stick_left_static, touch._ui_stick_left_draggable}) {
        const Ref<MobileStickInputSystem> walk = form->add<MobileStickInputSystem>();
        walk->touchJoystick = form->get<TouchStick>();
        walk->stickAction = {.padX = PadControl::LeftStickX, .padY = PadControl::LeftStickY};
    }
    // The old axes of the right stick, the fourth and fifth, count down as positive, which the binder's own scale
    // turns round.
    const Ref<MobileStickJoyBinder> aim = touch._right_stick_controller->node()->add<MobileStickJoyBinder>();
    aim->touchJoystick = touch._right_stick_controller->_m_stick;
    aim->joyAxisX = "Joy1 Axis 4";
    aim->joyAxisY = "Joy1 Axis 5";

    const Ref<MobileArrowsInputSystem> arrows = layer.add<MobileArrowsInputSystem>();
    arrows->arrowsAction = {.dpad = true};
    const Ref<MobileStickArrowsBinder> stickArrows = layer.add<MobileStickArrowsBinder>();
    stickArrows->axisListeners = List<MobileStickArrowsBinder::AxisListener>{
        {.joyAxisX = "LeftStickX", .joyAxisY = "LeftStickY", .valueScaleY = -1}};
}

void buildTouchLayer(Ref<Node> root) {
    const Widget canvas = Widget(root).screenCanvas(hud_order::kOverPanels);
    canvas.get<Canvas>()->referenceSize = kTouchCanvas;
    canvas.get<Canvas>()->fitToScreen();
    const Widget layer = canvas.group("Controls").fill();
    layer.add<SafeArearAdapt>();
    // The menus tell the phone's fitting of the title menu, beside the manager, each time they come up.
    canvas.group("IOS_UIAdjust").add<IOS_UIAdjust>();
    MobileControllerManager& touch = *layer.add<MobileControllerManager>();
    UIHandle& handle = *layer.add<UIHandle>();
    touch._layers_enemy = engine::LayerMask::of(Layer::ItemBlocker);
    touch._layers_trash = engine::LayerMask::of(Layer::ObjectHitbox);
    touch._layers_shoot_able = Mask::Solids | Mask::Agents | Mask::Items | engine::LayerMask::of(Layer::ItemBlocker);
    touch._layers_wall = Mask::Walls;
    touch.totalFader = layer.add<CanvasGroup>();
    // The body carries its own lamp light, so no lamp light template is given.
    touch.particleSifiDiedPrefab = Template::find("ParticleSifiDied");
    touch.particleDropIrem = Template::find("ParticleDragDropItem");
    buildTargetLayer(layer, touch);
    buildLeftArea(layer, touch, handle);
    buildRightArea(layer, touch, handle);
    buildDiedArea(layer, touch);
    buildPanels(layer, touch, handle);
    buildAimMark(layer, touch);
    buildFriendPlaces(layer, touch);
    buildServerNotice(canvas, touch);
    wireAimStick(touch);
    buildPadBridges(layer, touch, handle);
    // The home base has no fighting, so there the fighting controls go; the handle hides the backpack and the extra
    // buttons and moves the pause button out of the way, and the home base's own area brings a menu button. The
    // floor's chat goes too: the home base's area has its own, and where an interaction opens there, cancel stands
    // where the floor's chat would.
    for (const char* floorOnly :
         {"RBaseNest", "AttackNest", "BtnSkillNest", "AimNest", "CycleWeaponNest", "ChatNest"}) {
        touch._ui_gameplay_areas.add(touch._ui_right_area->findDeep(floorOnly));
    }
    buildHallArea(layer, touch);
    handle.applyLayout(*UISettingPanelWindow::defaultsOf(true), true);
}

/// A control as the layout editor shows it. Its text is laid out as the control's own is, inside the ring, so that
/// the two lines of a two-word name fall on the control's own two lines instead of across them.
void buildDragObject(Ref<Node> root) {
    constexpr float kSize = 50;
    const Widget view(root);
    view.rect()->setAnchors({0, 0}, {0, 0});
    view.rect()->setSize({kSize, kSize});
    const Ref<Image> icon = view.add<Image>();
    icon->color = Color(1, 1, 1, 0.9F);
    ringText(view, kSize / 5);
    UISettingDragObject& object = *view.add<UISettingDragObject>();
    object.m_Icon = icon;
    for (auto [name, field] :
         {std::pair{"LStick", &UISettingDragObject::lStick}, std::pair{"RStick", &UISettingDragObject::rStick}}) {
        const Widget overlay = round(view, name, {}, stickKnob());
        stretchMiddle(overlay, kKnobShare);
        overlay.passive();
        overlay.node()->setActive(false);
        object.*field = overlay;
    }
}

/// A forbidden area: its anchors come from its record, and it is this much wider than them.
void buildLimitArea(Ref<Node> root) {
    const Widget area(root);
    area.rect()->setPivot({0, 0});
    area.rect()->setAnchors({0, 0}, {0, 0});
    area.rect()->setSizeDelta({kLimitAreaWidth, 0});
    area.rect()->setAnchoredPosition({});
    area.add<Image>()->color = Color(0.9F, 0.2F, 0.2F, 0.3F);
    area.passive();
    area.add<UISettingLimitAreaObject>()->m_SelfTrans = area.rect();
}

const Template kTouchLayer("MobileControllerManager", buildTouchLayer);
const Template kDragObject("UISettingDragObject", buildDragObject);
const Template kLimitArea("UISettingLimitAreaObject", buildLimitArea);

}  // namespace
}  // namespace gorvanth
