// The phone edition's touch layer: the left stick in its fixed and its draggable form, the buttons of the right
// hand, the death controls, and the panels of the layout editor and the control mode. It sits on its own screen
// canvas above the HUD.
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/new_control_pannel.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_setting_panel_window.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Rgba;
using engine::Texture;
using engine::Widget;

constexpr int kDiscPixels = 96;
constexpr float kStickSize = 300;
constexpr float kKnobSize = 130;
constexpr Vec2 kStickPlace{300, 290};
constexpr float kAttackSize = 210;
constexpr float kSmallButtonSize = 140;
constexpr float kAimStickSize = 240;

/// A round picture: a soft fill inside a brighter rim, `rim` pixels thick.
std::shared_ptr<const Texture> disc(Rgba fill, Rgba edge, float rim) {
    auto texture = std::make_shared<Texture>(kDiscPixels, kDiscPixels, engine::TextureFilter::Linear);
    const float middle = (kDiscPixels - 1) / 2.0f;
    const float outer = kDiscPixels / 2.0f - 1;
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

Widget round(const Widget& parent, std::string name, Vec2 size, Align anchor, Vec2 offset,
             const std::shared_ptr<const Texture>& face) {
    const Widget part = addPlaced(parent, std::move(name), size, anchor, offset);
    const Ref<Image> image = part.add<Image>();
    image->texture = face;
    image->color = Color(1, 1, 1, 0.75f);
    return part;
}

/// A stick of the left hand. The draggable one lies over the left half and moves its base to the finger.
Ref<TouchStick> buildStick(const Widget& area, std::string name, bool draggable) {
    const Widget holder = draggable ? area.group(name).fill()
                                    : addPlaced(area, name, {kStickSize, kStickSize}, Align::BottomLeft, kStickPlace);
    if (draggable) {
        holder.add<Image>()->color = Color(0, 0, 0, 0);
    }
    const Widget base =
        draggable ? round(holder, "Base", {kStickSize, kStickSize}, Align::BottomLeft, kStickPlace, stickBase())
                  : holder;
    if (!draggable) {
        holder.add<Image>()->texture = stickBase();
    }
    const Widget knob = round(base, "Knob", {kKnobSize, kKnobSize}, Align::Center, {}, stickKnob());
    knob.passive();
    const Ref<TouchStick> stick = holder.add<TouchStick>();
    stick->base = base;
    stick->knob = knob;
    stick->followsFinger = draggable;
    return stick;
}

Ref<TouchButton> buildButton(const Widget& area, std::string name, std::string element, std::string textKey, float size,
                             Vec2 offset, Rgba tint) {
    const Widget part = round(area, std::move(name), {size, size}, Align::BottomRight, offset, buttonFace(tint));
    const Widget text = part.label("Text").fill().align(Align::Center).fontSize(size / 5).bold().outlined();
    text.passive();
    const Ref<TextLocalizationHelper> localized = text.add<TextLocalizationHelper>();
    localized->textName = std::move(textKey);
    const Ref<TouchButton> button = part.add<TouchButton>();
    button->elementName = std::move(element);
    return button;
}

/// A stick of the right hand that aims while it is held; its middle is the cancel zone.
Ref<MobileJoystickController> buildAimStick(const Widget& area, std::string name, std::string prefix, Vec2 offset,
                                            float size) {
    const Widget holder = round(area, std::move(name), {size, size}, Align::BottomRight, offset, stickBase());
    const Widget knob = round(holder, "Knob", {size * 0.45f, size * 0.45f}, Align::Center, {}, stickKnob());
    knob.passive();
    const Widget mark =
        round(holder, "DeadMark", {size * 0.3f, size * 0.3f}, Align::Center, {}, buttonFace({200, 40, 40, 0}));
    mark.passive();
    mark.node()->setActive(false);
    const Ref<TouchStick> stick = holder.add<TouchStick>();
    stick->elementNameX = prefix + "X";
    stick->elementNameY = prefix + "Y";
    stick->radius = size / 2;
    stick->knob = knob;
    const Ref<MobileJoystickController> controller = holder.add<MobileJoystickController>();
    controller->_m_stick = stick;
    controller->_dead_point = holder;
    controller->_dead_mark = mark;
    controller->_dead_stick = knob.get<Image>();
    return controller;
}

void buildLeftArea(const Widget& layer, MobileControllerManager& touch) {
    const Widget left = layer.group("UILeftArea").fill();
    touch._ui_left_area = left;
    touch._ui_stick_left_static = buildStick(left, "StickLeftStatic", false)->node();
    const Widget region = left.group("StickLeftRegion");
    region.rect()->setAnchors({0, 0}, {0.45f, 0.7f});
    region.rect()->setOffsets({}, {});
    touch._ui_stick_left_region = region;
    touch._ui_stick_left_draggable = buildStick(region, "StickLeftDraggable", true)->node();
}

void buildRightArea(const Widget& layer, MobileControllerManager& touch) {
    const Widget right = layer.group("UIRightArea").fill();
    touch._ui_right_area = right;
    touch._attack_button =
        buildButton(right, "ButtonAttack", "BtnAttack", "Attack", kAttackSize, {-230, 230}, {200, 60, 50, 0});
    buildButton(right, "ButtonInteract", "BtnInteract", "Interact", kSmallButtonSize, {-470, 150}, {60, 150, 90, 0});
    touch._skill_button = buildButton(right, "ButtonSkill", "ButtonLT", "SpecialAbility", kSmallButtonSize, {-170, 480},
                                      {70, 110, 200, 0})
                              ->node();
    buildButton(right, "ButtonInventory", "BtnInventory", "Inventory", kSmallButtonSize, {-410, 400},
                {160, 130, 60, 0});
    touch._right_stick_controller = buildAimStick(right, "StickAim", "RightStick", {-700, 260}, kAimStickSize);
    touch._skill_stick = buildAimStick(right, "StickSkill", "RightStick", {-170, 480}, kSmallButtonSize);
    touch._skill_stick->node()->setActive(false);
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
    const Widget mark = addPlaced(layer, "AimMark", {90, 90}, Align::BottomLeft, {});
    const Ref<Image> image = mark.add<Image>();
    image->texture = disc({0, 0, 0, 0}, {255, 80, 60, 230}, 6);
    image->color = touch._aiming_fade_color;
    mark.passive();
    touch._aim_mark = image;
}

void buildDiedArea(const Widget& layer, MobileControllerManager& touch) {
    const Widget died = layer.group("UIDiedArea").fill();
    died.add<CanvasGroup>();
    const Ref<TouchButton> home =
        buildButton(died, "Button Home", "BtnMenu", "Home", kAttackSize, {-700, 300}, {90, 90, 110, 0});
    home->node()->setActive(true);
    buildButton(died, "Button Role", "BtnSubmit", "Character", kAttackSize, {-400, 300}, {90, 90, 110, 0});
    died.node()->setActive(false);
    touch._ui_died_area = died;
}

void buildPanels(const Widget& layer, MobileControllerManager& touch) {
    const Widget blocker = layer.group("TotalBlocker").fill();
    blocker.add<Image>()->color = Color(0, 0, 0, 0);
    touch.totalBlockerFader = blocker.add<CanvasGroup>();
    blocker.node()->setActive(false);
    touch.totalBlocker = blocker;
    const Widget editor = layer.group("UISettingPanelWindow").fill();
    touch.UISettingPannel = editor.add<UISettingPanelWindow>();
    editor.node()->setActive(false);
    const Widget mode = layer.group("NewControlPannel").fill();
    touch.newControlPannel = mode.add<NewControlPannel>();
    const Widget scaler = layer.group("ControllerScaler");
    touch._concroller_scaler = scaler.add<MobileConcrollerScaler>();
}

void buildTouchLayer(Ref<Node> root) {
    const Widget canvas = Widget(root).screenCanvas(hud_order::kOverPanels);
    const Widget layer = canvas.group("Controls").fill();
    MobileControllerManager& touch = *layer.add<MobileControllerManager>();
    touch.totalFader = layer.add<CanvasGroup>();
    buildLeftArea(layer, touch);
    buildRightArea(layer, touch);
    buildDiedArea(layer, touch);
    buildPanels(layer, touch);
    buildAimMark(layer, touch);
    wireAimStick(touch);
    touch._ui_gameplay_areas = {touch._ui_left_area, touch._ui_right_area};
}

const Template kTouchLayer("MobileControllerManager", buildTouchLayer);

}  // namespace
}  // namespace gorvanth
